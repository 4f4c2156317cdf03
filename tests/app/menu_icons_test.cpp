// The main menu's test icons are pictures with transparent corners: on their buttons
// only the icon's own pixels may differ from the bare button, so a transparent pixel
// never shows as a black square.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "tests/app/app_driver.h"
#include "controls/tombol_tarvex/tombol_tarvex.h"

using app_test::AppDriver;

namespace {

struct IconCase {
  const char* button;
  const char* picture;
};

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.button; }

class MenuIcon : public ::testing::TestWithParam<IconCase> {};

// Counts the pixels with any alpha above zero after converting to ARGB32, so the count is the
// number of pixels the icon is able to paint over the button.
int pixelsWithCover(const QImage& picture) {
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  int covered = 0;
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) covered += qAlpha(argb.pixel(x, y)) > 0;
  return covered;
}

// Walks a's bounds only, so the caller must first check that both images have the same size.
int differingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  return differing;
}

TEST_P(MenuIcon, OnlyTheIconsOwnPixelsCoverTheButton) {
  AppDriver d;
  forms::Window& menu = d.window(QStringLiteral("Form1"));
  menu.show();
  const QImage icon = d.runtime().pictures().picture(QLatin1String(GetParam().picture));
  ASSERT_FALSE(icon.isNull());
  const int covered = pixelsWithCover(icon);
  // At least a tenth of the icon must be fully transparent: a 32 by 32 icon has 1024 pixels, 1024
  // * 9 / 10 = 921, so at most 920 may be covered, otherwise the bound checked below could not
  // reveal black squares.
  ASSERT_LT(covered, icon.width() * icon.height() * 9 / 10) << "the icon has too few transparent pixels to tell";

  forms::UserControlHost& host = menu.userControl(QLatin1String(GetParam().button));
  const QImage withIcon = host.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Clearing the picture and grabbing again gives the same button without its icon, the reference
  // for the comparison.
  host.as<tombol_tarvex::TombolTarvex>()->setPicture(nullptr);
  const QImage bare = host.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(withIcon.size(), bare.size());

  EXPECT_GT(differingPixels(withIcon, bare), 0) << "the icon is not drawn at all";
  // Each differing pixel has to be one the icon covers; transparent corners painted black would
  // push the count above covered.
  EXPECT_LE(differingPixels(withIcon, bare), covered);
}

INSTANTIATE_TEST_SUITE_P(MainMenu, MenuIcon,
                         ::testing::Values(IconCase{"TombolTarvex1", "full-test-icon"},
                                           IconCase{"TombolTarvex3", "short-test-icon"},
                                           IconCase{"TombolTarvex4", "shapes-test-icon"}),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace
