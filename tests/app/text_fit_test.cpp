// Every text a person reads fits its control, in Indonesian and in English: labels
// (wrapped where the label wraps), push-button captions, check-box and option-button
// captions and the header captions of the frames, measured in the control's own font.
// Texts that code puts into a window (verdicts, the short test's explanations, the
// plate counters at their longest) are measured in the control that shows them.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <climits>

#include "app/logic/full_test_verdict.h"
#include "app/logic/language.h"
#include "app/logic/shape_test_session.h"
#include "app/logic/short_test_viewer.h"
#include "app/windows/frame_caption.h"
#include "app/windows/translation.h"
#include "tests/app/app_driver.h"
#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "controls/xpframe/xp_frame.h"
#include "platform/forms/controls/label.h"
#include "platform/forms/controls/toggle_button.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/surface.h"
#include "tests/support/case_name.h"

using app_test::AppDriver;
using tintaro::Language;

namespace {

// Builds one misfit line from the control's name, its text cut to the first 60 characters so that
// long explanations stay readable, and the reason; misfits later puts the window's name in front.
QString describe(const forms::Control& control, const QString& text, const QString& why) {
  return QStringLiteral("%1 \"%2\": %3").arg(control.name(), text.left(60), why);
}

// A label's caption, in the label's font, wrapped at its width when it wraps.
QString labelMisfit(const forms::Label& label) {
  // The cast relies on a forms::Label's widget being a QLabel; text, font, alignment and size are
  // all read from the widget as it is shown.
  const QLabel* widget = static_cast<const QLabel*>(label.widget());
  const QString text = widget->text();
  // An empty caption needs no room and is never reported.
  if (text.isEmpty()) return {};
  const QFontMetrics metrics(widget->font());
  // The label's own alignment, plus word wrap only when the label wraps, so the measurement lays
  // the text out the way the label does.
  const int flags = int(widget->alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
  // The rectangle is bounded by the widget's width but given a height of INT_MAX / 2, so wrapped
  // lines can grow downward unclipped and the needed height shows in the result; halving keeps the
  // rectangle's bottom from overflowing int.
  const QRect needed = metrics.boundingRect(QRect(0, 0, widget->width(), INT_MAX / 2), flags, text);
  // Width is checked first: an unwrapped line, or a single word longer than the width, overflows
  // here, and only one reason is reported per label.
  if (needed.width() > widget->width())
    return describe(label, text,
                    QStringLiteral("needs %1 px of width, has %2").arg(needed.width()).arg(widget->width()));
  // For a wrapping label, extra lines show up as height: three lines of 13 px need 39 px, which a
  // 30 px label reports as a misfit.
  if (needed.height() > widget->height())
    return describe(label, text,
                    QStringLiteral("needs %1 px of height, has %2").arg(needed.height()).arg(widget->height()));
  return {};
}

// A check box's or option button's mark and caption.
QString toggleMisfit(const forms::ToggleButton& toggle) {
  const QWidget* widget = toggle.widget();
  // The size hint's width covers the mark, the gap and the caption as the style lays them out;
  // only width is checked, and a widget at least that wide fits.
  const int needed = widget->sizeHint().width();
  if (needed <= widget->width()) return {};
  return describe(toggle, toggle.caption(), QStringLiteral("needs %1 px, has %2").arg(needed).arg(widget->width()));
}

// A push button's caption, where the button placed it when it last painted.
QString buttonMisfit(forms::UserControlHost& host, const tombol_tarvex::TombolTarvex& button) {
  // The box comes from the button's last paint, so misfits shows the window and processes events
  // before this is called.
  const tombol_tarvex::LayoutBox& box = button.captionBox();
  // A button with no caption is skipped whatever its box says.
  if (button.caption().isEmpty()) return {};
  const QSize size = host.widget()->size();
  // The box must lie wholly inside the host's widget: a box at x 4 with w 90 fits a 94 px wide
  // button but not a 93 px one.
  if (box.x >= 0 && box.y >= 0 && box.x + box.w <= size.width() && box.y + box.h <= size.height()) return {};
  return describe(host, button.caption(),
                  QStringLiteral("needs %1 x %2 px at %3,%4, has %5 x %6")
                      .arg(box.w)
                      .arg(box.h)
                      .arg(box.x)
                      .arg(box.y)
                      .arg(size.width())
                      .arg(size.height()));
}

// A frame's header caption ends before the header's end and before any control that
// stands beside it on the header band (a button in the header's corner).
QString frameMisfit(forms::Window& window, forms::UserControlHost& host, const xpframe::XPFrame& frame) {
  // Extents are taken through a 1 x 1 scratch surface's DC, so they come from the gdi layer rather
  // than from Qt's font metrics.
  std::optional<gdi::Surface> scratch = gdi::Surface::create(1, 1);
  gdi::DC dc(*scratch);
  // The frame's own header font when it has one, otherwise the host's ambient font.
  dc.selectFont(frame.headerFont() ? *frame.headerFont() : host.ambient().font);
  // The width of "A" serves as the margin at both ends of the caption.
  const int letter = dc.textExtent(QStringLiteral("A")).cx;
  const gdi::Size text = dc.textExtent(frame.caption());
  // With left alignment (0) and an icon, the caption starts after a slot as wide as the header is
  // high: a header of 25 and an "A" 7 px wide give left = 32; otherwise left is just the margin.
  const int left = frame.captionAlignment() == 0 && frame.icon().hasIcon() ? letter + frame.headerHeight() : letter;
  // The caption's rectangle is centred vertically in the header band.
  const QRect caption(left, (frame.headerHeight() - text.cy) / 2, text.cx, text.cy);
  // Room starts at the host's width less the right margin and shrinks to the left edge of any
  // control found beside the caption.
  int room = host.widget()->width() - letter;
  for (forms::Control* other : window.controls()) {
    const QWidget* widget = other->widget();
    // Only controls placed directly on the frame's host, and visible within it, can stand on the
    // header band.
    if (other->parent() != &host || !widget->isVisibleTo(host.widget())) continue;
    // A control stands beside the caption when its vertical span overlaps the caption's and its
    // right edge lies past the caption's left edge; the smallest such left edge wins.
    const bool besideTheCaption = widget->y() < caption.bottom() && widget->y() + widget->height() > caption.top() &&
                                  widget->x() + widget->width() > caption.left();
    if (besideTheCaption) room = std::min(room, widget->x());
  }
  // QRect::right() is left + width - 1, so with left 7 and width 100 the right is 106 and the
  // caption fits when room is at least 107; the report adds 1 to give that exclusive end.
  if (caption.right() < room) return {};
  return describe(host, frame.caption(), QStringLiteral("ends at %1 px, room to %2").arg(caption.right() + 1).arg(room));
}

QStringList misfits(forms::Window& window) {
  // Showing the window and running pending events gives every widget its final geometry and lets
  // push buttons paint before anything is measured.
  window.show();
  QCoreApplication::processEvents();
  QStringList found;
  // A control that matches none of the kinds below leaves misfit empty and adds nothing.
  for (forms::Control* control : window.controls()) {
    QString misfit;
    if (auto* label = dynamic_cast<forms::Label*>(control)) misfit = labelMisfit(*label);
    if (auto* toggle = dynamic_cast<forms::ToggleButton*>(control)) misfit = toggleMisfit(*toggle);
    if (auto* host = dynamic_cast<forms::UserControlHost*>(control)) {
      // as<> yields null when the host holds another kind, so each host is measured only as the
      // control it really is.
      if (auto* button = host->as<tombol_tarvex::TombolTarvex>()) misfit = buttonMisfit(*host, *button);
      if (auto* frame = host->as<xpframe::XPFrame>()) misfit = frameMisfit(window, *host, *frame);
    }
    // Each entry reads like "Form2.Label1 \"...\": needs ...".
    if (!misfit.isEmpty()) found << window.name() + QLatin1Char('.') + misfit;
  }
  return found;
}

void showFrameCaption(forms::Window& window, const QString& caption) {
  tintaro::windows::setFrameCaption(window, caption);
  // Events run so that the frame takes the new caption before misfits measures it.
  QCoreApplication::processEvents();
}

// The texts that code shows, each in its control, at their longest.
QStringList codeTextMisfits(AppDriver& d) {
  QStringList found;
  forms::Window& result = d.window(QStringLiteral("Form8"));
  // Each heading goes into Form8's Label1 in turn and the whole window is measured every time, so
  // an unrelated misfit repeats once per heading until removeDuplicates folds the repeats.
  for (auto verdict :
       {tintaro::FullTestVerdict::Total, tintaro::FullTestVerdict::Partial, tintaro::FullTestVerdict::Normal}) {
    result.label(QStringLiteral("Label1")).setCaption(tintaro::fullTestHeading(verdict));
    found << misfits(result);
  }
  forms::Window& shortTest = d.window(QStringLiteral("Form6"));
  // Steps run from kFirstStep through kLastStep inclusive; step(number) is dereferenced, so every
  // number in that range must yield a step.
  for (std::int16_t number = tintaro::ShortTestViewer::kFirstStep; number <= tintaro::ShortTestViewer::kLastStep;
       ++number) {
    const tintaro::ShortTestStep* step = tintaro::ShortTestViewer::step(number);
    // The explanation in the language spoken goes in Label1, the other language's in Label2, as
    // the viewer shows them.
    shortTest.label(QStringLiteral("Label1")).setCaption(step->spokenExplanation());
    shortTest.label(QStringLiteral("Label2")).setCaption(step->otherExplanation());
    found << misfits(shortTest);
  }
  forms::Window& fullTest = d.window(QStringLiteral("Form2"));
  // The counter at its longest, 38 of 38 with two digits, through the same translation context, so
  // in English the translated form is what gets measured.
  showFrameCaption(fullTest,
                   QCoreApplication::translate("FullTestSession", "Tes Buta Warna - %1 of 38 plates").arg(38));
  found << misfits(fullTest);
  forms::Window& shapes = d.window(QStringLiteral("Form4"));
  // The shape session's counter at its last picture, 4 of 4.
  showFrameCaption(shapes, QCoreApplication::translate("ShapeTestSession",
                                                       "Tes Buta Warna dengan Bangun Dua Dimensi - %1 of 4 Pictures")
                               .arg(4));
  found << misfits(shapes);
  // Every pass re-measures whole windows, so an unchanged misfit repeats; removeDuplicates keeps
  // each one once, in the order first found.
  found.removeDuplicates();
  return found;
}

// One test case: the name of a window and the language it is built in.
struct FitCase {
  const char* window;
  Language language;
};

// Lets gtest show a case readably, such as "Form3 English".
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.window << (c.language == Language::English ? " English" : " Indonesian");
}

class TextFit : public testing::TestWithParam<FitCase> {
 protected:
  // The language is switched before the test body builds its AppDriver, so windows are made in it;
  // the case stops at once if the switch fails.
  void SetUp() override { ASSERT_TRUE(tintaro::windows::useLanguage(GetParam().language)); }
  // Returning to Indonesian lets later tests start in it whichever language this case used.
  void TearDown() override { tintaro::windows::useLanguage(Language::Indonesian); }
};

TEST_P(TextFit, EveryTextFitsItsControl) {
  AppDriver d;
  // A fresh driver for each case, so the window is built in the language that SetUp chose.
  const QStringList found = misfits(d.window(QString::fromLatin1(GetParam().window)));
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// Each of Form1 to Form8 in both languages: 16 cases.
INSTANTIATE_TEST_SUITE_P(Windows, TextFit,
                         testing::Values(FitCase{"Form1", Language::Indonesian}, FitCase{"Form2", Language::Indonesian},
                                         FitCase{"Form3", Language::Indonesian}, FitCase{"Form4", Language::Indonesian},
                                         FitCase{"Form5", Language::Indonesian}, FitCase{"Form6", Language::Indonesian},
                                         FitCase{"Form7", Language::Indonesian}, FitCase{"Form8", Language::Indonesian},
                                         FitCase{"Form1", Language::English}, FitCase{"Form2", Language::English},
                                         FitCase{"Form3", Language::English}, FitCase{"Form4", Language::English},
                                         FitCase{"Form5", Language::English}, FitCase{"Form6", Language::English},
                                         FitCase{"Form7", Language::English}, FitCase{"Form8", Language::English}),
                         test_support::PrintedName());

}  // namespace

namespace tintaro {
// Placed in Language's own namespace so that argument-dependent lookup finds it when gtest prints
// CodeTextFit's bare Language parameter.
void PrintTo(Language language, std::ostream* os) { *os << (language == Language::English ? "English" : "Indonesian"); }
}  // namespace tintaro

namespace {

// Like TextFit, but the parameter is the language alone, since codeTextMisfits goes through a
// fixed set of windows itself.
class CodeTextFit : public testing::TestWithParam<Language> {
 protected:
  void SetUp() override { ASSERT_TRUE(tintaro::windows::useLanguage(GetParam())); }
  void TearDown() override { tintaro::windows::useLanguage(Language::Indonesian); }
};

TEST_P(CodeTextFit, VerdictsExplanationsAndCountersFitWhereTheyAreShown) {
  AppDriver d;
  const QStringList found = codeTextMisfits(d);
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, CodeTextFit, testing::Values(Language::Indonesian, Language::English),
                         test_support::PrintedName());

}  // namespace
