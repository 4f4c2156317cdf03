// Tombol's properties as rows of one table: reached by name (any case), read from and
// written to the host's property bag under the button's short keys in one fixed order,
// and the steps each change takes. Writing stores every key, also those that hold
// their default, so a definition always lists the button whole.

#include <QVariant>

#include <cstdint>
#include <utility>

#include "controls/tombol/tombol.h"
#include "platform/forms/definition/property_value.h"

namespace tombol {

namespace {

// A system colour index that gives no colour yields 0.
gdi::OleColor systemColour(int index) { return gdi::systemColor(index).value_or(0); }
// Standard system colour indices for button face and button text.
constexpr int kColorBtnFace = 15;
constexpr int kColorBtnText = 18;

// A picture object, or the name of an image file (by name or in the bag), loaded opaque.
forms::ValueForm<gdi::Picture> pictureValue() {
  return forms::value_forms::picture(forms::PictureAlpha::Opaque, forms::value_forms::PicturesInBag::AlsoFiles);
}

using Steps = ChangeSteps;
// kRetone asks only for the tones to be rebuilt; kRedraw leaves every step at its default.
constexpr Steps kRetone{.tones = true};
constexpr Steps kRedraw{};

}  // namespace

// The table is a function-local static, built on the first call and shared by every later call and
// every button. The default lambdas below are copied into it at that first call.
const Tombol::PropertyTable& Tombol::propertyTable() {
  namespace form = forms::value_forms;
  using P = TombolProperties;
  using T = PropertyTable;
  using B = Tombol;
  using R = Steps::Redraw;
  using O = Steps::Only;
  // The hover colours default to the colours just read, so that a definition written
  // without them hovers in its own colours rather than the desktop's.
  const T::Default<gdi::OleColor> buttonFace = [](const B&, const P&) { return systemColour(kColorBtnFace); };
  const T::Default<gdi::OleColor> buttonText = [](const B&, const P&) { return systemColour(kColorBtnText); };
  const T::Default<gdi::OleColor> backColour = [](const B&, const P& p) { return p.backColor; };
  const T::Default<gdi::OleColor> foreColour = [](const B&, const P& p) { return p.foreColor; };

  static const auto font = T::custom(
      "Font",
      {.get = [](const B& b) { return QVariant::fromValue(b.font()); },
       .set =
           [](B& b, const QVariant& v) {
             // The value is converted with the current font as its base; if it cannot be
             // converted, the font stays as it is and the set reports failure.
             const auto f = forms::toFont(v, b.font());
             if (f) b.setFont(*f);
             return f.has_value();
           },
       .read =
           [](B& b, P&, const forms::PropertyBag& bag, const QString& key) {
             // Reading puts the font on the surface directly, without setFont's layout and redraw;
             // a stored value that does not convert keeps the current font.
             const gdi::Font current = b.surface().font();
             b.surface().setFont(forms::toFont(bag.read(key, QVariant::fromValue(current)), current).value_or(current));
           },
       .persisted =
           [](const B& b) { return std::pair{QVariant::fromValue(b.font()), QVariant::fromValue(b.font())}; }},
      {.key = "FONT"});
  static const auto fontSize = T::custom(
      "FontSize", {.get = [](const B& b) { return QVariant(qint16(b.fontSize())); },
                   .set = [](B& b, const QVariant& v) {
                     // A size is taken only if it is numeric, above 0 and at most 1000 (NaN fails
                     // the `> 0` test). "12.5" sets 12.5; 0, 2000 or "abc" are refused.
                     bool ok = false;
                     const double size = v.toDouble(&ok);
                     if (!ok || !(size > 0.0) || size > 1000.0) return false;
                     b.setFontSize(float(size));
                     return true;
                   }});
  static const auto fontName = T::custom(
      "FontName", {.get = [](const B& b) { return QVariant(b.fontName()); },
                   .set = [](B& b, const QVariant& v) {
                     // Only a string that is not blank after trimming is taken; a number is
                     // refused even though it could be turned into text.
                     if (v.typeId() != QMetaType::QString || v.toString().trimmed().isEmpty()) return false;
                     b.setFontName(v.toString());
                     return true;
                   }});
  static const auto mousePointer = T::mousePointer(
      {.read =
           [](B& b, P&, const forms::PropertyBag& bag, const QString& key) {
             // A missing key reads as 0, and a stored value that does not fit in 16 bits also
             // falls back to 0.
             const auto stored = bag.read(key, QVariant::fromValue(std::int16_t(0)));
             b.surface().setMousePointer(forms::CursorKind(forms::toInt16(stored).value_or(0)));
           },
       .persisted = [](const B& b) { return std::pair{QVariant::fromValue(qint16(b.mousePointer())), QVariant()}; }},
      {.key = "MPTR"});
  // Version is given a getter and no setter.
  static const auto version =
      T::custom("Version", {.get = [](const B& b) { return QVariant(b.version()); }, .set = {}});
  // Bold, italic and underline are neither announced nor persisted under keys of their own; they
  // travel inside the FONT value.
  const T::Options fontAttribute{.announced = false, .persisted = false};

  // Rows are read and written in this order. BackOver and ForeOver must stay after BackColor and
  // ForeColor, because their defaults take the colour already read. After a change is stored,
  // applyChange runs the steps in the row's effect.
  static const PropertyTable table(
      &B::props_, &B::applyChange, T::Writing::EveryValue,
      {
          T::field("BackColor", &P::backColor, form::colour(),
                   {.key = "BCOL", .effect = {.hoverFollows = Steps::Follow::BackOver, .tones = true}}, buttonFace),
          T::field("BackOver", &P::backOver, form::colour(), {.key = "BCOLO", .effect = kRetone}, backColour),
          T::field("ForeColor", &P::foreColor, form::colour(),
                   {.key = "FCOL", .effect = {.hoverFollows = Steps::Follow::ForeOver, .tones = true}}, buttonText),
          T::field("ForeOver", &P::foreOver, form::colour(), {.key = "FCOLO", .effect = kRetone}, foreColour),
          T::field("MaskColor", &P::maskColor, form::colour(), {.key = "MCOL", .effect = kRetone}),
          T::field("ButtonType", &P::buttonType, form::int32(),
                   {.key = "BTYPE", .effect = {.redraw = R::None, .typeSteps = true}}),
          T::field("Caption", &P::caption, form::text(),
                   {.key = "TX", .effect = {.accessKey = true, .layout = true, .redraw = R::Normal}}),
          T::field("Enabled", &P::enabled, form::boolean(),
                   {.key = "ENAB", .effect = {.redraw = R::Normal, .enableSurface = true}}),
          font,
          T::accessor("FontBold", &B::fontBold, &B::setFontBold, form::boolean(), false, fontAttribute),
          T::accessor("FontItalic", &B::fontItalic, &B::setFontItalic, form::boolean(), false, fontAttribute),
          T::accessor("FontUnderline", &B::fontUnderline, &B::setFontUnderline, form::boolean(), false, fontAttribute),
          fontSize,
          fontName,
          T::field("ColorScheme", &P::colorScheme, form::int32(),
                   {.key = "COLTYPE", .effect = {.tones = true, .redraw = R::Normal}}),
          T::field("ShowFocusRect", &P::showFocusRect, form::boolean(), {.key = "FOCUSR", .effect = kRedraw}),
          mousePointer,
          // Read straight onto the surface; set by name through the setter.
          T::accessor("MouseIcon", &B::mouseIcon, &B::setMouseIcon, pictureValue(), gdi::Picture(), {.key = "MICON"},
                      [](B& b, gdi::Picture p) { b.surface().setMouseIcon(std::move(p)); }),
          // Read through the setter, which sets the pointer to match.
          T::accessor("HandPointer", &B::handPointer, &B::setHandPointer, form::boolean(), false, {.key = "HAND"}),
          T::field("SoftBevel", &P::softBevel, form::boolean(), {.key = "SOFT", .effect = kRetone}),
          T::field("PictureNormal", &P::pictureNormal, pictureValue(),
                   {.key = "PICN", .effect = {.measurePicture = true, .layout = true}}),
          // Announced under another key than it is kept under.
          T::field("PictureOver", &P::pictureOver, pictureValue(),
                   {.key = "PICH", .notice = "PICO", .effect = {.only = O::WhileOver}}),
          T::field("PicturePosition", &P::picturePosition, form::int32(),
                   {.key = "PICPOS", .effect = {.announceFirst = true, .layout = true}}),
          T::field("UseMaskColor", &P::useMaskColor, form::boolean(),
                   {.key = "UMCOL", .effect = {.only = O::WithPicture}}),
          T::field("UseGreyscale", &P::useGreyscale, form::boolean(),
                   {.key = "NGREY", .effect = {.only = O::WithPicture}}),
          T::field("SpecialEffect", &P::specialEffect, form::int32(), {.key = "FX", .effect = kRedraw}),
          T::field("CheckBoxBehaviour", &P::checkBoxBehaviour, form::boolean(), {.key = "CHECK", .effect = kRedraw}),
          // Pressed while Value is true.
          T::field("Value", &P::value, form::boolean(),
                   {.key = "VALUE", .effect = {.redraw = R::Normal, .only = O::AsCheckBox}}),
          version,
      });
  return table;
}

// Goes by the table's rows, so a name in any case gives that row's key.
QString Tombol::persistenceKey(const QString& propertyName) { return propertyTable().keyOf(propertyName); }

QVariant Tombol::property(const QString& name) const { return propertyTable().get(*this, name); }

// Returns the table's verdict, false when a converter such as FontSize's refuses the value.
bool Tombol::setProperty(const QString& name, const QVariant& value) { return propertyTable().set(*this, name, value); }

// Reading goes row by row and some rows, such as Font, write straight onto the surface without
// laying out. The enabled state, the picture's measurement, the layout and the access key are
// therefore brought up to date once, here, after every row has been read.
void Tombol::readProperties(const forms::PropertyBag& bag) {
  propertyTable().read(*this, bag);
  surface().setEnabled(props_.enabled);
  measurePicture();
  layOut();
  updateAccessKey();
}

void Tombol::writeProperties(forms::PropertyBag& bag) const { propertyTable().write(*this, bag); }

}  // namespace tombol
