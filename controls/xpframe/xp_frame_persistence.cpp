// Reading and writing the frame's properties in the window definition's property bag,
// and reaching them by name.
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/forms/definition/property_value.h"
#include "controls/xpframe/xp_frame.h"

namespace xpframe {

namespace {

QVariant int16Value(std::int16_t v) { return QVariant::fromValue(v); }
QVariant int32Value(std::int32_t v) { return QVariant::fromValue(v); }
// Colours are stored as 32-bit integers: system colours come out negative.
QVariant colourValue(gdi::OleColor c) { return QVariant::fromValue(std::int32_t(c)); }

// A font object: the shared object itself, or a font description (copied into a new object).
std::optional<FontObject> variantToFont(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<FontObject>()) return value.value<FontObject>();
  if (value.metaType() == QMetaType::fromType<gdi::Font>()) return std::make_shared<gdi::Font>(value.value<gdi::Font>());
  return std::nullopt;
}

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
    return orDefault(forms::toInt16(bag.read(QString::fromLatin1(key), int16Value(def))), def);
  };
  auto int32 = [&](const char* key, std::int32_t def) {
    return orDefault(forms::toInt32(bag.read(QString::fromLatin1(key), int32Value(def))), def);
  };
  auto colour = [&](const char* key, gdi::OleColor def) {
    return orDefault(forms::toOleColor(bag.read(QString::fromLatin1(key), colourValue(def))), def);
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
  headerFont_ = surfaceFont_;
  if (bag.contains(QStringLiteral("HeaderFont"))) headerFont_ = orDefault(variantToFont(font), surfaceFont_);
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

// A property whose value goes through `convert` on its way in.
template <typename Value, typename Getter, typename Setter>
PropertyAccess converted(const char* name, Getter get, Setter set, std::optional<Value> (*convert)(const QVariant&)) {
  return PropertyAccess{name,
                        [get](const XPFrame& f) {
                          const auto& value = (f.*get)();
                          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QVariant>)
                            return value;
                          else
                            return QVariant::fromValue(value);
                        },
                        [set, convert](XPFrame& f, const QVariant& v) {
                          const std::optional<Value> value = convert(v);
                          if (value) (f.*set)(*value);
                          return value.has_value();
                        }};
}

std::optional<QVariant> anyValue(const QVariant& v) { return v; }

const std::vector<PropertyAccess>& propertyTable() {
  using F = XPFrame;
  static const std::vector<PropertyAccess> table = {
      converted<std::int16_t>("HeaderAngle", &F::headerAngle, &F::setHeaderAngle, forms::toInt16),
      converted<std::int16_t>("BackAngle", &F::backAngle, &F::setBackAngle, forms::toInt16),
      converted<gdi::OleColor>("BackDarkColor", &F::backDarkColor, &F::setBackDarkColor, forms::toOleColor),
      converted<gdi::OleColor>("BackLightColor", &F::backLightColor, &F::setBackLightColor, forms::toOleColor),
      converted<gdi::OleColor>("BorderColor", &F::borderColor, &F::setBorderColor, forms::toOleColor),
      converted<QString>("Caption", &F::caption, &F::setCaption, forms::toText),
      converted<gdi::OleColor>("HeaderDarkColor", &F::headerDarkColor, &F::setHeaderDarkColor, forms::toOleColor),
      converted<gdi::OleColor>("HeaderLightColor", &F::headerLightColor, &F::setHeaderLightColor, forms::toOleColor),
      converted<std::int32_t>("Style", &F::style, &F::setStyle, forms::toInt32),
      converted<gdi::OleColor>("TextColor", &F::textColor, &F::setTextColor, forms::toOleColor),
      converted<std::int32_t>("HeaderHeight", &F::headerHeight, &F::setHeaderHeight, forms::toInt32),
      converted<FontObject>("HeaderFont", &F::headerFont, &F::setHeaderFont, variantToFont),
      converted<std::int32_t>("CaptionAlignment", &F::captionAlignment, &F::setCaptionAlignment, forms::toInt32),
      converted<QVariant>("IconResID", &F::iconResID, &F::setIconResID, anyValue),
      converted<std::int32_t>("Curvature", &F::curvature, &F::setCurvature, forms::toInt32),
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
