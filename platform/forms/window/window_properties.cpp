/*
 * Defines the window's property table and uses it in both directions: WindowBuilder assigns
 * definition values through it, and describeWindow writes a loaded window back into a
 * WindowDefinition through it. Each row pairs a name, type and default with a getter and a setter
 * on WindowProperties.
 */
#include "platform/forms/window/window_properties.h"

#include "platform/forms/controls/control.h"
#include "platform/forms/program/picture_store.h"
#include "platform/gdi/surface.h"

namespace forms {

const PropertyTable<WindowProperties>& WindowProperties::table() {
  using W = WindowProperties;
  // The table is built on the first call as a function-local static and shared by every later
  // call. BorderStyle 0 ("none") sets borderless and any other value clears it, so the getter
  // reports only 0 or 1.
  static const PropertyTable<W> table = {
      {"Caption", ValueType::Text, QString(), [](const W& w) { return w.caption; },
       [](W& w, const QVariant& v) { w.caption = v.toString(); }},
      {"Width", ValueType::Integer, 0, [](const W& w) { return w.width; },
       [](W& w, const QVariant& v) { w.width = v.toInt(); }},
      {"Height", ValueType::Integer, 0, [](const W& w) { return w.height; },
       [](W& w, const QVariant& v) { w.height = v.toInt(); }},
      {"BorderStyle", ValueType::Enum, 0, [](const W& w) { return w.borderless ? 0 : 1; },
       [](W& w, const QVariant& v) { w.borderless = v.toInt() == 0; }, {"none", "sizable"}},
      {"ShowInTaskbar", ValueType::Boolean, false, [](const W& w) { return w.showInTaskbar; },
       [](W& w, const QVariant& v) { w.showInTaskbar = v.toBool(); }},
      {"Icon", ValueType::Picture, QVariant::fromValue(PictureKey{}),
       [](const W& w) { return QVariant::fromValue(PictureKey{w.iconKey}); },
       [](W& w, const QVariant& v) { w.iconKey = v.value<PictureKey>().key; }},
      {"Font", ValueType::Font, QVariant::fromValue(gdi::Font{}), [](const W& w) { return QVariant::fromValue(w.font); },
       [](W& w, const QVariant& v) { w.font = v.value<gdi::Font>(); }},
      {"BackColor", ValueType::Color, 0x8000000Fu, [](const W& w) { return uint(w.backColor); },
       [](W& w, const QVariant& v) { w.backColor = v.toUInt(); }},
  };
  return table;
}

WindowDefinition describeWindow(const QString& windowName, const WindowProperties& properties,
                                const std::vector<std::unique_ptr<Control>>& controls, const PictureStore& pictures) {
  WindowDefinition def;
  def.name = windowName;
  // Writes through the same table the builder reads from, so property names and types match on the
  // way back in.
  WindowProperties::table().write(properties, def.properties);
  for (const auto& c : controls) {
    ControlDefinition cd;
    cd.name = c->name();
    cd.index = c->index();
    cd.kind = c->kind();
    // A control placed directly on the window names the window as its parent, which containerOf
    // reads as having no container.
    cd.parent = c->parent() ? c->parent()->name() : windowName;
    c->writeProperties(cd.properties);
    // The loop iterates a copy, so the set() calls on cd.properties do not change what is being
    // iterated.
    const PropertyBag written = cd.properties;
    for (const auto& [key, value] : written.entries())
      if (value.metaType() == QMetaType::fromType<gdi::Picture>())
        cd.properties.set(key, QVariant::fromValue(PictureKey{pictures.keyOf(value.value<gdi::Picture>())}));
    def.controls.push_back(std::move(cd));
  }
  return def;
}

}  // namespace forms
