// Window definitions: reading, writing back, and the errors a definition can have.

#include <gtest/gtest.h>

#include <QImage>

#include "platform/forms/forms.h"
#include "tests/support/qt_printers.h"
#include "tests/forms/recording_control.h"

namespace {

using forms::DefinitionError;

// A definition in the writer's own form: properties in each kind's writing order,
// defaults left out. Loading it and writing the window back must give the same text.
const char* const kCanonical = R"(window Demo
  Caption: "Demo \"window\""
  Width: 4500
  Height: 3000
  ShowInTaskbar: true
  Icon: picture(dot)
  Font: font("Tahoma", 8.25)

Frame is Recorder in Demo
  Width: 4500
  Height: 3000
  Caption: "Header"
  Level: -3
  TintColor: 0x0026650C
  Picture: picture(dot)

Title is Label in Frame
  Left: 120
  Top: 60
  Width: 2000
  Height: 255
  Caption: "Line 1\r\nLine 2"
  Font: font("MS Sans Serif", 9.75, bold, italic)
  ForeColor: 0x0026650C
  BackColor: 0x80000005
  BackStyle: transparent
  Alignment: center

Answer is TextBox in Frame
  Left: 120
  Top: 400
  Width: 1800
  Height: 1170
  Text: "x"
  Font: font("MS Sans Serif", 48.0, bold)
  Alignment: center

Notes is TextBox in Frame
  Left: 2100
  Top: 400
  Width: 2000
  Height: 1000
  Visible: false
  Text: "a\r\nb"
  MultiLine: true
  ScrollBars: vertical
  Locked: true

Tick is CheckBox in Frame
  Left: 120
  Top: 1700
  Width: 1500
  Height: 255
  Enabled: false
  Caption: "Kotak"
  Value: 1

Pick(0) is OptionButton in Frame
  Left: 120
  Top: 2000
  Width: 1500
  Height: 255
  Caption: "Kapal"

Pick(1) is OptionButton in Frame
  Left: 120
  Top: 2300
  Width: 1500
  Height: 255
  Caption: "Mobil"
  Value: true

Box is PictureBox in Frame
  Left: 1800
  Top: 1700
  Width: 900
  Height: 900
  BackColor: 0x00FFFFFF
  BorderStyle: none

Plate is Image in Box
  Left: 60
  Top: 60
  Width: 600
  Height: 600
  Picture: picture(dot)
  Stretch: true

Outline is Shape in Frame
  Left: 2800
  Top: 1700
  Width: 900
  Height: 900
  BorderWidth: 2
  BorderColor: 0x8000000B

Rule is Line in Frame
  X1: 120
  Y1: 2700
  X2: 4000
  Y2: 2700
  BorderColor: 0x8000000B
)";

// Each test gets a fresh runtime with the Recorder kind registered and one picture, "dot", a 4 x 4
// red image. Any other name gets a null QImage, which the unknown_picture case expects to be
// reported as an error.
class DefinitionTest : public ::testing::Test {
 protected:
  DefinitionTest() {
    runtime.controlKinds().add(QStringLiteral("Recorder"), [] { return std::make_unique<forms_test::RecordingControl>(); });
    QImage dot(4, 4, QImage::Format_RGB32);
    dot.fill(Qt::red);
    runtime.pictures().setProvider([dot](const QString& key) { return key == u"dot" ? dot : QImage(); });
  }

  // Loads `text` as window "Demo" and returns the error it raises.
  DefinitionError loadError(const QString& text) {
    // Adding under "Demo" again replaces the earlier text, as AFailedLoadLeavesTheWindowUnloaded
    // shows, so one test can try several definitions.
    runtime.definitions().add(QStringLiteral("Demo"), text);
    try {
      runtime.window(QStringLiteral("Demo")).load();
    } catch (const DefinitionError& e) {
      return e;
    }
    ADD_FAILURE() << "no error for:\n" << text.toStdString();
    return DefinitionError({}, 0, {});
  }

