// A seeded random walk through every window, as a restless user would go: clicks on
// the visible buttons, typing, ticks, key presses (Tab, Space, Enter, Escape, digits,
// a key held while the focus moves), focus changes and requests to close a window.
// After every step exactly one window is shown, the focus is on nothing or on a control
// that can take it, and the tests' counters, plates and captions are within their
// bounds. TINTARO_WALK_SEED picks the walk (a number, or "random" for a new one);
// TINTARO_WALK_STEPS lengthens it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "app/windows/full_test_window.h"
#include "app/windows/shapes_test_window.h"
#include "app/windows/short_test_window.h"
#include "tests/app/app_driver.h"
#include "platform/forms/hosting/user_control_host.h"

using app_test::AppDriver;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultSteps = 1500;  // the sanitizer build is several times slower
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kDefaultSteps = 1500;
#else
constexpr int kDefaultSteps = 4000;
#endif
#else
constexpr int kDefaultSteps = 4000;
#endif

// The suite walks one fixed path so that a run fails or passes the same way every
// time; this seed once left a switched-off paging button holding the focus.
constexpr std::uint32_t kDefaultSeed = 3422490489u;

// TINTARO_WALK_SEED=N repeats a walk, TINTARO_WALK_SEED=random explores a new one.
std::uint32_t seedFromEnvironment() {
  const QString asked = qEnvironmentVariable("TINTARO_WALK_SEED");
  if (asked == QLatin1String("random")) return std::random_device{}();
  bool ok = false;
  const std::uint32_t seed = asked.toUInt(&ok);
  return ok ? seed : kDefaultSeed;
}

int stepsFromEnvironment() {
  bool ok = false;
  const int steps = qEnvironmentVariable("TINTARO_WALK_STEPS").toInt(&ok);
  return ok && steps > 0 ? steps : kDefaultSteps;
}

// "... N of M ..." in a header caption: N, or -1 when the caption has no counter.
int counterIn(const QString& caption, int total) {
  static const QRegularExpression counter(QStringLiteral(" (-?\\d+) of (\\d+) "));
  const QRegularExpressionMatch m = counter.match(caption + QLatin1Char(' '));
  if (!m.hasMatch() || m.captured(2).toInt() != total) return -1;
  return m.captured(1).toInt();
}

// The name of the window's control that `widget` belongs to.
QString controlOf(forms::Window& w, const QWidget* widget) {
  for (forms::Control* c : w.controls())
    if (c->widget() == widget) return c->name();
  return QString::fromLatin1(widget->metaObject()->className());
}

class Walker {
 public:
  Walker(AppDriver& driver, std::uint32_t seed) : d_(driver), random_(seed) {}

  // One random action on the window shown now; returns what it did, for the log.
  QString step() {
    const QStringList shown = d_.visibleWindows();
    if (shown.size() != 1) return QStringLiteral("(no single window)");
    forms::Window& w = d_.window(shown.front());
    switch (pick(12)) {
      case 0: case 1: case 2: case 3: return clickButton(w);
      case 4: return typeText(w);
      case 5: return tickBox(w);
      case 6: case 7: return pressKey(w);
      case 8: return holdKeyWhileTabbing(w);
      case 9: return moveFocus(w);
      case 10: return pick(3) == 0 ? requestClose(w) : clickAnywhere(w);
      default: return clickAnywhere(w);
    }
  }

 private:
  int pick(int n) { return int(random_() % std::uint32_t(n)); }

  template <typename Accept>
  std::vector<forms::Control*> visibleControls(forms::Window& w, Accept accept) {
    std::vector<forms::Control*> found;
    for (forms::Control* c : w.controls())
      if (c->widget() && c->widget()->isVisible() && accept(*c)) found.push_back(c);
    return found;
  }

  QString clickButton(forms::Window& w) {
    auto buttons = visibleControls(w, [](forms::Control& c) { return dynamic_cast<forms::UserControlHost*>(&c); });
    if (buttons.empty()) return QStringLiteral("no button");
    forms::Control* c = buttons[std::size_t(pick(int(buttons.size())))];
    const QString what = QStringLiteral("click %1.%2").arg(w.name(), c->name());
    d_.click(w.name(), c->name(), c->index());
    return what;
  }

