#pragma once
// The named properties of one of the program's own controls, each described once in a
// row: its name, the key it is kept under in the property bag (a short key where the
// control has one), the name a change is announced under, how its values are spelled
// (value_forms.h), its default, the field of the control's state that holds it and
// what a change does besides. The rows drive the control's lookup by name (any case),
// the reading and writing of its bag, and the one path every change takes: store the
// value, then the control's own step for the row (presets, announcement, repaint).
//
//   using Table = forms::ControlPropertyTable<Tombol, TombolProperties, ChangeSteps>;
//   static const Table table(&Tombol::props_, &Tombol::applyChange, Table::Writing::EveryValue, {
//       Table::field("BackColor", &TombolProperties::backColor, forms::value_forms::colour(),
//                    {.key = "BCOL", .effect = {.tones = true}}),
//   });
//   void Tombol::setBackColor(gdi::OleColor v) { propertyTable().change(*this, &TombolProperties::backColor, v); }
//
// A property that the state does not hold (one kept on the surface, or with steps of
// its own) is a row of `accessor` (the control's getter and setter) or `custom`.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/forms/definition/property_bag.h"
#include "platform/forms/definition/property_table.h"
#include "platform/forms/usercontrol/value_forms.h"

namespace forms {

// The effect of a control whose every change takes the same steps.
struct SameSteps {};

template <class Owner, class State, class Effect>
struct ControlProperty {
  const char* name = nullptr;
  const char* key = nullptr;     // the bag key; nullptr: not kept in the bag
  const char* notice = nullptr;  // announced under this name; nullptr: not announced
  Effect effect{};               // the control's own steps after a change

  std::function<QVariant(const Owner&, const State&)> get;
  // A field row: converts a value given by name and stores it (false when it does not
  // fit); the table then runs the control's step for the row.
  std::function<bool(State&, const QVariant&)> store;
  // Any other row: converts and sets a value given by name on its own.
  std::function<bool(Owner&, const QVariant&)> set;
  // Reads the row from the bag under `key`; no announcement, no repaint.
  std::function<void(Owner&, State&, const PropertyBag&, const QString& key)> read;
  // The value and the default as the bag keeps them.
  std::function<std::pair<QVariant, QVariant>(const Owner&, const State&)> persisted;
  // The address of the field the row keeps in `state`; nullptr for other rows.
  std::function<const void*(const State&)> field;
};

template <class Owner, class State, class Effect = SameSteps>
class ControlPropertyTable {
 public:
  using Row = ControlProperty<Owner, State, Effect>;
  // The control's step after a change has been stored.
  using Apply = void (Owner::*)(const Row&);
  // Whether a bag gets only the values that differ from their defaults, or every value.
  enum class Writing { ChangedValues, EveryValue };

  // What a row says beyond its name and value form. Unless told otherwise a row is kept
  // under its name and announced under its key.
  struct Options {
    const char* key = nullptr;
    const char* notice = nullptr;
    bool announced = true;
    bool persisted = true;
    Effect effect{};
  };
  // The default of a row whose default depends on the control (or on what was read
  // before it); empty: the value a fresh state holds.
  template <class T>
  using Default = std::function<T(const Owner&, const State&)>;

  ControlPropertyTable(State Owner::*state, Apply apply, Writing writing, std::initializer_list<Row> rows)
      : state_(state), apply_(apply), writing_(writing), rows_(rows) {}

  // A property held in a field of the state.
  template <class T>
  static Row field(const char* name, T State::*member, std::type_identity_t<ValueForm<T>> form, Options options = {},
                   std::type_identity_t<Default<T>> def = {}) {
    Row row = named(name, options);
    auto defaultOf = defaultFor(member, def);
    row.get = [member, form](const Owner&, const State& s) { return form.shown(s.*member); };
    row.store = [member, form](State& s, const QVariant& v) {
      std::optional<T> value = form.from(v);
      if (value) s.*member = std::move(*value);
      return value.has_value();
    };
    if (row.key) {
      row.read = [member, form, defaultOf](Owner& o, State& s, const PropertyBag& bag, const QString& key) {
        const T fallback = defaultOf(o, s);
        s.*member = form.fromBag(bag.read(key, form.stored(fallback))).value_or(fallback);
      };
      row.persisted = [member, form, defaultOf](const Owner& o, const State& s) {
        return std::pair{form.stored(s.*member), form.stored(defaultOf(o, s))};
      };
    }
    row.field = [member](const State& s) -> const void* { return &(s.*member); };
    return row;
  }