  forms::Runtime runtime;
};

// Parsing and writing alone, without controls. kCanonical must already be in the writer's property
// order with defaults left out, or the two texts differ.
TEST_F(DefinitionTest, ParsingAndWritingGiveBackTheSameText) {
  const QString text = QString::fromUtf8(kCanonical);
  EXPECT_EQ(forms::writeWindowDefinition(forms::parseWindowDefinition(QStringLiteral("Demo"), text)), text);
}

// The same round trip through a window. currentDefinition is built from the controls, so every
// value must have reached a control and come back unchanged.
TEST_F(DefinitionTest, ALoadedWindowWritesBackItsDefinition) {
  const QString text = QString::fromUtf8(kCanonical);
  runtime.definitions().add(QStringLiteral("Demo"), text);
  forms::Window& demo = runtime.window(QStringLiteral("Demo"));
  EXPECT_EQ(forms::writeWindowDefinition(demo.currentDefinition()), text);

  // What was read reached the controls.
  EXPECT_EQ(demo.label(QStringLiteral("Title")).caption(), QStringLiteral("Line 1\r\nLine 2"));
  EXPECT_TRUE(demo.label(QStringLiteral("Title")).font().italic);
  EXPECT_EQ(demo.textBox(QStringLiteral("Notes")).text(), QStringLiteral("a\r\nb"));
  EXPECT_TRUE(demo.optionButton(QStringLiteral("Pick"), 1).value());
  // as<> is checked with ASSERT, so the test stops before a null pointer would be used.
  auto* frame = demo.userControl(QStringLiteral("Frame")).as<forms_test::RecordingControl>();
  ASSERT_NE(frame, nullptr);
  // Level, TintColor and Picture are Recorder's own properties, read through its property table
  // rather than through a standard control's.
  EXPECT_EQ(frame->level, -3);
  EXPECT_EQ(frame->tint, 0x0026650Cu);
  ASSERT_TRUE(frame->picture);
  // The picture came from the fixture's provider, hence 4 pixels wide.
  EXPECT_EQ(frame->picture->width(), 4);
}

// Types follow the text. Hex that fits int32 is Int and hex above it is UInt. Decimals beyond
// int32 are LongLong. 12345678901234567890, past the qlonglong maximum 9223372036854775807,
// becomes a double.
TEST_F(DefinitionTest, ValuesKeepTheirTypes) {
  const auto def = forms::parseWindowDefinition(QStringLiteral("W"), QStringLiteral(
      "# comment\nwindow W\n\nA is Label in W\n  Big: 0x8000000F\n  Small: 0x10\n  Neg: -15\n"
      "  Size: 8.25\n  On: true\n  Word: center\n  Huge: 99999999999\n  Longest: -1234567890123456789\n"
      "  TooLong: 12345678901234567890\n  Tiny: -1.5e-3\n"));
  // Keys are looked up in any case: "big" finds Big.
  const forms::PropertyBag& bag = def.controls.at(0).properties;
  EXPECT_EQ(bag.read(QStringLiteral("big"), {}).typeId(), QMetaType::UInt);
  EXPECT_EQ(bag.read(QStringLiteral("big"), {}).toUInt(), 0x8000000Fu);
  EXPECT_EQ(bag.read(QStringLiteral("Small"), {}), QVariant(16));
  EXPECT_EQ(bag.read(QStringLiteral("Neg"), {}), QVariant(-15));
  EXPECT_EQ(bag.read(QStringLiteral("Size"), {}), QVariant(8.25));
  EXPECT_EQ(bag.read(QStringLiteral("On"), {}), QVariant(true));
  EXPECT_EQ(bag.read(QStringLiteral("Word"), {}).value<forms::EnumWord>().word, QStringLiteral("center"));
  EXPECT_EQ(bag.read(QStringLiteral("Huge"), {}).typeId(), QMetaType::LongLong);
  EXPECT_EQ(bag.read(QStringLiteral("Longest"), {}), QVariant(qlonglong(-1234567890123456789)));
  EXPECT_EQ(bag.read(QStringLiteral("TooLong"), {}), QVariant(12345678901234567890.0)) << "20 digits read as a number";
  EXPECT_EQ(bag.read(QStringLiteral("Tiny"), {}), QVariant(-1.5e-3));
  EXPECT_EQ(def.controls.at(0).lineOf(QStringLiteral("size")), 8);
}

