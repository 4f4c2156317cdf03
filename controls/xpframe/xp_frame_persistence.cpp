// The frame's properties as rows of one table: reached by name (any case), read from
// and written to the window definition's property bag under their names, and the path
// every setter takes.
#include <optional>

#include "controls/xpframe/xp_frame.h"
#include "platform/forms/definition/property_value.h"

namespace xpframe {

namespace {

// A font object: the shared object itself, or a font description (copied into a new object).
std::optional<FontObject> variantToFont(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<FontObject>()) return value.value<FontObject>();
  if (value.metaType() == QMetaType::fromType<gdi::Font>()) return std::make_shared<gdi::Font>(value.value<gdi::Font>());
  return std::nullopt;
}

forms::ValueForm<FontObject> fontObject() {
  const auto shown = [](const FontObject& f) { return QVariant::fromValue(f); };
  return {variantToFont, shown, shown};
}

QVariant noIcon() { return QVariant::fromValue(std::int16_t(0)); }

}  // namespace

const XPFrame::PropertyTable& XPFrame::propertyTable() {
  namespace form = forms::value_forms;
  using P = FrameProperties;
  using T = PropertyTable;
  // The header font is kept as its description; a missing one is the surface's own
  // font object, not a copy of it, and a font like the surface's is the default.
  static const auto headerFont = [] {
    T::Row row = T::field("HeaderFont", &P::headerFont, fontObject());
    row.read = [](XPFrame& f, P& p, const forms::PropertyBag& bag, const QString& key) {
      const QVariant font = bag.read(key, QVariant::fromValue(*f.surfaceFont_));
      p.headerFont = f.surfaceFont_;
      if (bag.contains(key)) p.headerFont = variantToFont(font).value_or(f.surfaceFont_);
    };
    row.persisted = [](const XPFrame& f, const P& p) {
      const gdi::Font font = p.headerFont ? *p.headerFont : *f.surfaceFont_;
      return std::pair{QVariant::fromValue(font), QVariant::fromValue(*f.surfaceFont_)};
    };
    return row;
  }();
  // The icon id is a number or a text, so no one type is asked of the stored value;
  // setting it has steps of its own (setIconResID).
  static const auto iconResID = T::custom(
      "IconResID", {.get = [](const XPFrame& f) { return f.iconResID(); },
                    .set = [](XPFrame& f, const QVariant& v) { return f.setIconResID(v), true; },
                    .read = [](XPFrame&, P& p, const forms::PropertyBag& bag, const QString& key) {
                      const QVariant stored = bag.read(key, QVariant());
                      p.iconResID = stored.isValid() ? stored : noIcon();
                    },
                    .persisted = [](const XPFrame& f) { return std::pair{f.iconResID(), noIcon()}; }});

  static const PropertyTable table(&XPFrame::props_, &XPFrame::applyChange, T::Writing::ChangedValues, {
      T::field("HeaderAngle", &P::headerAngle, form::int16()),
      T::field("BackAngle", &P::backAngle, form::int16()),
      T::field("HeaderLightColor", &P::headerLightColor, form::signedColour()),
      T::field("HeaderDarkColor", &P::headerDarkColor, form::signedColour()),
      T::field("BackLightColor", &P::backLightColor, form::signedColour()),
      T::field("BackDarkColor", &P::backDarkColor, form::signedColour()),
      T::field("BorderColor", &P::borderColor, form::signedColour()),
      T::field("TextColor", &P::textColor, form::signedColour()),
      T::field("Caption", &P::caption, form::text()),
      T::field("Style", &P::style, form::int32()),
      T::field("CaptionAlignment", &P::captionAlignment, form::int32()),
      T::field("HeaderHeight", &P::headerHeight, form::int32()),
      headerFont,
      T::field("Curvature", &P::curvature, form::int32()),
      iconResID,
  });
  return table;
}

QVariant XPFrame::property(const QString& name) const { return propertyTable().get(*this, name); }

bool XPFrame::setProperty(const QString& name, const QVariant& value) {
  return propertyTable().set(*this, name, value);
}

// The bag itself matches keys without regard to case. Reading does not repaint: the
// first repaint comes with the first resize or show.
void XPFrame::readProperties(const forms::PropertyBag& bag) {
  propertyTable().read(*this, bag);
  // An icon that cannot be loaded while the definition is read is simply not shown.
  if (!isNoIconId(props_.iconResID) && !loadIconBitmap(icon_, props_.iconResID)) icon_.release();
}

void XPFrame::writeProperties(forms::PropertyBag& bag) const { propertyTable().write(*this, bag); }

}  // namespace xpframe
