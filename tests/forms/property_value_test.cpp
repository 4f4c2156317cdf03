// Conversion and range checks shared by definitions, standard and user controls.
#include <gtest/gtest.h>

#include <QVariant>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/forms/definition/definition.h"
#include "platform/forms/definition/property_value.h"

namespace {

using forms::ValueType;

// One table row holds an input and the result each conversion should give it; nullopt means the
// conversion refuses that value.
struct IntegerCase {
  const char* name;
  QVariant in;
  std::optional<std::int32_t> asInt32;
  std::optional<std::int16_t> asInt16;
};

// GoogleTest calls this to print a failing parameter, so a failure is reported by the row's name
// rather than by its raw bytes.
void PrintTo(const IntegerCase& c, std::ostream* os) { *os << c.name; }

class IntegerValues : public testing::TestWithParam<IntegerCase> {};

// Both conversions run on the same input, so a single row checks the 32-bit and the 16-bit limits
// together.
TEST_P(IntegerValues, RoundHalvesToEvenAndRefuseWhatDoesNotFit) {
  const IntegerCase& c = GetParam();
  EXPECT_EQ(forms::toInt32(c.in), c.asInt32);
  EXPECT_EQ(forms::toInt16(c.in), c.asInt16);
}

// The rows trace the rules: 2.5 gives 2 and 3.5 gives 4, since halves go to the even neighbour.
// Text may carry a fraction or a "0x" hex prefix, but "010" stays decimal 10. true gives -1. 32768
// fits 32 bits but not 16. 2^32, unsigned 0x80000000 and NaN are refused rather than wrapped. The
// last argument names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Table, IntegerValues,
    testing::Values(IntegerCase{"HalfDown", 2.5, 2, 2}, IntegerCase{"HalfUp", 3.5, 4, 4},
                    IntegerCase{"NegativeHalf", -2.5, -2, -2}, IntegerCase{"TextFraction", QStringLiteral("12.5"), 12, 12},
                    IntegerCase{"Hex", QStringLiteral("0x10"), 16, 16}, IntegerCase{"NegativeHex", QStringLiteral("-0x10"), -16, -16},
                    IntegerCase{"LeadingZeroIsDecimal", QStringLiteral("010"), 10, 10},
                    IntegerCase{"TrueIsMinusOne", true, -1, -1},
                    IntegerCase{"Beyond16Bits", 32768, 32768, std::nullopt},
                    IntegerCase{"Lowest16Bits", -32768, -32768, -32768},
                    IntegerCase{"Beyond32BitsIsNotWrapped", qlonglong(1) << 32, std::nullopt, std::nullopt},
                    IntegerCase{"UnsignedBeyond32Bits", quint32(0x80000000u), std::nullopt, std::nullopt},
                    IntegerCase{"HugeUnsigned", std::numeric_limits<qulonglong>::max(), std::nullopt, std::nullopt},
                    IntegerCase{"NotANumber", std::nan(""), std::nullopt, std::nullopt},
                    IntegerCase{"Word", QStringLiteral("six"), std::nullopt, std::nullopt},
                    IntegerCase{"Nothing", QVariant(), std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<IntegerCase>& i) { return std::string(i.param.name); });

// -2147483633 has the same 32 bits as 0x8000000F (2147483663 - 2^32), so a colour is accepted in
// signed or unsigned form; 2^32 and INT32_MIN - 1 need more than 32 bits and are refused.
TEST(ColourValues, KeepTheirBitsSignedOrUnsignedAndRefuseWiderValues) {
  EXPECT_EQ(forms::toOleColor(quint32(0x8000000Fu)), 0x8000000Fu);
  EXPECT_EQ(forms::toOleColor(-2147483633), 0x8000000Fu);
  EXPECT_EQ(forms::toOleColor(QStringLiteral("0x00D2DEDD")), 0x00D2DEDDu);
  EXPECT_EQ(forms::toOleColor(qlonglong(1) << 32), std::nullopt);
  EXPECT_EQ(forms::toOleColor(qlonglong(std::numeric_limits<std::int32_t>::min()) - 1), std::nullopt);
}

// Spaces around a word are ignored; -1 counts as true and 0 as false, and any other word gives
// nullopt.
TEST(BooleanValues, WordsOrNumbers) {
  EXPECT_EQ(forms::toBoolean(QStringLiteral(" True ")), true);
  EXPECT_EQ(forms::toBoolean(QStringLiteral("false")), false);
  EXPECT_EQ(forms::toBoolean(-1), true);
  EXPECT_EQ(forms::toBoolean(0), false);
  EXPECT_EQ(forms::toBoolean(QStringLiteral("maybe")), std::nullopt);
}

// The text is "name, size, bold", and any part left out is taken from the base font, so "Verdana"
// alone keeps 8.25. An empty name, a negative size or a non-text value gives nullopt.
TEST(FontValues, TextFillsInFromTheBaseFont) {
  const gdi::Font base{QStringLiteral("Tahoma"), 8.25, false};
  const auto f = forms::toFont(QStringLiteral("Verdana, 12, bold"), base);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->name, QStringLiteral("Verdana"));
  EXPECT_EQ(f->size, 12.0);
  EXPECT_TRUE(f->bold);
  EXPECT_EQ(forms::toFont(QStringLiteral("Verdana"), base)->size, 8.25);
  EXPECT_EQ(forms::toFont(QStringLiteral(",12"), base), std::nullopt);
  EXPECT_EQ(forms::toFont(QStringLiteral("Verdana,-3"), base), std::nullopt);
  EXPECT_EQ(forms::toFont(5, base), std::nullopt);
}

