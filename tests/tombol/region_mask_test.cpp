// The window region of each drawing type against the reference rasteriser's own
// regions (regions/*.gdi, drawn by the oracle into regions/*.ppm: white inside).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include "controls/tombol/tombol_layout.h"

namespace {

struct RegionCase {
  const char* name;
  std::int32_t type;
  int w, h;
  const char* picture;  // regions/<picture>.ppm
};

// Reads a binary PPM; true where the pixel is white.
std::vector<bool> readMask(const QString& path, int& w, int& h) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  const QList<QByteArray> head = bytes.left(64).split('\n');
  if (head.size() < 4 || head[0] != "P6") return {};
  const QList<QByteArray> size = head[1].split(' ');
  w = size[0].toInt();
  h = size[1].toInt();
  const qsizetype start = head[0].size() + head[1].size() + head[2].size() + 3;
  if (bytes.size() < start + qsizetype(w) * h * 3) return {};
  std::vector<bool> inside(std::size_t(w * h));
  for (int i = 0; i < w * h; ++i) inside[std::size_t(i)] = bytes[start + 3 * i] != 0;
  return inside;
}

class RegionMask : public testing::TestWithParam<RegionCase> {};

TEST_P(RegionMask, MatchesTheReference) {
  const RegionCase& c = GetParam();
  int w = 0, h = 0;
  const std::vector<bool> expected =
      readMask(QStringLiteral(TINTARO_SOURCE_DIR "/tests/tombol/regions/%1.ppm").arg(QLatin1String(c.picture)), w, h);
  ASSERT_FALSE(expected.empty()) << c.picture;
  ASSERT_EQ(w, c.w);
  ASSERT_EQ(h, c.h);
  const gdi::Region region = tombol::buildRegion(c.type, c.w, c.h);
  int wrong = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (region.contains(x, y) != expected[std::size_t(y * w + x)] && ++wrong <= 5)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Types, RegionMask,
    testing::Values(RegionCase{"Type1", 1, 83, 28, "corners_83x28"}, RegionCase{"Type2", 2, 83, 28, "rect_83x28"},
                    RegionCase{"Type3", 3, 83, 28, "three_at_corners_83x28"},
                    RegionCase{"Type4", 4, 83, 28, "three_at_corners_83x28"},
                    RegionCase{"Type5", 5, 83, 28, "two_corners_83x28"}, RegionCase{"Type6", 6, 83, 28, "rect_83x28"},
                    RegionCase{"Type7", 7, 83, 28, "rect_83x28"}, RegionCase{"Type8", 8, 83, 28, "rect_83x28"},
                    RegionCase{"Type9", 9, 83, 28, "rect_83x28"}, RegionCase{"Type10", 10, 83, 28, "rect_83x28"},
                    RegionCase{"Type11", 11, 83, 28, "rect_83x28"}, RegionCase{"Type12", 12, 83, 28, "rect_83x28"},
                    RegionCase{"Type13", 13, 83, 28, "ellipse_83x28"},
                    RegionCase{"Type13OddHeight", 13, 84, 29, "ellipse_84x29"},
                    RegionCase{"Type13Round", 13, 40, 40, "ellipse_40x40"},
                    RegionCase{"Type14", 14, 83, 28, "corners_83x28"}),
    [](const testing::TestParamInfo<RegionCase>& info) { return std::string(info.param.name); });

}  // namespace
