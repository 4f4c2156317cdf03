#pragma once
// The drawing area the forms runtime gives every user control: a persistent image
// (what is drawn stays until the next clear) with a DC on it, in pixel scale, plus the
// surface's settings (background colour and style, fore colour, font, mask colour and
// mask picture, mouse pointer, enabled flag). It holds no widget: a control can live
// and draw off-screen (tests, render-control); on a window, a ControlSite shows the
// image, applies the window region and handles capture and cursors.

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

namespace forms {

class ControlSite;

// The control a surface belongs to: it hears of every size change.
class SurfaceOwner {
 public:
  virtual void surfaceResized() = 0;

 protected:
  ~SurfaceOwner() = default;
};

inline constexpr int kTwipsPerPixel = 15;

enum class BackStyle { Transparent = 0, Opaque = 1 };

// Mouse pointer kinds of a surface (0 default, 1 arrow, ... 99 custom picture).
enum class CursorKind { Default = 0, Arrow = 1, Cross = 2, IBeam = 3, Hand = 32649, Custom = 99 };

// A cursor with its own see-through pixels and hot spot (as a cursor resource holds
// it). Shown for the custom pointer in preference to the mouse icon.
struct CursorPicture {
  QImage image;  // ARGB32
  gdi::Point hotSpot;
};

class ControlSurface {
 public:
  // `owner` is the control the surface belongs to: it hears of every size change.
  explicit ControlSurface(SurfaceOwner* owner = nullptr);
  ControlSurface(const ControlSurface&) = delete;
  ControlSurface& operator=(const ControlSurface&) = delete;

  // --- size ---------------------------------------------------------------------
  // Size of the control in twips (the extender's Width and Height). Changing it
  // resizes the image, tells the site (which places the control's widget) and then the
  // owning control, whose resized() runs at once when its site says so (re-entrantly,
  // when the control resizes itself while painting).
  int widthTwips() const { return widthTwips_; }
  int heightTwips() const { return heightTwips_; }
  // Throws ControlError kOutOfMemoryError, keeping the old size, when the image
  // cannot have that many pixels.
  void setSizeTwips(int widthTwips, int heightTwips);
  static constexpr int kOutOfMemoryError = 7;
  void setSizePixels(int width, int height) { setSizeTwips(width * kTwipsPerPixel, height * kTwipsPerPixel); }
  double scaleWidth() const { return widthTwips_ / double(kTwipsPerPixel); }
  double scaleHeight() const { return heightTwips_ / double(kTwipsPerPixel); }

  // --- image and device context -----------------------------------------------------
  gdi::Surface& image() { return image_; }
  const gdi::Surface& image() const { return image_; }
  gdi::DC& hdc() { return dc_; }
  // Clears the image to the background colour; the pen goes back to the origin.
  void cls();
  // Shows the image now (through the site).
  void refresh();

