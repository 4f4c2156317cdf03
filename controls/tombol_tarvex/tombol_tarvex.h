#pragma once
// TombolTarvex: the skinned push or toggle button. It keeps its persisted
// properties and its interaction state, and repaints itself completely on every
// property change and every input event (see repaint() for the order of the steps).
//
// The control never caches its look: the image on its surface is the result of the
// last repaint, and the window region is what the last outline renderer set.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

#include "controls/tombol_tarvex/button_properties.h"
#include "controls/tombol_tarvex/button_state.h"
#include "controls/tombol_tarvex/font_object.h"
#include "controls/tombol_tarvex/shapes/outline_target.h"
#include "platform/forms/usercontrol/control_property_table.h"
#include "platform/forms/usercontrol/user_control.h"
#include "platform/gdi/geometry.h"

namespace tombol_tarvex {

// What a change of a property does besides announcing it and repainting: the colour
// presets of the style and the theme.
enum class Preset { None, Style, Theme };

// A box kept across repaints: top-left corner and size, in pixels.
struct LayoutBox {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t w = 0;
  std::int32_t h = 0;
  friend bool operator==(const LayoutBox&, const LayoutBox&) = default;
};

class TombolTarvex : public forms::UserControl {
 public:
  static constexpr const char* kClassName = "TombolTarvex";

  TombolTarvex();

  // --- members besides the properties -------------------------------------------
  gdi::DC& hDC() { return surface().hdc(); }
  // The surface window stands for the window handle.
  const forms::ControlSurface* hwnd() const { return &surface(); }
  // Shows the current image again; the button image is not redrawn.
  void Refresh() { surface().refresh(); }

  // --- persisted properties (setters store, announce, apply presets, repaint; the
  // property table in button_persistence.cpp says which) ----------------------------
  const ButtonProperties& properties() const { return props_; }
  ButtonShape buttonShape() const { return props_.buttonShape; }
  void setButtonShape(ButtonShape v);
  ButtonStyle buttonStyle() const { return props_.buttonStyle; }
  void setButtonStyle(ButtonStyle v);
  ButtonStyleColors buttonStyleColors() const { return props_.buttonStyleColors; }
  void setButtonStyleColors(ButtonStyleColors v);
  std::int32_t buttonTheme() const { return props_.buttonTheme; }
  void setButtonTheme(std::int32_t v);
  std::int32_t buttonType() const { return props_.buttonType; }
  void setButtonType(std::int32_t v);
  std::int32_t captionAlignment() const { return props_.captionAlignment; }
  void setCaptionAlignment(std::int32_t v);
  std::int32_t captionEffect() const { return props_.captionEffect; }
  void setCaptionEffect(std::int32_t v);
  std::int32_t captionStyle() const { return props_.captionStyle; }
  void setCaptionStyle(std::int32_t v);
  DropDown dropDown() const { return props_.dropDown; }
  void setDropDown(DropDown v);
  std::int32_t pictureAlignment() const { return props_.pictureAlignment; }
  void setPictureAlignment(std::int32_t v);
  gdi::OleColor backColor() const { return props_.backColor; }
  void setBackColor(gdi::OleColor v);
  gdi::OleColor backColorPressed() const { return props_.backColorPressed; }
  void setBackColorPressed(gdi::OleColor v);
  gdi::OleColor backColorHover() const { return props_.backColorHover; }
  void setBackColorHover(gdi::OleColor v);
  gdi::OleColor borderColor() const { return props_.borderColor; }
  void setBorderColor(gdi::OleColor v);
  gdi::OleColor borderColorPressed() const { return props_.borderColorPressed; }
  void setBorderColorPressed(gdi::OleColor v);
  gdi::OleColor borderColorHover() const { return props_.borderColorHover; }
  void setBorderColorHover(gdi::OleColor v);
  gdi::OleColor foreColor() const { return props_.foreColor; }
  void setForeColor(gdi::OleColor v);
  gdi::OleColor foreColorPressed() const { return props_.foreColorPressed; }
  void setForeColorPressed(gdi::OleColor v);
  gdi::OleColor foreColorHover() const { return props_.foreColorHover; }
  void setForeColorHover(gdi::OleColor v);
  gdi::OleColor effectColor() const { return props_.effectColor; }
  void setEffectColor(gdi::OleColor v);
  const QString& caption() const { return props_.caption; }
  void setCaption(const QString& v);
  bool focusRect() const { return props_.focusRect; }
  void setFocusRect(bool v);
  bool value() const { return props_.value; }
  void setValue(bool v);
  bool handPointer() const { return props_.handPointer; }
  void setHandPointer(bool v);
  const gdi::Picture& picture() const { return props_.picture; }
  void setPicture(gdi::Picture v);
  bool pictureGray() const { return props_.pictureGray; }
  void setPictureGray(bool v);