// A definition is typed: the reader's integers are qlonglong, and a value that does not
// fit the property is an error with its reason, never a wrapped number.
TEST(DefinitionValues, AreTypedAndRangeChecked) {
  // out receives the converted value; the returned text is empty on success and otherwise holds
  // the reason.
  QVariant out;
  EXPECT_EQ(forms::convertPropertyValue(ValueType::Integer, {}, qlonglong(-120), out), QString());
  EXPECT_EQ(out, QVariant(-120));
  // 1 << 33 = 8589934592 does not fit the property, so the error quotes the number instead of
  // storing a wrapped value.
  EXPECT_EQ(forms::convertPropertyValue(ValueType::Integer, {}, qlonglong(1) << 33, out),
            QStringLiteral("8589934592 is out of range"));
  // A double is refused for an Integer property, unlike toInt32, which would round it.
  EXPECT_EQ(forms::convertPropertyValue(ValueType::Integer, {}, 2.5, out), QStringLiteral("needs an integer, not a number"));
  // The reader's qlonglong 0x8000000F is stored as the uint with the same value; 2^32 needs 33
  // bits and is refused.
  EXPECT_EQ(forms::convertPropertyValue(ValueType::Color, {}, qlonglong(0x8000000F), out), QString());
  EXPECT_EQ(out, QVariant(uint(0x8000000F)));
  EXPECT_EQ(forms::convertPropertyValue(ValueType::Color, {}, qlonglong(1) << 32, out),
            QStringLiteral("4294967296 is out of range"));
  // A type mismatch names both the expected kind and the kind that was given.
  EXPECT_EQ(forms::convertPropertyValue(ValueType::Text, {}, qlonglong(3), out),
            QStringLiteral("needs a text in double quotes, not an integer"));
  // An enum word is stored as its index in the word list, so "sizable" becomes 1. A bare integer
  // such as 2 is refused, and the message lists the allowed words.
  EXPECT_EQ(forms::convertPropertyValue(ValueType::Enum, {"none", "sizable"},
                                        QVariant::fromValue(forms::EnumWord{QStringLiteral("sizable")}), out),
            QString());
  EXPECT_EQ(out, QVariant(1));
  EXPECT_EQ(forms::convertPropertyValue(ValueType::Enum, {"none", "sizable"}, qlonglong(2), out),
            QStringLiteral("needs one of the words none, sizable"));
}

// matchDefault converts the value to the type of the default that readProperties passes.
TEST(DefinitionValues, TakeTheTypeOfTheDefaultAUserControlReadsWith) {
  QVariant out;
  // With an int default, 0x8000000F becomes the int with the same bits, which is a negative
  // number.
  EXPECT_EQ(forms::matchDefault(qlonglong(0x8000000F), QVariant(int(0)), out), QString());
  EXPECT_EQ(out, QVariant(int(0x8000000F)));
  // With a short default, 0xFFFF becomes -1; 0x10000 needs 17 bits and is refused.
  EXPECT_EQ(forms::matchDefault(qlonglong(0xFFFF), QVariant::fromValue(short(0)), out), QString());
  EXPECT_EQ(out, QVariant::fromValue(short(-1)));
  EXPECT_EQ(forms::matchDefault(qlonglong(0x10000), QVariant::fromValue(short(0)), out),
            QStringLiteral("65536 is out of range"));
  // A double default turns the integer 3 into 3.0, and text against a bool default is refused.
  EXPECT_EQ(forms::matchDefault(qlonglong(3), QVariant(1.5), out), QString());
  EXPECT_EQ(out, QVariant(3.0));
  EXPECT_EQ(forms::matchDefault(QStringLiteral("x"), QVariant(true), out), QStringLiteral("needs true or false, not a text"));
}

}  // namespace
