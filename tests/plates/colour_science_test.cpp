// CIEDE2000, the sRGB to CIELAB conversion and the vision simulations that the
// plates are designed and checked with.

#include "plates/colour/ciede2000.h"
#include "plates/colour/colour_space.h"
#include "plates/colour/vision.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace tintaro::colour {
namespace {

struct DeltaECase {
  Lab first, second;
  double expected;
};

void PrintTo(const DeltaECase& c, std::ostream* os) { *os << "difference " << c.expected; }

// Pairs and differences published with the CIEDE2000 test data of Sharma, Wu
// and Dalal (2005); they exercise the hue wrap-around, the neutral axis and the
// blue-region rotation term that simpler implementations get wrong.
class DeltaE2000Test : public testing::TestWithParam<DeltaECase> {};

TEST_P(DeltaE2000Test, MatchesPublishedValueBothWays) {
  const DeltaECase& c = GetParam();
  EXPECT_NEAR(deltaE2000(c.first, c.second), c.expected, 1e-4);
  EXPECT_NEAR(deltaE2000(c.second, c.first), c.expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    PublishedPairs, DeltaE2000Test,
    testing::Values(DeltaECase{{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
                    DeltaECase{{50.0, 3.1571, -77.2803}, {50.0, 0.0, -82.7485}, 2.8615},
                    DeltaECase{{50.0, -1.3802, -84.2814}, {50.0, 0.0, -82.7485}, 1.0000},
                    DeltaECase{{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
                    DeltaECase{{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0009}, 7.1792},
                    DeltaECase{{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0011}, 7.2195},
                    DeltaECase{{50.0, -0.001, 2.49}, {50.0, 0.0009, -2.49}, 4.8045},
                    DeltaECase{{50.0, -0.001, 2.49}, {50.0, 0.0011, -2.49}, 4.7461},
                    DeltaECase{{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
                    DeltaECase{{50.0, 2.5, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
                    DeltaECase{{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
                    DeltaECase{{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
                    DeltaECase{{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082}),
                         test_support::PrintedName());

TEST(ChromaticDeltaE2000, IgnoresLightnessOnly) {
  EXPECT_NEAR(chromaticDeltaE2000({40.0, 10.0, 5.0}, {60.0, 10.0, 5.0}), 0.0, 1e-9);
  EXPECT_GT(chromaticDeltaE2000({50.0, 10.0, 5.0}, {50.0, -10.0, 5.0}), 10.0);
}

struct LabCase {
  Srgb8 colour;
  Lab expected;
};

void PrintTo(const LabCase& c, std::ostream* os) {
  *os << "rgb " << int(c.colour.r) << ' ' << int(c.colour.g) << ' ' << int(c.colour.b);
}

class SrgbToLabTest : public testing::TestWithParam<LabCase> {};

TEST_P(SrgbToLabTest, MatchesReferenceValues) {
  const Lab lab = toLab(toLinear(GetParam().colour));
  EXPECT_NEAR(lab.l, GetParam().expected.l, 0.02);
  EXPECT_NEAR(lab.a, GetParam().expected.a, 0.05);
  EXPECT_NEAR(lab.b, GetParam().expected.b, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Primaries, SrgbToLabTest,
                         testing::Values(LabCase{{255, 255, 255}, {100.0, 0.0, 0.0}},
                                         LabCase{{0, 0, 0}, {0.0, 0.0, 0.0}},
                                         LabCase{{255, 0, 0}, {53.2408, 80.0925, 67.2032}},
                                         LabCase{{0, 255, 0}, {87.7347, -86.1827, 83.1793}},
                                         LabCase{{0, 0, 255}, {32.2970, 79.1875, -107.8602}}),
                         test_support::PrintedName());

TEST(SrgbRoundTrip, EveryLevelSurvives) {
  for (int v = 0; v < 256; ++v) {
    const auto level = static_cast<std::uint8_t>(v);
    EXPECT_EQ(toSrgb8(toLinear(Srgb8{level, level, level})), (Srgb8{level, level, level})) << v;
  }
}

// A dichromat or a totally colour-blind viewer sees a grey as the same grey:
// the simulations must not tint the neutral axis.
TEST(VisionSimulation, KeepsGreys) {
  for (Viewer viewer : kAllViewers)
    for (double level : {0.0, 0.18, 0.5, 1.0}) {
      const LinearRgb seen = simulate(viewer, {level, level, level});
      EXPECT_NEAR(seen.r, level, 1e-3) << viewerName(viewer);
      EXPECT_NEAR(seen.g, level, 1e-3) << viewerName(viewer);
      EXPECT_NEAR(seen.b, level, 1e-3) << viewerName(viewer);
    }
}

// The matrices act on a column of (r, g, b); a transposed matrix would give a
// red light a blue part.
TEST(VisionSimulation, RedLightThroughEachMatrix) {
  const LinearRgb protan = simulate(Viewer::Protan, {1.0, 0.0, 0.0});
  EXPECT_NEAR(protan.r, 0.152286, 1e-6);
  EXPECT_NEAR(protan.g, 0.114503, 1e-6);
  EXPECT_NEAR(protan.b, 0.0, 1e-6);  // -0.003882 clamped
  const LinearRgb deutan = simulate(Viewer::Deutan, {1.0, 0.0, 0.0});
  EXPECT_NEAR(deutan.r, 0.367322, 1e-6);
  EXPECT_NEAR(deutan.g, 0.280085, 1e-6);
  EXPECT_NEAR(deutan.b, 0.0, 1e-6);
}

TEST(VisionSimulation, MonoKeepsOnlyLuminance) {
  const LinearRgb colour{0.6, 0.2, 0.1};
  const LinearRgb seen = simulate(Viewer::Mono, colour);
  EXPECT_DOUBLE_EQ(seen.r, luminance(colour));
  EXPECT_DOUBLE_EQ(seen.g, luminance(colour));
  EXPECT_DOUBLE_EQ(seen.b, luminance(colour));
}

// Red and green of equal luminance, on a protan confusion line, look alike to
// the simulated protan and clearly apart to normal vision.
TEST(VisionSimulation, ConfusionPairCollapsesForTheDichromat) {
  const LinearRgb red = toLinear(200, 142, 110), green = toLinear(150, 160, 110);
  const double normal = deltaE2000(toLab(simulate(Viewer::Normal, red)), toLab(simulate(Viewer::Normal, green)));
  const double protan = deltaE2000(toLab(simulate(Viewer::Protan, red)), toLab(simulate(Viewer::Protan, green)));
  EXPECT_GT(normal, 20.0);
  EXPECT_LT(protan, 5.0);
}

}  // namespace
}  // namespace tintaro::colour
