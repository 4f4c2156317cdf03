// Text through Qt's font engine: the program's fonts resolve, every text pixel has
// exactly the text colour, extents and metrics agree with what is drawn, and
// DrawText places, wraps and prefixes text by GDI's rules.
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"
#include "tests/support/case_name.h"
#include "tests/support/picture_difference.h"

namespace {

// ColorRefs are 0x00BBGGRR, so red is 0x000000FF and blue is 0x00FF0000. Comparisons with surface
// pixels go through toPixel.
constexpr gdi::ColorRef kWhite = 0x00FFFFFF;
constexpr gdi::ColorRef kRed = 0x000000FF;
constexpr gdi::ColorRef kBlue = 0x00FF0000;

// Builds a logical font from a Latin-1 name, a point size and a weight, with every other field
// left at its default.
gdi::Font font(const char* name, double size, bool bold = false) {
  gdi::Font f;
  f.name = QString::fromLatin1(name);
  f.size = size;
  f.bold = bold;
  return f;
}

// The set of distinct pixel values on the surface. Two entries mean no in-between shades were
// drawn.
std::set<std::uint32_t> colours(const gdi::Surface& s) {
  std::set<std::uint32_t> found;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) found.insert(s.at(x, y));
  return found;
}

// The smallest rectangle holding every pixel of `colour`; empty when there is none.
gdi::Rect inkBox(const gdi::Surface& s, gdi::ColorRef colour) {
  // The box starts inverted so the first match sets all four sides. With no match it stays
  // inverted, with left greater than right. Pixels are compared with toPixel(colour) because the
  // buffer is 0x00RRGGBB.
  gdi::Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.at(x, y) == gdi::toPixel(colour)) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box;
}

// registerFonts runs twice here, and the second call must succeed as well.
TEST(Fonts, ProgramFontsResolveAtPixelSizes) {
  ASSERT_TRUE(gdi::registerFonts());
  EXPECT_TRUE(gdi::registerFonts()) << "a second call is harmless";
  for (const char* family : {"Tahoma", "MS Sans Serif"}) {
    const QFont f = font(family, 8.25).toQFont();
    EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(family));
    // 8.25 points x 96 / 72 = 11 pixels. Likewise 12 gives 16 and 9.75 gives 13.
    EXPECT_EQ(f.pixelSize(), 11) << "8.25 points at 96 dots per inch";
    EXPECT_TRUE(f.styleStrategy() & QFont::NoAntialias);
  }
  EXPECT_EQ(font("Tahoma", 12).toQFont().pixelSize(), 16);
  EXPECT_EQ(font("Tahoma", 9.75).toQFont().pixelSize(), 13);
  // A negative size is raised to 1 pixel and 1e12 is lowered to 1024.
  EXPECT_EQ(font("Tahoma", -5).toQFont().pixelSize(), 1) << "nonsense sizes are held to a drawable range";
  EXPECT_EQ(font("Tahoma", 1e12).toQFont().pixelSize(), 1024);
}

struct TextCase {
  const char* family;
  double size;
  bool bold;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.family << ' ' << c.size << (c.bold ? " bold " : " ") << c.text;
}

class TextPixels : public ::testing::TestWithParam<TextCase> {};

