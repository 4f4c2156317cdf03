// The picture a control surface shows: what changed since it was last brought up to
// date, and its see-through pixels.

#include <gtest/gtest.h>

#include <QImage>

#include "platform/forms/usercontrol/control_surface.h"
#include "tests/support/qt_printers.h"

inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace {

constexpr QRgb kOpaqueWhite = 0xFFFFFFFF;

class ShownImage : public ::testing::Test {
 protected:
  ShownImage() {
    surface.setBackColor(0x00FFFFFF);
    surface.setForeColor(0x00000000);
    surface.setSizePixels(20, 10);
    surface.updateShownImage();
  }
  forms::ControlSurface surface;
};

TEST_F(ShownImage, AFreshSizeChangesEveryPixel) {
  surface.setSizePixels(30, 12);
  EXPECT_EQ(surface.updateShownImage(), QRect(0, 0, 30, 12));
  EXPECT_EQ(surface.shownImage().size(), QSize(30, 12));
}

TEST_F(ShownImage, OnlyWhatTheDrawingChangedIsReported) {
  EXPECT_EQ(surface.updateShownImage(), QRect());  // nothing drawn
  surface.hdc().moveTo(3, 4);
  surface.hdc().lineTo(9, 4);
  surface.image().at(15, 7) = 0x00000000;
  EXPECT_EQ(surface.updateShownImage(), QRect(QPoint(3, 4), QPoint(15, 7)));
  EXPECT_EQ(surface.shownImage().pixel(15, 7), 0xFF000000u);
  EXPECT_EQ(surface.shownImage().pixel(2, 4), kOpaqueWhite);
  // Drawing the same pixels again changes nothing on screen.
  surface.image().at(15, 7) = 0x00000000;
  EXPECT_EQ(surface.updateShownImage(), QRect());
}

// With the transparent background style, pixels of the mask picture that have the mask
// colour are see-through; they change when the mask picture or colour does.
TEST_F(ShownImage, SeeThroughPixelsFollowTheMask) {
  std::optional<gdi::Surface> mask = gdi::Surface::create(20, 10, 0x00FFFFFF);
  mask->at(5, 2) = 0x00C0C0C0;
  surface.setMaskPicture(*mask);
  surface.setMaskColor(0x00C0C0C0);
  EXPECT_EQ(surface.updateShownImage(), QRect()) << "opaque style: nothing is see-through";
  surface.setBackStyle(forms::BackStyle::Transparent);
  EXPECT_EQ(surface.updateShownImage(), QRect(5, 2, 1, 1));
  EXPECT_EQ(qAlpha(surface.shownImage().pixel(5, 2)), 0);
  surface.setMaskColor(0x00FFFFFF);
  EXPECT_EQ(surface.updateShownImage(), QRect(0, 0, 20, 10));
  EXPECT_EQ(surface.shownImage().pixel(5, 2), kOpaqueWhite);
}

}  // namespace
