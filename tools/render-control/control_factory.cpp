/*
 * Maps control class names to constructors for three control kinds and tells which property-bag
 * key a control uses for a property. createControl and knownControls read one static table, built
 * on first use, so the listed names follow the table's order.
 */
#include "tools/render-control/control_factory.h"

#include <functional>
#include <utility>
#include <vector>

#include "controls/tombol/tombol.h"
#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "controls/xpframe/xp_frame.h"

namespace {

using Factory = std::function<std::unique_ptr<forms::UserControl>()>;

// One entry per control kind.
const std::vector<std::pair<QString, Factory>>& factories() {
  static const std::vector<std::pair<QString, Factory>> table = {
      {QStringLiteral("TombolTarvex"), [] { return std::make_unique<tombol_tarvex::TombolTarvex>(); }},
      {QStringLiteral("Tombol"), [] { return std::make_unique<tombol::Tombol>(); }},
      {QStringLiteral("XPFrame"), [] { return std::make_unique<xpframe::XPFrame>(); }},
  };
  return table;
}

}  // namespace

std::unique_ptr<forms::UserControl> createControl(const QString& className) {
  for (const auto& [name, make] : factories())
    if (name.compare(className, Qt::CaseInsensitive) == 0) return make();
  return nullptr;
}

QStringList knownControls() {
  QStringList names;
  for (const auto& [name, make] : factories()) names << name;
  return names;
}

QString persistenceKey(const forms::UserControl& control, const QString& name) {
  // Any control that is a tombol::Tombol, including derived types, gets its short keys; all others
  // use the name unchanged.
  if (dynamic_cast<const tombol::Tombol*>(&control)) return tombol::Tombol::persistenceKey(name);
  return name;
}
