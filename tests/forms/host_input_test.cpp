// The user-control host: delivery orders of mouse, keyboard and focus, capture,
// window regions, disabled controls, self-resizing, events to the window, ambient
// properties. Input goes through Qt as a desktop would send it (to the window, which
// finds the widget under the pointer), not straight to the host widget.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QTest>

#include "platform/forms/input/drag_and_drop.h"
#include "platform/forms/forms.h"
#include "tests/support/qt_printers.h"
#include "tests/forms/recording_control.h"

namespace {

using forms_test::RecordingControl;

// 200 x 200 pixels; R covers (100,100)-(200,200) over the label Under; Q is at the origin.
const char* const kHost = R"(window Host
  Width: 3000
  Height: 3000
  Font: font("Tahoma", 9.75, bold)
Under is Label in Host
  Left: 1500
  Top: 1500
  Width: 1500
  Height: 1500
R is Recorder in Host
  Left: 1500
  Top: 1500
  Width: 1500
  Height: 1500
  TintColor: 0x000000FF
Q(2) is Recorder in Host
  Width: 900
  Height: 900
)";

// A second window, for moves over another window of the program and for taking activation away
// from Host.
const char* const kOther = R"(window Other
  Width: 1500
  Height: 1500
)";

class HostTest : public ::testing::Test {
 protected:
  // Registers Recorder, defines both windows and shows Host. It keeps raw pointers to R and Q(2),
  // which the window owns, and counts Under's clicks to see when a click falls through R.
  HostTest() {
    runtime.controlKinds().add(QStringLiteral("Recorder"), [] { return std::make_unique<RecordingControl>(); });
    runtime.definitions().add(QStringLiteral("Host"), QString::fromUtf8(kHost));
    runtime.definitions().add(QStringLiteral("Other"), QString::fromUtf8(kOther));
    window().show();
    r = window().userControl(QStringLiteral("R")).as<RecordingControl>();
    q = window().userControl(QStringLiteral("Q"), 2).as<RecordingControl>();
    window().on(QStringLiteral("Under"), QStringLiteral("Click"), [this] { underClicks++; });
    QCoreApplication::processEvents();  // the first control takes the focus when the window shows
    // Logs are cleared after the events settle, so each test sees only what it caused.
    r->log.clear();
    q->log.clear();
  }
  // Runs the deletions queued with deleteLater before the runtime and its windows are destroyed.
  ~HostTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  forms::Window& window() { return runtime.window(QStringLiteral("Host")); }
  QWindow* handle() { return window().widget()->windowHandle(); }
  // Sent to the window handle, so Qt picks the widget under the point, as with real input.
  void click(QPoint p) { QTest::mouseClick(handle(), Qt::LeftButton, {}, p); }
  // The log without moves and focus changes (QTest moves the pointer before a click,
  // and a click gives the focus).
  static QStringList buttons(const QStringList& log) {
    QStringList out;
    for (const QString& line : log)
      if (!line.startsWith(QStringLiteral("move")) && !line.startsWith(QStringLiteral("focus"))) out << line;
    return out;
  }

  forms::Runtime runtime;
  RecordingControl* r = nullptr;
  RecordingControl* q = nullptr;
  int underClicks = 0;
};

// The log gives button, shift state and position inside the control. (110, 120) in the window is
// (10, 20) in R, which starts at (100, 100).
TEST_F(HostTest, AClickIsPressReleaseClick) {
  click(QPoint(110, 120));
  EXPECT_EQ(buttons(r->log), QStringList({"down 1 0 10 20", "up 1 0 10 20", "click"}));
}

// The release after the double click is logged again, but no second click is.
TEST_F(HostTest, ADoubleClickIsPressReleaseClickDoubleClickRelease) {
  QTest::mouseDClick(handle(), Qt::LeftButton, {}, QPoint(110, 120));
  EXPECT_EQ(buttons(r->log), QStringList({"down 1 0 10 20", "up 1 0 10 20", "click", "dblclick", "up 1 0 10 20"}));
}

// Two separate clicks at one point are expected to stay two clicks, with no double click among
// them.
TEST_F(HostTest, TwoSlowClicksAreTwoClicks) {
  click(QPoint(110, 120));
  click(QPoint(110, 120));
  QCoreApplication::processEvents();
  EXPECT_EQ(r->log.filter("click").size(), 2);
  EXPECT_EQ(r->log.filter("dblclick").size(), 0);
  EXPECT_EQ(r->log.filter("down").size(), 2);
}

