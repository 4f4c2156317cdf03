#pragma once
// The named properties of one kind of object (a window, a label, a text box, ...), each
// described once: its name, its type in definitions, its default, and how to get and
// set it. Reading a definition, setting a property by name and writing the current
// state back all go through the one table, so a definition can set exactly what code
// can set and a round trip writes back what was read.
//
//   static const auto table = PropertyTable<Control>::of<Label>({
//       {"Caption", ValueType::Text, QString(), &Label::caption, &Label::setCaption},
//       {"BackStyle", ValueType::Enum, 1, [](const Label& l) { return l.opaque() ? 1 : 0; },
//        [](Label& l, const QVariant& v) { l.setOpaque(v.toInt() == 1); }, {"transparent", "opaque"}},
//   });
//
// Values reach a setter already converted and range-checked (convertPropertyValue):
// an integer as int, a colour as uint, an enumeration as the int index of its word.

#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/forms/definition/definition.h"
#include "platform/forms/definition/property_bag.h"
#include "platform/forms/definition/property_value.h"

namespace forms {

namespace property_detail {
// How a member getter's result and a member setter's argument pass through QVariant:
// as they are, enumerations as their int.
template <class T>
QVariant toVariant(const T& value) {
  if constexpr (std::is_enum_v<T>) return int(value);
  else return QVariant::fromValue(value);
}
template <class T>
T fromVariant(const QVariant& value) {
  if constexpr (std::is_enum_v<T>) return T(value.toInt());
  else return value.value<T>();
}
template <class Setter>
struct SetterArgument;
template <class C, class A>
struct SetterArgument<void (C::*)(A)> {
  using type = std::remove_cvref_t<A>;
};
}  // namespace property_detail

// The row of that name among `rows` (rows with a `name`), matched without regard to
// case; nullptr when there is none. Every table of properties finds its rows so.
template <class Row>
const Row* findRowNamed(const std::vector<Row>& rows, const QString& name) {
  for (const Row& row : rows)
    if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0) return &row;
  return nullptr;
}

// One property. The getter and the setter are member functions of Owner
// (&Label::caption, &Label::setCaption) or functions taking the owner (lambdas).
template <class Owner>
struct PropertyRow {
  using Getter = std::function<QVariant(const Owner&)>;
  using Setter = std::function<void(Owner&, const QVariant&)>;

  template <class Get, class Set>
  PropertyRow(const char* name, ValueType type, QVariant defaultValue, Get get, Set set,
              std::vector<const char*> words = {})
      : name(name), type(type), defaultValue(std::move(defaultValue)), get(getter(std::move(get))),
        set(setter(std::move(set))), words(std::move(words)) {}

  const char* name;
  ValueType type;
  QVariant defaultValue;  // for ValueType::Enum, the index of the default word
  Getter get;
  Setter set;
  std::vector<const char*> words;  // for ValueType::Enum: word i means value i

 private:
  template <class Get>
  static Getter getter(Get get) {
    if constexpr (std::is_member_function_pointer_v<Get>)
      return [get](const Owner& o) { return property_detail::toVariant((o.*get)()); };
    else
      return Getter(std::move(get));
  }
  template <class Set>
  static Setter setter(Set set) {
    if constexpr (std::is_member_function_pointer_v<Set>) {
      using Argument = typename property_detail::SetterArgument<Set>::type;
      return [set](Owner& o, const QVariant& v) { (o.*set)(property_detail::fromVariant<Argument>(v)); };
    } else {
      return Setter(std::move(set));
    }
  }
};

template <class Owner>
class PropertyTable {
 public:
  PropertyTable() = default;
  PropertyTable(std::initializer_list<PropertyRow<Owner>> rows) : rows_(rows) {}

  // The rows of a derived kind as rows of its base (Owner), so that the base can
  // keep one table type for every kind.
  template <class Kind>
  static PropertyTable of(std::initializer_list<PropertyRow<Kind>> rows) {
    PropertyTable table;
    for (const PropertyRow<Kind>& row : rows) {
      table.rows_.push_back({row.name, row.type, row.defaultValue,
                             [get = row.get](const Owner& o) { return get(static_cast<const Kind&>(o)); },
                             [set = row.set](Owner& o, const QVariant& v) { set(static_cast<Kind&>(o), v); },
                             row.words});
    }
    return table;
  }

  // This table's rows followed by `more`'s.
  PropertyTable operator+(const PropertyTable& more) const {
    PropertyTable joined = *this;
    joined.rows_.insert(joined.rows_.end(), more.rows_.begin(), more.rows_.end());
    return joined;
  }

  const std::vector<PropertyRow<Owner>>& rows() const { return rows_; }

  // The row of that name (matched without regard to case); nullptr when there is none.
  const PropertyRow<Owner>* find(const QString& name) const { return findRowNamed(rows_, name); }

  // Converts `value` to the row's type and sets it. Returns an empty string on
  // success, otherwise the reason starting with the property's name ("Width needs an
  // integer, not a text"); nothing is set then.
  static QString assign(const PropertyRow<Owner>& row, Owner& owner, const QVariant& value) {
    QVariant converted;
    if (QString error = convertPropertyValue(row.type, row.words, value, converted); !error.isEmpty())
      return QStringLiteral("%1 %2").arg(QLatin1String(row.name), error);
    row.set(owner, converted);
    return {};
  }

  // Writes every property whose value differs from its default, in table order.
  // Enumerations are written as their words; a value beyond the words stays a number.
  void write(const Owner& owner, PropertyBag& bag) const {
    for (const PropertyRow<Owner>& row : rows_) {
      QVariant value = row.get(owner);
      QVariant def = row.defaultValue;
      if (row.type == ValueType::Enum) {
        const int i = value.toInt();
        if (i >= 0 && i < int(row.words.size())) value = QVariant::fromValue(EnumWord{QString::fromLatin1(row.words[i])});
        def = QVariant::fromValue(EnumWord{QString::fromLatin1(row.words[def.toInt()])});
      }
      bag.write(QString::fromLatin1(row.name), value, def);
    }
  }

 private:
  std::vector<PropertyRow<Owner>> rows_;
};

}  // namespace forms