// Where each line's pattern ends: the spaces it allows, the lengths it caps, the
// parts it needs.
struct GrammarCase {
  // The case name, printed by PrintTo and used as the test name suffix.
  const char* what;
  const char* text;
  // Whether parseWindowDefinition should accept the text.
  bool read;
};

// Lets gtest show the case by name instead of by its bytes.
void PrintTo(const GrammarCase& c, std::ostream* os) { *os << c.what; }

class DefinitionGrammar : public ::testing::TestWithParam<GrammarCase> {};

// Only parsing runs here, so a line passes or fails on its pattern alone, never on whether the
// kind or property exists.
TEST_P(DefinitionGrammar, ReadsOrRejectsTheLine) {
  const GrammarCase& c = GetParam();
  bool read = true;
  try {
    forms::parseWindowDefinition(QStringLiteral("Demo"), QString::fromUtf8(c.text));
  } catch (const DefinitionError&) {
    read = false;
  }
  EXPECT_EQ(read, c.read) << c.text;
}

// The accepted cases show several rules. Tab, vertical tab and form feed may separate the words of
// a control line and a key from its colon. An index keeps leading zeros up to five digits. A word
// value may hold a dash, an underscore and digits. A capitalised or non-ASCII word is refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, DefinitionGrammar,
    ::testing::Values(
        GrammarCase{"header_tab", "window\tDemo\n", true}, GrammarCase{"header_glued", "windowDemo\n", false},
        GrammarCase{"header_trailing_word", "window Demo x\n", false},
        GrammarCase{"control_spaces", "window Demo\nA\tis \v Label  in\fDemo\n", true},
        GrammarCase{"control_index_five_digits", "window Demo\nA(00012) is Label in Demo\n", true},
        GrammarCase{"control_index_six_digits", "window Demo\nA(123456) is Label in Demo\n", false},
        GrammarCase{"control_index_empty", "window Demo\nA() is Label in Demo\n", false},
        GrammarCase{"control_index_spaced", "window Demo\nA( 1) is Label in Demo\n", false},
        GrammarCase{"control_is_glued", "window Demo\nA isLabel in Demo\n", false},
        GrammarCase{"control_name_digit_first", "window Demo\n9A is Label in Demo\n", false},
        GrammarCase{"control_trailing_word", "window Demo\nA is Label in Demo now\n", false},
        GrammarCase{"key_spaced_colon", "window Demo\n  Width \t:  1\n", true},
        GrammarCase{"key_without_colon", "window Demo\n  Width 1\n", false},
        GrammarCase{"key_with_dash", "window Demo\n  Wid-th: 1\n", false},
        GrammarCase{"number_point_without_digits", "window Demo\n  X: 1.\n", false},
        GrammarCase{"number_without_leading_digit", "window Demo\n  X: .5\n", false},
        GrammarCase{"number_exponent_without_digits", "window Demo\n  X: 1e+\n", false},
        GrammarCase{"number_plus_sign", "window Demo\n  X: +1\n", false},
        GrammarCase{"hex_without_digits", "window Demo\n  X: 0x\n", false},
        GrammarCase{"hex_upper_x", "window Demo\n  X: 0X1f\n", true},
        GrammarCase{"picture_spaced", "window Demo\n  X: picture( a/b.c-d_9 )\n", true},
        GrammarCase{"picture_two_words", "window Demo\n  X: picture(a b)\n", false},
        GrammarCase{"font_trailing_text", "window Demo\n  X: font(\"Tahoma\", 8)x\n", false},
        GrammarCase{"word_with_dash_and_digit", "window Demo\n  X: top-left_2\n", true},
        GrammarCase{"word_capitalised", "window Demo\n  X: Center\n", false},
        GrammarCase{"word_non_ascii", "window Demo\n  X: caf\u00e9\n", false}),
    [](const auto& info) { return std::string(info.param.what); });