// Right is button 2 and Shift is shift state 1; (150, 150) is (50, 50) in R. No click follows a
// right button.
TEST_F(HostTest, OtherButtonsPressAndReleaseWithoutClick) {
  QTest::mouseClick(handle(), Qt::RightButton, Qt::ShiftModifier, QPoint(150, 150));
  EXPECT_EQ(buttons(r->log), QStringList({"down 2 1 50 50", "up 2 1 50 50"}));
}

// A quick second press of the right button is logged as another press, not as a double click.
TEST_F(HostTest, AQuickSecondPressOfAnotherButtonIsAPress) {
  QTest::mouseDClick(handle(), Qt::RightButton, {}, QPoint(150, 150));
  EXPECT_EQ(buttons(r->log), QStringList({"down 2 0 50 50", "up 2 0 50 50", "down 2 0 50 50", "up 2 0 50 50"}));
}

// Qt's drag events reach the control under the pointer as drag-over notifications
// (enter, over, leave) and a drop; the effect the control answers decides what Qt hears.
class DragOverHost : public HostTest {
 protected:
  DragOverHost() { data.setText(QStringLiteral("dragged")); }
  // Sends a drag event to R's widget and says whether it was accepted.
  bool send(QEvent::Type type, QPoint at, Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
    QWidget* w = window().userControl(QStringLiteral("R")).widget();
    if (type == QEvent::DragLeave) {
      QDragLeaveEvent leave;
      QCoreApplication::sendEvent(w, &leave);
      return false;
    }
    std::unique_ptr<QDropEvent> e;
    if (type == QEvent::DragEnter)
      e = std::make_unique<QDragEnterEvent>(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    else if (type == QEvent::DragMove)
      e = std::make_unique<QDragMoveEvent>(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    else
      e = std::make_unique<QDropEvent>(QPointF(at), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    e->setAccepted(false);
    QCoreApplication::sendEvent(w, e.get());
    dropAction = e->dropAction();
    return e->isAccepted();
  }
  QMimeData data;
  Qt::DropAction dropAction = Qt::IgnoreAction;
};

// Each drag-over line ends in 0 for enter, 2 for over and 1 for leave, as the expected log shows.
// A leave has no data, hence "-" and zeros. With no effect set, the drop answers Move.
TEST_F(DragOverHost, EnterOverLeaveAndDropReachTheControl) {
  EXPECT_TRUE(send(QEvent::DragEnter, QPoint(5, 6)));
  EXPECT_TRUE(send(QEvent::DragMove, QPoint(7, 8)));
  EXPECT_TRUE(send(QEvent::Drop, QPoint(9, 10)));
  EXPECT_EQ(dropAction, Qt::MoveAction);
  EXPECT_TRUE(send(QEvent::DragEnter, QPoint(5, 6)));
  send(QEvent::DragLeave, {});
  EXPECT_EQ(r->log, QStringList({"dragover dragged 3 1 1 5 6 0", "dragover dragged 3 1 1 7 8 2",
                                 "drop dragged 3 1 1 9 10", "dragover dragged 3 1 1 5 6 0",
                                 "dragover - 0 0 0 0 0 1"}));
}

TEST_F(DragOverHost, TheControlNarrowsOrRefusesTheEffect) {
  r->acceptedEffect = forms::dropEffect::kCopy;
  EXPECT_TRUE(send(QEvent::DragEnter, QPoint(5, 6)));
  EXPECT_EQ(dropAction, Qt::CopyAction);
  r->acceptedEffect = forms::dropEffect::kNone;
  // kNone refuses both the move and the drop.
  EXPECT_FALSE(send(QEvent::DragMove, QPoint(5, 6)));
  EXPECT_FALSE(send(QEvent::Drop, QPoint(5, 6)));
  // An effect the source does not allow is no effect.
  r->acceptedEffect = forms::dropEffect::kLink;
  // kLink is not among the actions the source offers, which here is Copy alone, so the drop is
  // refused.
  EXPECT_FALSE(send(QEvent::Drop, QPoint(5, 6), Qt::CopyAction));
}

// Disabling goes through the surface, and the host must then neither log drags nor accept them.
TEST_F(DragOverHost, ADisabledControlHearsNothingAndRefuses) {
  r->surface().setEnabled(false);
  r->log.clear();
  EXPECT_FALSE(send(QEvent::DragEnter, QPoint(5, 6)));
  EXPECT_FALSE(send(QEvent::Drop, QPoint(5, 6)));
  EXPECT_TRUE(r->log.isEmpty()) << r->log.join(", ").toStdString();
}

// 300000 twips is 20000 pixels a side. The error leaves the 10 x 12 pixel size as it was, still
// 150 x 180 twips.
TEST(ControlSurface, ASizeItCannotTakeIsAnErrorAndChangesNothing) {
  forms::ControlSurface surface;
  surface.setSizePixels(10, 12);
  try {
    surface.setSizeTwips(300000, 300000);
    FAIL() << "no error";
  } catch (const forms::ControlError& e) {
    EXPECT_EQ(e.number(), forms::ControlSurface::kOutOfMemoryError);
  }
  EXPECT_EQ(surface.widthTwips(), 150);
  EXPECT_EQ(surface.heightTwips(), 180);
  EXPECT_EQ(surface.image().width(), 10);
  EXPECT_EQ(surface.image().height(), 12);
}

// The source of a drag fills in an offered format only when a target asks for it.
TEST(DragData, AsksTheSourceForAnOfferedFormatOnce) {
  QStringList asked;
  // The callback runs on the first text() only and fills the data; the second text() finds it
  // already there.
  forms::DragData data([&](forms::DragData& d, short format) {
    asked << QString::number(format);
    d.setText(QStringLiteral("filled in"));
  });
  data.setData(QStringLiteral("text/plain"), {});
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_EQ(data.text(), QStringLiteral("filled in"));
  EXPECT_EQ(data.text(), QStringLiteral("filled in"));
  EXPECT_EQ(asked, QStringList({"1"}));
  EXPECT_FALSE(data.hasUrls());  // a format never offered is not made up
}

// The release still reaches R, which took the press, at (-80, 50) in R's coordinates, but no click
// follows because it is outside.
TEST_F(HostTest, AReleaseAwayFromTheControlGivesNoClick) {
  QTest::mousePress(handle(), Qt::LeftButton, {}, QPoint(150, 150));
  QTest::mouseMove(handle(), QPoint(20, 150));
  QTest::mouseRelease(handle(), Qt::LeftButton, {}, QPoint(20, 150));
  EXPECT_EQ(r->log.last(), "up 1 0 -80 50");
  EXPECT_EQ(r->log.filter("click").size(), 0);
}

// Without capture, a move at (20, 150) is outside R and not delivered.
TEST_F(HostTest, WhileCapturedMovesOutsideTheControlAreDelivered) {
  QTest::mouseMove(handle(), QPoint(20, 150));
  EXPECT_TRUE(r->log.isEmpty()) << r->log.join(", ").toStdString();

  // With capture, a move at (30, 150) reaches R as (-70, 50).
  r->surface().setCapture();
  EXPECT_TRUE(r->surface().hasCapture());
  QTest::mouseMove(handle(), QPoint(30, 150));
  ASSERT_EQ(r->log.size(), 1);
  EXPECT_EQ(r->log.last(), "move 0 0 -70 50");
  // The cursor position the control reads agrees with the move.
  const gdi::Point client = r->surface().screenToClient(r->surface().cursorPosScreen());
  EXPECT_EQ(client.x, -70);
  EXPECT_EQ(client.y, 50);

  // Moves over another window of the program come too.
  forms::Window& other = runtime.window(QStringLiteral("Other"));
  other.show();
  QTest::mouseMove(other.widget()->windowHandle(), QPoint(5, 5));
  EXPECT_EQ(r->log.filter("move").size(), 2);

  // After release, moves outside R stop again, and the count stays 2.
  r->surface().releaseCapture();
  EXPECT_FALSE(r->surface().hasCapture());
  QTest::mouseMove(handle(), QPoint(40, 150));
  EXPECT_EQ(r->log.filter("move").size(), 2);
}

// Capture is held by one control at a time; taking it moves it from R to Q.
TEST_F(HostTest, CaptureGoesWithTheLastControlThatTookIt) {
  r->surface().setCapture();
  q->surface().setCapture();
  EXPECT_FALSE(r->surface().hasCapture());
  EXPECT_TRUE(q->surface().hasCapture());
}

struct RegionCase {
  const char* what;
  // The control's region in its own pixels; nullopt means no region.
  std::optional<gdi::Region> region;
  QPoint point;  // in window coordinates
  // True when the click and the red pixel should land on R, false when they fall to Under.
  bool hitsControl;
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.what; }

class RegionTest : public HostTest, public ::testing::WithParamInterface<RegionCase> {};

// R is 100 x 100 at (100, 100) with a red tint. A red pixel at the point shows R; any other colour
// shows what lies below it.
TEST_P(RegionTest, TheRegionClipsClicksAndWhatIsShown) {
  const RegionCase& c = GetParam();
  r->surface().setWindowRegion(c.region, true);
  r->log.clear();
  click(c.point);
  EXPECT_EQ(r->log.contains("click"), c.hitsControl);
  EXPECT_EQ(underClicks, c.hitsControl ? 0 : 1);
  const QImage shown = window().widget()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(c.point) == QColor(Qt::red), c.hitsControl);
}

// Region coordinates are R's own. In ellipse_corner, (102, 102) is (2, 2), outside the ellipse. In
// small_rect_inside, (105, 105) is (5, 5), inside the 10 x 10 rectangle. An empty region hides all
// of R.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegionTest,
    ::testing::Values(RegionCase{"none", std::nullopt, QPoint(101, 101), true},
                      RegionCase{"ellipse_centre", gdi::Region::ellipse(0, 0, 100, 100), QPoint(150, 150), true},
                      RegionCase{"ellipse_corner", gdi::Region::ellipse(0, 0, 100, 100), QPoint(102, 102), false},
                      RegionCase{"small_rect_inside", gdi::Region::rect(0, 0, 10, 10), QPoint(105, 105), true},
                      RegionCase{"small_rect_outside", gdi::Region::rect(0, 0, 10, 10), QPoint(150, 150), false},
                      RegionCase{"empty", gdi::Region(), QPoint(150, 150), false}),
    [](const auto& info) { return std::string(info.param.what); });

// The second region replaces the first. (105, 105) is (5, 5), outside 40..60, so it reaches Under,
// while (150, 150) is (50, 50) and hits R.
TEST_F(HostTest, ARegionCanBeReplacedAndRemoved) {
  r->surface().setWindowRegion(gdi::Region::rect(0, 0, 10, 10), true);
  r->surface().setWindowRegion(gdi::Region::rect(40, 40, 60, 60), true);
  click(QPoint(105, 105));
  click(QPoint(150, 150));
  EXPECT_EQ(underClicks, 1);
  // With no region, R takes (105, 105) again, which is its second click.
  r->surface().setWindowRegion(std::nullopt, true);
  click(QPoint(105, 105));
  EXPECT_EQ(r->log.filter("click").size(), 2);
}

TEST_F(HostTest, ADisabledControlGetsNoInput) {
  r->surface().setEnabled(false);
  r->log.clear();  // it may lose the focus
  click(QPoint(150, 150));
  QTest::mouseDClick(handle(), Qt::LeftButton, {}, QPoint(150, 150));
  QTest::mouseMove(handle(), QPoint(160, 160));
  window().userControl(QStringLiteral("R")).widget()->setFocus();
  QTest::keyClick(handle(), Qt::Key_Space);
  EXPECT_TRUE(r->log.isEmpty()) << r->log.join(", ").toStdString();
  EXPECT_EQ(underClicks, 0);  // nor does the label below it

  r->surface().setEnabled(true);
  click(QPoint(150, 150));
  EXPECT_EQ(r->log.filter("click").size(), 1);
}

// The window keeps the widget that has its focus while another window is active; a
// control switched off then must not be the one that gets the keys when it returns.
TEST_F(HostTest, AControlSwitchedOffInAnInactiveWindowGivesUpTheWindowsFocus) {
  QWidget* control = window().userControl(QStringLiteral("R")).widget();
  control->setFocus();
  QWidget* other = runtime.window(QStringLiteral("Other")).widget();
  runtime.window(QStringLiteral("Other")).show();
  other->activateWindow();
  QCoreApplication::processEvents();
  ASSERT_FALSE(window().widget()->isActiveWindow());
  ASSERT_EQ(window().widget()->focusWidget(), control);
  r->surface().setEnabled(false);
  EXPECT_NE(window().widget()->focusWidget(), control);
}

// Return is 13 and Space 32. A goes down and up as 65 but is pressed as 97, the lower-case letter.
// Ctrl+Delete logs Control as 17 with shift state 2, then Delete as 46, and Control's release
// comes last with state 0.
TEST_F(HostTest, KeysArriveAsKeyDownKeyPressKeyUpWithDesktopKeyCodes) {
  QApplication::setActiveWindow(window().widget());
  window().userControl(QStringLiteral("R")).widget()->setFocus();
  r->log.clear();
  QTest::keyClick(handle(), Qt::Key_Return);
  QTest::keyClick(handle(), Qt::Key_Space);
  QTest::keyClick(handle(), Qt::Key_A);
  QTest::keyClick(handle(), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(r->log, QStringList({"keydown 13 0", "keypress 13", "keyup 13 0", "keydown 32 0", "keypress 32",
                                 "keyup 32 0", "keydown 65 0", "keypress 97", "keyup 65 0", "keydown 17 2",
                                 "keydown 46 2", "keyup 46 2", "keyup 17 0"}));
}

TEST_F(HostTest, FocusMovesBetweenControlsByTabAndByClick) {
  QApplication::setActiveWindow(window().widget());
  window().userControl(QStringLiteral("Q"), 2).widget()->setFocus();
  window().userControl(QStringLiteral("R")).widget()->setFocus();
  r->log.clear();
  q->log.clear();
  // Tab from R moves the focus to Q. The press lands on R and the release on Q, logged there as
  // keyup 9.
  QTest::keyClick(handle(), Qt::Key_Tab);
  EXPECT_EQ(r->log.last(), "focus out");
  // The key goes down on the control that had the focus and comes up on the next one.
  EXPECT_EQ(q->log, QStringList({"focus in", "keyup 9 0"}));
  // Clicking R takes the focus back from Q.
  click(QPoint(150, 150));
  EXPECT_EQ(q->log.last(), "focus out");
  EXPECT_TRUE(r->log.contains("focus in"));
}

// 1200 twips is 80 pixels. Inside resized, the control shrinks itself to 60, so a nested resized
// 60x60 runs before the outer call returns. The host's width is then 900 twips, which is 60
// pixels.
TEST_F(HostTest, AControlThatResizesItselfIsResizedOnTheWindowAtOnce) {
  forms::UserControlHost& host = window().userControl(QStringLiteral("R"));
  r->growTo = 60;
  host.resize(1200, 1200);
  EXPECT_EQ(r->log, QStringList({"resized 80x80", "resized 60x60", "resized returns"}));
  EXPECT_EQ(host.widget()->size(), QSize(60, 60));
  EXPECT_EQ(host.width(), 900);
}

// Off a window the control decides whether a size change runs resized(); a host
// runs it from the load on whatever the control wishes, and never after the unload.
TEST(SizeChanges, OffAWindowTheControlDecides) {
  // Each pass uses a fresh control with no host, so only its own setting decides whether
  // setSizePixels logs a resize.
  for (const bool wish : {false, true}) {
    RecordingControl control;
    control.resizedOnEveryChange = wish;
    control.surface().setSizePixels(10, 10);
    EXPECT_EQ(control.log, wish ? QStringList{"resized 10x10"} : QStringList{}) << "wish " << wish;
  }
}

TEST_F(HostTest, AnUnloadedControlIsNoLongerResized) {
  forms::UserControlHost& host = window().userControl(QStringLiteral("R"));
  r->resizedOnEveryChange = true;
  // After detach, even a control that asks for resized on every change hears nothing from the
  // host.
  host.detach();
  host.resize(1200, 1200);
  EXPECT_EQ(r->log, QStringList());
}

TEST_F(HostTest, RaisedEventsReachTheWindowWithArgumentsByReference) {
  // The handler writes args[0], and the caller sees 42 after raiseEvent returns.
  window().on(QStringLiteral("R"), QStringLiteral("Change"), [](forms::EventArgs& args) { args[0] = 42; });
  int indexSeen = -5;
  // A handler for the Q collection gets the raising control's index, 2, as an extra argument.
  window().on(QStringLiteral("Q"), QStringLiteral("Change"), [&](forms::EventArgs&, int index) { indexSeen = index; });
  forms::EventArgs args{1};
  r->raiseEvent(QStringLiteral("Change"), args);
  EXPECT_EQ(args[0].toInt(), 42);
  forms::EventArgs none;
  q->raiseEvent(QStringLiteral("Change"), none);
  EXPECT_EQ(indexSeen, 2);
}

// The display name carries the index, the font is the window's, and userMode follows the program
// setting at the time it is asked.
TEST_F(HostTest, AmbientPropertiesComeFromTheWindowAndTheControlName) {
  const forms::AmbientProperties a = q->ambient();
  EXPECT_EQ(a.displayName, QStringLiteral("Q(2)"));
  EXPECT_EQ(a.font.name, QStringLiteral("Tahoma"));
  EXPECT_TRUE(a.font.bold);
  EXPECT_TRUE(a.userMode);
  runtime.program().setUserMode(false);
  EXPECT_FALSE(r->ambient().userMode);
}

// Records the rectangles a widget is asked to paint.
class PaintRecorder : public QObject {
 public:
  // Each paint event's rectangle, in the order the events came.
  QList<QRect> painted;

 protected:
  // Returns false, so the widget still paints.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted << static_cast<QPaintEvent*>(event)->rect();
    return false;
  }
};

// A refresh repaints only the pixels the control changed, and nothing when it changed
// none; the window then shows the new pixels.
TEST_F(HostTest, ARefreshRepaintsOnlyWhatChanged) {
  QWidget* widget = window().userControl(QStringLiteral("R")).widget();
  QCoreApplication::processEvents();
  PaintRecorder recorder;
  widget->installEventFilter(&recorder);
  r->surface().refresh();
  QCoreApplication::processEvents();
  EXPECT_EQ(recorder.painted, QList<QRect>());
  r->surface().hdc().moveTo(10, 20);
  r->surface().hdc().lineTo(30, 20);
  r->surface().image().at(12, 25) = 0x0000FF00;
  r->surface().refresh();
  QCoreApplication::processEvents();
  EXPECT_EQ(recorder.painted, QList<QRect>({QRect(10, 20, 20, 6)}));
  const QImage shown = window().widget()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(112, 125), QColor(Qt::green));
  EXPECT_EQ(shown.pixelColor(111, 125), QColor(Qt::red));
}