// With transparent background the text may add only pure red. Its ink must stay inside the cell at
// (10, 5) that textExtent reports, and the cell height must equal ascent plus descent.
TEST_P(TextPixels, EveryTextPixelHasTheTextColourInsideItsCell) {
  const TextCase& c = GetParam();
  gdi::Surface s = *gdi::Surface::create(200, 40, kWhite);
  gdi::DC dc(s);
  dc.selectFont(font(c.family, c.size, c.bold));
  dc.setTextColor(kRed);
  dc.setBkMode(gdi::BkMode::Transparent);
  const gdi::Size extent = dc.textExtent(QString::fromUtf8(c.text));
  ASSERT_TRUE(dc.textOut(10, 5, QString::fromUtf8(c.text)));

  // Exactly two colours means no pixel was blended between red and white.
  EXPECT_EQ(colours(s), (std::set<std::uint32_t>{gdi::toPixel(kWhite), gdi::toPixel(kRed)}));
  const gdi::Rect ink = inkBox(s, kRed);
  EXPECT_GE(ink.left, 10);
  EXPECT_GE(ink.top, 5);
  EXPECT_LE(ink.right, 10 + extent.cx);
  EXPECT_LE(ink.bottom, 5 + extent.cy);
  EXPECT_EQ(extent.cy, dc.textMetrics().height);
  EXPECT_EQ(dc.textMetrics().height, dc.textMetrics().ascent + dc.textMetrics().descent);
}

// In opaque mode every pixel of the cell is either text red or background blue. Every pixel
// outside the cell stays white, so the background fill covers exactly the extent.
TEST_P(TextPixels, OpaqueModeFillsTheCellWithTheBackgroundColour) {
  const TextCase& c = GetParam();
  gdi::Surface s = *gdi::Surface::create(200, 40, kWhite);
  gdi::DC dc(s);
  dc.selectFont(font(c.family, c.size, c.bold));
  dc.setTextColor(kRed);
  dc.setBkColor(kBlue);
  dc.setBkMode(gdi::BkMode::Opaque);
  const gdi::Size extent = dc.textExtent(QString::fromUtf8(c.text));
  dc.textOut(10, 5, QString::fromUtf8(c.text));
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) {
      const bool inCell = x >= 10 && x < 10 + extent.cx && y >= 5 && y < 5 + extent.cy;
      if (inCell)
        EXPECT_TRUE(s.at(x, y) == gdi::toPixel(kRed) || s.at(x, y) == gdi::toPixel(kBlue)) << x << ',' << y;
      else
        EXPECT_EQ(s.at(x, y), gdi::toPixel(kWhite)) << x << ',' << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, TextPixels,
                         ::testing::Values(TextCase{"Tahoma", 8.25, false, "Tes Buta Warna"},
                                           TextCase{"Tahoma", 8.25, true, "Keluar"},
                                           TextCase{"Tahoma", 12, false, "Ya. Jalurnya terlihat!"},
                                           TextCase{"MS Sans Serif", 8.25, false, "Cek jawaban"},
                                           TextCase{"MS Sans Serif", 8.25, true, "Plate 12 of 38"}),
                         test_support::PrintedName());

// Empty text measures zero wide and one line high. The widths of "AVA" must add up letter by
// letter, so the pair AV gets no adjustment.
TEST(TextExtent, WidthsAddUpAndEmptyTextHasTheFontHeight) {
  gdi::Surface s = *gdi::Surface::create(1, 1);
  gdi::DC dc(s);
  dc.selectFont(font("Tahoma", 8.25));
  const gdi::Size empty = dc.textExtent(QString());
  EXPECT_EQ(empty.cx, 0);
  EXPECT_EQ(empty.cy, dc.textMetrics().height);
  EXPECT_GT(dc.textExtent("A").cx, 0);
  EXPECT_EQ(dc.textExtent("AVA").cx, 2 * dc.textExtent("A").cx + dc.textExtent("V").cx) << "no kerning";
}

// Draws `text` with DrawText on a fresh surface; returns the picture.
gdi::Surface drawn(const QString& text, gdi::Rect rect, unsigned format, int* result = nullptr) {
  // Each call draws on a fresh 160 x 60 white surface with the same font, colour and mode as
  // textOut below. The two pictures then differ only in where the text went.
  gdi::Surface s = *gdi::Surface::create(160, 60, kWhite);
  gdi::DC dc(s);
  dc.selectFont(font("Tahoma", 8.25));
  dc.setTextColor(kRed);
  dc.setBkMode(gdi::BkMode::Transparent);
  // drawText's return value is handed back only when the caller asks for it.
  const int r = dc.drawText(text, rect, format);
  if (result) *result = r;
  return s;
}

