#pragma once
// Form4, the shapes test: three pictures answered by ticking the shapes seen, a
// fourth answered by choosing an object, then the verdict in a message box.

#include <QDateTime>

#include "app/logic/shape_test_session.h"

namespace forms {
class Runtime;
class Window;
}  // namespace forms

namespace tintaro::windows {

class PictureCatalogue;
class TestRecorder;

class ShapesTestWindow {
 public:
  ShapesTestWindow(forms::Runtime& runtime, const PictureCatalogue& catalogue, TestRecorder& recorder);
  forms::Window& window() { return window_; }
  const ShapeTestSession& session() const { return session_; }

 private:
  void load();
  void next();  // "Lanjut"
  void scoreAnswer();
  void showPicture();
  void setTickBoxesVisible(bool visible);
  void untickAll();
  ShapeTicks readTicks();
  ShapeObject readObject();
  void giveVerdict();

  forms::Runtime& runtime_;
  forms::Window& window_;
  const PictureCatalogue& catalogue_;
  TestRecorder& recorder_;
  ShapeTestSession session_;
  QDateTime started_;
};

}  // namespace tintaro::windows