// A control asks its own window's runtime, not whichever runtime was made last.
TEST_F(HostTest, AControlUsesTheRuntimeOfItsWindow) {
  forms::Runtime later;
  later.program().setUserMode(false);
  // The later runtime's userMode false must not reach R, whose window belongs to the first
  // runtime.
  EXPECT_TRUE(r->ambient().userMode);
  r->surface().setCapture();
  EXPECT_EQ(runtime.mouse().captureHolder(), &window().userControl(QStringLiteral("R")));
  EXPECT_EQ(later.mouse().captureHolder(), nullptr);
  r->surface().releaseCapture();
}

TEST_F(HostTest, PropertyChangesAreAnnouncedToTheHost) {
  QStringList announced;
  forms::UserControlHost& host = window().userControl(QStringLiteral("R"));
  host.onPropertyChanged = [&](const QString& name) { announced << name; };
  // Only the accepted set is announced; the refused one returns its reason and is not announced.
  EXPECT_EQ(host.setProperty(QStringLiteral("Level"), 3), QString());
  EXPECT_NE(host.setProperty(QStringLiteral("Nope"), 3), QString());
  EXPECT_EQ(announced, QStringList({"Level"}));
}

TEST_F(HostTest, AnErrorNoHandlerCatchesIsReportedAndEndsTheProgram) {
  QStringList seen;
  runtime.program().setMessageHook([&](const QString& text) { seen << text; });
  runtime.program().setEndHook([&](int status) { seen << QStringLiteral("end %1").arg(status); });
  window().on(QStringLiteral("R"), QStringLiteral("Click"),
              [] { throw forms::ControlError(1000, QStringLiteral("Resource ID not found")); });
  // The Click handler throws, and nothing else catches the error, so the message hook and then the
  // end hook are called.
  click(QPoint(150, 150));
  // A failure is no success: the program ends with a non-zero status.
  EXPECT_EQ(seen, QStringList({"Error 1000: Resource ID not found", "end 1"}));
}

