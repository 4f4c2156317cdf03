#pragma once
// Tombol: the second push or check-box button, with fourteen drawing types, colour
// schemes turned into working tones, hover pictures, a caption relief and hover
// detection by a fast timer.
//
// The control keeps its persisted properties, its geometry (tombol_layout.h) and its
// interaction state; every change ends in redraw(), which repaints the whole button
// on the surface's persistent image through the drawing module (drawing/).

#include <QString>
#include <QTimer>
#include <QVariant>

#include <cstdint>
#include <optional>

#include "controls/tombol/drawing/tombol_draw.h"
#include "controls/tombol/tombol_layout.h"
#include "controls/tombol/tombol_properties.h"
#include "platform/forms/usercontrol/control_property_table.h"
#include "platform/forms/usercontrol/user_control.h"

namespace tombol {

// Transient interaction state, never persisted.
struct InteractionState {
  std::uint8_t lastButton = 0;  // mouse button of the last press: 1 left, 2 right, 4 middle
  std::uint8_t lastKey = 0;     // key code of the last key press (low byte)
  bool hasFocus = false;
  bool isOver = false;  // also set while focused when ShowFocusRect is true
  std::uint8_t lastState = kStateNormal;
  QString lastCaption;
  bool canRedraw = false;
  bool capturingBackground = false;
  std::uint8_t captionState = 0;  // caption state of the last caption drawing
};

class Tombol : public forms::UserControl {
 public:
  static constexpr const char* kClassName = "Tombol";
  static constexpr const char* kVersion = "2.0.6";
  // The hover timer's interval: short enough that leaving the button is noticed at
  // once, even when the mouse leaves through a neighbouring window.
  static constexpr int kOverTimerMilliseconds = 3;
  // The default size of a new button, in twips.
  static constexpr int kDefaultWidthTwips = 1245;
  static constexpr int kDefaultHeightTwips = 420;

  Tombol();
  ~Tombol() override;

  // --- read-only members and methods ------------------------------------------------
  // The surface window stands for the window handle.
  const forms::ControlSurface* hwnd() const { return &surface(); }
  QString version() const { return QString::fromLatin1(kVersion); }
  // Makes the tones and the layout afresh and redraws in the last drawn state; also
  // allows redrawing again after DisableRefresh().
  void Refresh();
  // Forbids redrawing until Refresh() or the next show (around a series of changes).
  void DisableRefresh() { state_.canRedraw = false; }

  // --- persisted properties (what each setter does: the property table in
  // tombol_persistence.cpp) -------------------------------------------------------------
  const TombolProperties& properties() const { return props_; }
  gdi::OleColor backColor() const { return props_.backColor; }
  void setBackColor(gdi::OleColor v);
  gdi::OleColor backOver() const { return props_.backOver; }
  void setBackOver(gdi::OleColor v);
  gdi::OleColor foreColor() const { return props_.foreColor; }
  void setForeColor(gdi::OleColor v);
  gdi::OleColor foreOver() const { return props_.foreOver; }
  void setForeOver(gdi::OleColor v);
  gdi::OleColor maskColor() const { return props_.maskColor; }
  void setMaskColor(gdi::OleColor v);
  std::int32_t buttonType() const { return props_.buttonType; }
  void setButtonType(std::int32_t v);
  const QString& caption() const { return props_.caption; }
  void setCaption(const QString& v);
  bool enabled() const { return props_.enabled; }
  void setEnabled(bool v);
  const gdi::Font& font() const { return surface().font(); }
  void setFont(const gdi::Font& v);
  bool fontBold() const { return font().bold; }
  void setFontBold(bool v);
  bool fontItalic() const { return font().italic; }
  void setFontItalic(bool v);
  bool fontUnderline() const { return font().underline; }
  void setFontUnderline(bool v);
  // The surface's size rounded to whole points.
  std::int16_t fontSize() const;
  void setFontSize(float v);
  const QString& fontName() const { return font().name; }
  void setFontName(const QString& v);
  std::int32_t colorScheme() const { return props_.colorScheme; }
  void setColorScheme(std::int32_t v);
  bool showFocusRect() const { return props_.showFocusRect; }
  void setShowFocusRect(bool v);
  std::int16_t mousePointer() const { return std::int16_t(surface().mousePointer()); }
  // Fails with the runtime's overflow error (6) for a value outside 16 bits.
  void setMousePointer(std::int32_t v);
  const gdi::Picture& mouseIcon() const { return surface().mouseIcon(); }
  void setMouseIcon(gdi::Picture v);
  bool handPointer() const { return props_.handPointer; }
  void setHandPointer(bool v);
  bool softBevel() const { return props_.softBevel; }
  void setSoftBevel(bool v);
  const gdi::Picture& pictureNormal() const { return props_.pictureNormal; }
  void setPictureNormal(gdi::Picture v);
  const gdi::Picture& pictureOver() const { return props_.pictureOver; }
  void setPictureOver(gdi::Picture v);
  std::int32_t picturePosition() const { return props_.picturePosition; }
  void setPicturePosition(std::int32_t v);
  bool useMaskColor() const { return props_.useMaskColor; }
  void setUseMaskColor(bool v);
  bool useGreyscale() const { return props_.useGreyscale; }
  void setUseGreyscale(bool v);
  std::int32_t specialEffect() const { return props_.specialEffect; }
  void setSpecialEffect(std::int32_t v);
  bool checkBoxBehaviour() const { return props_.checkBoxBehaviour; }
  void setCheckBoxBehaviour(bool v);
  bool value() const { return props_.value; }
  void setValue(bool v);

