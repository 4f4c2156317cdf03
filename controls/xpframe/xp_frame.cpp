/*
 * Implements the XPFrame control: construction, property setters, icon loading, lifecycle hooks
 * and mouse forwarding. Every setter except setIconResID hands the new value to the shared
 * property table, which is built with applyChange as its change step, so a change is stored,
 * announced to the host and repainted in that order. The constructor makes one shared surface font
 * object, and initProperties reattaches it so a new frame's HeaderFont is that same object.
 * Resizing and showing both repaint before raising Resize, and the input handlers pass their
 * arguments on to the host as events.
 */
#include "controls/xpframe/xp_frame.h"

#include "controls/xpframe/xpframe_gradient.h"

namespace xpframe {

gdi::Font XPFrame::surfaceFontDescription() {
  gdi::Font font;
  font.name = QStringLiteral("Tahoma");
  font.size = 8.25;
  font.bold = true;
  return font;
}

XPFrame::XPFrame() : forms::UserControl(QStringLiteral("XPFrame")) {
  // The header font is given this same shared object rather than a copy; the persistence code
  // treats a missing HeaderFont as this object and writes only fonts that differ from it.
  surfaceFont_ = std::make_shared<gdi::Font>(surfaceFontDescription());
  props_.headerFont = surfaceFont_;
  surface().setBackColor(kSurfaceBackColor);
  surface().setFont(*surfaceFont_);
}

XPFrame::~XPFrame() = default;

// --- setters: each goes through the property table (xp_frame_persistence.cpp) ---------

void XPFrame::applyChange(const PropertyTable::Row& row) {
  // The property is announced before the repaint, under the name the table row carries.
  propertyChanged(QString::fromLatin1(row.notice));
  repaintFrame();
}

void XPFrame::setHeaderAngle(std::int16_t degrees) {
  propertyTable().change(*this, &FrameProperties::headerAngle, degrees);
}
void XPFrame::setBackAngle(std::int16_t degrees) {
  propertyTable().change(*this, &FrameProperties::backAngle, degrees);
}
void XPFrame::setBackDarkColor(gdi::OleColor colour) {
  propertyTable().change(*this, &FrameProperties::backDarkColor, colour);
}
void XPFrame::setBackLightColor(gdi::OleColor colour) {
  propertyTable().change(*this, &FrameProperties::backLightColor, colour);
}
void XPFrame::setBorderColor(gdi::OleColor colour) {
  propertyTable().change(*this, &FrameProperties::borderColor, colour);
}
void XPFrame::setCaption(const QString& caption) {
  propertyTable().change(*this, &FrameProperties::caption, caption);
}
void XPFrame::setHeaderDarkColor(gdi::OleColor colour) {
  propertyTable().change(*this, &FrameProperties::headerDarkColor, colour);
}
void XPFrame::setHeaderLightColor(gdi::OleColor colour) {
  propertyTable().change(*this, &FrameProperties::headerLightColor, colour);
}
void XPFrame::setStyle(std::int32_t style) { propertyTable().change(*this, &FrameProperties::style, style); }
void XPFrame::setTextColor(gdi::OleColor colour) {
  propertyTable().change(*this, &FrameProperties::textColor, colour);
}
void XPFrame::setHeaderHeight(std::int32_t pixels) {
  propertyTable().change(*this, &FrameProperties::headerHeight, pixels);
}
void XPFrame::setHeaderFont(FontObject font) {
  propertyTable().change(*this, &FrameProperties::headerFont, std::move(font));
}
void XPFrame::setCaptionAlignment(std::int32_t alignment) {
  propertyTable().change(*this, &FrameProperties::captionAlignment, alignment);
}
void XPFrame::setCurvature(std::int32_t pixels) {
  propertyTable().change(*this, &FrameProperties::curvature, pixels);
}

// Setting an icon id loads the icon before announcing it, so a host is only told of
// ids that name a usable icon (or of 0). Clearing the icon leaves the picture as it
// is until the next repaint.
void XPFrame::setIconResID(const QVariant& id) {
  // The id is stored before anything is loaded, so a failed load still leaves it stored.
  props_.iconResID = id;
  if (isNoIconId(id)) {
    // A no-icon id drops the loaded icon without repainting, so the old picture stays until the
    // next repaint.
    icon_.release();
  } else {
    // A failed load raises the not-found error; the repaint and announcement below come after it.
    if (!loadIconBitmap(icon_, id))
      raiseError(kIconNotFoundError, QString::fromLatin1(kIconNotFoundText));
    repaintFrame();
  }
  propertyChanged(QStringLiteral("IconResID"));
}

// --- drawing -------------------------------------------------------------------------

void XPFrame::drawGradient(gdi::DC& dc, int width, int height, gdi::ColorRef colour1, gdi::ColorRef colour2,
                           float angleDegrees) {
  // Delegates to the free function, so a GradientError for an area with no colour steps reaches
  // the caller unhandled.
  xpframe::drawGradient(dc, width, height, colour1, colour2, angleDegrees);
}

// --- lifecycle -------------------------------------------------------------------------

void XPFrame::created() {
  // Nothing to load: the frame keeps no system library open, since it never calls into one.
}

void XPFrame::initProperties() {
  // Resetting to the defaults would lose the surface font link, so the next line restores it, just
  // as the constructor does.
  props_ = FrameProperties();
  props_.headerFont = surfaceFont_;
}

void XPFrame::resized() {
  repaintFrame();
  raiseEvent(QStringLiteral("Resize"));
}

// Showing reuses resized, so every show also repaints and raises a Resize event.
void XPFrame::shown() { resized(); }

// Frees the loaded icon when the control ends; the stored IconResID value is left unchanged.
void XPFrame::terminated() { icon_.release(); }

// --- input --------------------------------------------------------------------------------

void XPFrame::raiseMouseEvent(const char* eventName, short button, short shift, float x, float y) {
  // Arguments go to the host in the order button, shift, x, y, wrapped as variants.
  forms::EventArgs args{QVariant::fromValue(button), QVariant::fromValue(shift), QVariant::fromValue(x),
                        QVariant::fromValue(y)};
  raiseEvent(QString::fromLatin1(eventName), args);
}

void XPFrame::mouseDown(short button, short shift, float x, float y) {
  raiseMouseEvent("MouseDown", button, shift, x, y);
}

void XPFrame::mouseMove(short button, short shift, float x, float y) {
  raiseMouseEvent("MouseMove", button, shift, x, y);
}

void XPFrame::mouseUp(short button, short shift, float x, float y) {
  raiseMouseEvent("MouseUp", button, shift, x, y);
}

void XPFrame::click() { raiseEvent(QStringLiteral("Click")); }

}  // namespace xpframe
