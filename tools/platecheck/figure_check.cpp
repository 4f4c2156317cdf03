/*
 * Checks one picture against its index rows. The dots under the ground mask and under each part
 * mask are read from the decoded picture, and for each part and viewer both sets go through
 * asSeenBy into CIELAB. groundStats condenses the ground into mean, jitter and spread, and
 * judgeViewer measures the part's dots against them to pick an outcome. Part masks pair with index
 * rows by position. A file or mask problem ends the check early with a reason in problem, which
 * makes passed() false.
 */
#include "figure_check.h"

#include "ciede2000.h"
#include "dot_colours.h"
#include "jpeg_decoder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace tintaro::platecheck {

using colour::Lab;

namespace {

// The divisor is at least 1, so an empty list returns the default-built sum instead of dividing by
// zero.
Lab meanOf(const std::vector<Lab>& dots) {
  Lab sum;
  for (const Lab& d : dots) sum = {sum.l + d.l, sum.a + d.a, sum.b + d.b};
  const double n = static_cast<double>(std::max<std::size_t>(dots.size(), 1));
  return {sum.l / n, sum.a / n, sum.b / n};
}

// Population standard deviation, dividing by n rather than n - 1; 0 for an empty list.
double standardDeviation(const std::vector<double>& values) {
  if (values.empty()) return 0.0;
  double mean = 0.0;
  for (double v : values) mean += v;
  mean /= static_cast<double>(values.size());
  double squares = 0.0;
  for (double v : values) squares += (v - mean) * (v - mean);
  return std::sqrt(squares / static_cast<double>(values.size()));
}

double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  // The index is fraction times the last index, rounded: 10 values at 0.95 give 8.55 + 0.5, so
  // index 9, the largest; 21 values give index 19.
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[at];
}

QImage loadJpegFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The whole file is read into memory before decoding.
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  return decodeJpeg(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

bool PartResult::passed() const {
  return std::all_of(viewers.begin(), viewers.end(), [](const ViewerResult& v) { return v.passed(); });
}

bool PictureResult::passed() const {
  // A picture with no parts fails even when no problem is recorded.
  return problem.empty() && !parts.empty() &&
         std::all_of(parts.begin(), parts.end(), [](const PartResult& p) { return p.passed(); });
}

const char* outcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::StandsOut: return "seen";
    case Outcome::Vanishes: return "vanishes";
    case Outcome::Masked: return "masked";
    case Outcome::Failed: return "FAILED";
  }
  // Reached only for a value outside the four enumerators.
  return "?";
}

std::vector<Lab> asSeenBy(colour::Viewer viewer, const std::vector<colour::LinearRgb>& dots) {
  std::vector<Lab> seen;
  seen.reserve(dots.size());
  for (const auto& dot : dots) seen.push_back(colour::toLab(colour::simulate(viewer, dot)));
  return seen;
}

GroundStats groundStats(const std::vector<Lab>& groundDots) {
  GroundStats stats;
  stats.mean = meanOf(groundDots);
  std::vector<double> lightness, distances;
  for (const Lab& dot : groundDots) {
    lightness.push_back(dot.l);
    // Distances are taken to the ground's own mean, so spread says how far typical ground dots
    // stray from it.
    distances.push_back(colour::deltaE2000(dot, stats.mean));
  }
  stats.lightnessJitter = standardDeviation(lightness);
  stats.spread = percentile(distances, 0.95);
  return stats;
}

ViewerResult judgeViewer(bool meantSeen, const std::vector<Lab>& partDots, const GroundStats& ground) {
  ViewerResult result;
  result.meantSeen = meantSeen;
  result.ground = ground;
  const Lab mean = meanOf(partDots);
  result.deltaE = colour::deltaE2000(mean, ground.mean);
  result.chroma = colour::chromaticDeltaE2000(mean, ground.mean);
  result.lightnessStep = std::abs(mean.l - ground.mean.l);
  std::vector<double> distances;
  for (const Lab& dot : partDots) distances.push_back(colour::deltaE2000(dot, ground.mean));
  double sum = 0.0;
  for (double d : distances) sum += d;
  result.dotMean = distances.empty() ? 0.0 : sum / static_cast<double>(distances.size());
  result.dotSpread = standardDeviation(distances);

  // The order matters: a part with no dots fails whatever is meant, and a hidden part is tested
  // for vanishing before masking. A part meant to be seen with deltaE 18 on a ground whose spread
  // is 20 fails, since it does not exceed the spread.
  if (partDots.empty()) {
    result.outcome = Outcome::Failed;
  } else if (meantSeen) {
    const bool standsOut = result.deltaE >= kSeenDeltaE && result.deltaE > ground.spread;
    result.outcome = standsOut ? Outcome::StandsOut : Outcome::Failed;
  } else if (result.chroma < kHiddenChroma && result.lightnessStep < ground.lightnessJitter) {
    result.outcome = Outcome::Vanishes;
  } else if (result.deltaE < ground.spread) {
    result.outcome = Outcome::Masked;
  } else {
    result.outcome = Outcome::Failed;
  }
  return result;
}

PictureResult checkPicture(const QImage& picture, const QImage& groundMask, const std::vector<IndexRow>& rows,
                           const std::vector<QImage>& partMasks) {
  PictureResult result;
  result.picture = rows.empty() ? std::string() : rows.front().picture;
  if (picture.isNull()) {
    result.problem = "picture cannot be decoded";
    return result;
  }
  // A null mask from an unreadable file has a size other than the decoded picture's, so it ends
  // here too.
  if (groundMask.size() != picture.size()) {
    result.problem = "ground mask missing or of another size";
    return result;
  }
  const auto groundDots = dotColours(picture, groundMask);
  result.groundDots = groundDots.size();
  if (groundDots.empty()) {
    result.problem = "no ground dots";
    return result;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    PartResult part;
    part.part = rows[i].part;
    // partMasks[i] belongs to rows[i]; parts judged before a missing mask stay in the result.
    if (i >= partMasks.size() || partMasks[i].size() != picture.size()) {
      result.problem = "mask of part " + rows[i].part + " missing or of another size";
      return result;
    }
    const auto dots = dotColours(picture, partMasks[i]);
    part.dotCount = dots.size();
    for (colour::Viewer viewer : colour::kAllViewers) {
      const auto v = static_cast<std::size_t>(viewer);
      // The viewer's enum value indexes both seenBy and viewers; the ground statistics are
      // recomputed for each part and come out the same for a given viewer.
      part.viewers[v] = judgeViewer(rows[i].seenBy[v], asSeenBy(viewer, dots), groundStats(asSeenBy(viewer, groundDots)));
    }
    result.parts.push_back(part);
  }
  return result;
}

PictureResult checkPicture(const std::filesystem::path& dir, const std::vector<IndexRow>& rows) {
  // The aggregate fields are picture, groundDots, parts and problem, in that order.
  if (rows.empty()) return PictureResult{{}, 0, {}, "no index rows"};
  const QImage picture = loadJpegFile(dir / rows.front().picture);
  // Qt loads the masks from their paths; one that cannot be loaded is a null image and fails the
  // size checks.
  const QImage groundMask(QString::fromStdString((dir / groundMaskName(rows.front().picture)).string()));
  std::vector<QImage> partMasks;
  for (const IndexRow& row : rows) partMasks.emplace_back(QString::fromStdString((dir / row.mask).string()));
  PictureResult result = checkPicture(picture, groundMask, rows, partMasks);
  result.picture = rows.front().picture;
  return result;
}

}  // namespace tintaro::platecheck
