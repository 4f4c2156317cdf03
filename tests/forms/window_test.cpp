// Windows: loading, the load step, unloading, owners and the taskbar, the message box,
// the end of the program, and the standard controls' own behaviour.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <climits>

#include "platform/forms/forms.h"
#include "tests/forms/recording_control.h"
#include "tests/support/qt_printers.h"

namespace {

// Menu asks for a taskbar entry, so unlike Test it must not get the Tool flag. Its 3000 by 2250
// units appear as a 200 by 150 pixel window.
const char* const kMenu = R"(window Menu
  Caption: "Tintaro"
  Width: 3000
  Height: 2250
  ShowInTaskbar: true
Heading is Label in Menu
  Caption: "Menu"
)";

// Test has no ShowInTaskbar line, and the test below expects it to get the Tool flag, so a window
// stays out of the taskbar unless its definition says otherwise. Its sizes are in units that
// appear as pixels at 15 to 1 (4500 by 3000 becomes 300 by 200). Pick(0) to Pick(2) form the
// collection Pick. Clock starts disabled with a 5 ms interval.
const char* const kTest = R"(window Test
  Width: 4500
  Height: 3000
Frame is Recorder in Test
  Width: 4500
  Height: 3000
  Caption: "defined"
Heading is Label in Frame
  Left: 150
  Top: 150
  Width: 2000
  Height: 300
  Caption: "Pertanyaan"
Answer is TextBox in Frame
  Left: 150
  Top: 600
  Width: 1500
  Height: 400
Tick is CheckBox in Frame
  Left: 150
  Top: 1200
  Width: 1500
  Height: 300
  Caption: "Kotak"
Pick(0) is OptionButton in Frame
  Left: 150
  Top: 1600
  Width: 1500
  Height: 300
  Caption: "Kapal"
Pick(1) is OptionButton in Frame
  Left: 150
  Top: 1950
  Width: 1500
  Height: 300
  Caption: "Mobil"
Pick(2) is OptionButton in Frame
  Left: 150
  Top: 2300
  Width: 1500
  Height: 300
  Caption: "Balon"
Notes is TextBox in Frame
  Left: 2000
  Top: 600
  Width: 2000
  Height: 900
  MultiLine: true
  ScrollBars: vertical
  Locked: true
Plate is Image in Frame
  Left: 2000
  Top: 1600
  Width: 1500
  Height: 1200
Clock is Timer in Test
  Interval: 5
  Enabled: false
)";

// Each test builds a fresh Runtime with both definitions and counts how often the load step of
// Test runs.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    // Registers the factory for the Recorder kind, so that Frame in Test is built as a
    // RecordingControl whose log and static counters the tests read.
    runtime.controlKinds().add(QStringLiteral("Recorder"), [] { return std::make_unique<forms_test::RecordingControl>(); });
    runtime.definitions().add(QStringLiteral("Menu"), QString::fromUtf8(kMenu));
    runtime.definitions().add(QStringLiteral("Test"), QString::fromUtf8(kTest));
    // Getting the window and attaching the load handler does not load it (the first test expects
    // isLoaded false right after construction). The handler counts each run of the load step.
    runtime.window(QStringLiteral("Test")).onLoad([this] { ++loads; });
  }
  // The destructor body runs before the members are destroyed, so widgets left by unloaded windows
  // are deleted while the runtime still exists.
  ~WindowTest() override { deleteUnloaded(); }

  // Unloading leaves widgets to deferred deletion: they survive until this is called (see the
  // QPointer check below). Sending posted DeferredDelete events for every receiver destroys them
  // without running an event loop.
  static void deleteUnloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  forms::Window& menu() { return runtime.window(QStringLiteral("Menu")); }
  forms::Window& test() { return runtime.window(QStringLiteral("Test")); }

  forms::Runtime runtime;
  int loads = 0;
};

// The first show loads (loads 1). Hide and show again keep the loaded window (still 1). Only after
// unload does show load again (2).
TEST_F(WindowTest, TheLoadStepRunsAtEveryLoadButNotWhenAHiddenWindowIsShownAgain) {
  EXPECT_FALSE(test().isLoaded());
  test().show();
  EXPECT_EQ(loads, 1);
  test().hide();
  test().show();
  EXPECT_EQ(loads, 1);
  test().unload();
  EXPECT_FALSE(test().isLoaded());
  test().show();
  EXPECT_EQ(loads, 2);
}

