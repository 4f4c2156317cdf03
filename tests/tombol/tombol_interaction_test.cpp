// The button's interaction, driven as the forms runtime delivers input: each case is
// a sequence of inputs with the look it must end in and the events the host sees.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "tests/tombol/button_site.h"
#include "controls/tombol/tombol.h"

using tombol::Tombol;

namespace {

// Tick calls overTimerTick directly, so a sequence can step the hover timer without waiting for
// it.
enum class In { Press, Release, Click, DblClick, MoveIn, MoveOut, DragIn, KeyDown, KeyUp, Focus, Blur, Tick };

struct Step {
  In input;
  int a = 0;  // mouse button or key code
};

// lastState takes raw numbers: these cases expect 2 where the button looks pressed and 0 where it
// looks normal. focusMoves holds, for each move, whether it went forward.
struct SequenceCase {
  const char* name;
  bool checkBox;
  std::vector<Step> steps;
  int lastState;
  bool isOver;
  bool value;
  QStringList events;
  std::vector<bool> focusMoves = {};
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

// Mouse inputs land at (5, 5) except MoveOut at (200, 5); MoveIn, MoveOut and DragIn set
// pointerOver before the move, since the site answers cursorOverControl from it. Keys are sent
// with no shift.
void run(Tombol& b, ButtonSite& site, const Step& s) {
  short key = short(s.a), shift = 0;
  switch (s.input) {
    case In::Press: b.mouseDown(short(s.a), 0, 5, 5); break;
    case In::Release: b.mouseUp(short(s.a), 0, 5, 5); break;
    case In::Click: b.click(); break;
    case In::DblClick: b.dblClick(); break;
    case In::MoveIn: site.pointerOver = true; b.mouseMove(0, 0, 5, 5); break;
    case In::MoveOut: site.pointerOver = false; b.mouseMove(0, 0, 200, 5); break;
    case In::DragIn: site.pointerOver = true; b.mouseMove(forms::mouse::kLeft, 0, 5, 5); break;
    case In::KeyDown: b.keyDown(key, shift); break;
    case In::KeyUp: b.keyUp(key, shift); break;
    case In::Focus: b.gotFocus(); break;
    case In::Blur: b.lostFocus(); break;
    case In::Tick: b.overTimerTick(); break;
  }
}

class InteractionSequences : public testing::TestWithParam<SequenceCase> {};

TEST_P(InteractionSequences, EndInLookWithEvents) {
  const SequenceCase& c = GetParam();
  ButtonSite site;
  Tombol b;
  b.setSite(&site);
  b.created();
  // Check-box behaviour is set before the record is cleared, so whatever it announces does not
  // count against the sequence.
  b.initProperties();
  b.setCheckBoxBehaviour(c.checkBox);
  site.clear();

  for (const Step& s : c.steps) run(b, site, s);

  EXPECT_EQ(b.state().lastState, c.lastState);
  EXPECT_EQ(b.state().isOver, c.isOver);
  EXPECT_EQ(b.value(), c.value);
  EXPECT_EQ(site.eventNames(), c.events);
  EXPECT_EQ(site.focusMoves, c.focusMoves);
  EXPECT_TRUE(site.announced.isEmpty()) << "input must not announce property changes";
}

const QString MD = QStringLiteral("MouseDown"), MU = QStringLiteral("MouseUp"), MM = QStringLiteral("MouseMove"),
              CL = QStringLiteral("Click"), KD = QStringLiteral("KeyDown"), KU = QStringLiteral("KeyUp"),
              OV = QStringLiteral("MouseOver"), OUT = QStringLiteral("MouseOut");
constexpr int L = forms::mouse::kLeft, R = forms::mouse::kRight, M = forms::mouse::kMiddle;

// Only the left button gives the pressed look and a Click; right and middle still raise MouseDown
// and MouseUp. A double click after a right press raises nothing more.
INSTANTIATE_TEST_SUITE_P(
    Mouse, InteractionSequences,
    testing::Values(
        SequenceCase{"LeftPressShowsPressed", false, {{In::Press, L}}, 2, false, false, {MD}},
        SequenceCase{"LeftClick", false, {{In::Press, L}, {In::Release, L}, {In::Click}}, 0, false, false,
                     {MD, MU, CL}},
        SequenceCase{"RightPressShowsNoPressedLook", false, {{In::Press, R}}, 0, false, false, {MD}},
        SequenceCase{"RightButtonNeverClicks", false, {{In::Press, R}, {In::Release, R}, {In::Click}}, 0, false,
                     false, {MD, MU}},
        SequenceCase{"MiddleButtonPressesButDoesNotClick", false, {{In::Press, M}, {In::Release, M}, {In::Click}},
                     0, false, false, {MD, MU}},
        // A double click is press, release, click, double click, release, click.
        SequenceCase{"DoubleClickIsTwoClicks", false,
                     {{In::Press, L}, {In::Release, L}, {In::Click}, {In::DblClick}, {In::Release, L}, {In::Click}},
                     0, false, false, {MD, MU, CL, MD, MU, CL}},
        SequenceCase{"DoubleClickAfterRightPressDoesNothing", false, {{In::Press, R}, {In::DblClick}}, 0, false,
                     false, {MD}}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

// MouseMove is raised on each move but MouseOver only on the first move in, and leaving raises no
// MouseOut until a tick finds the pointer gone. A held left button dragged back in shows pressed,
// not over, and raises no MouseOver. Focus alone counts as over but raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Hover, InteractionSequences,
    testing::Values(
        SequenceCase{"MoveInRaisesMouseOverOnce", false, {{In::MoveIn}, {In::MoveIn}}, 0, true, false,
                     {MM, OV, MM}},
        SequenceCase{"TickWhileOverChangesNothing", false, {{In::MoveIn}, {In::Tick}}, 0, true, false, {MM, OV}},
        SequenceCase{"TickAfterLeavingRaisesMouseOut", false, {{In::MoveIn}, {In::MoveOut}, {In::Tick}}, 0, false,
                     false, {MM, OV, MM, OUT}},
        SequenceCase{"DraggedInWithTheButtonHeldIsPressedNotOver", false,
                     {{In::Press, L}, {In::MoveOut}, {In::DragIn}}, 2, false, false, {MD, MM, MM}},
        SequenceCase{"DraggedOutLooksNormal", false, {{In::Press, L}, {In::MoveOut}}, 0, false, false, {MD, MM}},
        SequenceCase{"FocusCountsAsOverWithAFocusRect", false, {{In::Focus}}, 0, true, false, {}},
        SequenceCase{"BlurEndsIt", false, {{In::Focus}, {In::Blur}}, 0, false, false, {}}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

// 32 is space, 65 is A, and 37 to 40 are the arrow keys. Releasing space clicks after a space
// press, but not when another key came down in between, which also leaves the pressed look. Left
// and up move the focus back, right and down forward, on key down only.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, InteractionSequences,
    testing::Values(
        SequenceCase{"SpaceHeldShowsPressed", false, {{In::KeyDown, 32}}, 2, false, false, {KD}},
        SequenceCase{"SpaceReleaseClicks", false, {{In::KeyDown, 32}, {In::KeyUp, 32}}, 0, false, false,
                     {KD, KU, CL}},
        SequenceCase{"AnotherKeyAfterSpaceDoesNotClick", false,
                     {{In::KeyDown, 32}, {In::KeyDown, 65}, {In::KeyUp, 32}, {In::KeyUp, 65}}, 2, false, false,
                     {KD, KD, KU, KU}},
        SequenceCase{"SpaceReleaseWithoutPressDoesNotClick", false, {{In::KeyDown, 65}, {In::KeyUp, 32}}, 0, false,
                     false, {KD, KU}},
        SequenceCase{"ArrowsMoveTheFocusWithoutClick", false,
                     {{In::KeyDown, 37}, {In::KeyUp, 37}, {In::KeyDown, 38}, {In::KeyDown, 39}, {In::KeyDown, 40}},
                     0, false, false, {KD, KU, KD, KD, KD}, {false, false, true, true}}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

// With check-box behaviour a click toggles the value, and while it is on the button keeps the
// pressed look through hovering; a space release toggles it too.
INSTANTIATE_TEST_SUITE_P(
    CheckBox, InteractionSequences,
    testing::Values(
        SequenceCase{"OneClickTurnsItOnAndPressed", true, {{In::Press, L}, {In::Release, L}, {In::Click}}, 2,
                     false, true, {MD, MU, CL}},
        SequenceCase{"TwoClicksTurnItOffAndNormal", true,
                     {{In::Press, L}, {In::Release, L}, {In::Click}, {In::Press, L}, {In::Release, L}, {In::Click}},
                     0, false, false, {MD, MU, CL, MD, MU, CL}},
        SequenceCase{"OnStaysPressedWhileTheMouseComesAndGoes", true,
                     {{In::Press, L}, {In::Release, L}, {In::Click}, {In::MoveIn}, {In::MoveOut}, {In::Tick}}, 2,
                     false, true, {MD, MU, CL, MM, OV, MM, OUT}},
        SequenceCase{"SpaceToggles", true, {{In::KeyDown, 32}, {In::KeyUp, 32}}, 2, false, true, {KD, KU, CL}}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

TEST(InteractionEvents, MouseEventsCarryTheirArguments) {
  Button t;
  t.b.mouseDown(forms::mouse::kRight, forms::shift::kCtrl, 7.5f, 8.5f);
  t.b.mouseUp(forms::mouse::kRight, forms::shift::kCtrl, 9.5f, 10.5f);
  ASSERT_EQ(t.site.events.size(), 2u);
  // The button and shift codes pass through as given, kRight and kCtrl both as 2, and the float
  // coordinates arrive unchanged.
  EXPECT_EQ(t.site.events[0].args, (forms::EventArgs{2, 2, 7.5f, 8.5f}));
  EXPECT_EQ(t.site.events[1].args, (forms::EventArgs{2, 2, 9.5f, 10.5f}));
}

TEST(InteractionEvents, DisabledButtonDoesNotClick) {
  Button t;
  t.b.setEnabled(false);
  // setEnabled may announce, so the record is cleared before the input.
  t.site.clear();
  t.b.mouseDown(forms::mouse::kLeft, 0, 1, 1);
  t.b.click();
  // A disabled button still raises MouseDown, but click() raises no Click.
  EXPECT_EQ(t.site.eventNames(), (QStringList{MD}));
}

TEST(InteractionEvents, AccessKeyClicksEvenAfterARightPress) {
  Button t;
  t.b.mouseDown(forms::mouse::kRight, 0, 1, 1);
  // accessKeyPressed raises Click even though the right press before it keeps click() from doing
  // so.
  t.b.accessKeyPressed();
  EXPECT_EQ(t.site.eventNames(), (QStringList{MD, CL}));
}

TEST(InteractionEvents, DoubleClickTakesTheMouseUntilItsRelease) {
  Button t;
  t.b.mouseDown(forms::mouse::kLeft, 0, 1, 1);
  t.b.mouseUp(forms::mouse::kLeft, 0, 1, 1);
  t.b.dblClick();
  // dblClick captures the mouse and raises a MouseDown whose arguments are button 1, no shift and
  // zero coordinates; the next left release lets the capture go.
  EXPECT_TRUE(t.site.captured);
  EXPECT_EQ(t.site.events.back().args, (forms::EventArgs{1, 0, 0.0f, 0.0f}));
  t.b.mouseUp(forms::mouse::kLeft, 0, 1, 1);
  EXPECT_FALSE(t.site.captured);
}

// The hover timer runs only between the mouse coming in and the tick that finds it
// gone, and that tick comes within a few milliseconds.
TEST(HoverTimer, RunsOnlyWhileTheMouseIsOverAndNoticesTheLeaveAtOnce) {
  Button t;
  EXPECT_FALSE(t.b.overTimerRunning());
  t.site.pointerOver = true;
  t.b.mouseMove(0, 0, 5, 5);
  EXPECT_TRUE(t.b.overTimerRunning());
  EXPECT_EQ(Tombol::kOverTimerMilliseconds, 3);

  t.site.pointerOver = false;  // left through a neighbouring window: no move reaches the button
  QElapsedTimer clock;
  clock.start();
  // Pumps the event loop so the real timer ticks; the two-second cap makes a timer that never
  // fires fail instead of hang.
  while (!t.site.eventNames().contains(OUT) && clock.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
  // The leave shows only as the timer's MouseOut, with no MouseMove before it.
  EXPECT_EQ(t.site.eventNames(), (QStringList{MM, OV, OUT}));
  EXPECT_FALSE(t.b.overTimerRunning());
  EXPECT_FALSE(t.b.state().isOver);
}

}  // namespace