  // A property the control keeps elsewhere (on its surface, say), reached through its
  // getter and setter. Reading the bag goes through `load` where given (a setter's
  // steps without its announcement), else through the setter.
  template <class T, class Get, class Set>
  static Row accessor(const char* name, Get get, Set set, std::type_identity_t<ValueForm<T>> form, T def,
                      Options options = {}, std::type_identity_t<std::function<void(Owner&, T)>> load = {}) {
    Row row = named(name, options);
    row.get = [get, form](const Owner& o, const State&) { return form.shown(std::invoke(get, o)); };
    row.set = [set, form](Owner& o, const QVariant& v) {
      std::optional<T> value = form.from(v);
      if (value) std::invoke(set, o, std::move(*value));
      return value.has_value();
    };
    if (row.key) {
      row.read = [set, form, def, load](Owner& o, State&, const PropertyBag& bag, const QString& key) {
        T value = form.fromBag(bag.read(key, form.stored(def))).value_or(def);
        if (load) load(o, std::move(value));
        else std::invoke(set, o, std::move(value));
      };
      row.persisted = [get, form, def](const Owner& o, const State&) {
        return std::pair{form.stored(std::invoke(get, o)), form.stored(def)};
      };
    }
    return row;
  }

  // A property with its own conversions throughout.
  struct Custom {
    std::function<QVariant(const Owner&)> get = {};
    std::function<bool(Owner&, const QVariant&)> set = {};  // empty: read-only
    std::function<void(Owner&, State&, const PropertyBag&, const QString& key)> read = {};
    std::function<std::pair<QVariant, QVariant>(const Owner&)> persisted = {};
  };
  static Row custom(const char* name, Custom parts, Options options = {}) {
    Row row = named(name, options);
    row.get = [get = std::move(parts.get)](const Owner& o, const State&) { return get(o); };
    row.set = std::move(parts.set);
    if (row.key) {
      row.read = std::move(parts.read);
      if (parts.persisted)
        row.persisted = [persisted = std::move(parts.persisted)](const Owner& o, const State&) { return persisted(o); };
    }
    if (!row.read) row.key = nullptr;
    return row;
  }

  // The mouse pointer a control keeps on its surface: shown as a 16-bit number; a value
  // given by name reaches the owner's setMousePointer (32 bits) even when too large for
  // a pointer, so that the setter raises its overflow error. `bag` says how it is kept.
  static Row mousePointer(Custom bag, Options options = {}) {
    bag.get = [](const Owner& o) { return QVariant(qint16(o.mousePointer())); };
    bag.set = [](Owner& o, const QVariant& v) {
      const std::optional<std::int32_t> pointer = toInt32Pinned(v);
      if (pointer) o.setMousePointer(*pointer);
      return pointer.has_value();
    };
    return custom("MousePointer", std::move(bag), options);
  }

  const std::vector<Row>& rows() const { return rows_; }

  // The row of that name (any case); nullptr when there is none.
  const Row* find(const QString& name) const { return findRowNamed(rows_, name); }

  QVariant get(const Owner& owner, const QString& name) const {
    const Row* row = find(name);
    return row ? row->get(owner, owner.*state_) : QVariant();
  }

  // Sets a property by name as a program would set it. False for an unknown or
  // read-only name and for a value that does not fit; nothing changes then.
  bool set(Owner& owner, const QString& name, const QVariant& value) const {
    const Row* row = find(name);
    if (!row) return false;
    if (row->store) {
      if (!row->store(owner.*state_, value)) return false;
      (owner.*apply_)(*row);
      return true;
    }
    return row->set && row->set(owner, value);
  }

  // The path of every setter of a field: store, then the control's step for the row.
  template <class T>
  void change(Owner& owner, T State::*member, T value) const {
    State& state = owner.*state_;
    state.*member = std::move(value);
    const void* address = &(state.*member);
    for (const Row& row : rows_)
      if (row.field && row.field(state) == address) return (owner.*apply_)(row);
  }

  // Every row in table order, straight into the state (or through `load`).
  void read(Owner& owner, const PropertyBag& bag) const {
    for (const Row& row : rows_)
      if (row.read) row.read(owner, owner.*state_, bag, QString::fromLatin1(row.key));
  }

  void write(const Owner& owner, PropertyBag& bag) const {
    for (const Row& row : rows_) {
      if (!row.persisted) continue;
      const auto [value, def] = row.persisted(owner, owner.*state_);
      if (writing_ == Writing::EveryValue) bag.set(QString::fromLatin1(row.key), value);
      else bag.write(QString::fromLatin1(row.key), value, def);
    }
  }

  // The key a property is kept under; a key or an unknown name comes back as given.
  QString keyOf(const QString& name) const {
    const Row* row = find(name);
    return row && row->key ? QString::fromLatin1(row->key) : name;
  }

 private:
  static Row named(const char* name, const Options& options) {
    Row row;
    row.name = name;
    row.key = options.persisted ? (options.key ? options.key : name) : nullptr;
    row.notice = !options.announced ? nullptr : options.notice ? options.notice : options.key ? options.key : name;
    row.effect = options.effect;
    return row;
  }

  template <class T>
  static Default<T> defaultFor(T State::*member, Default<T> def) {
    if (def) return def;
    return [fresh = State{}.*member](const Owner&, const State&) { return fresh; };
  }

  State Owner::*state_;
  Apply apply_;
  Writing writing_;
  std::vector<Row> rows_;
};

}  // namespace forms
