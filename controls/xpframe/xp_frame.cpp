#include "controls/xpframe/xp_frame.h"

#include "controls/xpframe/gradient.h"

namespace xpframe {

gdi::Font XPFrame::surfaceFontDescription() {
  gdi::Font font;
  font.name = QStringLiteral("Tahoma");
  font.size = 8.25;
  font.bold = true;
  return font;
}

XPFrame::XPFrame() : forms::UserControl(QStringLiteral("XPFrame")) {
  surfaceFont_ = std::make_shared<gdi::Font>(surfaceFontDescription());
  headerFont_ = surfaceFont_;
  surface().setBackColor(kSurfaceBackColor);
  surface().setFont(*surfaceFont_);
}

XPFrame::~XPFrame() = default;

// --- setters ----------------------------------------------------------------------

void XPFrame::changed(const char* propertyName) {
  propertyChanged(QString::fromLatin1(propertyName));
  repaintFrame();
}

void XPFrame::setHeaderAngle(std::int16_t degrees) {
  headerAngle_ = degrees;
  changed("HeaderAngle");
}

void XPFrame::setBackAngle(std::int16_t degrees) {
  backAngle_ = degrees;
  changed("BackAngle");
}

void XPFrame::setBackDarkColor(gdi::OleColor colour) {
  backDarkColor_ = colour;
  changed("BackDarkColor");
}

void XPFrame::setBackLightColor(gdi::OleColor colour) {
  backLightColor_ = colour;
  changed("BackLightColor");
}

void XPFrame::setBorderColor(gdi::OleColor colour) {
  borderColor_ = colour;
  changed("BorderColor");
}

void XPFrame::setCaption(const QString& caption) {
  caption_ = caption;
  changed("Caption");
}

void XPFrame::setHeaderDarkColor(gdi::OleColor colour) {
  headerDarkColor_ = colour;
  changed("HeaderDarkColor");
}

void XPFrame::setHeaderLightColor(gdi::OleColor colour) {
  headerLightColor_ = colour;
  changed("HeaderLightColor");
}

void XPFrame::setStyle(std::int32_t style) {
  style_ = style;
  changed("Style");
}

void XPFrame::setTextColor(gdi::OleColor colour) {
  textColor_ = colour;
  changed("TextColor");
}

void XPFrame::setHeaderHeight(std::int32_t pixels) {
  headerHeight_ = pixels;
  changed("HeaderHeight");
}

void XPFrame::setHeaderFont(FontObject font) {
  headerFont_ = std::move(font);
  changed("HeaderFont");
}

void XPFrame::setCaptionAlignment(std::int32_t alignment) {
  captionAlignment_ = alignment;
  changed("CaptionAlignment");
}

void XPFrame::setCurvature(std::int32_t pixels) {
  curvature_ = pixels;
  changed("Curvature");
}

// Setting an icon id loads the icon before announcing it, so a host is only told of
// ids that name a usable icon (or of 0). Clearing the icon leaves the picture as it
// is until the next repaint.
void XPFrame::setIconResID(const QVariant& id) {
  iconResID_ = id;
  if (isNoIconId(id)) {
    icon_.release();
  } else {
    if (!loadIconBitmap(icon_, id))
      raiseError(kIconNotFoundError, QString::fromLatin1(kIconNotFoundText));
    repaintFrame();
  }
  propertyChanged(QStringLiteral("IconResID"));
}

// --- drawing -------------------------------------------------------------------------

void XPFrame::drawGradient(gdi::DC& dc, int width, int height, gdi::ColorRef colour1, gdi::ColorRef colour2,
                           float angleDegrees) {
  xpframe::drawGradient(dc, width, height, colour1, colour2, angleDegrees);
}

// --- lifecycle -------------------------------------------------------------------------

void XPFrame::created() {
  // Nothing to load: the frame keeps no system library open, since it never calls into one.
}

void XPFrame::initProperties() {
  headerAngle_ = Defaults::kHeaderAngle;
  backAngle_ = Defaults::kBackAngle;
  backDarkColor_ = Defaults::kBackDarkColor;
  backLightColor_ = Defaults::kBackLightColor;
  borderColor_ = Defaults::kBorderColor;
  caption_ = QString::fromLatin1(Defaults::kCaption);
  headerDarkColor_ = Defaults::kHeaderDarkColor;
  headerLightColor_ = Defaults::kHeaderLightColor;
  style_ = Defaults::kStyle;
  textColor_ = Defaults::kTextColor;
  headerHeight_ = Defaults::kHeaderHeight;
  headerFont_ = surfaceFont_;
  captionAlignment_ = Defaults::kCaptionAlignment;
  iconResID_ = QVariant::fromValue(Defaults::kIconResID);
  curvature_ = Defaults::kCurvature;
}

void XPFrame::resized() {
  repaintFrame();
  raiseEvent(QStringLiteral("Resize"));
}

void XPFrame::shown() { resized(); }

void XPFrame::terminated() { icon_.release(); }

// --- input --------------------------------------------------------------------------------

void XPFrame::raiseMouseEvent(const char* eventName, short button, short shift, float x, float y) {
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