  // --- forwarded to the surface (and persisted) ----------------------------------
  bool enabled() const { return surface().enabled(); }
  void setEnabled(bool v);
  // The button keeps the object it is given, not a copy; every repaint draws with the
  // object's current description.
  const FontObject& font() const { return font_; }
  void setFont(FontObject v);
  // A description makes a new font object.
  void setFont(const gdi::Font& description) { setFont(std::make_shared<gdi::Font>(description)); }
  std::int16_t mousePointer() const { return std::int16_t(surface().mousePointer()); }
  // Fails with the runtime's overflow error (6) for a value outside 16 bits, before
  // anything is stored or announced.
  void setMousePointer(std::int32_t v);
  const gdi::Picture& mouseIcon() const { return surface().mouseIcon(); }
  void setMouseIcon(gdi::Picture v);

  // --- by name, for window definitions and tools ------------------------------------
  QVariant property(const QString& name) const override;
  bool setProperty(const QString& name, const QVariant& value) override;

  // --- transient state ------------------------------------------------------------
  const ButtonState& state() const { return state_; }
  const LayoutBox& captionBox() const { return captionBox_; }
  const LayoutBox& pictureBox() const { return pictureBox_; }

  // --- lifecycle ---------------------------------------------------------------------
  void initProperties() override;
  void readProperties(const forms::PropertyBag& bag) override;
  void writeProperties(forms::PropertyBag& bag) const override;
  void resized() override { repaint(); }
  // A size change (also one made by the repaint itself) repaints at once.
  bool resizedOnEverySizeChange() const override { return true; }
  void shown() override { repaint(); }
  void hidden() override;
  void paintRequested() override { repaint(); }

  // --- input ---------------------------------------------------------------------------
  void mouseDown(short button, short shift, float x, float y) override;
  void mouseMove(short button, short shift, float x, float y) override;
  void mouseUp(short button, short shift, float x, float y) override;
  void click() override;
  void dblClick() override;
  void keyDown(short& keyCode, short& shift) override;
  void keyPress(short& keyAscii) override;
  void keyUp(short& keyCode, short& shift) override;
  void gotFocus() override;
  void lostFocus() override;
  forms::AccessibleDescription accessibleDescription() const override;

  // Drag-and-drop notifications: forwarded to the host unchanged as events 9 to 14.
  void oleCompleteDrag(std::int32_t& effect) override;
  void oleDragDrop(QVariant& data, std::int32_t& effect, short& button, short& shift, float& x, float& y) override;
  void oleDragOver(QVariant& data, std::int32_t& effect, short& button, short& shift, float& x, float& y,
                   short& state) override;
  void oleGiveFeedback(std::int32_t& effect, bool& defaultCursors) override;
  void oleSetData(QVariant& data, short& dataFormat) override;
  void oleStartDrag(QVariant& data, std::int32_t& allowedEffects) override;

  // One full run of the paint pipeline.
  void repaint();

 private:
  using PropertyTable = forms::ControlPropertyTable<TombolTarvex, ButtonProperties, Preset>;
  static const PropertyTable& propertyTable();
  // The steps every change takes after storing: announce, apply the row's preset, repaint.
  void applyChange(const PropertyTable::Row& row);
  void announceAndRepaint(const char* name);

  // Steps of the repaint, in order.
  void applySizeRules();
  void applyHandCursor();
  void paintBackground();
  void paintPicture();
  void paintCaption();
  void applyCaptionRamp();
  void drawOutline();
  void drawFocusDots();
  void drawStyle4FocusRect();
  void drawDropDownMark();

  ButtonProperties props_;
  FontObject font_;
  ButtonState state_;
  // The polygon outlines' vertices of the last repaint: the window region's and the
  // focus outline's.
  VertexBuffer shapePoints_{};
  VertexBuffer focusPoints_{};
  PolygonRegionMemo regionMemo_;
  LayoutBox captionBox_;
  LayoutBox pictureBox_;
};

}  // namespace tombol_tarvex