  // --- settings ---------------------------------------------------------------
  gdi::OleColor backColor() const { return backColor_; }
  // Setting the background colour fills the image with it (as a clear does).
  void setBackColor(gdi::OleColor color);
  BackStyle backStyle() const { return backStyle_; }
  void setBackStyle(BackStyle style);
  // The fore colour is the DC's pen and text colour.
  gdi::OleColor foreColor() const { return foreColor_; }
  void setForeColor(gdi::OleColor color);
  const gdi::Font& font() const { return dc_.font(); }
  void setFont(const gdi::Font& font) { dc_.selectFont(font); }
  gdi::OleColor maskColor() const { return maskColor_; }
  void setMaskColor(gdi::OleColor color) { maskColor_ = color; }
  // With the transparent background style, pixels of the mask picture that have the
  // mask colour are see-through.
  const std::optional<gdi::Surface>& maskPicture() const;
  void setMaskPicture(std::optional<gdi::Surface> picture);
  // The image itself becomes the mask picture, as it is now and as later drawing
  // changes it, until a mask picture is set again. A control that sets its finished
  // image as the mask at the end of every repaint sees the same as with a copy, and
  // its repaints copy nothing.
  void setMaskPictureToImage();
  // The mask picture's pixels (the image when it stands for the mask), nullptr for none.
  const gdi::Surface* maskPixels() const { return maskIsImage_ ? &image_ : maskPicture_ ? &*maskPicture_ : nullptr; }
  // Goes up with every setting of the mask picture, so that what is worked out from
  // the mask after a repaint is worked out again after the next one.
  std::uint64_t maskVersion() const { return maskVersion_; }
  CursorKind mousePointer() const { return mousePointer_; }
  void setMousePointer(CursorKind kind);
  const gdi::Picture& mouseIcon() const { return mouseIcon_; }
  void setMouseIcon(gdi::Picture icon);
  const std::optional<CursorPicture>& cursorPicture() const { return cursorPicture_; }
  void setCursorPicture(std::optional<CursorPicture> cursor);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // The access keys (AccessKeys): characters that, pressed with Alt anywhere on the
  // window, reach the control's accessKeyPressed(). Empty: none.
  const QString& accessKeys() const { return accessKeys_; }
  void setAccessKeys(const QString& keys);

  // Draws `picture` at (x, y) at its own size over what is below, keeping the
  // picture's own transparency (PaintPicture).
  void paintPicture(const gdi::Surface& picture, int x, int y);

  // --- window ---------------------------------------------------------------------
  // SetWindowRgn: the region clips what is shown and where the mouse hits; nullopt
  // removes it. The surface keeps the last region (render-control writes it out).
  void setWindowRegion(std::optional<gdi::Region> region, bool redraw);
  const std::optional<gdi::Region>& windowRegion() const { return windowRegion_; }
  // Mouse capture and the cursor, through the site (no site: no capture).
  void setCapture();
  void releaseCapture();
  bool hasCapture() const;  // GetCapture() == this surface's window
  gdi::Point cursorPosScreen() const;
  gdi::Point screenToClient(gdi::Point screen) const;
  void setCursor(CursorKind kind);  // SetCursor
  // Starts a drag with the control as its source (OLEDrag); returns when it has ended.
  void startDrag();

  // --- what the screen shows --------------------------------------------------------
  // The image as the screen shows it (see-through pixels get alpha 0), as it was when
  // last brought up to date.
  const QImage& shownImage() const { return shown_; }
  // Brings the shown image up to date with the image and its see-through pixels, in
  // `area` or everywhere, and returns the rectangle of the pixels that changed (empty:
  // none), so that a widget repaints only that part. The pixels are compared, so
  // whatever wrote to the image (the DC, a picture, a pixel set directly) counts; a
  // new size changes them all.
  QRect updateShownImage() { return updateShownImage(QRect(0, 0, image_.width(), image_.height())); }
  QRect updateShownImage(const QRect& area);

  void setSite(ControlSite* site) { site_ = site; }
  ControlSite* site() const { return site_; }

 private:
  void syncDcColours();

  int widthTwips_ = 0;
  int heightTwips_ = 0;
  gdi::Surface image_;
  gdi::DC dc_;
  gdi::OleColor backColor_ = 0x8000000F;
  BackStyle backStyle_ = BackStyle::Opaque;
  gdi::OleColor foreColor_ = 0x80000012;
  gdi::OleColor maskColor_ = 0x00C0C0C0;
  mutable std::optional<gdi::Surface> maskPicture_;  // or a copy of the image standing for it
  bool maskIsImage_ = false;
  std::uint64_t maskVersion_ = 0;
  CursorKind mousePointer_ = CursorKind::Default;
  gdi::Picture mouseIcon_;
  std::optional<CursorPicture> cursorPicture_;
  bool enabled_ = true;
  QString accessKeys_;
  std::optional<gdi::Region> windowRegion_;
  QImage shown_;  // ARGB32
  ControlSite* site_ = nullptr;
  SurfaceOwner* owner_ = nullptr;
};

}  // namespace forms