// Same setup as drawn, but places the text with textOut at an explicit point. This gives the
// reference picture for DrawText's placement rules.
gdi::Surface textOut(const QString& text, int x, int y) {
  gdi::Surface s = *gdi::Surface::create(160, 60, kWhite);
  gdi::DC dc(s);
  dc.selectFont(font("Tahoma", 8.25));
  dc.setTextColor(kRed);
  dc.setBkMode(gdi::BkMode::Transparent);
  dc.textOut(x, y, text);
  return s;
}

struct CentreCase {
  gdi::Rect rect;
  const char* text;
};

void PrintTo(const CentreCase& c, std::ostream* os) {
  *os << c.text << " in " << c.rect.left << ' ' << c.rect.top << ' ' << c.rect.right << ' ' << c.rect.bottom;
}

class CentredText : public ::testing::TestWithParam<CentreCase> {};

// The expected corner is left + (width - cx) / 2 and likewise for y, using integer division that
// truncates toward zero. For a 1-pixel-wide rectangle and a 30-pixel text this gives (1 - 30) / 2
// = -14, so the text starts 14 pixels left of the rectangle.
TEST_P(CentredText, SitsWhereTheHalvedSlackPutsIt) {
  const CentreCase& c = GetParam();
  gdi::Surface probe = *gdi::Surface::create(1, 1);
  gdi::DC dc(probe);
  dc.selectFont(font("Tahoma", 8.25));
  const gdi::Size extent = dc.textExtent(QString::fromLatin1(c.text));
  const int x = int(c.rect.left + (c.rect.width() - extent.cx) / 2);
  const int y = int(c.rect.top + (c.rect.height() - extent.cy) / 2);
  int result = 0;
  const gdi::Surface centred = drawn(QString::fromLatin1(c.text), c.rect,
                                     gdi::dt::kCenter | gdi::dt::kVCenter | gdi::dt::kSingleLine | gdi::dt::kNoClip,
                                     &result);
  EXPECT_TRUE(test_support::samePicture(centred, textOut(QString::fromLatin1(c.text), x, y)));
  // If extent.cy were 13 in the {0, 0, 100, 30} box, y would be (30 - 13) / 2 = 8 and the result 8
  // + 13 = 21.
  EXPECT_EQ(result, y - c.rect.top + extent.cy) << "the offset from the top to the text's bottom";
}

// The cases are a rectangle far smaller than its text and one reaching off the surface's top-left.
// kNoClip lets the overflowing ink show.
INSTANTIATE_TEST_SUITE_P(Rects, CentredText,
                         ::testing::Values(CentreCase{{0, 0, 100, 30}, "Keluar"}, CentreCase{{5, 3, 86, 26}, "Cek"},
                                           CentreCase{{10, 10, 11, 11}, "Lanjut"},
                                           CentreCase{{-20, -5, 140, 50}, "Tes Buta Warna"}),
                         test_support::PrintedName());

// Right and bottom alignment put the text's right edge at 150 and its bottom at 55.
TEST(DrawText, RightAlignedAndBottomAlignedLinesEndAtTheEdges) {
  const gdi::Rect rect{10, 5, 150, 55};
  gdi::Surface probe = *gdi::Surface::create(1, 1);
  gdi::DC dc(probe);
  dc.selectFont(font("Tahoma", 8.25));
  const gdi::Size extent = dc.textExtent("Keluar");
  EXPECT_TRUE(test_support::samePicture(drawn("Keluar", rect, gdi::dt::kRight | gdi::dt::kBottom | gdi::dt::kSingleLine),
                                        textOut("Keluar", 150 - extent.cx, 55 - extent.cy)));
}

