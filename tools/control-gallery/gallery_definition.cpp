/*
 * Builds the gallery window's definition as text: each helper writes one section, turning pixel
 * rectangles into twips, and galleryDefinition joins them after the window and frame headers.
 * Control names come from the collection constants in the header, with an index that the loops
 * derive from their row and column, so these loops and the header counts must stay in step. Layout
 * constants chain downwards, each section starting 34 pixels below the one before. galleryPicture
 * is separate: it draws the picture that the definition refers to by kPictureKey.
 */
#include "tools/control-gallery/gallery_definition.h"

#include <QStringList>

#include <cmath>

namespace gallery {

namespace {

constexpr int kTwips = 15;  // per pixel

// Writes the four position keys, each multiplied by kTwips; for example, x = 16 becomes Left: 240.
QString place(int x, int y, int w, int h) {
  return QStringLiteral("  Left: %1\n  Top: %2\n  Width: %3\n  Height: %4\n")
      .arg(x * kTwips)
      .arg(y * kTwips)
      .arg(w * kTwips)
      .arg(h * kTwips);
}

// Section titles are 16 pixels high and bold; callers place them 22 pixels above the section they
// name.
QString label(const QString& name, const QString& caption, int x, int y, int w) {
  return QStringLiteral("%1 is Label in Frame\n").arg(name) + place(x, y, w, 16) +
         QStringLiteral("  Caption: \"%1\"\n  BackStyle: transparent\n  Font: font(\"Tahoma\", 8.25, bold)\n\n").arg(caption);
}

// Window layout, in pixels.
constexpr int kWidth = 1100;
constexpr int kMargin = 16;
constexpr int kTarvexTop = 56;
// Every shape but the two rectangles keeps itself square, so all are placed square.
constexpr int kTarvexW = 48, kTarvexH = 48, kTarvexStepX = 58, kTarvexStepY = 54;
// With 3 styles at 54 pixels this is 56 + 162 + 34 = 252; kExtrasTop then comes to 252 + 4 * 32 +
// 34 = 414, kLogTop to 492 and kHeight to 658.
constexpr int kTombolTop = kTarvexTop + kTarvexStyles * kTarvexStepY + 34;
constexpr int kRowLabelW = 104;
// Fourteen types at 69 pixels after the 104-pixel row label end at 16 + 104 + 13 * 69 + 64 = 1081,
// inside kWidth.
constexpr int kTombolW = 64, kTombolH = 26, kTombolStepX = 69, kTombolStepY = 32;
constexpr int kExtrasTop = kTombolTop + kTombolSchemes * kTombolStepY + 34;
constexpr int kExtraW = 124, kExtraH = 44, kExtraStepX = 133;
constexpr int kLogTop = kExtrasTop + kExtraH + 34;
constexpr int kLogH = 150;
constexpr int kHeight = kLogTop + kLogH + kMargin;

// Three looks of the skinned button: its flat, gradient and glass styles.
constexpr int kTarvexStyleValues[kTarvexStyles] = {1, 4, 6};
const char* const kSchemeNames[kTombolSchemes] = {"1 system", "2 custom", "3 fixed grey", "4 parent"};

QString tarvexButtons() {
  QString text = label(QStringLiteral("TarvexTitle"),
                       QStringLiteral("TombolTarvex: the twelve shapes in three styles"), kMargin, kTarvexTop - 22, 500);
  for (int style = 0; style < kTarvexStyles; ++style)
    for (int shape = 0; shape < kTarvexShapes; ++shape) {
      // Row-major index over the shapes, so style 1, shape 3 is button 15.
      const int index = style * kTarvexShapes + shape;
      text += QStringLiteral("%1(%2) is TombolTarvex in Frame\n").arg(QLatin1String(kTarvexButtons)).arg(index);
      text += place(kMargin + shape * kTarvexStepX, kTarvexTop + style * kTarvexStepY, kTarvexW, kTarvexH);
      text += QStringLiteral("  ButtonShape: %1\n  ButtonStyle: %2\n  ButtonStyleColors: 3\n")
                  .arg(shape)
                  .arg(kTarvexStyleValues[style]);
      // Only the first button, shape 0 in the first style, has no caption and shows the picture
      // instead; every other button shows its shape number.
      text += QStringLiteral("  Caption: \"%1\"\n").arg(shape == 0 && style == 0 ? QString() : QString::number(shape));
      if (shape == 0 && style == 0) text += QStringLiteral("  Picture: picture(%1)\n").arg(QLatin1String(kPictureKey));
      text += QStringLiteral("  Font: font(\"Tahoma\", 8.25)\n\n");
    }
  return text;
}

// The custom scheme's own colours: a pale blue that turns warm under the mouse.
QString customColours() {
  return QStringLiteral("  BCOL: 0x00F0D8B8\n  BCOLO: 0x00C8E8FF\n  FCOL: 0x00602000\n  FCOLO: 0x00003080\n");
}

QString tombolButtons() {
  QString text = label(QStringLiteral("TombolTitle"),
                       QStringLiteral("Tombol: the fourteen drawing types in each colour scheme"), kMargin,
                       kTombolTop - 22, 500);
  for (int scheme = 0; scheme < kTombolSchemes; ++scheme) {
    // The row label sits 6 pixels below its row's top and is 8 pixels narrower than the label
    // column.
    text += QStringLiteral("Scheme(%1) is Label in Frame\n").arg(scheme) +
            place(kMargin, kTombolTop + scheme * kTombolStepY + 6, kRowLabelW - 8, 16) +
            QStringLiteral("  Caption: \"%1\"\n  BackStyle: transparent\n\n").arg(QLatin1String(kSchemeNames[scheme]));
    for (int type = 1; type <= kTombolTypes; ++type) {
      // Types run from 1, so the index subtracts one: scheme 2, type 5 gives 2 * 14 + 4 = 32.
      const int index = scheme * kTombolTypes + (type - 1);
      text += QStringLiteral("%1(%2) is Tombol in Frame\n").arg(QLatin1String(kTombolButtons)).arg(index);
      text += place(kMargin + kRowLabelW + (type - 1) * kTombolStepX, kTombolTop + scheme * kTombolStepY, kTombolW,
                    kTombolH);
      // COLTYPE is the scheme number from 1 to 4, matching the prefix of the kSchemeNames entry
      // for that row.
      text += QStringLiteral("  BTYPE: %1\n  COLTYPE: %2\n  TX: \"Tipe &%3\"\n").arg(type).arg(scheme + 1).arg(type);
      // Only COLTYPE 2, the custom scheme, carries its own colour keys.
      if (scheme + 1 == 2) text += customColours();
      text += QStringLiteral("\n");
    }
  }
  return text;
}

// Buttons that show the picture in its positions, the caption effects, the check-box
// mode, the hand pointer and the disabled look.
QString tombolExtras() {
  struct Extra {
    const char* caption;
    const char* keys;
  };
  // Each entry adds its own keys after the caption; the loop below gives every extra the same
  // picture.
  const Extra extras[kTombolExtraCount] = {
      {"Gambar kiri", "  BTYPE: 3\n  PICPOS: 0\n"},
      {"Gambar atas", "  BTYPE: 4\n  PICPOS: 2\n"},
      {"Efek 1", "  BTYPE: 14\n  FX: 1\n  PICPOS: 1\n"},
      {"Efek 3", "  BTYPE: 9\n  FX: 3\n  PICPOS: 3\n"},
      {"Kotak centang", "  BTYPE: 1\n  CHECK: true\n"},
      {"Tangan", "  BTYPE: 5\n  HAND: true\n"},
      {"Nonaktif", "  BTYPE: 6\n  ENAB: false\n"},
      {"Abu-abu", "  BTYPE: 11\n  NGREY: true\n"},
  };
  QString text = label(QStringLiteral("ExtraTitle"),
                       QStringLiteral("Tombol: picture positions, caption effects, check box, hand, disabled, "
                                      "see-through"),
                       kMargin, kExtrasTop - 22, 700);
  for (int i = 0; i < kTombolExtraCount; ++i) {
    text += QStringLiteral("%1(%2) is Tombol in Frame\n").arg(QLatin1String(kTombolExtras)).arg(i);
    // All extras share one row; eight at 133 pixels end at 16 + 7 * 133 + 124 = 1071.
    text += place(kMargin + i * kExtraStepX, kExtrasTop, kExtraW, kExtraH);
    text += QStringLiteral("  TX: \"%1\"\n").arg(QLatin1String(extras[i].caption));
    text += QLatin1String(extras[i].keys);
    text += QStringLiteral("  PICN: picture(%1)\n\n").arg(QLatin1String(kPictureKey));
  }
  return text;
}

QString eventLog() {
  // The log box spans the window less both margins, 1068 pixels.
  return label(QStringLiteral("LogTitle"), QStringLiteral("Events (hover, press, tab through and toggle the buttons)"),
               kMargin, kLogTop - 22, 500) +
         QStringLiteral("%1 is TextBox in Frame\n").arg(QLatin1String(kLog)) +
         place(kMargin, kLogTop, kWidth - 2 * kMargin, kLogH) +
         QStringLiteral("  MultiLine: true\n  ScrollBars: vertical\n  Locked: true\n  Font: font(\"Tahoma\", 8.25)\n\n");
}

}  // namespace

QString galleryDefinition() {
  QString text = QStringLiteral("# The control gallery.\nwindow %1\n").arg(QLatin1String(kWindowName));
  text += QStringLiteral("  Caption: \"Control gallery\"\n  Width: %1\n  Height: %2\n  ShowInTaskbar: true\n  "
                         "Font: font(\"Tahoma\", 8.25)\n\n")
              .arg(kWidth * kTwips)
              .arg(kHeight * kTwips);
  // The frame covers the whole window at 0,0, and every control is declared in it.
  text += QStringLiteral("Frame is XPFrame in %1\n").arg(QLatin1String(kWindowName)) +
          place(0, 0, kWidth, kHeight) + QStringLiteral("  Caption: \"  Control gallery\"\n\n");
  // Sections are appended top to bottom, the same order as their layout constants.
  text += tarvexButtons() + tombolButtons() + tombolExtras() + eventLog();
  return text;
}

QImage galleryPicture() {
  constexpr int n = 16;
  QImage picture(n, n, QImage::Format_RGB32);
  picture.fill(QColor(0xC0, 0xC0, 0xC0));  // the buttons' mask colour
  const QRgb quarters[4] = {qRgb(0xD0, 0x20, 0x20), qRgb(0x20, 0xA0, 0x30), qRgb(0x20, 0x40, 0xD0),
                            qRgb(0xF0, 0xC0, 0x10)};
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Distances are from the disc's centre to the pixel's centre, so the disc has radius 7.5;
      // the corner pixel (0,0) lies 10.6 away and keeps the mask colour.
      const double dx = x + 0.5 - n / 2.0, dy = y + 0.5 - n / 2.0;
      if (std::sqrt(dx * dx + dy * dy) > n / 2.0 - 0.5) continue;
      // The sign of dy chooses the top or bottom pair and the sign of dx the left or right one:
      // top-left red, top-right green, bottom-left blue, bottom-right yellow.
      picture.setPixel(x, y, quarters[(dy >= 0 ? 2 : 0) + (dx >= 0 ? 1 : 0)]);
    }
  return picture;
}

}  // namespace gallery
