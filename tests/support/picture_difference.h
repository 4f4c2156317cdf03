#pragma once
// Comparing a drawn picture with the one expected, and telling a person what differs:
// the sizes, how many pixels differ, the first of them with both colours, and the
// box around them all. A failed comparison leaves the pictures for review.

#include <gtest/gtest.h>

#include <QImage>

#include <optional>
#include <string>

#include "platform/gdi/geometry.h"
#include "platform/gdi/surface.h"

namespace test_support {

struct PictureDifference {
  int actualWidth = 0, actualHeight = 0;
  int expectedWidth = 0, expectedHeight = 0;
  long differing = 0;  // pixels whose colours differ (0 when the sizes differ)
  // The first differing pixel in row order, with both colours, and the box
  // (right and bottom exclusive) around every differing pixel.
  gdi::Point first;
  std::uint32_t actualColour = 0, expectedColour = 0;
  gdi::Rect bounds;

  bool sizesDiffer() const { return actualWidth != expectedWidth || actualHeight != expectedHeight; }
  bool same() const { return !sizesDiffer() && differing == 0; }
  // "" when the pictures are the same; otherwise one line for a person.
  std::string describe() const;
};

PictureDifference comparePictures(const gdi::Surface& actual, const gdi::Surface& expected);

// Success when `actual` shows exactly `expected`. Otherwise the failure says what
// differs, and the actual and expected pictures and a difference picture (differing
// pixels red on a pale copy of the expected one) are written as PNGs named after
// `name` (the running test's name when empty) to the review folder: the folder in
// TINTARO_PICTURE_REVIEW_DIR, or tests/picture-review in the build folder.
testing::AssertionResult samePicture(const gdi::Surface& actual, const gdi::Surface& expected,
                                     const std::string& name = {});
// The same against a picture read with Qt (its alpha is ignored).
testing::AssertionResult samePicture(const gdi::Surface& actual, const QImage& expected,
                                     const std::string& name = {});

// The folder a failed comparison writes its pictures to.
std::string pictureReviewFolder();

}  // namespace test_support