  // --- by name, for window definitions and tools -------------------------------------
  // The short key a property is persisted under ("ButtonType" gives "BTYPE"); a key or
  // an unknown name comes back unchanged.
  static QString persistenceKey(const QString& propertyName);
  QVariant property(const QString& name) const override;
  bool setProperty(const QString& name, const QVariant& value) override;

  // --- state, for hosts, tools and tests -------------------------------------------------
  const InteractionState& state() const { return state_; }
  const TombolLayout& layout() const { return layout_; }
  const TombolTones& tones() const { return tones_; }
  // The access key the caption marks (lower case), or a null QChar.
  QChar accessKey() const { return accessKey_; }
  bool overTimerRunning() const { return overTimer_.isActive(); }
  const std::optional<gdi::Surface>& backgroundCopy() const { return background_; }

  // --- lifecycle -------------------------------------------------------------------------
  void created() override;
  void initProperties() override;
  void readProperties(const forms::PropertyBag& bag) override;
  void writeProperties(forms::PropertyBag& bag) const override;
  void resized() override;
  // Off a window (tests, tools) every size change reaches the button at once too.
  bool resizedOnEverySizeChange() const override { return true; }
  void shown() override;
  void hidden() override;
  void ambientChanged() override;
  void accessKeyPressed() override;
  void terminated() override;
  void paintRequested() override {}  // the persistent image already holds the look

  // --- input, in the order of tombol_input.cpp --------------------------------------------
  void mouseDown(short button, short shift, float x, float y) override;
  void mouseUp(short button, short shift, float x, float y) override;
  void mouseMove(short button, short shift, float x, float y) override;
  // One tick of the hover timer: notices that the mouse has left.
  void overTimerTick();
  void click() override;
  void dblClick() override;
  void keyDown(short& keyCode, short& shift) override;
  void keyPress(short& keyAscii) override;
  void keyUp(short& keyCode, short& shift) override;
  forms::AccessibleDescription accessibleDescription() const override;
  void gotFocus() override;
  void lostFocus() override;

  // Repaints the whole button in `state` (normal or pressed); unless forced, a redraw
  // that would show the same state and caption as the last one is skipped.
  void redraw(int state, bool force);

 private:
  using PropertyTable = forms::ControlPropertyTable<Tombol, TombolProperties, ChangeSteps>;
  static const PropertyTable& propertyTable();
  // The steps of the row's ChangeSteps after a change has been stored.
  void applyChange(const PropertyTable::Row& row);
  void redrawAfterChange(const ChangeSteps& steps);
  void applyTypeSteps();
  // A font on the surface, laid out and drawn.
  void applyFont(const gdi::Font& f);
  void announce(const char* name) { propertyChanged(QString::fromLatin1(name)); }
  bool designMode() const { return !ambient().userMode; }

  // Steps shared by setters, handlers and the lifecycle.
  void makeTones();
  void layOut();
  void measurePicture();
  void updateAccessKey();
  void runResizeSteps();
  void captureBackground();
  bool isCursorOver() const;
  void actAsClick();
  void invertValueIfCheckBox();
  void raiseMouseEvent(const char* name, short button, short shift, float x, float y);
  ToneSource toneSource() const;
  TombolDrawInput drawInput();

  TombolProperties props_;
  InteractionState state_;
  TombolLayout layout_;
  TombolTones tones_;
  QChar accessKey_;
  QTimer overTimer_;
  bool heldForDoubleClick_ = false;  // the mouse was taken for a double click
  std::optional<gdi::Surface> background_;
};

}  // namespace tombol
