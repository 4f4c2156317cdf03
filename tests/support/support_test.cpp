// The shared test pieces whose mistakes would hide other faults: a picture report
// that misplaces the difference, or case names that collide or lose the case.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>

#include "tests/support/case_name.h"
#include "tests/support/picture_difference.h"

namespace {

// Every test here builds its pictures from this single-colour surface, white unless a colour is
// given.
gdi::Surface plain(int w, int h, gdi::ColorRef colour = 0x00FFFFFF) { return *gdi::Surface::create(w, h, colour); }

TEST(PictureDifference, SamePicturesPass) {
  EXPECT_TRUE(test_support::samePicture(plain(4, 3), plain(4, 3)));
  // A match describes itself as the empty string.
  EXPECT_EQ(test_support::comparePictures(plain(4, 3), plain(4, 3)).describe(), "");
}

TEST(PictureDifference, SizesDifferBeforeAnyPixelIsCompared) {
  const test_support::PictureDifference d = test_support::comparePictures(plain(3, 2), plain(2, 2));
  EXPECT_TRUE(d.sizesDiffer());
  // With the sizes unequal the report names only the two sizes, the actual one first.
  EXPECT_EQ(d.describe(), "size 3x2, expected 2x2");
}

// Pixels (4, 1) and (1, 3) differ: the first in row order is (4, 1), the box spans
// both, right and bottom outside.
TEST(PictureDifference, NamesTheFirstPixelTheCountAndTheBox) {
  gdi::Surface actual = plain(6, 5);
  actual.at(4, 1) = 0x00C00000;
  actual.at(1, 3) = 0x00000000;
  const test_support::PictureDifference d = test_support::comparePictures(actual, plain(6, 5));
  EXPECT_EQ(d.differing, 2);
  EXPECT_EQ(d.first, (gdi::Point{4, 1}));
  EXPECT_EQ(d.bounds, (gdi::Rect{1, 1, 5, 4}));
  // 30 is the 6 x 5 pixel count, and each colour prints as six hex digits of its value.
  EXPECT_EQ(d.describe(),
            "2 of 30 pixels differ, inside (1,1)-(5,4); first at (4,1): actual #C00000, expected #FFFFFF");
}

TEST(PictureDifference, FailureLeavesThePicturesForReview) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // With this variable set, a failing samePicture writes its actual, expected and diff pictures
  // into the folder; it is unset right after the call so no other test writes files.
  ASSERT_EQ(setenv("TINTARO_PICTURE_REVIEW_DIR", folder.path().toLocal8Bit().constData(), 1), 0);
  gdi::Surface actual = plain(3, 3);
  actual.at(2, 2) = 0x00000000;
  const testing::AssertionResult result = test_support::samePicture(actual, plain(3, 3), "a/b c");
  unsetenv("TINTARO_PICTURE_REVIEW_DIR");

  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("pictures for review"), std::string::npos) << result.message();
  // The case name "a/b c" becomes the file stem a_b_c: the slash and the space both turn into
  // underscores.
  const QImage diff(folder.filePath(QStringLiteral("a_b_c.diff.png")));
  ASSERT_FALSE(diff.isNull());
  // The diff picture marks the differing pixel pure red and gives the matching ones some other
  // colour.
  EXPECT_EQ(diff.pixel(2, 2), qRgb(255, 0, 0));
  EXPECT_NE(diff.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(QImage(folder.filePath(QStringLiteral("a_b_c.actual.png"))).pixel(2, 2), qRgb(0, 0, 0));
  EXPECT_EQ(QImage(folder.filePath(QStringLiteral("a_b_c.expected.png"))).pixel(2, 2), qRgb(255, 255, 255));
}

TEST(CaseName, WordsStayAndLossyTextsKeepTheirIndex) {
  struct Case {
    const char* text;
    const char* name;
  };
  // Words keep their text, with spaces as underscores; a text that loses anything on the way
  // (quotes, a doubled or trailing space, leading dashes) gets the index appended, and an empty
  // text becomes case_7. So both quoted texts map to typed_8_differs_7, and only the index would
  // tell them apart.
  for (const Case& c : {Case{"plate 1 read", "plate_1_read"}, Case{"3x2x24", "3x2x24"},
                        Case{"typed \"8 \" differs", "typed_8_differs_7"},
                        Case{"typed \"8\" differs", "typed_8_differs_7"}, Case{"two  spaces", "two_spaces_7"},
                        Case{"trailing ", "trailing_7"}, Case{"", "case_7"}, Case{"--help exits 0", "help_exits_0_7"}})
    EXPECT_EQ(test_support::caseName(c.text, 7), c.name) << '"' << c.text << '"';
}

}  // namespace
