#pragma once
// A device context on a Surface: the drawing state (current position, pen, brush,
// polygon fill mode, text and background colours, font) and the drawing calls, with
// GDI's pixel rules. Every call clips to the surface first; coordinates anywhere in
// the 32-bit range are safe.

#include <QString>

#include <cstdint>
#include <span>

#include "platform/gdi/color.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/font.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

namespace gdi {

struct Pen {
  ColorRef color = 0x00000000;
  int width = 1;
  bool null = false;  // the null pen draws nothing
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
  ColorRef color = 0x00FFFFFF;
  bool null = true;  // the null brush leaves closed figures unfilled
  friend bool operator==(const Brush&, const Brush&) = default;
  static Brush solid(ColorRef c) { return Brush{c, false}; }
};

enum class BkMode { Transparent = 1, Opaque = 2 };

// TRIVERTEX: position and 16-bit intensities (a byte c is stored as c << 8).
struct TriVertex {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint16_t red = 0;
  std::uint16_t green = 0;
  std::uint16_t blue = 0;
  std::uint16_t alpha = 0;
};
struct GradientRect {
  std::uint32_t upperLeft = 0;   // index into the vertices
  std::uint32_t lowerRight = 0;
};
enum class GradientMode { Horizontal = 0, Vertical = 1 };

struct TextMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int averageCharWidth = 0;
};

// DrawText format flags (the subset the controls use).
namespace dt {
inline constexpr unsigned kTop = 0x0000;
inline constexpr unsigned kLeft = 0x0000;
inline constexpr unsigned kCenter = 0x0001;
inline constexpr unsigned kRight = 0x0002;
inline constexpr unsigned kVCenter = 0x0004;
inline constexpr unsigned kBottom = 0x0008;
inline constexpr unsigned kWordBreak = 0x0010;
inline constexpr unsigned kSingleLine = 0x0020;
inline constexpr unsigned kNoClip = 0x0100;
inline constexpr unsigned kCalcRect = 0x0400;
inline constexpr unsigned kNoPrefix = 0x0800;
}  // namespace dt

class DC {
 public:
  explicit DC(Surface& surface) : surface_(&surface) {}

  Surface& surface() { return *surface_; }
  const Surface& surface() const { return *surface_; }

  // --- state -------------------------------------------------------------
  Point moveTo(int x, int y);  // MoveToEx; returns the previous position
  Point currentPosition() const { return position_; }
  Pen selectPen(const Pen& pen);  // returns the previous pen
  const Pen& pen() const { return pen_; }
  Brush selectBrush(const Brush& brush);
  const Brush& brush() const { return brush_; }
  FillMode setPolyFillMode(FillMode mode);
  FillMode polyFillMode() const { return fillMode_; }
  ColorRef setTextColor(ColorRef color);
  ColorRef textColor() const { return textColor_; }
  ColorRef setBkColor(ColorRef color);
  ColorRef bkColor() const { return bkColor_; }
  BkMode setBkMode(BkMode mode);
  BkMode bkMode() const { return bkMode_; }
  Font selectFont(const Font& font);
  const Font& font() const { return font_; }

  // --- figures: outlines with the current pen, closed figures filled with the brush
  bool lineTo(int x, int y);  // the end point is not painted; moves the position
  bool polyline(std::span<const Point> points);  // does not use or move the position
  bool polygon(std::span<const Point> points);   // closed; filled by the fill mode
  bool rectangle(int left, int top, int right, int bottom);
  bool roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
  bool ellipse(int left, int top, int right, int bottom);
  // Counterclockwise from the ray towards (xs, ys) to the ray towards (xe, ye).
  bool arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye);

  // --- pixels ---------------------------------------------------------------
  ColorRef getPixel(int x, int y) const;  // kInvalidColor outside the surface
  // Returns the colour set, or kInvalidColor when (x, y) is outside (nothing written).
  ColorRef setPixel(int x, int y, ColorRef color);
  bool setPixelV(int x, int y, ColorRef color) { return setPixel(x, y, color) != kInvalidColor; }

  // --- fills ----------------------------------------------------------------
  bool fillRect(const Rect& rect, ColorRef color);   // FillRect with a solid brush
  bool frameRect(const Rect& rect, ColorRef color);  // FrameRect with a solid brush
  bool drawFocusRect(const Rect& rect);              // dotted XOR frame
  bool fillRgn(const Region& region, ColorRef color);
  bool gradientFill(std::span<const TriVertex> vertices, std::span<const GradientRect> rects,
                    GradientMode mode);

  // --- text (text colour, background mode and colour, selected font) ----------
  Size textExtent(const QString& text) const;  // GetTextExtentPoint32
  TextMetrics textMetrics() const;
  bool textOut(int x, int y, const QString& text);
  // DrawText: returns the height of the text; with dt::kCalcRect only measures and
  // widens/heightens `rect` to fit.
  int drawText(const QString& text, Rect& rect, unsigned format);

 private:
  Surface* surface_;
  Point position_{};
  Pen pen_{};
  Brush brush_{};
  FillMode fillMode_ = FillMode::Alternate;
  ColorRef textColor_ = 0x00000000;
  ColorRef bkColor_ = 0x00FFFFFF;
  BkMode bkMode_ = BkMode::Opaque;
  Font font_{};
};

// --- transfers between surfaces and DIB memory ---------------------------------
// BitBlt with SRCCOPY; clipped to both surfaces.
bool bitBlt(DC& dest, int x, int y, int width, int height, const DC& src, int srcX, int srcY);
// SetDIBitsToDevice / StretchDIBits (SRCCOPY, DIB_RGB_COLORS). `bits` must hold
// dibImageSize(info) bytes or the call fails (returns 0) without drawing. Return the
// number of scan lines drawn. StretchDIBits needs equal source and destination sizes.
int setDIBitsToDevice(DC& dest, int x, int y, int width, int height, int srcX, int srcY,
                      const DibInfo& info, std::span<const std::uint8_t> bits);
int stretchDIBits(DC& dest, int x, int y, int destWidth, int destHeight, int srcX, int srcY,
                  int srcWidth, int srcHeight, const DibInfo& info, std::span<const std::uint8_t> bits);
// GetDIBits: copies the whole surface into `out` in the layout of `info` (whose width
// and |height| must equal the surface's); returns the scan lines copied, 0 on failure.
int getDIBits(const Surface& surface, const DibInfo& info, std::span<std::uint8_t> out);

}  // namespace gdi