TEST_F(HostTest, TheSurfacePointerShowsAndASetCursorLastsUntilTheNextMove) {
  QWidget* w = window().userControl(QStringLiteral("R")).widget();
  // setCursor overrides MousePointer only until the next move puts the pointer back to Cross.
  r->surface().setMousePointer(forms::CursorKind::Cross);
  EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor);
  r->surface().setCursor(forms::CursorKind::Hand);
  EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseMove(handle(), QPoint(150, 160));
  EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor);
}

// The desktop leaves the cursor alone for the window that holds the capture.
TEST_F(HostTest, ASetCursorLastsWhileTheControlHoldsTheCapture) {
  QWidget* w = window().userControl(QStringLiteral("R")).widget();
  // While R holds the capture, neither the move nor the press resets the Hand.
  r->surface().setCapture();
  r->surface().setCursor(forms::CursorKind::Hand);
  QTest::mouseMove(handle(), QPoint(150, 160));
  QTest::mousePress(handle(), Qt::LeftButton, {}, QPoint(150, 160));
  EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseRelease(handle(), Qt::LeftButton, {}, QPoint(150, 160));
  r->surface().releaseCapture();
  // After release, the next move ends the Hand. MousePointer was never set here, so the pointer is
  // Arrow.
  QTest::mouseMove(handle(), QPoint(150, 170));
  EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(HostTest, ShowingTheWindowAgainTellsTheControls) {
  window().hide();
  window().show();
  // A hide followed by show must reach the control as "shown".
  EXPECT_TRUE(r->log.contains("shown"));
}

TEST_F(HostTest, TheHostShowsTheSurfaceImageAndItsSeeThroughPixels) {
  // R's image and mask are grey only in the top-left 10 x 10. In the transparent style, those
  // pixels show Under and pass clicks to it, while the rest shows R's red.
  r->surface().paintPicture(gdi::Surface::create(10, 10, 0x00C0C0C0).value(), 0, 0);
  auto mask = gdi::Surface::create(100, 100, 0).value();
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) mask.at(x, y) = gdi::toPixel(0x00C0C0C0);
  r->surface().setMaskPicture(mask);
  r->surface().setBackStyle(forms::BackStyle::Transparent);
  r->surface().refresh();
  QImage shown = window().widget()->grab().toImage();
  EXPECT_NE(shown.pixelColor(105, 105), QColor(0xC0, 0xC0, 0xC0));  // see-through
  EXPECT_EQ(shown.pixelColor(150, 150), QColor(Qt::red));
  click(QPoint(105, 105));
  EXPECT_EQ(underClicks, 1);
}