// With kCalcRect, drawText returns the height and also sets rect.bottom to it. The height is a
// whole number of lines, and no line may be wider than the 70 pixels given.
TEST(DrawText, WordBreakWrapsBetweenWordsAndCalcRectMeasures) {
  gdi::Surface probe = *gdi::Surface::create(1, 1);
  gdi::DC dc(probe);
  dc.selectFont(font("Tahoma", 8.25));
  const int lineHeight = dc.textMetrics().height;

  gdi::Rect rect{0, 0, 70, 0};
  const int height = dc.drawText("Lihat angka pada gambar di atas", rect, gdi::dt::kWordBreak | gdi::dt::kCalcRect);
  EXPECT_EQ(height, rect.bottom);
  EXPECT_EQ(height % lineHeight, 0);
  EXPECT_GE(height, 3 * lineHeight);
  EXPECT_LE(rect.right, 70) << "no line is wider than the rectangle";

  // A word wider than the rectangle keeps a line of its own and widens the result.
  gdi::Rect narrow{0, 0, 10, 0};
  // "ab", "Panjangsekali" and "cd" take one line each. rect.right grows to the long word's width
  // because the rectangle starts at x = 0.
  EXPECT_EQ(dc.drawText("ab Panjangsekali cd", narrow, gdi::dt::kWordBreak | gdi::dt::kCalcRect), 3 * lineHeight);
  EXPECT_EQ(narrow.right, dc.textExtent("Panjangsekali").cx);

  // Without word breaks only line breaks start new lines.
  gdi::Rect lines{0, 0, 10, 0};
  // "\n" and "\r\n" each start a new line, giving three lines. With kSingleLine the break is
  // dropped and measured as nothing, so "satu\ndua" is exactly as wide as "satudua".
  EXPECT_EQ(dc.drawText("satu\ndua\r\ntiga", lines, gdi::dt::kCalcRect), 3 * lineHeight);
  gdi::Rect single{0, 0, 10, 0};
  EXPECT_EQ(dc.drawText("satu\ndua", single, gdi::dt::kCalcRect | gdi::dt::kSingleLine), lineHeight);
  EXPECT_EQ(single.right, dc.textExtent("satudua").cx);

  // Wrapped lines are drawn one below the other from the top-left corner.
  gdi::Rect twoLines{0, 0, 45, 40};
  gdi::Surface expected = textOut("Tes", 0, 0);
  {
    gdi::DC e(expected);
    e.selectFont(font("Tahoma", 8.25));
    e.setTextColor(kRed);
    e.setBkMode(gdi::BkMode::Transparent);
    e.textOut(0, lineHeight, "Warna");
  }
  EXPECT_TRUE(test_support::samePicture(drawn("Tes Warna", twoLines, gdi::dt::kWordBreak), expected));
}

// shownText is what plain textOut must show for drawnText. underlined says whether DrawText adds
// an underline on top of that.
struct PrefixCase {
  const char* drawnText;
  unsigned format;
  const char* shownText;
  bool underlined;
};

// Any non-zero format is printed as "without prefixes", and only the kNoPrefix case uses one.
void PrintTo(const PrefixCase& c, std::ostream* os) {
  *os << '"' << c.drawnText << (c.format ? "\" without prefixes" : "\"");
}

class AccessKeyPrefix : public ::testing::TestWithParam<PrefixCase> {};

// Without an underline the two pictures must be identical. With one, every changed pixel must be
// red, at or below the ascent row, and left of the first shown character's width.
TEST_P(AccessKeyPrefix, AmpersandRules) {
  const PrefixCase& c = GetParam();
  const gdi::Surface plain = textOut(QString::fromLatin1(c.shownText), 0, 0);
  const gdi::Surface withPrefix = drawn(QString::fromLatin1(c.drawnText), {0, 0, 160, 60}, c.format);
  if (!c.underlined) {
    EXPECT_TRUE(test_support::samePicture(withPrefix, plain));
    return;
  }
  // Same text plus an underline: only pixels below the baseline are added, under
  // the first character.
  gdi::Surface probe = *gdi::Surface::create(1, 1);
  gdi::DC dc(probe);
  dc.selectFont(font("Tahoma", 8.25));
  // The width of the first shown character alone, which bounds the underline on the right.
  const int firstWidth = dc.textExtent(QString(QChar::fromLatin1(c.shownText[0]))).cx;
  int added = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      if (plain.at(x, y) == withPrefix.at(x, y)) continue;
      ++added;
      EXPECT_EQ(withPrefix.at(x, y), gdi::toPixel(kRed));
      EXPECT_GE(y, dc.textMetrics().ascent);
      EXPECT_LT(x, firstWidth);
    }
  EXPECT_GT(added, 0);
}

