#pragma once

// Judges whether each figure part of a picture is seen, or not seen, by each
// viewer as the index says, from the colours of the decoded picture's dots.
//
// For a viewer, every dot colour goes through that viewer's simulation and into
// CIELAB. The ground's dots give a mean colour and a spread: the median
// CIEDE2000 distance of single ground dots from that mean, which is how much
// the dots a figure hides among differ from one another anyway. A part's
// signal is the CIEDE2000 distance between its mean and the ground's mean. The
// eye averages over a whole figure, so the signal is what it has to go on, and
// the ratio of signal to spread says how well the ground's own variety covers it.
//  - A part meant to be hidden passes when its signal is at most the spread
//    (kHiddenRatio), or under an absolute floor however even the ground is.
//  - A part meant to be seen passes when its signal is at least twice the
//    spread (kSeenRatio) and at least an absolute floor.
// Between the two a part is neither safely hidden nor clearly seen, and fails
// either way.

#include "plates/colour/colour_space.h"
#include "plates/check/picture_index.h"
#include "plates/colour/vision.h"

#include <QImage>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tintaro::platecheck {

inline constexpr double kHiddenRatio = 1.0;
inline constexpr double kHiddenFloor = 2.0;
inline constexpr double kSeenRatio = 2.0;
inline constexpr double kSeenFloor = 10.0;

struct GroundStats {
  colour::Lab mean;
  double spread = 0;  // median CIEDE2000 distance of a ground dot from `mean`
};

enum class Outcome { Seen, Hidden, Failed };

struct ViewerResult {
  bool meantSeen = false;
  double signal = 0;  // CIEDE2000 distance of the part's mean from the ground's mean
  double spread = 0;  // the ground's spread for this viewer
  double ratio = 0;   // signal / spread
  // How far the signal is from the limit it must keep, as a fraction of that
  // limit: 0.3 means it could grow (hidden) or shrink (seen) by 30% of the
  // limit and still pass. Negative when the part fails.
  double margin = 0;
  Outcome outcome = Outcome::Failed;
  bool passed() const { return outcome != Outcome::Failed; }
};

struct PartResult {
  std::string part;
  std::size_t dotCount = 0;
  std::array<ViewerResult, 4> viewers;  // normal, protan, deutan, mono
  bool passed() const;
  double smallestMargin() const;
};

struct PictureResult {
  std::string picture;
  std::size_t groundDots = 0;
  std::vector<PartResult> parts;
  std::string problem;  // a file that could not be read, no dots, ...
  bool passed() const;
  double smallestMargin() const;  // over every part and viewer
};

GroundStats groundStats(const std::vector<colour::Lab>& groundDots);
ViewerResult judgeViewer(bool meantSeen, const std::vector<colour::Lab>& partDots, const GroundStats& ground);

// The signal limits for a ground of this spread.
double hiddenLimit(double spread);
double seenLimit(double spread);

// `rows` are the index rows of one picture.
PictureResult checkPicture(const std::filesystem::path& dir, const std::vector<IndexRow>& rows);
PictureResult checkPicture(const QImage& picture, const QImage& groundMask, const std::vector<IndexRow>& rows,
                           const std::vector<QImage>& partMasks);

std::vector<colour::Lab> asSeenBy(colour::Viewer viewer, const std::vector<colour::LinearRgb>& dots);

const char* outcomeName(Outcome outcome);

// Reads a plate or shape picture file; a null picture when it cannot be decoded.
QImage loadPictureFile(const std::filesystem::path& file);

}  // namespace tintaro::platecheck