// Touching any control loads the window but leaves it hidden. The load step still runs exactly
// once.
TEST_F(WindowTest, TheFirstUseOfAControlLoadsTheWindowWithoutShowingIt) {
  test().label(QStringLiteral("Heading")).setCaption(QStringLiteral("x"));
  EXPECT_TRUE(test().isLoaded());
  EXPECT_FALSE(test().isVisible());
  EXPECT_EQ(loads, 1);
}

TEST_F(WindowTest, UnloadDestroysTheControlsAndTheNextLoadRestoresTheDefinedState) {
  test().show();
  forms::Label& heading = test().label(QStringLiteral("Heading"));
  heading.setCaption(QStringLiteral("changed"));
  heading.setVisible(false);
  test().checkBox(QStringLiteral("Tick")).setValue(1);
  test().userControl(QStringLiteral("Frame")).setProperty(QStringLiteral("Caption"), QStringLiteral("changed"));
  // The QPointer turns null once the old label widget is deleted, which lets the test see the
  // destruction.
  QPointer<QWidget> oldWidget = heading.widget();
  // terminatedCount is static and shared by every RecordingControl, so the test compares it with
  // its value before the unload.
  const int terminatedBefore = forms_test::RecordingControl::terminatedCount;

  test().unload();
  // Asking for the widget right after unload loads the window again at once. This second load is
  // why loads ends at 2.
  EXPECT_FALSE(test().widget() == nullptr);  // loads again at once
  // Only here are the widgets from before the unload deleted.
  deleteUnloaded();
  EXPECT_TRUE(oldWidget.isNull());
  // The unload terminated exactly one Recorder, the old Frame.
  EXPECT_EQ(forms_test::RecordingControl::terminatedCount, terminatedBefore + 1);

  // All four changes made above are gone. Caption, visibility, check value and the user control's
  // property come back as written in kTest.
  EXPECT_EQ(test().label(QStringLiteral("Heading")).caption(), QStringLiteral("Pertanyaan"));
  EXPECT_TRUE(test().label(QStringLiteral("Heading")).visible());
  EXPECT_EQ(test().checkBox(QStringLiteral("Tick")).value(), 0);
  EXPECT_EQ(test().userControl(QStringLiteral("Frame")).property(QStringLiteral("Caption")), QVariant(QStringLiteral("defined")));
  EXPECT_EQ(loads, 2);
}

TEST_F(WindowTest, AHandlerMayUnloadItsOwnWindow) {
  // Returning to the menu from a button: show the menu, unload the window, while the
  // control that raised the click is still on the stack.
  test().on(QStringLiteral("Frame"), QStringLiteral("Click"), [this] {
    menu().show();
    test().unload();
  });
  test().show();
  // as<> gives the RecordingControl behind Frame, so the test can read its event log.
  auto* frame = test().userControl(QStringLiteral("Frame")).as<forms_test::RecordingControl>();
  QWidget* top = test().widget();
  // (290, 190) is inside the 300 by 200 window, which Frame covers entirely. The click goes to the
  // window handle, so it travels the path of a real click into the top level.
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, QPoint(290, 190));
  // The handler ran from inside Frame's click, yet the click was logged exactly once and the
  // window still unloaded.
  EXPECT_EQ(frame->log.filter(QStringLiteral("click")).size(), 1);
  EXPECT_FALSE(test().isLoaded());
  EXPECT_TRUE(menu().isVisible());
  deleteUnloaded();
}

