// The start-up benchmark's anchor: the main menu as a Qt developer would build it
// from stock widgets, started like the program. Same size (465 x 403, frameless),
// texts, fonts (the program's three font files, registered the same way) and
// pictures (the program's PNG files, carried as Qt resources and decoded at start):
// labels, push buttons with icons, framed boxes, and a window that paints its
// gradient background and header itself. It writes "first-frame" to its standard
// output once its first frame has been painted, and ends.
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include "bench/startup/first_frame_probe.h"

namespace {

const QColor kGreenText(0x0C, 0x65, 0x26);
const QColor kBoxBorder(0x80, 0x80, 0x80);

// The program's font files, from the folder the program reads them from.
void registerFonts() {
  const QByteArray overridden = qgetenv("TINTARO_FONT_DIR");
  const QString dir = overridden.isEmpty() ? QStringLiteral("/usr/share/wine/fonts") : QString::fromLocal8Bit(overridden);
  for (const char* file : {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"})
    QFontDatabase::addApplicationFont(dir + QLatin1Char('/') + QLatin1String(file));
}

QFont menuFont(const char* family, bool bold) {
  QFont f{QString::fromLatin1(family)};
  f.setPixelSize(11);  // 8.25 points at 96 dots per inch
  f.setBold(bold);
  return f;
}

void setTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

// The window: a vertical background gradient, the header band with its caption, and
// a rounded border.
class MenuWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QLinearGradient back(0, 0, 0, height());
    back.setColorAt(0, Qt::white);
    back.setColorAt(1, QColor(0xC4, 0xFB, 0xA6));
    p.fillRect(rect(), back);
    QLinearGradient header(0, 0, 0, 25);
    header.setColorAt(0, QColor(0x33, 0xED, 0x18));
    header.setColorAt(1, QColor(0x23, 0x96, 0x2F));
    p.fillRect(QRect(0, 0, width(), 25), header);
    p.setPen(QColor(0xC0, 0xFF, 0xC0));
    p.setFont(menuFont("Tahoma", true));
    p.drawText(QRect(4, 0, width() - 8, 25), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("  Tintaro - TarvexLab Software"));
    p.setPen(kGreenText);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  }
};

QLabel* label(QWidget* parent, const QRect& place, const QString& text, bool bold) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(place);
  l->setFont(menuFont("MS Sans Serif", bold));
  return l;
}

QLabel* picture(QWidget* parent, const QRect& place, const char* resource) {
  auto* l = new QLabel(parent);
  l->setGeometry(place);
  l->setPixmap(QPixmap(QString::fromLatin1(resource)));
  l->setScaledContents(true);
  return l;
}

QPushButton* button(QWidget* parent, const QRect& place, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setGeometry(place);
  b->setFont(menuFont("Tahoma", false));
  return b;
}

// One test: a framed box, its title on a framed white label over the box's top edge,
// a button with the test's icon and the test's description.
void section(QWidget* parent, int top, const QString& title, const char* icon, const QString& description) {
  auto* box = new QFrame(parent);
  box->setGeometry(8, top + 8, 449, 65);
  box->setFrameStyle(QFrame::Box | QFrame::Plain);
  box->setLineWidth(2);
  setTextColour(box, kBoxBorder);

  QLabel* heading = label(parent, QRect(24, top, 193, 17), title, true);
  heading->setFrameStyle(QFrame::Box | QFrame::Plain);
  heading->setLineWidth(2);
  heading->setAutoFillBackground(true);
  QPalette palette = heading->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, kGreenText);
  heading->setPalette(palette);

  QPushButton* start = button(parent, QRect(16, top + 16, 49, 49), QString());
  start->setIcon(QIcon(QPixmap(QString::fromLatin1(icon))));
  start->setIconSize(QSize(40, 40));

  label(parent, QRect(72, top + 16, 377, 49), description, false)->setWordWrap(true);
}

void buildMenu(QWidget& window) {
  picture(&window, QRect(32, 32, 403, 65), ":/pictures/banner.png");
  QLabel* site = label(&window, QRect(320, 88, 137, 17), QStringLiteral("tarvexlab.example"), true);
  site->setAlignment(Qt::AlignRight | Qt::AlignTop);
  setTextColour(site, kGreenText);

  section(&window, 104, QStringLiteral(" Tes Lengkap Buta Warna"), ":/pictures/full-test-icon.png",
          QStringLiteral("Tes lengkap buta warna di software ini telah disesuaikan dengan uji buta warna Ishihara 38 "
                         "gambar (38 plates). Dengan perincian gambar satu sampai 25 soal tebak angka sedangkan "
                         "gambar 26 sampai 38 analisis jalur berwarna."));
  section(&window, 184, QStringLiteral(" Tes Singkat Buta Warna"), ":/pictures/short-test-icon.png",
          QStringLiteral("Tes ini merupakan bentuk sederhana dari tes lengkap butawarna oleh Ishihara. Terdiri dari "
                         "11 gambar atau plate yang sengaja dipilih dari 38 plates yang standar. Tes ini cepat, "
                         "ringkas, sederhana dan akurat!"));
  section(&window, 264, QStringLiteral(" Tes dengan 2D-shapes."), ":/pictures/shapes-test-icon.png",
          QStringLiteral("Tes yang satu ini jarang sekali dipakai. Hanya ada 4 gambar yang akan diuji. Gambar-gambar "
                         "yang diajukan adalah gambar-gambar bentuk bangun dua dimensi."));

  picture(&window, QRect(8, 344, 48, 48), ":/pictures/program-icon.png");
  setTextColour(label(&window, QRect(56, 352, 153, 17), QStringLiteral("TarvexLab Software"), true), kGreenText);
  setTextColour(label(&window, QRect(56, 368, 145, 17), QStringLiteral("www.tarvexlab.example"), false), kGreenText);
  button(&window, QRect(264, 344, 97, 25), QStringLiteral("Testimonial"));
  button(&window, QRect(360, 344, 97, 25), QStringLiteral("About Me"));
  button(&window, QRect(264, 368, 193, 25), QStringLiteral("Keluar"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  registerFonts();
  MenuWindow window;
  window.setWindowFlag(Qt::FramelessWindowHint);
  window.setWindowTitle(QStringLiteral("Tintaro"));
  window.setWindowIcon(QIcon(QStringLiteral(":/pictures/program-icon.png")));
  window.setFixedSize(465, 403);
  buildMenu(window);
  startup_bench::FirstFrameProbe probe(&window);
  window.show();
  return application.exec();
}