// "&K" underlines K, "&&" shows a single ampersand, kNoPrefix shows the ampersand as it is, and a
// trailing ampersand shows nothing and underlines nothing.
INSTANTIATE_TEST_SUITE_P(Texts, AccessKeyPrefix,
                         ::testing::Values(PrefixCase{"&Keluar", 0, "Keluar", true},
                                           PrefixCase{"A&&B", 0, "A&B", false},
                                           PrefixCase{"&Ok", gdi::dt::kNoPrefix, "&Ok", false},
                                           PrefixCase{"Ya&", 0, "Ya", false}),
                         test_support::PrintedName());

// The measured width is that of "Keluar", so the prefix ampersand takes no space. The height is
// one line.
TEST(DrawText, CalcRectMeasuresTheShownText) {
  gdi::Surface probe = *gdi::Surface::create(1, 1);
  gdi::DC dc(probe);
  dc.selectFont(font("Tahoma", 8.25));
  gdi::Rect r{5, 5, 5, 5};
  dc.drawText("&Keluar", r, gdi::dt::kCalcRect | gdi::dt::kSingleLine);
  EXPECT_EQ(r.right - r.left, dc.textExtent("Keluar").cx);
  EXPECT_EQ(r.bottom - r.top, dc.textMetrics().height);
}

// Clipped drawing must leave every pixel outside the 20 x 8 box white. With kNoClip the same call
// must put ink past the box's right edge.
TEST(DrawText, ClipsToItsRectangleUnlessAskedNotTo) {
  const gdi::Rect box{20, 10, 40, 18};
  const gdi::Surface clipped = drawn("Tes Buta Warna", box, gdi::dt::kSingleLine);
  for (int y = 0; y < clipped.height(); ++y)
    for (int x = 0; x < clipped.width(); ++x)
      if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) {
        ASSERT_EQ(clipped.at(x, y), gdi::toPixel(kWhite)) << x << ',' << y;
      }
  const gdi::Surface unclipped = drawn("Tes Buta Warna", box, gdi::dt::kSingleLine | gdi::dt::kNoClip);
  EXPECT_GT(inkBox(unclipped, kRed).right, box.right);
}

