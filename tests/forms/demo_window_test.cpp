// A throw-away demo window: every standard control and a hosted user control that
// draws with the drawing layer under a rounded window region, rendered to a PNG.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>

#include "platform/forms/forms.h"

namespace {

// Draws a filled ellipse and a caption on a light background.
class DemoDrawing : public forms::UserControl {
 public:
  // Registers under the kind name the demo definition uses below.
  DemoDrawing() : UserControl(QStringLiteral("DemoDrawing")) {}
  // Redraws the whole picture on every size change: background, an ellipse inset 10 pixels,
  // centred white text, then a rounded region one pixel wider and taller than the image. refresh
  // then brings the window up to date.
  void resized() override {
    forms::ControlSurface& s = surface();
    s.setBackColor(0x00E0F0FF);
    const int w = s.image().width(), h = s.image().height();
    gdi::DC& dc = s.hdc();
    dc.selectBrush(gdi::Brush::solid(0x0026650C));
    dc.ellipse(10, 10, w - 10, h - 10);
    dc.setTextColor(0x00FFFFFF);
    dc.textOut(w / 2 - 20, h / 2 - 6, QStringLiteral("Demo"));
    s.setWindowRegion(gdi::Region::roundRect(0, 0, w + 1, h + 1, 30, 30), true);
    s.refresh();
  }
};

// At the 15 twips per pixel the size check below implies, 6000 x 4500 twips gives the 400 x 300
// window.
const char* const kDemo = R"(window Demo
  Width: 6000
  Height: 4500
  BackColor: 0x00A6FBC4
Heading is Label in Demo
  Left: 150
  Top: 150
  Width: 2700
  Height: 500
  Caption: "Masukkan angka\r\nyang anda lihat"
  Font: font("MS Sans Serif", 9.75, bold)
  ForeColor: 0x0026650C
  BackStyle: transparent
Answer is TextBox in Demo
  Left: 150
  Top: 750
  Width: 1800
  Height: 1170
  Text: "12"
  Font: font("MS Sans Serif", 48, bold)
  Alignment: center
Tick is CheckBox in Demo
  Left: 150
  Top: 2100
  Width: 1800
  Height: 300
  Caption: "Kotak"
  Value: 1
Pick(0) is OptionButton in Demo
  Left: 150
  Top: 2500
  Width: 1800
  Height: 300
  Caption: "Kapal"
Pick(1) is OptionButton in Demo
  Left: 150
  Top: 2850
  Width: 1800
  Height: 300
  Caption: "Mobil"
  Value: true
Outline is Shape in Demo
  Left: 3000
  Top: 150
  Width: 2850
  Height: 2700
  BorderWidth: 2
  BorderColor: 0x8000000B
Drawing is DemoDrawing in Demo
  Left: 3150
  Top: 300
  Width: 2550
  Height: 2400
Rule is Line in Demo
  X1: 150
  Y1: 3450
  X2: 5850
  Y2: 3450
  BorderColor: 0x00000000
Notes is TextBox in Demo
  Left: 2100
  Top: 3600
  Width: 3750
  Height: 750
  Text: "Baris satu\r\nBaris dua\r\nBaris tiga\r\nBaris empat"
  MultiLine: true
  ScrollBars: vertical
  Locked: true
)";

TEST(DemoWindow, RendersEveryKindOfControl) {
  forms::Runtime runtime;
  // The kind must be registered before the window is asked for, or loading would report an unknown
  // control kind.
  runtime.controlKinds().add(QStringLiteral("DemoDrawing"), [] { return std::make_unique<DemoDrawing>(); });
  runtime.definitions().add(QStringLiteral("Demo"), QString::fromUtf8(kDemo));
  forms::Window& demo = runtime.window(QStringLiteral("Demo"));
  demo.show();
  const QImage shot = demo.widget()->grab().toImage();
  ASSERT_EQ(shot.size(), QSize(400, 300));
  // Written to the current directory and its path printed, so the picture can be looked at by
  // hand.
  const QString out = QDir::current().absoluteFilePath(QStringLiteral("forms_demo_window.png"));
  ASSERT_TRUE(shot.save(out));
  std::printf("demo window: %s\n", qPrintable(out));

  // A few places whose colour the definition fixes.
  const QColor window(0xC4, 0xFB, 0xA6), inactiveBorder(0xD4, 0xD0, 0xC8);
  // Points in the drawing are measured from its widget's position, so those checks do not rest on
  // twip arithmetic.
  const QPoint drawing = demo.control(QStringLiteral("Drawing")).widget()->pos();
  const struct {
    const char* what;
    QPoint at;
    QColor colour;
  } expected[] = {
      {"rounded corner of the drawing control shows the window", drawing + QPoint(1, 1), window},
      {"middle of the drawing", drawing + QPoint(85, 40), QColor(0x0C, 0x65, 0x26)},
      {"transparent label shows the window", QPoint(180, 12), window},
      {"outer pixel of the shape outline", QPoint(200, 10), inactiveBorder},
      {"inner pixel of the shape outline", QPoint(201, 100), inactiveBorder},
      {"inside the shape is not filled", QPoint(203, 100), window},
      {"line", QPoint(100, 230), QColor(Qt::black)},
  };
  // The failing place is named by its description.
  for (const auto& e : expected) EXPECT_EQ(shot.pixelColor(e.at), e.colour) << e.what;
}

}  // namespace
