#pragma once
// The control gallery: one window, hosted by the forms runtime like the program's own
// windows, with every TombolTarvex shape in three styles, every Tombol type in each
// colour scheme and a few Tombol extras, and a log of the events they raise.

#include <QString>
#include <QStringList>

namespace forms {
class Runtime;
class Window;
}  // namespace forms

namespace gallery {

class ControlGallery {
 public:
  // Registers the control kinds, the gallery picture and the window definition with
  // `runtime`, and subscribes the log to the controls' events.
  explicit ControlGallery(forms::Runtime& runtime);

  forms::Window& window();
  void show();
  // Shows the window, lets it paint and writes it to `outPath` (format by the file
  // name). Returns an empty string on success, otherwise what went wrong.
  QString screenshot(const QString& outPath);
  // The log's lines, oldest first (the window shows them newest first).
  const QStringList& log() const { return log_; }

 private:
  // Names the buttons that show only a number or a picture, and the log.
  void nameForScreenReaders();
  void subscribe(const char* collection);
  void append(const QString& line);

  forms::Runtime& runtime_;
  QStringList log_;
};

}  // namespace gallery
