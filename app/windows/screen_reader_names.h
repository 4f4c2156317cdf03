#pragma once
// What a screen reader calls the windows and the controls whose own caption says
// nothing: a window is named after its heading (not "Form2"), the menu's picture
// buttons after their sections, the answer box after its question, the result text
// after the verdict, and each test picture is described by its place in the test.

#include <QObject>
#include <QString>

namespace forms {
class Runtime;
class Window;
}  // namespace forms

namespace tintaro::windows {

// Names each window of the runtime and its controls whenever the window is shown
// (every load builds the controls afresh). Lives as long as the windows it names.
class ScreenReaderNames : public QObject {
 public:
  explicit ScreenReaderNames(forms::Runtime& runtime);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  forms::Runtime& runtime_;
};

// The heading a window's header shows, without the test's progress:
// "Tes Buta Warna - 3 of 38 plates" gives "Tes Buta Warna".
QString headingOf(const QString& headerCaption);

// The header changed its text: the window takes the new heading as its name and the
// header announces its new name, so that a screen reader reads the progress.
void announceHeaderChange(forms::Window& window);

// Describes the picture the picture box shows now by its place in the test, as the
// header counts, and announces it. `format` is marked for translation in the
// "ScreenReader" context and takes the number and the count: "Plate %1 of %2".
void describePicture(forms::Window& window, const QString& pictureBox, const char* format, int number, int count);

}  // namespace tintaro::windows
