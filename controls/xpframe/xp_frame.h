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

#include "controls/xpframe/frame_properties.h"
#include "controls/xpframe/icon_surface.h"
#include "platform/forms/usercontrol/control_property_table.h"
#include "platform/forms/usercontrol/user_control.h"
#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"

namespace xpframe {

// The error raised when an icon resource cannot be loaded.
inline constexpr int kIconNotFoundError = 1000;
inline constexpr const char* kIconNotFoundText = "Resource ID not found or resource file not compiled";

class XPFrame : public forms::UserControl {
 public:
  // The drawing surface's own settings.
  static constexpr gdi::OleColor kSurfaceBackColor = 0x00C9F1FC;
  static gdi::Font surfaceFontDescription();  // "Tahoma" 8.25 bold

  XPFrame();
  ~XPFrame() override;

  // --- properties, in the order they are declared (frame_properties.h says what they
  // mean); every setter stores, announces the change and repaints ----------------------
  const FrameProperties& properties() const { return props_; }
  std::int16_t headerAngle() const { return props_.headerAngle; }
  void setHeaderAngle(std::int16_t degrees);
  std::int16_t backAngle() const { return props_.backAngle; }
  void setBackAngle(std::int16_t degrees);
  gdi::OleColor backDarkColor() const { return props_.backDarkColor; }
  void setBackDarkColor(gdi::OleColor colour);
  gdi::OleColor backLightColor() const { return props_.backLightColor; }
  void setBackLightColor(gdi::OleColor colour);
  gdi::OleColor borderColor() const { return props_.borderColor; }
  void setBorderColor(gdi::OleColor colour);
  const QString& caption() const { return props_.caption; }
  void setCaption(const QString& caption);
  gdi::OleColor headerDarkColor() const { return props_.headerDarkColor; }
  void setHeaderDarkColor(gdi::OleColor colour);
  gdi::OleColor headerLightColor() const { return props_.headerLightColor; }
  void setHeaderLightColor(gdi::OleColor colour);
  std::int32_t style() const { return props_.style; }
  void setStyle(std::int32_t style);
  gdi::OleColor textColor() const { return props_.textColor; }
  void setTextColor(gdi::OleColor colour);
  std::int32_t headerHeight() const { return props_.headerHeight; }
  void setHeaderHeight(std::int32_t pixels);
  const FontObject& headerFont() const { return props_.headerFont; }
  void setHeaderFont(FontObject font);
  std::int32_t captionAlignment() const { return props_.captionAlignment; }
  void setCaptionAlignment(std::int32_t alignment);
  // Raises forms::ControlError kIconNotFoundError when the resource cannot be loaded;
  // the value stays stored and the change is not announced.
  const QVariant& iconResID() const { return props_.iconResID; }
  void setIconResID(const QVariant& id);
  std::int32_t curvature() const { return props_.curvature; }
  void setCurvature(std::int32_t pixels);

  // The font object the surface was made with; a new frame's HeaderFont is this object.
  const FontObject& surfaceFont() const { return surfaceFont_; }
  bool hasIcon() const { return icon_.hasIcon(); }
  const IconSurface& icon() const { return icon_; }

  // --- drawing --------------------------------------------------------------------
  // Fills (0, 0)-(width, height) of `dc` with a gradient (see xpframe_gradient.h); raises
  // GradientError when the gradient has no colour steps.
  void drawGradient(gdi::DC& dc, int width, int height, gdi::ColorRef colour1, gdi::ColorRef colour2,
                    float angleDegrees);
  // Clears the image and paints background, header (Style 0 only) and border.
  void repaintFrame();

  // --- properties by name (names as declared above, any case) -----------------------
  QVariant property(const QString& name) const override;
  bool setProperty(const QString& name, const QVariant& value) override;
  // A pane named by its header text, without the spaces that indent it.
  forms::AccessibleDescription accessibleDescription() const override { return {.name = props_.caption.trimmed()}; }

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
  using PropertyTable = forms::ControlPropertyTable<XPFrame, FrameProperties>;
  static const PropertyTable& propertyTable();
  // The steps every change takes after storing: announce, then repaint.
  void applyChange(const PropertyTable::Row& row);
  void raiseMouseEvent(const char* eventName, short button, short shift, float x, float y);

  bool backgroundFillsSurface();
  void paintBackground();
  void paintHeader();
  void paintBorder();
  // Left edge of the caption for the alignment in force.
  int captionLeft(int textWidth, int letterWidth) const;

  FrameProperties props_;

  FontObject surfaceFont_;
  IconSurface icon_;
};

}  // namespace xpframe