  QString typeText(forms::Window& w) {
    auto boxes = visibleControls(w, [](forms::Control& c) { return c.kind() == QLatin1String("TextBox"); });
    if (boxes.empty()) return QStringLiteral("no text box");
    static const QString keys = QStringLiteral("0123456789 xA-");
    QString text;
    for (int n = pick(4); n >= 0; --n) text += keys[pick(int(keys.size()))];
    forms::Control* c = boxes[std::size_t(pick(int(boxes.size())))];
    d_.type(w.name(), c->name(), text);
    return QStringLiteral("type \"%1\" into %2.%3").arg(text, w.name(), c->name());
  }

  QString tickBox(forms::Window& w) {
    auto boxes = visibleControls(w, [](forms::Control& c) {
      return c.kind() == QLatin1String("CheckBox") || c.kind() == QLatin1String("OptionButton");
    });
    if (boxes.empty()) return QStringLiteral("no check box");
    forms::Control* c = boxes[std::size_t(pick(int(boxes.size())))];
    d_.tick(w.name(), c->name());
    return QStringLiteral("tick %1.%2").arg(w.name(), c->name());
  }

  Qt::Key randomKey() {
    static const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Space,  Qt::Key_Space,
                                   Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,  Qt::Key_0,      Qt::Key_Backspace,
                                   Qt::Key_Left,   Qt::Key_Down};
    const Qt::Key key = keys[pick(int(std::size(keys)))];
    return key == Qt::Key_0 ? Qt::Key(Qt::Key_0 + pick(10)) : key;
  }

  // Where a key goes: the window's focus widget, or the window itself.
  static QWidget* keyTarget(forms::Window& w) {
    QWidget* top = w.widget();
    return top->focusWidget() && top->focusWidget()->isVisible() ? top->focusWidget() : top;
  }

  QString pressKey(forms::Window& w) {
    const Qt::Key key = randomKey();
    QWidget* target = keyTarget(w);
    const QString what = QStringLiteral("key %1 on %2 (%3)").arg(QTest::toString(key), w.name(), controlOf(w, target));
    QTest::keyClick(target, key);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return what;
  }

  // Space or Enter goes down on one control and comes up on the next one, after Tab
  // has moved the focus (a press that starts on one button must not press another).
  QString holdKeyWhileTabbing(forms::Window& w) {
    const Qt::Key key = pick(2) ? Qt::Key_Space : Qt::Key_Return;
    QWidget* down = keyTarget(w);
    const QString what =
        QStringLiteral("%1 held on %2 (%3) while Tab").arg(QTest::toString(key), w.name(), controlOf(w, down));
    QTest::keyPress(down, key);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The press may have left the window (Enter in the answer box on the last plate).
    const QStringList shown = d_.visibleWindows();
    if (shown.size() != 1) return what;
    forms::Window& now = d_.window(shown.front());
    QTest::keyClick(keyTarget(now), Qt::Key_Tab);
    QTest::keyRelease(keyTarget(now), key);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return what;
  }

  // The window manager's close button, Alt+F4 or the end of the session.
  QString requestClose(forms::Window& w) {
    const QString what = QStringLiteral("close request to %1").arg(w.name());
    w.widget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return what;
  }

  QString moveFocus(forms::Window& w) {
    auto takers = visibleControls(w, [](forms::Control& c) { return c.widget()->focusPolicy() & Qt::TabFocus; });
    if (takers.empty()) return QStringLiteral("nothing takes focus");
    forms::Control* c = takers[std::size_t(pick(int(takers.size())))];
    c->widget()->setFocus(Qt::OtherFocusReason);
    return QStringLiteral("focus %1.%2").arg(w.name(), c->name());
  }

  // A click at any point of the window: on nothing, on a label, on a picture or on
  // the edge of a button.
  QString clickAnywhere(forms::Window& w) {
    QWidget* top = w.widget();
    const QPoint at(pick(top->width()), pick(top->height()));
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QStringLiteral("click %1 at %2,%3").arg(w.name()).arg(at.x()).arg(at.y());
  }

  AppDriver& d_;
  std::mt19937 random_;
};

