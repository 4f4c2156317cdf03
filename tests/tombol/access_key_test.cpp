// The access key a caption marks with "&".

#include <gtest/gtest.h>

#include "controls/tombol/access_key.h"

namespace {

// One row of the table; name also becomes the test's name through the instantiation's name
// generator.
struct AccessKeyCase {
  const char* name;
  const char* caption;
  char key;  // 0: none
};

// Lets GoogleTest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const AccessKeyCase& c, std::ostream* os) { *os << c.name; }

class AccessKeys : public testing::TestWithParam<AccessKeyCase> {};

TEST_P(AccessKeys, Caption) {
  const AccessKeyCase& c = GetParam();
  // The caption goes in as Latin-1 text; a null QChar means the caption has no access key.
  const QChar key = tombol::computeAccessKey(QString::fromLatin1(c.caption));
  if (c.key == 0)
    EXPECT_TRUE(key.isNull()) << "got " << key.toLatin1();
  else
    EXPECT_EQ(key, QChar::fromLatin1(c.key));
}

// The key comes back in lower case, so "KeL&Uar" gives u. A doubled "&&" is a literal ampersand,
// not a mark: "A&&B&c" skips the pair and takes c, while "Ya && Tidak", with only a pair, gives
// its first letter y. An ampersand with nothing after it, as in "Keluar&" or "A&&B&", yields no
// key.
INSTANTIATE_TEST_SUITE_P(
    Table, AccessKeys,
    testing::Values(AccessKeyCase{"BeforeThirdLetterInLowerCase", "KeL&Uar", 'u'},
                    AccessKeyCase{"FirstLetter", "&Keluar", 'k'},
                    AccessKeyCase{"OnlyTheFirstAmpersandCounts", "a&b&c", 'b'},
                    AccessKeyCase{"DoubledPairAloneGivesFirstLetter", "Ya && Tidak", 'y'},
                    AccessKeyCase{"DoubledPairThenSingle", "A&&B&c", 'c'},
                    AccessKeyCase{"DoubledPairThenTrailingAmpersand", "A&&B&", 0},
                    AccessKeyCase{"DoubledPairThenDoubledPair", "A&&B&&", 0},
                    AccessKeyCase{"AmpersandAlone", "&", 0},
                    AccessKeyCase{"TwoAmpersandsAlone", "&&", 0},
                    AccessKeyCase{"TrailingAmpersand", "Keluar&", 0},
                    AccessKeyCase{"NoAmpersand", "Keluar", 0},
                    AccessKeyCase{"Empty", "", 0},
                    AccessKeyCase{"Digit", "Tes &1", '1'}),
    [](const testing::TestParamInfo<AccessKeyCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct ReadCase {
  const char* name;
  const char* caption;
  const char* read;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class CaptionAsRead : public testing::TestWithParam<ReadCase> {};

// What a screen reader says of the caption: never the marks themselves.
TEST_P(CaptionAsRead, DropsTheKeyMarks) {
  // Each "&&" reads as one "&" and each single mark vanishes, so "A&&&B" reads "A&B": the pair
  // yields the ampersand and the third one marks B.
  EXPECT_EQ(tombol::captionAsRead(QString::fromLatin1(GetParam().caption)), QString::fromLatin1(GetParam().read));
}

INSTANTIATE_TEST_SUITE_P(Table, CaptionAsRead,
                         testing::Values(ReadCase{"MarkInside", "Tipe &3", "Tipe 3"},
                                         ReadCase{"MarkFirst", "&Keluar", "Keluar"},
                                         ReadCase{"DoubledIsOne", "Ya && Tidak", "Ya & Tidak"},
                                         ReadCase{"DoubledThenMark", "A&&&B", "A&B"},
                                         ReadCase{"TrailingMark", "Keluar&", "Keluar"},
                                         ReadCase{"NoMark", "Keluar", "Keluar"}),
                         [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

}  // namespace
