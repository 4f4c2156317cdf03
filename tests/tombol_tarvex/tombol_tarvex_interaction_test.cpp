// The button's interaction state machine, driven as the forms runtime delivers
// input: each case is a sequence of inputs with the state it must end in and the
// events the host must see.

#include <gtest/gtest.h>

#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "tests/tombol_tarvex/tombol_tarvex_recording_site.h"

using tombol_tarvex::TombolTarvex;

namespace {

// Surface size in pixels. MoveIn goes to its centre and MoveOut to 40 pixels beyond its right
// edge.
constexpr int kW = 100;
constexpr int kH = 30;

// The inputs a step can deliver; run maps each one to a single control call.
enum class In { Press, Release, Click, DblClick, MoveIn, MoveOut, MoveTo, KeyDown, KeyUp, KeyPress, Focus, Blur };

struct Step {
  In input;
  int a = 0;  // key code, or x of MoveTo
  int b = 0;  // y of MoveTo
};

// Encodes the optional isOver. It stays Unset until the pointer is first seen inside; a first move
// outside leaves it Unset.
enum class Over { Unset, False, True };

// The button type, starting Value and mode, the input steps, and the end state and event names the
// host must record.
struct SequenceCase {
  const char* name;
  std::int32_t buttonType;
  bool valueBefore;
  bool designMode;
  std::vector<Step> steps;
  bool isDown;
  Over isOver;
  bool hasFocus;
  bool value;
  QStringList events;
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

// Presses and releases use the left button at (10, 10). Each move sets the site pointer first,
// because the pointer rather than the event coordinates decides hover.
void run(TombolTarvex& b, RecordingSite& site, const Step& s) {
  short key = short(s.a), shift = 0;
  switch (s.input) {
    case In::Press: b.mouseDown(forms::mouse::kLeft, 0, 10, 10); break;
    case In::Release: b.mouseUp(forms::mouse::kLeft, 0, 10, 10); break;
    case In::Click: b.click(); break;
    case In::DblClick: b.dblClick(); break;
    case In::MoveIn: site.pointer = {kW / 2, kH / 2}; b.mouseMove(0, 0, 50, 15); break;
    case In::MoveOut: site.pointer = {kW + 40, kH / 2}; b.mouseMove(0, 0, 140, 15); break;
    case In::MoveTo: site.pointer = {s.a, s.b}; b.mouseMove(0, 0, float(s.a), float(s.b)); break;
    case In::KeyDown: b.keyDown(key, shift); break;
    case In::KeyUp: b.keyUp(key, shift); break;
    case In::KeyPress: b.keyPress(key); break;
    case In::Focus: b.gotFocus(); break;
    case In::Blur: b.lostFocus(); break;
  }
}

class InteractionSequences : public testing::TestWithParam<SequenceCase> {};

TEST_P(InteractionSequences, EndInStateWithEvents) {
  const SequenceCase& c = GetParam();
  RecordingSite site;
  // Design mode is the site with user mode turned off.
  site.userMode = !c.designMode;
  TombolTarvex b;
  b.setSite(&site);
  b.initProperties();
  b.surface().setSizePixels(kW, kH);
  b.setButtonType(c.buttonType);
  // Value is set before the records are cleared, so setup events and announcements are not
  // counted.
  b.setValue(c.valueBefore);
  site.events.clear();
  site.announced.clear();

  for (const Step& s : c.steps) run(b, site, s);

  EXPECT_EQ(b.state().isDown, c.isDown);
  // Maps the optional hover flag onto Over so the expected and actual values compare as ints.
  const Over over = !b.state().isOver ? Over::Unset : *b.state().isOver ? Over::True : Over::False;
  EXPECT_EQ(int(over), int(c.isOver));
  EXPECT_EQ(b.state().hasFocus, c.hasFocus);
  EXPECT_EQ(b.value(), c.value);
  EXPECT_EQ(site.eventNames(), c.events);
  EXPECT_TRUE(site.announced.isEmpty()) << "input must not announce property changes";
}

const QString MD = QStringLiteral("MouseDown"), MU = QStringLiteral("MouseUp"), MM = QStringLiteral("MouseMove"),
              CL = QStringLiteral("Click"), DC = QStringLiteral("DblClick"), KD = QStringLiteral("KeyDown"),
              KU = QStringLiteral("KeyUp"), KP = QStringLiteral("KeyPress");

// Enter raises MouseDown between KeyDown and KeyUp, while Space raises nothing extra. DblClick
// leaves the button down until the next release. A toggle that was on stays drawn pressed until
// the pointer leaves. (kW, kH) counts as inside, while kW + 1 and y = -1 count as outside. Design
// mode ignores moves but still takes presses.
INSTANTIATE_TEST_SUITE_P(
    Table, InteractionSequences,
    testing::Values(
        SequenceCase{"PushClick", 0, false, false, {{In::Press}, {In::Release}, {In::Click}},
                     false, Over::Unset, false, false, {MD, MU, CL}},
        SequenceCase{"PushClickKeepsValue", 0, true, false, {{In::Press}, {In::Release}, {In::Click}},
                     false, Over::Unset, false, true, {MD, MU, CL}},
        SequenceCase{"DoubleClick", 0, false, false,
                     {{In::Press}, {In::Release}, {In::Click}, {In::DblClick}, {In::Release}},
                     false, Over::Unset, false, false, {MD, MU, CL, DC, MU}},
        SequenceCase{"DoubleClickLeavesPressedUntilRelease", 0, false, false,
                     {{In::Press}, {In::Release}, {In::Click}, {In::DblClick}},
                     true, Over::Unset, false, false, {MD, MU, CL, DC}},
        SequenceCase{"ToggleOn", 1, false, false, {{In::Press}, {In::Release}, {In::Click}},
                     true, Over::Unset, false, true, {MD, MU, CL}},
        SequenceCase{"ToggleOffStaysDrawnPressed", 1, true, false,
                     {{In::MoveIn}, {In::Press}, {In::Release}, {In::Click}},
                     true, Over::True, false, false, {MM, MD, MU, CL}},
        SequenceCase{"ToggleOffReleasedWhenPointerLeaves", 1, true, false,
                     {{In::MoveIn}, {In::Press}, {In::Release}, {In::Click}, {In::MoveOut}},
                     false, Over::False, false, false, {MM, MD, MU, CL, MM}},
        SequenceCase{"DragOutReleasesAndStaysReleased", 0, false, false,
                     {{In::MoveIn}, {In::Press}, {In::MoveOut}, {In::MoveIn}},
                     false, Over::True, false, false, {MM, MD, MM, MM}},
        SequenceCase{"EnterReleasesAndTellsOfAPress", 0, false, false, {{In::KeyDown, 13}, {In::KeyUp, 13}},
                     false, Over::Unset, false, false, {KD, MD, KU}},
        SequenceCase{"SpaceReleases", 0, false, false, {{In::KeyDown, 32}, {In::KeyUp, 32}},
                     false, Over::Unset, false, false, {KD, KU}},
        SequenceCase{"OtherKeyReleasesMousePress", 0, false, false,
                     {{In::Press}, {In::KeyDown, 65}, {In::KeyUp, 65}},
                     false, Over::Unset, false, false, {MD, KD, KU}},
        SequenceCase{"OtherKeyAloneDoesNotPress", 0, false, false,
                     {{In::KeyDown, 65}, {In::KeyPress, 97}, {In::KeyUp, 65}},
                     false, Over::Unset, false, false, {KD, KP, KU}},
        SequenceCase{"FirstMoveOutsideChangesNothing", 0, false, false, {{In::MoveOut}},
                     false, Over::Unset, false, false, {MM}},
        SequenceCase{"FarEdgesCountAsInside", 0, false, false, {{In::MoveTo, kW, kH}},
                     false, Over::True, false, false, {MM}},
        SequenceCase{"BeyondFarEdgeIsOutside", 0, false, false, {{In::MoveTo, kW, kH}, {In::MoveTo, kW + 1, 0}},
                     false, Over::False, false, false, {MM, MM}},
        SequenceCase{"NegativeIsOutside", 0, false, false, {{In::MoveIn}, {In::MoveTo, 0, -1}},
                     false, Over::False, false, false, {MM, MM}},
        SequenceCase{"DesignModeIgnoresMoves", 0, false, true, {{In::MoveIn}, {In::Press}},
                     true, Over::Unset, false, false, {MD}},
        SequenceCase{"Focus", 0, false, false, {{In::Focus}}, false, Over::Unset, true, false, {}},
        SequenceCase{"FocusLost", 0, false, false, {{In::Focus}, {In::Blur}}, false, Over::Unset, false, false, {}},
        SequenceCase{"FocusLostWhileKeyHeldReleases", 0, false, false, {{In::Focus}, {In::KeyDown, 32}, {In::Blur}},
                     false, Over::Unset, false, false, {KD}},
        SequenceCase{"FocusLostWhileMouseHeldReleases", 0, false, false, {{In::Focus}, {In::Press}, {In::Blur}},
                     false, Over::Unset, false, false, {MD}},
        SequenceCase{"FocusLostKeepsAToggleThatIsOnPressed", 1, true, false, {{In::Focus}, {In::Blur}},
                     true, Over::Unset, false, true, {}}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

// A default push button of kW x kH with the events from setup cleared.
struct Button {
  RecordingSite site;
  TombolTarvex b;
  Button() {
    b.setSite(&site);
    b.initProperties();
    b.surface().setSizePixels(kW, kH);
    site.events.clear();
  }
};

// The MouseDown raised by Enter carries zero for button, shift and coordinates, and KeyUp carries
// the key 13 and shift 0.
TEST(InteractionEvents, EnterReleaseRaisesMouseDownWithZeros) {
  Button t;
  short key = 13, shift = 0;
  t.b.keyDown(key, shift);
  t.b.keyUp(key, shift);
  ASSERT_EQ(t.site.eventNames(), (QStringList{"KeyDown", "MouseDown", "KeyUp"}));
  EXPECT_EQ(t.site.events[1].args, (forms::EventArgs{0, 0, 0.0f, 0.0f}));
  EXPECT_EQ(t.site.events[2].args, (forms::EventArgs{13, 0}));
}

// The events pass the call's own arguments, with the right button and Ctrl both recorded as 2. The
// site pointer at (3, 4) has no effect on them.
TEST(InteractionEvents, MouseEventsPassTheirOwnArguments) {
  Button t;
  t.site.pointer = {3, 4};  // where the pointer really is
  t.b.mouseDown(forms::mouse::kRight, forms::shift::kCtrl, 7.5f, 8.5f);
  t.b.mouseMove(forms::mouse::kRight, forms::shift::kCtrl, 9.5f, 10.5f);
  t.b.mouseUp(forms::mouse::kRight, forms::shift::kCtrl, 11.5f, 12.5f);
  ASSERT_EQ(t.site.events.size(), 3u);
  EXPECT_EQ(t.site.events[0].args, (forms::EventArgs{2, 2, 7.5f, 8.5f}));
  EXPECT_EQ(t.site.events[1].args, (forms::EventArgs{2, 2, 9.5f, 10.5f}));
  EXPECT_EQ(t.site.events[2].args, (forms::EventArgs{2, 2, 11.5f, 12.5f}));
}

// The first release captures the mouse while the pointer is inside, and a second release makes no
// further capture call. A move with the pointer outside releases the capture, and a move back
// inside captures again.
TEST(InteractionCapture, ReleaseAndMovesKeepTheMouseWhileInside) {
  Button t;
  t.b.mouseDown(1, 0, 1, 1);
  t.b.mouseUp(1, 0, 1, 1);
  EXPECT_TRUE(t.site.captured);
  EXPECT_EQ(t.site.captureCalls, 1);
  t.b.mouseUp(1, 0, 1, 1);  // already captured: not captured again
  EXPECT_EQ(t.site.captureCalls, 1);

  t.site.pointer = {kW + 5, 0};
  t.b.mouseMove(0, 0, 0, 0);
  EXPECT_FALSE(t.site.captured);
  t.site.pointer = {1, 1};
  t.b.mouseMove(0, 0, 0, 0);
  EXPECT_TRUE(t.site.captured);
}

TEST(InteractionCapture, DesignModeMoveNeitherCapturesNorReleases) {
  Button t;
  t.site.userMode = false;
  t.site.pointer = {1, 1};
  t.b.mouseMove(0, 0, 1, 1);
  EXPECT_EQ(t.site.captureCalls + t.site.releaseCalls, 0);
}

// An unset hover state counts as outside, so a first move outside causes no refresh. Two moves
// inside refresh only once, on the change.
TEST(InteractionRepaint, HoverRepaintsOnlyWhenTheHoverStateChanges) {
  Button t;
  const int before = t.site.refreshes;
  t.site.pointer = {kW + 5, 0};
  t.b.mouseMove(0, 0, 0, 0);  // unset equals outside
  EXPECT_EQ(t.site.refreshes, before);
  t.site.pointer = {1, 1};
  t.b.mouseMove(0, 0, 0, 0);
  t.b.mouseMove(0, 0, 0, 0);
  EXPECT_EQ(t.site.refreshes, before + 1);
}

// Clicking a toggle flips Value without announcing a property change. writeProperties saves Value
// only while it is true.
TEST(InteractionToggle, ClickedValueIsPersistedOnlyWhenOn) {
  Button t;
  t.b.setButtonType(1);
  t.site.announced.clear();
  t.b.mouseDown(1, 0, 1, 1);
  t.b.mouseUp(1, 0, 1, 1);
  t.b.click();
  EXPECT_TRUE(t.b.value());
  EXPECT_TRUE(t.site.announced.isEmpty());
  forms::PropertyBag on;
  t.b.writeProperties(on);
  EXPECT_TRUE(on.contains(QStringLiteral("Value")));

  t.b.mouseDown(1, 0, 1, 1);
  t.b.mouseUp(1, 0, 1, 1);
  t.b.click();
  EXPECT_FALSE(t.b.value());
  forms::PropertyBag off;
  t.b.writeProperties(off);
  EXPECT_FALSE(off.contains(QStringLiteral("Value")));
}

// Each drag-and-drop call raises the event of the same name and causes no refresh. OLEDragOver
// passes data, effect, button, shift, x, y and state in that order.
TEST(InteractionEvents, DragAndDropNotificationsAreForwardedUnchanged) {
  Button t;
  const int refreshes = t.site.refreshes;
  QVariant data = QStringLiteral("payload");
  std::int32_t effect = 3;
  short button = 1, shift = 2, state = 1, format = 5;
  float x = 4, y = 6;
  bool defaults = true;
  t.b.oleCompleteDrag(effect);
  t.b.oleDragDrop(data, effect, button, shift, x, y);
  t.b.oleDragOver(data, effect, button, shift, x, y, state);
  t.b.oleGiveFeedback(effect, defaults);
  t.b.oleSetData(data, format);
  t.b.oleStartDrag(data, effect);
  EXPECT_EQ(t.site.eventNames(), (QStringList{"OLECompleteDrag", "OLEDragDrop", "OLEDragOver", "OLEGiveFeedback",
                                              "OLESetData", "OLEStartDrag"}));
  EXPECT_EQ(t.site.events[2].args, (forms::EventArgs{data, 3, 1, 2, 4.0f, 6.0f, 1}));
  EXPECT_EQ(t.site.refreshes, refreshes);  // no repaint
}

}  // namespace