// A control whose finished image is its own mask draws into the same pixels every
// repaint: the see-through holes still follow each repaint's picture.
TEST_F(HostTest, SeeThroughHolesFollowTheImageStandingForTheMask) {
  forms::ControlSurface& s = r->surface();
  s.setBackStyle(forms::BackStyle::Transparent);
  s.paintPicture(gdi::Surface::create(10, 10, 0x00C0C0C0).value(), 0, 0);
  // Takes the finished image as the mask, so it is taken again after each repaint.
  s.setMaskPictureToImage();
  s.refresh();
  EXPECT_NE(window().widget()->grab().toImage().pixelColor(105, 105), QColor(Qt::red));

  // 0x000000FF is red, covering the old grey, and grey moves to (40, 40): the hole follows it to
  // (145, 145) in the window.
  s.paintPicture(gdi::Surface::create(10, 10, 0x000000FF).value(), 0, 0);
  s.paintPicture(gdi::Surface::create(10, 10, 0x00C0C0C0).value(), 40, 40);
  s.setMaskPictureToImage();
  s.refresh();
  const QImage shown = window().widget()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(105, 105), QColor(Qt::red));
  EXPECT_NE(shown.pixelColor(145, 145), QColor(0xC0, 0xC0, 0xC0));  // see-through
  ASSERT_TRUE(s.maskPicture().has_value());
  // After the second call, the mask is the image as it now stands.
  EXPECT_TRUE(s.maskPicture()->toImage() == s.image().toImage());
}

}  // namespace
