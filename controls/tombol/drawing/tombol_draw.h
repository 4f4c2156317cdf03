#pragma once
// Drawing of the second button: given the tones, the geometry laid out by the
// control and its state flags, paints one whole look (disabled, normal or pressed)
// of one of the fourteen drawing types, with caption and picture, on a DC whose
// image the control has just cleared. The control decides when to draw (the skip
// rule, LastState and the clear); this module decides what the pixels are.

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

#include "controls/tombol/drawing/tombol_tones.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/surface.h"

namespace tombol {

// The looks a redraw asks for (LastState keeps the same numbers).
inline constexpr int kStateNormal = 0;
inline constexpr int kStatePressed = 2;

// A picture property: a bitmap is used as it is; an icon (with alpha) is first drawn
// at its own size over a bitmap filled with the MaskColor property's value.
struct TombolPicture {
  gdi::Picture bitmap;
  std::shared_ptr<const QImage> icon;

  TombolPicture() = default;
  TombolPicture(gdi::Picture b) : bitmap(std::move(b)) {}  // NOLINT: a bitmap is a picture
  static TombolPicture fromIcon(QImage image) {
    TombolPicture p;
    p.icon = std::make_shared<const QImage>(std::move(image));
    return p;
  }
  bool isSet() const { return bitmap != nullptr || (icon != nullptr && !icon->isNull()); }
  explicit operator bool() const { return isSet(); }
};

// Everything one drawing reads.
struct TombolDrawInput {
  // Client size in pixels.
  int W = 0;
  int H = 0;
  int buttonType = 2;  // 1..14; any other value draws only the back fill and the picture

  // The tones as the control made them, and what they are made from: while the mouse
  // is over a control of the custom scheme the drawing remakes them from BackOver.
  TombolTones tones;
  ToneSource toneSource;

  // State flags.
  bool enabled = true;
  bool isOver = false;
  bool hasFocus = false;
  bool showFocusRect = true;
  bool isDefault = false;  // the host shows the control as its default button
  bool checkBoxBehaviour = false;
  bool value = false;
  // The caption state of the previous drawing: a picture under the caption
  // (position 4) redraws the caption in it, also when this look draws none.
  int captionState = 0;

  // Caption, drawn with the DC's selected font; '&' marks the access key.
  QString caption;
  gdi::Rect focusBox;
  gdi::Rect captionBox;  // as laid out; the pressed box is this moved (1, 1)
  // Type 14 drawn as default writes its caption in bold: the caption box laid out
  // with the font made bold. Empty: the ordinary box is used.
  std::function<gdi::Rect()> layoutBoldCaption;

  // Pictures and their effects.
  TombolPicture pictureNormal;
  TombolPicture pictureOver;
  int picX = 0;
  int picY = 0;
  int picW = 0;
  int picH = 0;
  int picturePosition = 0;  // 4 puts the caption over the picture
  int specialEffect = 0;    // 0 none, 1 and 2 two-sided relief, 3 and above a shadow
  bool useMaskColor = true;
  bool useGreyscale = false;
  gdi::OleColor maskColor = 0x00C0C0C0;  // the property, for the ground under an icon

  // Type 11: the parent's pixels behind the control (W x H), or null.
  const gdi::Surface* background = nullptr;
};

// What a drawing leaves behind for the next one.
struct TombolDrawResult {
  int captionState = 0;  // the caption state last drawn (0..7)
};

// Draws the look for `state` (kStateNormal or kStatePressed; a check box whose Value
// is true is always pressed) on `dc`, starting with the back fill.
TombolDrawResult drawTombol(gdi::DC& dc, const TombolDrawInput& input, int state);

}  // namespace tombol