// No font is selected, so the DC's initial font is used. Centring in a zero-size rectangle at a
// range end places the text half its size beyond that end, and every such call must still succeed
// and draw nothing.
TEST(Text, ExtremePositionsDrawOnlyWhatReachesTheSurface) {
  gdi::Surface s = *gdi::Surface::create(20, 20, kWhite);
  gdi::DC dc(s);
  dc.setTextColor(kRed);
  for (auto [x, y] : {std::pair{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {INT32_MAX, 0}, {0, INT32_MIN}}) {
    EXPECT_TRUE(dc.textOut(x, y, "Keluar"));
    gdi::Rect far{x, y, x, y};
    dc.drawText("Keluar", far, gdi::dt::kCenter | gdi::dt::kVCenter | gdi::dt::kSingleLine | gdi::dt::kNoClip);
  }
  EXPECT_EQ(colours(s), std::set<std::uint32_t>{gdi::toPixel(kWhite)});
  // A rectangle spanning the whole coordinate range centres the text on the origin.
  gdi::Rect all{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  dc.drawText("Keluar", all, gdi::dt::kCenter | gdi::dt::kVCenter | gdi::dt::kSingleLine);
  EXPECT_EQ(colours(s), (std::set<std::uint32_t>{gdi::toPixel(kWhite), gdi::toPixel(kRed)}));
}

// Drawing keeps resolved fonts and a glyph mask between calls. Each logical font
// must still draw as itself however many fonts came before it, and a short line
// must not pick up ink a longer line left in the mask.
std::vector<std::uint32_t> pixels(const gdi::Surface& s) {
  // Width and height are multiplied as size_t, so the pixel count is never computed in int.
  return {s.data(), s.data() + std::size_t(s.width()) * std::size_t(s.height())};
}

// Draws the text centred on a fresh 120 x 40 white surface and returns its pixels, so two drawings
// compare by value.
std::vector<std::uint32_t> caption(const gdi::Font& f, const char* text) {
  gdi::Surface s = *gdi::Surface::create(120, 40, kWhite);
  gdi::DC dc(s);
  dc.selectFont(f);
  dc.setTextColor(kRed);
  dc.setBkMode(gdi::BkMode::Transparent);
  gdi::Rect box{0, 0, 120, 40};
  dc.drawText(QString::fromLatin1(text), box, gdi::dt::kCenter | gdi::dt::kVCenter | gdi::dt::kSingleLine);
  return pixels(s);
}

// Twelve fonts are used: the base font, five that each change one field, and six sizes. All first
// pictures must differ from one another. Each is then drawn again in reverse order, and its extent
// and height must match QFontMetrics for the same font.
TEST(RepeatedText, EveryFontDrawsAsItselfWhenManyAreUsedInTurn) {
  // Each font differs from the first in one field, and there are more fonts than
  // a window would use, so earlier ones have to be resolved again later.
  std::vector<gdi::Font> fonts(12, font("Tahoma", 8.25));
  fonts[1].bold = true;
  fonts[2].italic = true;
  fonts[3].underline = true;
  fonts[4].strikeout = true;
  fonts[5].name = QStringLiteral("MS Sans Serif");
  const double sizes[] = {9.75, 12, 14, 16, 18, 20};
  for (std::size_t i = 6; i < fonts.size(); ++i) fonts[i].size = sizes[i - 6];

  std::vector<std::vector<std::uint32_t>> first;
  for (const gdi::Font& f : fonts) first.push_back(caption(f, "Keluar"));
  for (std::size_t i = 0; i < fonts.size(); ++i)
    for (std::size_t j = i + 1; j < fonts.size(); ++j) EXPECT_NE(first[i], first[j]) << "fonts " << i << " and " << j;

  // n-- > 0 visits 11 down to 0, so every font is redrawn after all the others were used since its
  // first drawing.
  for (std::size_t n = fonts.size(); n-- > 0;) {
    EXPECT_EQ(caption(fonts[n], "Keluar"), first[n]) << "font " << n << " drawn again";
    gdi::Surface s = *gdi::Surface::create(1, 1);
    gdi::DC dc(s);
    dc.selectFont(fonts[n]);
    const QFontMetrics expected(fonts[n].toQFont());
    EXPECT_EQ(dc.textExtent("Keluar").cx, expected.horizontalAdvance("Keluar")) << "font " << n;
    EXPECT_EQ(dc.textMetrics().height, expected.height()) << "font " << n;
  }
}

// Six bold 20-point W's cover far more of the mask than "Ya". The later small "Ya" must match its
// first picture pixel for pixel.
TEST(RepeatedText, ShortLineAfterLongLineShowsOnlyItsOwnInk) {
  const gdi::Font small = font("Tahoma", 8.25);
  const std::vector<std::uint32_t> before = caption(small, "Ya");
  caption(font("Tahoma", 20, true), "WWWWWW");
  EXPECT_EQ(caption(small, "Ya"), before);
}

}  // namespace
