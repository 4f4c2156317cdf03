#pragma once
// XPFrame: the header frame every window lies on. It paints a two-colour gradient
// over the whole control, an optional header band (its own gradient, a caption and
// an optional icon from the program's bitmap resources) and a one-pixel rounded
// border whose outline also becomes the control's window shape. It keeps its
// settings in the window definition's property bag.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

#include "controls/xpframe/icon_surface.h"
#include "platform/forms/usercontrol/user_control.h"
#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"

namespace xpframe {

// A font held by reference: whoever shares the object sees the same font.
using FontObject = std::shared_ptr<gdi::Font>;

// The error raised when an icon resource cannot be loaded.
inline constexpr int kIconNotFoundError = 1000;
inline constexpr const char* kIconNotFoundText = "Resource ID not found or resource file not compiled";

class XPFrame : public forms::UserControl {
 public:
  // Values on creation, which are also the defaults of the property bag.
  struct Defaults {
    static constexpr std::int16_t kHeaderAngle = 180;
    static constexpr std::int16_t kBackAngle = 180;
    static constexpr gdi::OleColor kBackDarkColor = 0x00FAE8DC;
    static constexpr gdi::OleColor kBackLightColor = 0x00FCF4EF;
    static constexpr gdi::OleColor kBorderColor = 0x00DCC1AD;
    static constexpr const char* kCaption = "XPFrame";
    static constexpr gdi::OleColor kHeaderDarkColor = 0x00EDC5A7;
    static constexpr gdi::OleColor kHeaderLightColor = 0x00F7E0D3;
    static constexpr std::int32_t kStyle = 0;
    static constexpr gdi::OleColor kTextColor = 0x007B2D02;
    static constexpr std::int32_t kHeaderHeight = 25;
    static constexpr std::int32_t kCaptionAlignment = 0;
    static constexpr std::int16_t kIconResID = 0;
    static constexpr std::int32_t kCurvature = 10;
  };
  // The drawing surface's own settings.
  static constexpr gdi::OleColor kSurfaceBackColor = 0x00C9F1FC;
  static gdi::Font surfaceFontDescription();  // "Tahoma" 8.25 bold

  XPFrame();
  ~XPFrame() override;

  // --- properties, in the order they are declared --------------------------------
  std::int16_t headerAngle() const { return headerAngle_; }
  void setHeaderAngle(std::int16_t degrees);
  std::int16_t backAngle() const { return backAngle_; }
  void setBackAngle(std::int16_t degrees);
  gdi::OleColor backDarkColor() const { return backDarkColor_; }
  void setBackDarkColor(gdi::OleColor colour);
  gdi::OleColor backLightColor() const { return backLightColor_; }
  void setBackLightColor(gdi::OleColor colour);
  gdi::OleColor borderColor() const { return borderColor_; }
  void setBorderColor(gdi::OleColor colour);
  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);
  gdi::OleColor headerDarkColor() const { return headerDarkColor_; }
  void setHeaderDarkColor(gdi::OleColor colour);
  gdi::OleColor headerLightColor() const { return headerLightColor_; }
  void setHeaderLightColor(gdi::OleColor colour);
  // 0: header band, caption and icon are drawn; any other value: background and border only.
  std::int32_t style() const { return style_; }
  void setStyle(std::int32_t style);
  gdi::OleColor textColor() const { return textColor_; }
  void setTextColor(gdi::OleColor colour);
  std::int32_t headerHeight() const { return headerHeight_; }
  void setHeaderHeight(std::int32_t pixels);
  const FontObject& headerFont() const { return headerFont_; }
  void setHeaderFont(FontObject font);
  // 0: left; 2: centred; any other value: right.
  std::int32_t captionAlignment() const { return captionAlignment_; }
  void setCaptionAlignment(std::int32_t alignment);
  // A number or a text naming a 32-bit bitmap resource of the program; 0 means no icon.
  // Raises forms::ControlError kIconNotFoundError when the resource cannot be loaded;
  // the value stays stored and the change is not announced.
  const QVariant& iconResID() const { return iconResID_; }
  void setIconResID(const QVariant& id);
  std::int32_t curvature() const { return curvature_; }
  void setCurvature(std::int32_t pixels);

  // The font object the surface was made with; a new frame's HeaderFont is this object.
  const FontObject& surfaceFont() const { return surfaceFont_; }
  bool hasIcon() const { return icon_.hasIcon(); }
  const IconSurface& icon() const { return icon_; }

  // --- drawing --------------------------------------------------------------------
  // Fills (0, 0)-(width, height) of `dc` with a gradient (see gradient.h); raises
  // GradientError when the gradient has no colour steps.
  void drawGradient(gdi::DC& dc, int width, int height, gdi::ColorRef colour1, gdi::ColorRef colour2,
                    float angleDegrees);
  // Clears the image and paints background, header (Style 0 only) and border.
  void repaintFrame();

  // --- properties by name (names as declared above, any case) -----------------------
  QVariant property(const QString& name) const override;
  bool setProperty(const QString& name, const QVariant& value) override;
  // A pane named by its header text, without the spaces that indent it.
  forms::AccessibleDescription accessibleDescription() const override { return {.name = caption_.trimmed()}; }

  // --- lifecycle ---------------------------------------------------------------------
  void created() override;
  void initProperties() override;
  void readProperties(const forms::PropertyBag& bag) override;
  void writeProperties(forms::PropertyBag& bag) const override;
  void resized() override;
  void shown() override;
  void terminated() override;

  // --- input, raised on to the host as events ------------------------------------------
  void mouseDown(short button, short shift, float x, float y) override;
  void mouseMove(short button, short shift, float x, float y) override;
  void mouseUp(short button, short shift, float x, float y) override;
  void click() override;

 private:
  // The steps every plain setter takes after storing: announce, then repaint.
  void changed(const char* propertyName);
  void raiseMouseEvent(const char* eventName, short button, short shift, float x, float y);

  bool backgroundFillsSurface();
  void paintBackground();
  void paintHeader();
  void paintBorder();
  // Left edge of the caption for the alignment in force.
  int captionLeft(int textWidth, int letterWidth) const;

  std::int16_t headerAngle_ = Defaults::kHeaderAngle;
  std::int16_t backAngle_ = Defaults::kBackAngle;
  gdi::OleColor backDarkColor_ = Defaults::kBackDarkColor;
  gdi::OleColor backLightColor_ = Defaults::kBackLightColor;
  gdi::OleColor borderColor_ = Defaults::kBorderColor;
  QString caption_ = QString::fromLatin1(Defaults::kCaption);
  gdi::OleColor headerDarkColor_ = Defaults::kHeaderDarkColor;
  gdi::OleColor headerLightColor_ = Defaults::kHeaderLightColor;
  std::int32_t style_ = Defaults::kStyle;
  gdi::OleColor textColor_ = Defaults::kTextColor;
  std::int32_t headerHeight_ = Defaults::kHeaderHeight;
  FontObject headerFont_;
  std::int32_t captionAlignment_ = Defaults::kCaptionAlignment;
  QVariant iconResID_ = QVariant::fromValue(Defaults::kIconResID);
  std::int32_t curvature_ = Defaults::kCurvature;

  FontObject surfaceFont_;
  IconSurface icon_;
};

}  // namespace xpframe