TEST_F(WindowTest, OwnedWindowsHaveNoTaskbarEntryAndAllAreBorderlessAndCentred) {
  menu().show();
  QWidget* m = menu().widget();
  EXPECT_TRUE(m->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(m->windowFlags().testFlag(Qt::Tool));
  EXPECT_EQ(m->windowTitle(), QStringLiteral("Tintaro"));
  // 3000 by 2250 units at 15 units per pixel give 200 by 150.
  EXPECT_EQ(m->size(), QSize(200, 150));

  // Showing with an owner makes Test a Tool window whose parent widget is the menu's widget.
  test().show(&menu());
  // Hiding the owner does not hide the owned window; it is still expected visible below.
  menu().hide();
  QWidget* t = test().widget();
  EXPECT_TRUE(t->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(t->windowFlags().testFlag(Qt::Tool));
  EXPECT_EQ(t->parentWidget(), m);
  EXPECT_EQ(test().owner(), &menu());
  EXPECT_TRUE(t->isVisible());
  EXPECT_EQ(t->size(), QSize(300, 200));
  // Equal minimum and maximum sizes mean the user cannot resize the window.
  EXPECT_EQ(t->minimumSize(), t->maximumSize());  // fixed size
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Allows a 2 pixel Manhattan distance between the window centre and the centre of the available
  // screen area, for rounding.
  EXPECT_LE((t->geometry().center() - screen.center()).manhattanLength(), 2);

  // The menu lives on when the window it owns is unloaded, and the other way round.
  test().unload();
  deleteUnloaded();
  menu().show();
  EXPECT_TRUE(menu().isVisible());
}

// Without an owner, Test still gets the Tool flag from its definition and has no parent widget.
TEST_F(WindowTest, AWindowKeptOutOfTheTaskbarHasNoEntryEvenWithoutOwner) {
  test().show();
  EXPECT_TRUE(test().widget()->windowFlags().testFlag(Qt::Tool));
  EXPECT_EQ(test().widget()->parentWidget(), nullptr);
}

TEST_F(WindowTest, TheMessageBoxBlocksItsHandlerUntilItIsClosed) {
  runtime.program().setTitle(QStringLiteral("Tintaro"));
  QStringList order;
  QString text, title;
  bool hasIcon = true;
  int buttons = 0;
  // showMessage blocks in a modal loop, and this zero-delay timer fires inside that loop. It finds
  // the box as the active modal widget and records its text, title, icon and button count.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // ASSERT_NE inside the lambda returns only from the lambda, not from the test.
    ASSERT_NE(box, nullptr);
    text = box->text();
    title = box->windowTitle();
    hasIcon = box->icon() != QMessageBox::NoIcon;
    buttons = int(box->buttons().size());
    order << QStringLiteral("closing");
    // Clicking OK ends the modal loop, and only then does showMessage return.
    box->button(QMessageBox::Ok)->click();
  });
  // The CRLF in the text reaches the box as a single LF.
  runtime.program().showMessage(QStringLiteral("Anda Normal\r\nSelamat"));
  order << QStringLiteral("returned");
  // The order proves that showMessage returned only after the box was closed.
  EXPECT_EQ(order, QStringList({QStringLiteral("closing"), QStringLiteral("returned")}));
  EXPECT_EQ(text, QStringLiteral("Anda Normal\nSelamat"));
  EXPECT_EQ(title, QStringLiteral("Tintaro"));
  EXPECT_FALSE(hasIcon);
  EXPECT_EQ(buttons, 1);
}

// close() on the widget never hides the window. With no handler nothing happens; with one, the
// handler runs once and the window stays visible.
TEST_F(WindowTest, ACloseRequestRunsTheHandlerAndLeavesTheWindowAsItIs) {
  test().show();
  test().widget()->close();
  EXPECT_TRUE(test().isVisible());  // without a handler nothing happens
  int requests = 0;
  test().onCloseRequest([&] { ++requests; });
  test().widget()->close();
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(test().isVisible());
}

// No timer closes a box here, so with a message hook set showMessage must return after handing the
// text to the hook. end hands its status, 0 here, to the end hook, and the test goes on running
// afterwards.
TEST_F(WindowTest, HooksTakeTheMessageAndTheEndOfTheProgram) {
  QStringList seen;
  runtime.program().setMessageHook([&](const QString& t) { seen << t; });
  runtime.program().setEndHook([&](int status) { seen << QStringLiteral("end %1").arg(status); });
  runtime.program().showMessage(QStringLiteral("hello"));
  runtime.program().end();
  EXPECT_EQ(seen, QStringList({QStringLiteral("hello"), QStringLiteral("end 0")}));
}

TEST_F(WindowTest, OptionButtonsOfOneContainerFormAGroupWithNoneSelectedAtFirst) {
  test().show();
  auto options = test().collection(QStringLiteral("Pick"));
  ASSERT_EQ(options.size(), 3u);
  // value(i) is the current state of option Pick(i).
  auto value = [&](int i) { return test().optionButton(QStringLiteral("Pick"), i).value(); };
  EXPECT_FALSE(value(0) || value(1) || value(2));

  test().optionButton(QStringLiteral("Pick"), 1).setValue(true);
  // Selecting Pick(2) clears Pick(1), so at most one option in the container is selected.
  test().optionButton(QStringLiteral("Pick"), 2).setValue(true);
  EXPECT_FALSE(value(1));
  EXPECT_TRUE(value(2));
  // Clearing the selected option leaves none selected, the same state as after loading.
  test().optionButton(QStringLiteral("Pick"), 2).setValue(false);
  EXPECT_FALSE(value(0) || value(1) || value(2));

  std::vector<int> clicked;
  // A handler on the collection takes the EventArgs and the index of the option that raised Click.
  test().on(QStringLiteral("Pick"), QStringLiteral("Click"), [&](forms::EventArgs&, int index) { clicked.push_back(index); });
  QWidget* first = options[0]->widget();
  // x = 8 hits the left end of the button, where the indicator is drawn, at mid height.
  QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(8, first->height() / 2));
  EXPECT_TRUE(value(0));
  EXPECT_EQ(clicked, std::vector<int>({0}));
}