struct ErrorCase {
  const char* what;
  const char* text;
  // The line the error must name; 0 when the error concerns the definition as a whole.
  int line;
  const char* reason;  // a part of the reason
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.what; }

// Mixes in DefinitionTest only for its fixture; these cases parse without touching the runtime.
class DefinitionSyntaxError : public DefinitionTest, public ::testing::WithParamInterface<ErrorCase> {};

// Each error must carry the window name, the line and a reason. Its what() must begin "Demo, line
// N: ", or "Demo: " when there is no line.
TEST_P(DefinitionSyntaxError, NamesWindowLineAndReason) {
  const ErrorCase& c = GetParam();
  try {
    forms::parseWindowDefinition(QStringLiteral("Demo"), QString::fromUtf8(c.text));
    FAIL() << "no error";
  } catch (const DefinitionError& e) {
    EXPECT_EQ(e.window(), QStringLiteral("Demo"));
    EXPECT_EQ(e.line(), c.line);
    EXPECT_TRUE(e.reason().contains(QString::fromUtf8(c.reason))) << e.what();
    const QString prefix = c.line > 0 ? QStringLiteral("Demo, line %1: ").arg(c.line) : QStringLiteral("Demo: ");
    EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(prefix)) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefinitionSyntaxError,
    ::testing::Values(
        ErrorCase{"no_header", "\nCaption: \"x\"\n", 2, "expected the window header"},
        ErrorCase{"other_window", "window Form9\n", 1, "is for window \"Form9\""},
        ErrorCase{"open_text", "window Demo\n  Caption: \"abc\n", 2, "not closed"},
        ErrorCase{"bad_escape", "window Demo\n  Caption: \"a\\qb\"\n", 2, "unknown escape"},
        ErrorCase{"junk_after_text", "window Demo\n  Caption: \"a\" b\n", 2, "after the closing quote"},
        ErrorCase{"missing_value", "window Demo\n  Caption:\n", 2, "missing"},
        ErrorCase{"not_a_value", "window Demo\n  Width: 12px\n", 2, "is not a value"},
        ErrorCase{"long_hex", "window Demo\n  BackColor: 0x123456789\n", 2, "is not a value"},
        ErrorCase{"number_beyond_double", "window Demo\n  Ratio: 1e999\n", 2, "out of range"},
        ErrorCase{"font_without_size", "window Demo\n  Font: font(\"Tahoma\")\n", 2, "point size"},
        ErrorCase{"font_bad_style", "window Demo\n  Font: font(\"Tahoma\", 8, heavy)\n", 2, "not a font style"},
        ErrorCase{"twice", "window Demo\n  Width: 1\n  width: 2\n", 3, "given twice"},
        ErrorCase{"bad_line", "window Demo\nLabel1 Label in Demo\n", 2, "expected"},
        ErrorCase{"unknown_parent", "window Demo\nA is Label in B\n", 2, "parent \"B\""},
        ErrorCase{"parent_below", "window Demo\nA is Label in B\nB is PictureBox in Demo\n", 2, "parent \"B\""},
        ErrorCase{"duplicate", "window Demo\nA is Label in Demo\n\nA is Label in Demo\n", 4, "defined twice"},
        ErrorCase{"single_and_collection", "window Demo\nA is Label in Demo\nA(0) is Label in Demo\n", 3, "both"},
        ErrorCase{"empty", "# nothing\n", 0, "empty"}),
    [](const auto& info) { return std::string(info.param.what); });

