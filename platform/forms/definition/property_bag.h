#pragma once
// The keyed store in which a user control reads and writes its design-time
// properties. Keys are matched without regard to case; the order of writing is kept
// (a window definition lists properties in the order the control wrote them).
// Value types: integers (int, uint for colours from 0x80000000), double, bool, QString,
// gdi::Font for fonts and gdi::Picture (shared, may be null) for pictures.

#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

namespace forms {

class PropertyBag {
 public:
  PropertyBag() = default;
  // A copy holds the entries only: a read observer belongs to the bag it was set on
  // (it usually refers to things that live no longer than that bag's reading).
  PropertyBag(const PropertyBag& other) : entries_(other.entries_) {}
  PropertyBag& operator=(const PropertyBag& other) {
    entries_ = other.entries_;
    return *this;
  }
  PropertyBag(PropertyBag&& other) noexcept : entries_(std::move(other.entries_)) {}
  PropertyBag& operator=(PropertyBag&& other) noexcept {
    entries_ = std::move(other.entries_);
    return *this;
  }

  // The stored value of `key`, or `defaultValue` when the key is missing.
  QVariant read(const QString& key, const QVariant& defaultValue) const;
  // Stores `value` under `key`, unless it equals `defaultValue` (then nothing is
  // written, and an earlier entry of that key is removed).
  void write(const QString& key, const QVariant& value, const QVariant& defaultValue);
  // Stores unconditionally (used by the definition reader).
  void set(const QString& key, const QVariant& value);

  bool contains(const QString& key) const;
  bool isEmpty() const { return entries_.empty(); }
  const std::vector<std::pair<QString, QVariant>>& entries() const { return entries_; }

  // Calls `observer` on every read(), with the key and the default it was read with.
  // The forms runtime uses it to find keys a control never reads and values whose
  // type differs from the default's.
  void observeReads(std::function<void(const QString& key, const QVariant& defaultValue)> observer) const {
    readObserver_ = std::move(observer);
  }

 private:
  mutable std::function<void(const QString&, const QVariant&)> readObserver_;
  std::vector<std::pair<QString, QVariant>> entries_;
};

}  // namespace forms
