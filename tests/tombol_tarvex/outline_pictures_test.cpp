// Whole-button pictures against the reference GDI: every style in every state the
// drawing distinguishes, for all twelve outlines at several sizes (the rectangles at
// two, the square shapes at 25, 26, 27 and 49 pixels and grown from 97 x 25), plus
// the background schemes and the drop-down marks. The cases and pictures come from
// outlines/make_outline_scripts.py, which derives the GDI calls from the drawing rules on its
// own; outlines/outline_cases.txt lists them.

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include <map>
#include <tuple>

#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "tests/tombol_tarvex/tombol_tarvex_recording_site.h"
#include "tests/support/picture_difference.h"
#include "tests/support/reference_picture.h"

using tombol_tarvex::TombolTarvex;

namespace {

const QString kFolder = QStringLiteral(TINTARO_SOURCE_DIR "/tests/tombol_tarvex/outlines/");

struct PictureCase {
  std::string picture;
  std::string state;
  int w = 0;
  int h = 0;
  std::string dots;  // "-" or the colour the dot lattice turns black
  std::vector<std::pair<QString, QString>> settings;
  std::string label;
};

// Failures name the case by its reference picture rather than its bytes.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.picture << " " << c.label; }

struct RegionKey {
  int shape, w, h;
  bool operator<(const RegionKey& o) const { return std::tie(shape, w, h) < std::tie(o.shape, o.w, o.h); }
};

std::vector<PictureCase> g_cases;
std::map<RegionKey, std::string> g_regions;

void loadCases() {
  if (!g_cases.empty()) return;
  QFile file(kFolder + QStringLiteral("outline_cases.txt"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QStringList f = in.readLine().split(u' ', Qt::SkipEmptyParts);
    if (f.size() >= 5 && f[0] == QLatin1String("REGION")) {
      g_regions[{f[1].toInt(), f[2].toInt(), f[3].toInt()}] = f[4].toStdString();
      continue;
    }
    if (f.size() < 5) continue;
    PictureCase c{f[0].toStdString(), f[1].toStdString(), f[2].toInt(), f[3].toInt(), f[4].toStdString(), {}, {}};
    std::string label = c.state + "_" + std::to_string(c.w) + "x" + std::to_string(c.h);
    for (qsizetype i = 5; i < f.size(); ++i) {
      const qsizetype eq = f[i].indexOf(u'=');
      c.settings.emplace_back(f[i].left(eq), f[i].mid(eq + 1));
      if (f[i].startsWith(QLatin1String("Caption="))) continue;
      for (QChar ch : f[i])
        if (ch.isLetterOrNumber()) label += ch.toLatin1();
      label += "_";
    }
    c.label = label;
    g_cases.push_back(std::move(c));
  }
}

std::vector<PictureCase> cases() {
  loadCases();
  return g_cases;
}

int shapeOf(const PictureCase& c) {
  for (const auto& [k, v] : c.settings)
    if (k == QLatin1String("ButtonShape")) return v.toInt();
  return 0;
}

// The focus dots read pixels back, which the reference GDI cannot script; the same
// passes are applied to its picture here. "COLOUR" is the repaint's two lattices;
// "COLOUR+rows" adds the diamond's own pass over the odd rows first.
void applyFocusDots(gdi::Surface& s, const std::string& dots) {
  const auto f = gdi::ColorRef(std::stoul(dots, nullptr, 16));
  auto blacken = [&](int x, int y) {
    if (gdi::fromPixel(s.at(x, y)) == f) s.at(x, y) = 0;
  };
  if (dots.ends_with("+rows"))
    for (int x = 2; x <= s.width() - 2; ++x)
      for (int y = 1; y <= s.height() - 1; y += 2) blacken(x, y);
  for (int first : {3, 2})
    for (int x = first; x <= s.width() - first; x += 2)
      for (int y = first; y <= s.height() - first; y += 2) blacken(x, y);
}

std::optional<gdi::Surface> readPicture(const std::string& name) {
  return test_support::readReferencePicture((kFolder + QString::fromStdString(name)).toStdString());
}

void bringIntoState(TombolTarvex& b, RecordingSite& site, const std::string& state) {
  if (state == "hover") {
    site.pointer = {b.surface().image().width() / 2, b.surface().image().height() / 2};
    b.mouseMove(0, 0, float(site.pointer.x), float(site.pointer.y));
  } else if (state == "pressed") {
    b.mouseDown(forms::mouse::kLeft, 0, 5, 5);
  } else if (state == "focused") {
    b.gotFocus();
  } else if (state == "disabled") {
    b.setEnabled(false);
  }
}

class OutlinePictures : public testing::TestWithParam<PictureCase> {};

TEST_P(OutlinePictures, MatchReference) {
  const PictureCase& c = GetParam();
  RecordingSite site;
  TombolTarvex b;
  b.setSite(&site);
  b.initProperties();
  for (const auto& [key, value] : c.settings) ASSERT_TRUE(b.setProperty(key, value)) << key.toStdString();
  b.surface().setSizePixels(c.w, c.h);
  bringIntoState(b, site, c.state);

  std::optional<gdi::Surface> expected = readPicture(c.picture);
  ASSERT_TRUE(expected) << c.picture;
  if (c.dots != "-") applyFocusDots(*expected, c.dots);

  EXPECT_TRUE(test_support::samePicture(b.surface().image(), *expected)) << "reference " << c.picture;

  const std::string region = g_regions[{shapeOf(c), c.w, c.h}];
  const auto& actualRegion = b.surface().windowRegion();
  if (region == "-" || region.empty()) {
    EXPECT_FALSE(actualRegion.has_value());
  } else {
    ASSERT_TRUE(actualRegion.has_value());
    std::optional<gdi::Surface> mask = readPicture(region);
    ASSERT_TRUE(mask);
    int outside = 0;
    for (int y = 0; y < mask->height(); ++y)
      for (int x = 0; x < mask->width(); ++x)
        if (actualRegion->contains(x, y) != (mask->at(x, y) != 0)) ++outside;
    EXPECT_EQ(outside, 0) << "window region differs from " << region;
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, OutlinePictures, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                           return info.param.label + std::to_string(info.index);
                         });

}  // namespace