TEST_F(WindowTest, ACheckBoxTogglesBetweenZeroAndOneAndRaisesClick) {
  test().show();
  int clicks = 0;
  test().on(QStringLiteral("Tick"), QStringLiteral("Click"), [&] { ++clicks; });
  forms::CheckBox& tick = test().checkBox(QStringLiteral("Tick"));
  QWidget* w = tick.widget();
  // Each click toggles the value between 0 and 1, and both clicks raise Click (2 in all).
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
  EXPECT_EQ(tick.value(), 1);
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
  EXPECT_EQ(tick.value(), 0);
  EXPECT_EQ(clicks, 2);
}

TEST_F(WindowTest, ALockedMultiLineBoxScrollsAndSelectsButCannotBeEdited) {
  test().show();
  forms::TextBox& notes = test().textBox(QStringLiteral("Notes"));
  QString text;
  // Thirty CRLF-ended lines are more than 900 units (60 pixels) of height can show, so the
  // vertical scroll bar gets a maximum above 0.
  for (int i = 0; i < 30; ++i) text += QStringLiteral("Paragraf %1\r\n").arg(i);
  notes.setText(text);
  QPlainTextEdit* edit = notes.textEdit();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_GT(edit->verticalScrollBar()->maximum(), 0);
  EXPECT_TRUE(edit->textInteractionFlags() & Qt::TextSelectableByMouse);

  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("xyz"));
  // The typed keys change nothing, and text() still returns the CRLF text exactly as it was set.
  EXPECT_EQ(notes.text(), text);
  edit->selectAll();
  // A locked box still lets the whole text be selected.
  EXPECT_EQ(edit->textCursor().selectedText().size(), edit->toPlainText().size());
}

TEST_F(WindowTest, ATextBoxRaisesChangeAndKeepsItsAlignment) {
  test().show();
  forms::TextBox& answer = test().textBox(QStringLiteral("Answer"));
  answer.setAlignment(forms::Alignment::Center);
  int changes = 0;
  test().on(QStringLiteral("Answer"), QStringLiteral("Change"), [&] { ++changes; });
  // Two keystrokes raise Change twice, once per character.
  QTest::keyClicks(answer.lineEdit(), QStringLiteral("12"));
  EXPECT_EQ(answer.text(), QStringLiteral("12"));
  EXPECT_EQ(changes, 2);
  // The centred alignment set before typing still holds afterwards.
  EXPECT_TRUE(answer.lineEdit()->alignment() & Qt::AlignHCenter);
}

TEST_F(WindowTest, AnImageStretchesOrTakesItsPicturesSize) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  forms::ImageControl& plate = test().image(QStringLiteral("Plate"));
  // Without stretch, the widget takes the picture's 40 by 30 pixels, and the control reports width
  // 600 units (40 times 15).
  plate.setPicture(picture);
  EXPECT_EQ(plate.widget()->size(), QSize(40, 30));
  EXPECT_EQ(plate.width(), 600);
  // The picture given back shares its pixel buffer with the one passed in.
  EXPECT_EQ(plate.picture().constBits(), picture.constBits());  // shared, not copied

  plate.setStretch(true);
  // 1500 by 1200 units give 100 by 80 pixels. With stretch on, the picture fills the widget, so
  // the bottom right pixel (99, 79) is blue.
  plate.resize(1500, 1200);
  EXPECT_EQ(plate.widget()->size(), QSize(100, 80));
  const QImage shown = plate.widget()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(99, 79), QColor(Qt::blue));
}

