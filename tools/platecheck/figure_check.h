#pragma once

// Judges whether each figure part of a picture is seen, or not seen, by each
// viewer as the index says, from the colours of the decoded picture's dots.
//
// For a viewer, every dot colour goes through that viewer's simulation and into
// CIELAB. The ground's dots give a mean colour, a lightness jitter (standard
// deviation of L*) and a spread (95th percentile of the dots' CIEDE2000
// distance from the ground's mean). A part's difference is the CIEDE2000
// distance between its mean and the ground's mean.
//  - A part meant to be seen must differ by at least 15, and by more than the
//    ground's own spread, so that it stands out of the ground.
//  - A part meant to be hidden must either vanish (chromatic difference under 4
//    and a lightness step smaller than the ground's lightness jitter), or be
//    masked (its difference smaller than the ground's own spread).

#include "colour_space.h"
#include "picture_index.h"
#include "vision.h"

#include <QImage>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tintaro::platecheck {

inline constexpr double kSeenDeltaE = 15.0;
inline constexpr double kHiddenChroma = 4.0;

struct GroundStats {
  colour::Lab mean;
  double lightnessJitter = 0;
  double spread = 0;
};

enum class Outcome { StandsOut, Vanishes, Masked, Failed };

struct ViewerResult {
  bool meantSeen = false;
  double deltaE = 0;         // part mean against ground mean
  double dotMean = 0;        // each part dot against the ground mean: mean ...
  double dotSpread = 0;      // ... and standard deviation
  double chroma = 0;         // chromatic part of the mean difference
  double lightnessStep = 0;  // |L* of part mean - L* of ground mean|
  GroundStats ground;
  Outcome outcome = Outcome::Failed;
  bool passed() const { return outcome != Outcome::Failed; }
};

struct PartResult {
  std::string part;
  std::size_t dotCount = 0;
  std::array<ViewerResult, 4> viewers;  // normal, protan, deutan, mono
  bool passed() const;
};

struct PictureResult {
  std::string picture;
  std::size_t groundDots = 0;
  std::vector<PartResult> parts;
  std::string problem;  // a file that could not be read, no dots, ...
  bool passed() const;
};

GroundStats groundStats(const std::vector<colour::Lab>& groundDots);
ViewerResult judgeViewer(bool meantSeen, const std::vector<colour::Lab>& partDots, const GroundStats& ground);

// `rows` are the index rows of one picture.
PictureResult checkPicture(const std::filesystem::path& dir, const std::vector<IndexRow>& rows);
PictureResult checkPicture(const QImage& picture, const QImage& groundMask, const std::vector<IndexRow>& rows,
                           const std::vector<QImage>& partMasks);

std::vector<colour::Lab> asSeenBy(colour::Viewer viewer, const std::vector<colour::LinearRgb>& dots);

const char* outcomeName(Outcome outcome);

}  // namespace tintaro::platecheck
