#pragma once
// What kind of value a QVariant from a definition or a property bag holds. Numbers
// arrive in whatever integer type their source used (int for plain colours, uint from
// 0x80000000, qlonglong from the definition reader), so every check accepts them all.

#include <QMetaType>
#include <QVariant>

namespace forms {

inline bool isIntegerVariant(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
      return true;
    default:
      return false;
  }
}

}  // namespace forms
