/*
 * Keeps the entries in a vector of key/value pairs searched one by one without regard to case, so
 * a key keeps the spelling it was first stored with while later set() calls replace only its
 * value. read() tells the observer about every lookup before searching, whether the key is found
 * or not.
 */
#include "platform/forms/definition/property_bag.h"

#include <algorithm>

namespace forms {

namespace {
bool sameKey(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}  // namespace

QVariant PropertyBag::read(const QString& key, const QVariant& defaultValue) const {
  if (readObserver_) readObserver_(key, defaultValue);
  for (const auto& [k, v] : entries_)
    if (sameKey(k, key)) return v;
  return defaultValue;
}

void PropertyBag::write(const QString& key, const QVariant& value, const QVariant& defaultValue) {
  if (value == defaultValue) {
    // Drops every entry of that key in any case; writing Width 0 with default 0 removes a stored
    // "width", so the bag never holds a value equal to its default.
    std::erase_if(entries_, [&](const auto& e) { return sameKey(e.first, key); });
    return;
  }
  set(key, value);
}

void PropertyBag::set(const QString& key, const QVariant& value) {
  for (auto& [k, v] : entries_)
    if (sameKey(k, key)) {
      v = value;
      return;
    }
  entries_.emplace_back(key, value);
}

bool PropertyBag::contains(const QString& key) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return sameKey(e.first, key); });
}

}  // namespace forms