// These texts parse. The errors come only when the runtime loads them and checks kinds, properties
// and values.
class DefinitionLoadError : public DefinitionTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DefinitionLoadError, NamesWindowLineAndReason) {
  const ErrorCase& c = GetParam();
  const DefinitionError e = loadError(QString::fromUtf8(c.text));
  EXPECT_EQ(e.window(), QStringLiteral("Demo"));
  EXPECT_EQ(e.line(), c.line);
  EXPECT_TRUE(e.reason().contains(QString::fromUtf8(c.reason))) << e.what();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefinitionLoadError,
    ::testing::Values(
        ErrorCase{"unknown_kind", "window Demo\nA is Slider in Demo\n", 2, "unknown control kind \"Slider\""},
        ErrorCase{"unknown_property", "window Demo\nA is Label in Demo\n  Captoin: \"x\"\n", 3,
                  "unknown property \"Captoin\" of Label \"A\""},
        ErrorCase{"wrong_type", "window Demo\nA is Label in Demo\n  Left: 1\n  Caption: 5\n", 4, "Caption needs a text"},
        ErrorCase{"colour_as_text", "window Demo\nA is Shape in Demo\n  BorderColor: \"red\"\n", 3, "needs a colour"},
        ErrorCase{"bad_word", "window Demo\nA is Label in Demo\n  Alignment: middle\n", 3, "left, right, center"},
        ErrorCase{"unknown_picture", "window Demo\nA is Image in Demo\n  Picture: picture(nope)\n", 3, "no picture named \"nope\""},
        ErrorCase{"label_as_parent", "window Demo\nA is Label in Demo\nB is Label in A\n", 3, "cannot hold controls"},
        ErrorCase{"window_property", "window Demo\n  Colour: 1\n", 2, "unknown property \"Colour\" of the window"},
        ErrorCase{"control_unknown_property", "window Demo\nR is Recorder in Demo\n  Width: 300\n  Colour: 1\n", 4,
                  "unknown property \"Colour\" of Recorder \"R\""},
        ErrorCase{"control_wrong_type", "window Demo\nR is Recorder in Demo\n  Level: \"high\"\n", 3,
                  "Level of Recorder \"R\" needs an integer, not a text"},
        ErrorCase{"control_font_for_text", "window Demo\nR is Recorder in Demo\n  Caption: font(\"Tahoma\", 8)\n", 3,
                  "needs a text, not a font"},
        ErrorCase{"control_colour_too_big", "window Demo\nR is Recorder in Demo\n  TintColor: 99999999999\n", 3,
                  "out of range"}),
    [](const auto& info) { return std::string(info.param.what); });

// The source gives no text for any name, so showing Form9 must raise an error that names that
// window.
TEST_F(DefinitionTest, AWindowWithoutDefinitionIsAnError) {
  runtime.definitions().setSource([](const QString&) { return QString(); });
  try {
    runtime.window(QStringLiteral("Form9")).show();
    FAIL() << "no error";
  } catch (const DefinitionError& e) {
    EXPECT_EQ(e.window(), QStringLiteral("Form9"));
    EXPECT_TRUE(e.reason().contains(QStringLiteral("no definition")));
  }
}

TEST_F(DefinitionTest, AFailedLoadLeavesTheWindowUnloaded) {
  loadError(QStringLiteral("window Demo\nA is Label in Demo\nB is Slider in Demo\n"));
  EXPECT_FALSE(runtime.window(QStringLiteral("Demo")).isLoaded());
  // A mended definition loads.
  runtime.definitions().add(QStringLiteral("Demo"), QStringLiteral("window Demo\nA is Label in Demo\n"));
  // Asking for a control is expected to load the window from the mended text without an error.
  EXPECT_NO_THROW(runtime.window(QStringLiteral("Demo")).label(QStringLiteral("A")));
}

