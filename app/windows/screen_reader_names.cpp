#include "app/windows/screen_reader_names.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "app/windows/window_names.h"
#include "platform/forms/forms.h"

namespace tintaro::windows {

namespace {

const QString kHeader = QStringLiteral("XPFrame1");

// A control named by what the label beside it says.
struct NamedByLabel {
  const QString& window;
  const char* control;
  const char* label;
};

const NamedByLabel kNamedByLabel[] = {
    {kMainMenu, "TombolTarvex1", "Label1"},        // the full test's section
    {kMainMenu, "TombolTarvex3", "Label4"},        // the short test's section
    {kMainMenu, "TombolTarvex4", "Label6"},        // the shapes test's section
    {kFullTest, "jwb", "Label1"},                  // the question the number answers
    {kFullTestResult, "Text1", "Label1"},          // the verdict the text explains
};

void nameAfterHeading(forms::Window& window) {
  forms::Control* header = window.findControl(kHeader);
  if (!header) return;
  const QString heading = headingOf(window.userControl(kHeader).property(QStringLiteral("Caption")).toString());
  if (!heading.isEmpty()) window.widget()->setAccessibleName(heading);
}

void nameControls(forms::Window& window) {
  for (const NamedByLabel& entry : kNamedByLabel) {
    if (entry.window != window.name()) continue;
    forms::Control* control = window.findControl(QLatin1String(entry.control));
    forms::Control* label = window.findControl(QLatin1String(entry.label));
    if (!control || !control->widget() || !label) continue;
    control->widget()->setAccessibleName(window.label(QLatin1String(entry.label)).caption().trimmed());
  }
}

}  // namespace

ScreenReaderNames::ScreenReaderNames(forms::Runtime& runtime) : QObject(), runtime_(runtime) {
  // Without an application no window is ever shown.
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

bool ScreenReaderNames::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
  auto* top = static_cast<QWidget*>(watched);
  if (!top->isWindow()) return false;
  forms::Window* window = runtime_.windows().find(top->objectName());
  if (!window || !window->isLoaded() || window->widget() != top) return false;
  nameAfterHeading(*window);
  nameControls(*window);
  return false;
}

QString headingOf(const QString& headerCaption) { return headerCaption.section(QStringLiteral(" - "), 0, 0).trimmed(); }

void announceHeaderChange(forms::Window& window) {
  nameAfterHeading(window);
  QWidget* header = window.control(kHeader).widget();
  if (!header) return;
  QAccessibleEvent changed(header, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

void describePicture(forms::Window& window, const QString& pictureBox, const char* format, int number, int count) {
  QWidget* picture = window.control(pictureBox).widget();
  if (!picture) return;
  const QString description = QCoreApplication::translate("ScreenReader", format).arg(number).arg(count);
  // Both the name and the description: some readers read only one of them for a
  // picture. Both changes are announced, also when a load repeats the description.
  picture->setAccessibleName(description);
  picture->setAccessibleDescription(description);
  for (QAccessible::Event change : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
    QAccessibleEvent event(picture, change);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace tintaro::windows
