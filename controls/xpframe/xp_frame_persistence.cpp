// Reading and writing the frame's properties in the window definition's property bag,
// and reaching them by name.
#include <functional>
#include <vector>

#include "controls/xpframe/variant_values.h"
#include "controls/xpframe/xp_frame.h"

namespace xpframe {

namespace {

QVariant int16Value(std::int16_t v) { return QVariant::fromValue(v); }
QVariant int32Value(std::int32_t v) { return QVariant::fromValue(v); }
// Colours are stored as 32-bit integers: system colours come out negative.
QVariant colourValue(gdi::OleColor c) { return QVariant::fromValue(std::int32_t(c)); }

template <typename T>
T orDefault(const std::optional<T>& v, T fallback) {
  return v ? *v : fallback;
}

}  // namespace

// The bag's keys are the property names; the bag itself matches them without regard
// to case. Reading does not repaint: the first repaint comes with the first resize or show.
void XPFrame::readProperties(const forms::PropertyBag& bag) {
  using D = Defaults;
  auto int16 = [&](const char* key, std::int16_t def) {
    return orDefault(variantToInt16(bag.read(QString::fromLatin1(key), int16Value(def))), def);
  };
  auto int32 = [&](const char* key, std::int32_t def) {
    return orDefault(variantToInt32(bag.read(QString::fromLatin1(key), int32Value(def))), def);
  };
  auto colour = [&](const char* key, gdi::OleColor def) {
    return orDefault(variantToOleColor(bag.read(QString::fromLatin1(key), colourValue(def))), def);
  };

  headerAngle_ = int16("HeaderAngle", D::kHeaderAngle);
  backAngle_ = int16("BackAngle", D::kBackAngle);
  headerLightColor_ = colour("HeaderLightColor", D::kHeaderLightColor);
  headerDarkColor_ = colour("HeaderDarkColor", D::kHeaderDarkColor);
  backLightColor_ = colour("BackLightColor", D::kBackLightColor);
  backDarkColor_ = colour("BackDarkColor", D::kBackDarkColor);
  borderColor_ = colour("BorderColor", D::kBorderColor);
  textColor_ = colour("TextColor", D::kTextColor);
  caption_ = bag.read(QStringLiteral("Caption"), QString::fromLatin1(D::kCaption)).toString();
  style_ = int32("Style", D::kStyle);
  curvature_ = int32("Curvature", D::kCurvature);
  captionAlignment_ = int32("CaptionAlignment", D::kCaptionAlignment);
  headerHeight_ = int32("HeaderHeight", D::kHeaderHeight);
  // A missing font is the surface's own font object, not a copy of it.
  const QVariant font = bag.read(QStringLiteral("HeaderFont"), QVariant::fromValue(*surfaceFont_));
  headerFont_ = bag.contains(QStringLiteral("HeaderFont")) ? orDefault(variantToFont(font), surfaceFont_) : surfaceFont_;
  // The icon id is a number or a text, so no one type is asked of the stored value.
  const QVariant storedIcon = bag.read(QStringLiteral("IconResID"), QVariant());
  iconResID_ = storedIcon.isValid() ? storedIcon : int16Value(D::kIconResID);

  // An icon that cannot be loaded while the definition is read is simply not shown.
  if (!isNoIconId(iconResID_) && !loadIconBitmap(icon_, iconResID_)) icon_.release();
}

void XPFrame::writeProperties(forms::PropertyBag& bag) const {
  using D = Defaults;
  auto write = [&](const char* key, const QVariant& value, const QVariant& def) {
    bag.write(QString::fromLatin1(key), value, def);
  };
  write("HeaderAngle", int16Value(headerAngle_), int16Value(D::kHeaderAngle));
  write("BackAngle", int16Value(backAngle_), int16Value(D::kBackAngle));
  write("HeaderLightColor", colourValue(headerLightColor_), colourValue(D::kHeaderLightColor));
  write("HeaderDarkColor", colourValue(headerDarkColor_), colourValue(D::kHeaderDarkColor));
  write("BackLightColor", colourValue(backLightColor_), colourValue(D::kBackLightColor));
  write("BackDarkColor", colourValue(backDarkColor_), colourValue(D::kBackDarkColor));
  write("BorderColor", colourValue(borderColor_), colourValue(D::kBorderColor));
  write("TextColor", colourValue(textColor_), colourValue(D::kTextColor));
  write("Caption", caption_, QString::fromLatin1(D::kCaption));
  write("Style", int32Value(style_), int32Value(D::kStyle));
  write("CaptionAlignment", int32Value(captionAlignment_), int32Value(D::kCaptionAlignment));
  write("HeaderHeight", int32Value(headerHeight_), int32Value(D::kHeaderHeight));
  // The font is stored as its description; a font like the surface's is the default.
  const gdi::Font font = headerFont_ ? *headerFont_ : *surfaceFont_;
  write("HeaderFont", QVariant::fromValue(font), QVariant::fromValue(*surfaceFont_));
  write("Curvature", int32Value(curvature_), int32Value(D::kCurvature));
  write("IconResID", iconResID_, int16Value(D::kIconResID));
}

// --- by name ----------------------------------------------------------------------------

namespace {

struct PropertyAccess {
  const char* name;
  std::function<QVariant(const XPFrame&)> get;
  // False when the value cannot be turned into the property's type.
  std::function<bool(XPFrame&, const QVariant&)> set;
};

template <typename T, typename Setter>
bool applyIf(const std::optional<T>& v, Setter setter) {
  if (!v) return false;
  setter(*v);
  return true;
}

const std::vector<PropertyAccess>& propertyTable() {
  static const std::vector<PropertyAccess> table = {
      {"HeaderAngle", [](const XPFrame& f) { return int16Value(f.headerAngle()); },
       [](XPFrame& f, const QVariant& v) { return applyIf(variantToInt16(v), [&](auto x) { f.setHeaderAngle(x); }); }},
      {"BackAngle", [](const XPFrame& f) { return int16Value(f.backAngle()); },
       [](XPFrame& f, const QVariant& v) { return applyIf(variantToInt16(v), [&](auto x) { f.setBackAngle(x); }); }},
      {"BackDarkColor", [](const XPFrame& f) { return QVariant::fromValue(f.backDarkColor()); },
       [](XPFrame& f, const QVariant& v) { return applyIf(variantToOleColor(v), [&](auto x) { f.setBackDarkColor(x); }); }},
      {"BackLightColor", [](const XPFrame& f) { return QVariant::fromValue(f.backLightColor()); },
       [](XPFrame& f, const QVariant& v) { return applyIf(variantToOleColor(v), [&](auto x) { f.setBackLightColor(x); }); }},
      {"BorderColor", [](const XPFrame& f) { return QVariant::fromValue(f.borderColor()); },
       [](XPFrame& f, const QVariant& v) { return applyIf(variantToOleColor(v), [&](auto x) { f.setBorderColor(x); }); }},
      {"Caption", [](const XPFrame& f) { return QVariant(f.caption()); },
       [](XPFrame& f, const QVariant& v) {
         if (!v.canConvert<QString>()) return false;
         f.setCaption(v.toString());
         return true;
       }},
      {"HeaderDarkColor", [](const XPFrame& f) { return QVariant::fromValue(f.headerDarkColor()); },
       [](XPFrame& f, const QVariant& v) { return applyIf(variantToOleColor(v), [&](auto x) { f.setHeaderDarkColor(x); }); }},
      {"HeaderLightColor", [](const XPFrame& f) { return QVariant::fromValue(f.headerLightColor()); },
       [](XPFrame& f, const QVariant& v) { return applyIf(variantToOleColor(v), [&](auto x) { f.setHeaderLightColor(x); }); }},
      {"Style", [](const XPFrame& f) { return int32Value(f.style()); },
       [](XPFrame& f, const QVariant& v) { return applyIf(variantToInt32(v), [&](auto x) { f.setStyle(x); }); }},
      {"TextColor", [](const XPFrame& f) { return QVariant::fromValue(f.textColor()); },
       [](XPFrame& f, const QVariant& v) { return applyIf(variantToOleColor(v), [&](auto x) { f.setTextColor(x); }); }},
      {"HeaderHeight", [](const XPFrame& f) { return int32Value(f.headerHeight()); },
       [](XPFrame& f, const QVariant& v) { return applyIf(variantToInt32(v), [&](auto x) { f.setHeaderHeight(x); }); }},
      {"HeaderFont", [](const XPFrame& f) { return QVariant::fromValue(f.headerFont()); },
       [](XPFrame& f, const QVariant& v) { return applyIf(variantToFont(v), [&](auto x) { f.setHeaderFont(x); }); }},
      {"CaptionAlignment", [](const XPFrame& f) { return int32Value(f.captionAlignment()); },
       [](XPFrame& f, const QVariant& v) { return applyIf(variantToInt32(v), [&](auto x) { f.setCaptionAlignment(x); }); }},
      {"IconResID", [](const XPFrame& f) { return f.iconResID(); },
       [](XPFrame& f, const QVariant& v) {
         f.setIconResID(v);
         return true;
       }},
      {"Curvature", [](const XPFrame& f) { return int32Value(f.curvature()); },
       [](XPFrame& f, const QVariant& v) { return applyIf(variantToInt32(v), [&](auto x) { f.setCurvature(x); }); }},
  };
  return table;
}

const PropertyAccess* findProperty(const QString& name) {
  for (const PropertyAccess& p : propertyTable())
    if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) return &p;
  return nullptr;
}

}  // namespace

QVariant XPFrame::property(const QString& name) const {
  const PropertyAccess* p = findProperty(name);
  return p ? p->get(*this) : QVariant();
}

bool XPFrame::setProperty(const QString& name, const QVariant& value) {
  const PropertyAccess* p = findProperty(name);
  return p && p->set(*this, value);
}

}  // namespace xpframe