// Everything that must hold between two steps; empty when it all does.
QString brokenRule(AppDriver& d) {
  const QStringList shown = d.visibleWindows();
  if (shown.size() != 1) return QStringLiteral("windows shown: [%1]").arg(shown.join(QLatin1Char(',')));
  const QString& name = shown.front();
  auto& app = d.app();

  QWidget* top = d.window(name).widget();
  if (const QWidget* focus = top->focusWidget();
      focus && !(focus->isVisibleTo(top) && focus->isEnabled() && (focus->focusPolicy() & Qt::ClickFocus)))
    return QStringLiteral("%1 keeps the focus on %2, which cannot take it").arg(name, controlOf(d.window(name), focus));

  if (name == QLatin1String("Form2")) {
    const tintaro::FullTestSession& s = app.fullTest().session();
    if (s.plateIndex() < 0 || s.plateIndex() > tintaro::FullTestSession::kLastPlateIndex)
      return QStringLiteral("full test on plate index %1").arg(s.plateIndex());
    if (s.correctCount() < 0 || s.correctCount() > tintaro::FullTestSession::kLastNumberPlateIndex + 1)
      return QStringLiteral("full test counted %1 right answers").arg(s.correctCount());
    if (counterIn(d.caption(name), 38) != s.plateNumber())
      return QStringLiteral("full test caption \"%1\" on plate %2").arg(d.caption(name)).arg(s.plateNumber());
  } else if (name == QLatin1String("Form4")) {
    const tintaro::ShapeTestSession& s = app.shapesTest().session();
    if (s.pictureStep() < 0 || s.pictureStep() > tintaro::ShapeTestSession::kLastPictureStep)
      return QStringLiteral("shapes test on picture step %1").arg(s.pictureStep());
    const int counted = s.colourBlindCount() + s.carelessCount();
    if (s.colourBlindCount() < 0 || s.carelessCount() < 0 || counted > s.pictureStep())
      return QStringLiteral("shapes test counted %1 answers on step %2").arg(counted).arg(s.pictureStep());
    const int n = counterIn(d.caption(name), 4);
    if (n < 1 || n > 4) return QStringLiteral("shapes test caption \"%1\"").arg(d.caption(name));
  } else if (name == QLatin1String("Form6")) {
    const tintaro::ShortTestViewer& v = app.shortTest().viewer();
    if (v.currentStep() < tintaro::ShortTestViewer::kFirstStep || v.currentStep() > tintaro::ShortTestViewer::kLastStep)
      return QStringLiteral("short test on step %1").arg(v.currentStep());
    if (counterIn(d.caption(name), 8) != v.currentStep())
      return QStringLiteral("short test caption \"%1\" on step %2").arg(d.caption(name)).arg(v.currentStep());
    forms::Window& w = d.window(name);
    if (w.control(QStringLiteral("TombolTarvex1")).enabled() != v.previousEnabled() ||
        w.control(QStringLiteral("TombolTarvex2")).enabled() != v.nextEnabled())
      return QStringLiteral("short test paging buttons out of step on %1").arg(v.currentStep());
  }
  return {};
}

}  // namespace

TEST(RandomWalk, EveryStepLeavesOneWindowWithCountersInBounds) {
  const std::uint32_t seed = seedFromEnvironment();
  const int steps = stepsFromEnvironment();
  SCOPED_TRACE(QStringLiteral("TINTARO_WALK_SEED=%1").arg(seed).toStdString());

  AppDriver d;
  Walker walker(d, seed);
  QStringList recent;  // the last steps, to show how a failure was reached
  QSet<QString> visited;
  for (int n = 0; n < steps; ++n) {
    for (const QString& name : d.visibleWindows()) visited.insert(name);
    recent << QStringLiteral("%1: %2").arg(n).arg(walker.step());
    if (recent.size() > 12) recent.removeFirst();
    const QString broken = brokenRule(d);
    ASSERT_TRUE(broken.isEmpty()) << broken.toStdString() << "\nafter the steps\n  "
                                  << recent.join(QStringLiteral("\n  ")).toStdString();
  }
  // A walk that never leaves the menu proves nothing: every window but the result
  // (reached only at the end of all 38 plates) is visited in a walk this long.
  for (const char* name : {"Form1", "Form2", "Form4", "Form5", "Form6", "Form7"})
    EXPECT_TRUE(visited.contains(QLatin1String(name))) << name << " never shown";
  std::printf("walked %d steps from seed %u through %s\n", steps, seed,
              qPrintable(QStringList(visited.begin(), visited.end()).join(QLatin1Char(' '))));
}