TEST_F(WindowTest, AnEnabledTimerTicksAndADisabledOneDoesNot) {
  int ticks = 0;
  test().on(QStringLiteral("Clock"), QStringLiteral("Timer"), [&] { ++ticks; });
  forms::TimerControl& clock = test().timer(QStringLiteral("Clock"));
  EXPECT_FALSE(clock.running());
  EXPECT_FALSE(clock.widget()->isVisible());
  clock.setEnabled(true);
  QElapsedTimer waited;
  waited.start();
  while (ticks < 2 && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_GE(ticks, 2);
  clock.setEnabled(false);
  const int stoppedAt = ticks;
  // 30 ms is six intervals, yet no tick may follow setEnabled(false).
  QTest::qWait(30);
  EXPECT_EQ(ticks, stoppedAt);
}

TEST_F(WindowTest, ALabelBreaksItsCaptionAtCrLf) {
  forms::Label& heading = test().label(QStringLiteral("Heading"));
  heading.setCaption(QStringLiteral("a\r\nb"));
  // The widget shows an LF break, while caption() still returns the CRLF the caller set.
  EXPECT_EQ(static_cast<QLabel*>(heading.widget())->text(), QStringLiteral("a\nb"));
  EXPECT_EQ(heading.caption(), QStringLiteral("a\r\nb"));
}

// A face standing in for a missing one is mostly wider than the face the window was
// laid out with; the label makes it smaller until the caption fits again, and back
// when the label grows. An installed face is drawn at its size, cut or not.
TEST_F(WindowTest, ALabelInAStandInFaceShrinksUntilItsCaptionFits) {
  forms::Label& heading = test().label(QStringLiteral("Heading"));
  auto* label = static_cast<QLabel*>(heading.widget());
  const QString caption = QStringLiteral("Tes lengkap buta warna sekali");
  // The height the caption needs when wrapped at the label's current width in its current font.
  // INT_MAX / 2 leaves the height unbounded without overflowing.
  const auto neededHeight = [&] {
    return QFontMetrics(label->font())
        .boundingRect(QRect(0, 0, label->width(), INT_MAX / 2), Qt::TextWordWrap, caption)
        .height();
  };
  heading.setCaption(caption);
  heading.setFont(gdi::Font{QStringLiteral("No Such Face Anywhere"), 8.25});
  // 11 pixels is what the test expects for 8.25 points when nothing is shrunk. The unknown face
  // must come out smaller, and small enough that the wrapped caption fits the label's height.
  EXPECT_LT(label->font().pixelSize(), 11);
  EXPECT_LE(neededHeight(), label->height());
  // At 9000 units wide the caption fits at full size, so the font grows back to 11 pixels.
  heading.resize(9000, 300);
  EXPECT_EQ(label->font().pixelSize(), 11);

  heading.resize(2000, 300);
  // With the default font's installed family, the font stays at 11 pixels even though the caption
  // now needs more height than the label has.
  heading.setFont(gdi::Font{QFontInfo(QFont()).family(), 8.25});
  EXPECT_EQ(label->font().pixelSize(), 11);
  EXPECT_GT(neededHeight(), label->height());
}

// A handler for a control the window does not have would never run: connecting it is
// the error, found from the definition before the window is loaded and from the
// controls after.
TEST_F(WindowTest, ConnectingAHandlerToAControlTheWindowDoesNotHaveNamesBoth) {
  struct Case {
    const char* control;
    bool defined;
  };
  // "heading" matches Heading, so names match regardless of case. The collection name Pick is
  // accepted, but a single member "Pick(0)", the window's own name and the empty name are not.
  const Case cases[] = {{"Heading", true},  {"heading", true},   {"Pick", true},  {"Clock", true},
                        {"Headnig", false}, {"Pick(0)", false}, {"Test", false}, {"", false}};
  // The same cases run against the definition before loading and against the controls after an
  // explicit load.
  for (const bool loaded : {false, true}) {
    if (loaded) test().load();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.control) + (loaded ? " (loaded)" : " (not loaded)"));
      const QString name = QString::fromLatin1(c.control);
      try {
        test().on(name, QStringLiteral("Click"), [] {});
        EXPECT_TRUE(c.defined);
      } catch (const std::invalid_argument& e) {
        EXPECT_FALSE(c.defined);
        // The message names the window, the control and the event.
        EXPECT_EQ(std::string(e.what()), "Test has no control \"" + std::string(c.control) + "\" for a \"Click\" handler");
      }
    }
    // Connecting handlers never loads the window; only the explicit load() does.
    EXPECT_EQ(test().isLoaded(), loaded);
  }
  // Exactly one load step ran, from test().load().
  EXPECT_EQ(loads, 1);
}

TEST_F(WindowTest, AskingForAMissingControlOrTheWrongKindNamesIt) {
  try {
    test().control(QStringLiteral("Nothing"));
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Test has no control \"Nothing\"");
  }
  // A control of another kind throws logic_error. An index past the collection throws
  // out_of_range.
  EXPECT_THROW(test().label(QStringLiteral("Tick")), std::logic_error);
  EXPECT_THROW(test().optionButton(QStringLiteral("Pick"), 7), std::out_of_range);
}

}  // namespace
