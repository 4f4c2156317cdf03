// Pictures drawn over a surface keep their own transparency: see-through pixels
// leave what is below, partly covered ones mix with it, and the picture is cut
// off at the surface's edges.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>

#include "platform/gdi/surface.h"

namespace {

// A 3 x 1 picture of pure red: see-through, half covered and opaque.
QImage redWithThreeCoverages() {
  QImage image(3, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(255, 0, 0, 0));
  image.setPixel(1, 0, qRgba(255, 0, 0, 128));
  image.setPixel(2, 0, qRgba(255, 0, 0, 255));
  return image;
}

TEST(Picture, SeeThroughPixelsLeaveWhatIsBelowAndPartlyCoveredOnesMix) {
  const gdi::Surface picture = gdi::Surface::fromImageKeepingAlpha(redWithThreeCoverages());
  ASSERT_TRUE(picture.hasAlpha());
  gdi::Surface target = *gdi::Surface::create(3, 1, 0x00FF0000);  // blue below (0x00BBGGRR)
  gdi::drawPicture(target, picture, 0, 0);
  EXPECT_EQ(target.at(0, 0), 0x000000FFu);  // still blue (pixels are 0x00RRGGBB)
  EXPECT_EQ(target.at(1, 0), 0x0080007Fu);  // red at 128/255 over blue at 127/255
  EXPECT_EQ(target.at(2, 0), 0x00FF0000u);  // red
}

TEST(Picture, AnOpaqueImageMakesAnOpaquePictureThatReplacesWhatIsBelow) {
  QImage image(2, 1, QImage::Format_ARGB32);
  image.fill(qRgba(0, 255, 0, 255));
  const gdi::Surface picture = gdi::Surface::fromImageKeepingAlpha(image);
  EXPECT_FALSE(picture.hasAlpha());
  gdi::Surface target = *gdi::Surface::create(2, 1, 0x00FF0000);
  gdi::drawPicture(target, picture, 0, 0);
  EXPECT_EQ(target.at(0, 0), 0x0000FF00u);
  EXPECT_EQ(target.at(1, 0), 0x0000FF00u);
}

TEST(Picture, IsCutOffAtEveryEdgeOfTheSurface) {
  const gdi::Surface picture = *gdi::Surface::create(3, 3, 0x000000FF);
  for (auto [x, y] : {std::pair{-2, -2}, {1, 1}, {-5, 0}, {2, 2}, {INT32_MIN, 0}, {0, INT32_MAX}}) {
    gdi::Surface target = *gdi::Surface::create(3, 3, 0x00FFFFFF);
    gdi::drawPicture(target, picture, x, y);
    for (int ty = 0; ty < 3; ++ty)
      for (int tx = 0; tx < 3; ++tx) {
        const bool covered = tx >= std::int64_t(x) && tx < std::int64_t(x) + 3 && ty >= std::int64_t(y) && ty < std::int64_t(y) + 3;
        EXPECT_EQ(target.at(tx, ty), covered ? 0x00FF0000u : 0x00FFFFFFu) << x << ',' << y << " at " << tx << ',' << ty;
      }
  }
}

}  // namespace
