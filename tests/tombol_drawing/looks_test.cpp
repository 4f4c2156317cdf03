// Every drawing type in every look against the reference GDI, with an empty caption
// and no picture. The scripts in looks/ are written from the drawing recipes by
// looks/make_look_scripts.py, not from this module; looks/look_cases.txt lists the cases.

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include "controls/tombol/drawing/tombol_draw.h"
#include "tests/support/picture_difference.h"
#include "tests/support/reference_picture.h"

namespace {

const QString kFolder = QStringLiteral(TINTARO_SOURCE_DIR "/tests/tombol_drawing/looks/");

struct LookCase {
  std::string picture;
  int type = 0;
  std::string look;
  int w = 0;
  int h = 0;
  int scheme = 1;
  bool soft = false;
  gdi::ColorRef back = 0;
  gdi::ColorRef backOver = 0;
};

void PrintTo(const LookCase& c, std::ostream* os) {
  *os << "type " << c.type << ' ' << c.look << " scheme " << c.scheme << (c.soft ? " soft " : " ") << c.w << "x" << c.h
      << " (" << c.picture << ")";
}

std::vector<LookCase> loadCases() {
  std::vector<LookCase> cases;
  QFile file(kFolder + QStringLiteral("look_cases.txt"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return cases;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QStringList f = in.readLine().split(u' ', Qt::SkipEmptyParts);
    if (f.size() != 9) continue;
    cases.push_back(LookCase{f[0].toStdString(), f[1].toInt(), f[2].toStdString(), f[3].toInt(), f[4].toInt(),
                             f[5].toInt(), f[6] == QLatin1String("1"), f[7].toUInt(nullptr, 16),
                             f[8].toUInt(nullptr, 16)});
  }
  return cases;
}

// The stripes the scripts draw as the parent's pixels behind type 11.
gdi::Surface stripedBackdrop(int w, int h) {
  static const gdi::ColorRef kStripes[] = {0x00336699, 0x0099CC33, 0x00CC3366, 0x00FFFFFF};
  gdi::Surface s = *gdi::Surface::create(w, h);
  gdi::DC dc(s);
  for (int x = 0; x < w; x += 7) dc.fillRect(gdi::Rect{x, 0, std::min(x + 7, w), h}, kStripes[(x / 7) % 4]);
  return s;
}

// The layout the control gives an empty caption and its focus rectangle.
gdi::Rect focusBoxOf(int type, int w, int h) {
  if (type >= 7 && type <= 13) return {3, 3, w - 3, h - 3};
  if (type == 14) return {6, 6, w - 4, h - 4};
  return {4, 4, w - 4, h - 4};
}
gdi::Rect emptyCaptionBox(int w, int h) {
  const int x = 1 + (w - 1) / 2, y = 1 + (h - 1) / 2;
  return {x, y, x, y};
}

class TypeLooks : public testing::TestWithParam<LookCase> {};

TEST_P(TypeLooks, MatchReference) {
  const LookCase& c = GetParam();
  tombol::TombolDrawInput in;
  in.W = c.w;
  in.H = c.h;
  in.buttonType = c.type;
  in.toneSource.colorScheme = c.scheme;
  in.toneSource.buttonType = c.type;
  in.toneSource.softBevel = c.soft;
  if (c.scheme == tombol::kSchemeCustom) {
    in.toneSource.backColor = c.back;
    in.toneSource.backOver = c.backOver;
  }
  in.tones = tombol::computeTones(in.toneSource);
  in.enabled = c.look != "disabled";
  // With ShowFocusRect the control counts the focus as hovering.
  in.hasFocus = c.look == "focus" || c.look == "pressedfocus";
  in.isOver = c.look == "over" || in.hasFocus;
  in.isDefault = c.look == "default" || c.look == "presseddefault";
  in.focusBox = focusBoxOf(c.type, c.w, c.h);
  in.captionBox = emptyCaptionBox(c.w, c.h);
  const gdi::Surface backdrop = stripedBackdrop(c.w, c.h);
  in.background = &backdrop;

  gdi::Surface actual = *gdi::Surface::create(c.w, c.h);
  gdi::DC dc(actual);
  const int state = c.look.rfind("pressed", 0) == 0 ? tombol::kStatePressed : tombol::kStateNormal;
  tombol::drawTombol(dc, in, state);

  std::string error;
  const std::optional<gdi::Surface> expected =
      test_support::readReferencePicture((kFolder + QString::fromStdString(c.picture)).toStdString(), &error);
  ASSERT_TRUE(expected) << error;
  EXPECT_TRUE(test_support::samePicture(actual, *expected)) << "reference " << c.picture;
}

INSTANTIATE_TEST_SUITE_P(Types, TypeLooks, testing::ValuesIn(loadCases()),
                         [](const testing::TestParamInfo<LookCase>& info) {
                           const LookCase& c = info.param;
                           return "Type" + std::to_string(c.type) + "_" + c.look + "_Scheme" + std::to_string(c.scheme) +
                                  (c.soft ? "Soft_" : "_") + std::to_string(c.w) + "x" + std::to_string(c.h);
                         });

// The background copy keeps the size the control had when it was made; a control
// grown since shows the copy where it has one and its back colour elsewhere.
TEST(Backdrop, CopySmallerThanTheControlCoversOnlyItsOwnPart) {
  tombol::TombolDrawInput in;
  in.W = 20;
  in.H = 10;
  in.buttonType = 11;
  in.tones = tombol::computeTones(in.toneSource);
  const gdi::Surface copy = *gdi::Surface::create(12, 6, 0x00336699);
  in.background = &copy;
  gdi::Surface s = *gdi::Surface::create(in.W, in.H, 0);
  gdi::DC dc(s);
  tombol::drawTombol(dc, in, tombol::kStateNormal);
  EXPECT_EQ(gdi::fromPixel(s.at(11, 5)), 0x00336699u);
  EXPECT_EQ(gdi::fromPixel(s.at(12, 5)), in.tones.BackTone);
  EXPECT_EQ(gdi::fromPixel(s.at(11, 6)), in.tones.BackTone);
}

}  // namespace
