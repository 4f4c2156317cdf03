#pragma once
// The keyed store in which a user control reads and writes its design-time
// properties. Keys are matched without regard to case; the order of writing is kept
// (a window definition lists properties in the order the control wrote them).

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace forms {

class PropertyBag {
 public:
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

 private:
  std::vector<std::pair<QString, QVariant>> entries_;
};

}  // namespace forms