// Code sets a standard control's property by name through the same table a definition
// is read with: names in any case, words or their numbers, the reason for a refused
// value, and a refused value changes nothing.
TEST_F(DefinitionTest, StandardControlsTakePropertiesByNameAsDefinitionsDo) {
  runtime.definitions().add(QStringLiteral("Demo"), QString::fromUtf8(kCanonical));
  forms::Window& demo = runtime.window(QStringLiteral("Demo"));
  // One property set and its read-back. The steps run in order on the same window, so each starts
  // from the state the previous one left.
  struct Step {
    const char* control;
    const char* property;
    QVariant value;
    const char* error;  // "" for none, else a part of the reason
    QVariant after;     // property(name) afterwards
  };
  // Alignment takes its word or the word's number: "right" reads back as 1, 2 is taken, and 3 is
  // refused with the list of words. 0x100000000 is 4294967296, one past the largest 32-bit
  // unsigned value, so ForeColor keeps 0xFF. An unknown property reads back as an invalid
  // QVariant.
  const Step steps[] = {
      {"Title", "alignment", QVariant::fromValue(forms::EnumWord{QStringLiteral("right")}), "", 1},
      {"Title", "Alignment", 2, "", 2},
      {"Title", "Alignment", 3, "Alignment needs one of the words left, right, center", 2},
      {"Title", "FORECOLOR", 0x000000FF, "", 0xFFu},
      {"Title", "ForeColor", 0x100000000LL, "ForeColor 4294967296 is out of range", 0xFFu},
      {"Title", "Width", QStringLiteral("wide"), "Width needs an integer", 2000},
      {"Title", "Colour", 1, "unknown property \"Colour\" of Label \"Title\"", QVariant()},
      {"Tick", "value", 0, "", 0},
      {"Tick", "Caption", QStringLiteral("Bulat"), "", QStringLiteral("Bulat")},
      {"Pick(0)", "Value", true, "", true},
      {"Box", "BorderStyle", QVariant::fromValue(forms::EnumWord{QStringLiteral("single")}), "", 1},
  };
  for (const Step& step : steps) {
    const QString target = QString::fromLatin1(step.control);
    // Splits "Pick(0)": open is 4, the name is "Pick", and mid(5) is "0)", chopped to "0" for the
    // index.
    const int open = int(target.indexOf(u'('));
    forms::Control& control = open < 0 ? demo.control(target)
                                       : demo.control(target.left(open), target.mid(open + 1).chopped(1).toInt());
    const QString name = QString::fromLatin1(step.property);
    SCOPED_TRACE(target.toStdString() + "." + step.property);
    // An empty string means the value was taken; otherwise it holds the reason.
    const QString error = control.setProperty(name, step.value);
    if (*step.error) EXPECT_TRUE(error.contains(QString::fromLatin1(step.error))) << error.toStdString();
    else EXPECT_EQ(error, QString());
    EXPECT_EQ(control.property(name), step.after);
  }
}

}  // namespace

namespace {

// A control may keep a copy of the bag it reads from; the copy must not call back into
// the loader's checks, which are gone once loading ends.
TEST(PropertyBagTest, ACopyDoesNotCarryTheReadObserver) {
  forms::PropertyBag bag;
  bag.set(QStringLiteral("Caption"), QStringLiteral("x"));
  int observed = 0;
  bag.observeReads([&](const QString&, const QVariant&) { ++observed; });
  // Copy-constructed after the observer was attached.
  const forms::PropertyBag copy = bag;
  // A copy of a temporary that is then moved from.
  forms::PropertyBag moved = forms::PropertyBag(bag);
  EXPECT_EQ(copy.read(QStringLiteral("caption"), QString()), QVariant(QStringLiteral("x")));
  EXPECT_EQ(moved.read(QStringLiteral("Caption"), QString()), QVariant(QStringLiteral("x")));
  // Neither read was counted, though both found the value, "caption" in lower case included.
  EXPECT_EQ(observed, 0);
  bag.read(QStringLiteral("Caption"), QString());
  // The original still reports its own reads.
  EXPECT_EQ(observed, 1);
}

}  // namespace
