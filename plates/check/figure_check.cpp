/*
 * Applies the header's pass rules: dot colours from dotColours go through each viewer's simulation
 * into CIELAB, the ground's dots give a mean and a spread, and each part's mean is judged against
 * limits derived from that spread. The path-taking checkPicture loads the files and hands them to
 * the image-taking one, which stops at the first problem and records it in PictureResult::problem.
 */
#include "plates/check/figure_check.h"

#include "plates/colour/ciede2000.h"
#include "plates/check/dot_colours.h"
#include "plates/store/jpeg_decoder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace tintaro::platecheck {

using colour::Lab;

namespace {

Lab meanOf(const std::vector<Lab>& dots) {
  Lab sum;
  for (const Lab& d : dots) sum = {sum.l + d.l, sum.a + d.a, sum.b + d.b};
  // Dividing by at least 1 keeps an empty list from dividing by zero.
  const double n = static_cast<double>(std::max<std::size_t>(dots.size(), 1));
  return {sum.l / n, sum.a / n, sum.b / n};
}

// nth_element leaves the upper middle value at `middle` with only values no larger before it, so
// for an even count the lower middle is the largest of those; e.g. {4, 1, 3, 2}: position 2 holds
// 3, the largest before it is 2, median 2.5. An empty list gives 0.
double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
  const double upper = values[middle];
  if (values.size() % 2 == 1) return upper;
  const double lower = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
  return (lower + upper) / 2.0;
}

}  // namespace

QImage loadPictureFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // An unreadable file yields no bytes, which the decoder is handed as they are.
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  return decodeJpeg(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

bool PartResult::passed() const {
  return std::all_of(viewers.begin(), viewers.end(), [](const ViewerResult& v) { return v.passed(); });
}

double PartResult::smallestMargin() const {
  // viewers is a fixed array of four, so front() always exists.
  double smallest = viewers.front().margin;
  for (const ViewerResult& v : viewers) smallest = std::min(smallest, v.margin);
  return smallest;
}

bool PictureResult::passed() const {
  return problem.empty() && !parts.empty() &&
         std::all_of(parts.begin(), parts.end(), [](const PartResult& p) { return p.passed(); });
}

double PictureResult::smallestMargin() const {
  // With nothing measured, -1 is returned, a negative margin like any failure's.
  if (!problem.empty() || parts.empty()) return -1.0;
  double smallest = parts.front().smallestMargin();
  for (const PartResult& p : parts) smallest = std::min(smallest, p.smallestMargin());
  return smallest;
}

const char* outcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Seen: return "seen";
    case Outcome::Hidden: return "hidden";
    case Outcome::Failed: return "FAILED";
  }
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
  std::vector<double> distances;
  distances.reserve(groundDots.size());
  for (const Lab& dot : groundDots) distances.push_back(colour::deltaE2000(dot, stats.mean));
  stats.spread = median(distances);
  return stats;
}

// E.g. spread 3 gives a hidden limit of max(3, 2) = 3 and a seen limit of max(6, 10) = 10; a very
// even ground of spread 0.5 still lets a hidden part's signal reach 2.
double hiddenLimit(double spread) { return std::max(kHiddenRatio * spread, kHiddenFloor); }
double seenLimit(double spread) { return std::max(kSeenRatio * spread, kSeenFloor); }

ViewerResult judgeViewer(bool meantSeen, const std::vector<Lab>& partDots, const GroundStats& ground) {
  ViewerResult result;
  result.meantSeen = meantSeen;
  result.spread = ground.spread;
  // With margin at -1 and outcome at its default Failed, an empty part fails.
  result.margin = -1.0;
  if (partDots.empty()) return result;  // nothing to see or to hide: a broken mask
  result.signal = colour::deltaE2000(meanOf(partDots), ground.mean);
  // With no spread the ratio is reported as 0 instead of dividing by zero.
  result.ratio = ground.spread > 0.0 ? result.signal / ground.spread : 0.0;
  if (meantSeen) {
    const double limit = seenLimit(ground.spread);
    // E.g. signal 13 against a seen limit of 10 gives margin 0.3 and Seen; signal 8 gives -0.2 and
    // Failed.
    result.margin = (result.signal - limit) / limit;
    result.outcome = result.signal >= limit ? Outcome::Seen : Outcome::Failed;
  } else {
    const double limit = hiddenLimit(ground.spread);
    // E.g. signal 1.5 against a hidden limit of 3 gives margin 0.5 and Hidden; signal 4 gives
    // about -0.33 and Failed.
    result.margin = (limit - result.signal) / limit;
    result.outcome = result.signal <= limit ? Outcome::Hidden : Outcome::Failed;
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
  if (groundMask.size() != picture.size()) {
    result.problem = "ground mask missing or of another size";
    return result;
  }
  // Ground dots are found once in linear RGB; each viewer's simulation is applied to them inside
  // the loop.
  const auto groundDots = dotColours(picture, groundMask);
  result.groundDots = groundDots.size();
  if (groundDots.empty()) {
    result.problem = "no ground dots";
    return result;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    PartResult part;
    part.part = rows[i].part;
    // Masks pair with rows by position, so partMasks[i] must belong to rows[i]; a short list stops
    // the check.
    if (i >= partMasks.size() || partMasks[i].size() != picture.size()) {
      result.problem = "mask of part " + rows[i].part + " missing or of another size";
      return result;
    }
    const auto dots = dotColours(picture, partMasks[i]);
    part.dotCount = dots.size();
    for (colour::Viewer viewer : colour::kAllViewers) {
      const auto v = static_cast<std::size_t>(viewer);
      // The viewer's enum value indexes both the row's seenBy and the part's viewers, and the
      // ground is judged in the same viewer's colours as the part.
      part.viewers[v] = judgeViewer(rows[i].seenBy[v], asSeenBy(viewer, dots), groundStats(asSeenBy(viewer, groundDots)));
    }
    result.parts.push_back(part);
  }
  return result;
}

PictureResult checkPicture(const std::filesystem::path& dir, const std::vector<IndexRow>& rows) {
  // Aggregate order is picture, groundDots, parts, problem.
  if (rows.empty()) return PictureResult{{}, 0, {}, "no index rows"};
  const QImage picture = loadPictureFile(dir / rows.front().picture);
  // A mask file that cannot be read gives a null image, whose size then differs from the picture's
  // and is reported as missing.
  const QImage groundMask(QString::fromStdString((dir / groundMaskName(rows.front().picture)).string()));
  std::vector<QImage> partMasks;
  for (const IndexRow& row : rows) partMasks.emplace_back(QString::fromStdString((dir / row.mask).string()));
  PictureResult result = checkPicture(picture, groundMask, rows, partMasks);
  result.picture = rows.front().picture;
  return result;
}

}  // namespace tintaro::platecheck
