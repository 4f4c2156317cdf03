/*
 * Keeps resources in a flat vector searched linearly; each call first turns the name into a Key,
 * so "#N" and text names never collide and text matches ignore case. add replaces the bytes of an
 * entry with the same key and type, so each key and type pair is stored at most once.
 */
#include "platform/resources/resource_table.h"

#include <algorithm>

namespace resources {

std::optional<ResourceTable::Key> ResourceTable::keyOf(const QString& name) {
  if (name.isEmpty()) return std::nullopt;
  if (name.startsWith(QLatin1Char('#'))) {
    const QString digits = name.mid(1);
    const bool allDigits =
        !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
    bool ok = false;
    const uint id = digits.toUInt(&ok);
    // allDigits needs at least one digit and nothing else after "#"; "#65536" fails the range
    // check, while "#007" gives 7 and so matches "#7".
    if (!allDigits || !ok || id > 0xFFFF) return std::nullopt;
    return Key{true, std::uint16_t(id), {}};
  }
  return Key{false, 0, name.toUpper()};
}

bool ResourceTable::add(const QString& name, int type, std::vector<std::uint8_t> bytes) {
  const auto key = keyOf(name);
  if (!key) return false;
  for (Entry& e : entries_)
    if (e.key == *key && e.type == type) {
      e.bytes = std::move(bytes);
      return true;
    }
  entries_.push_back(Entry{*key, type, std::move(bytes)});
  return true;
}

bool ResourceTable::remove(const QString& name, int type) {
  const auto key = keyOf(name);
  if (!key) return false;
  return std::erase_if(entries_, [&](const Entry& e) { return e.key == *key && e.type == type; }) > 0;
}

std::optional<std::span<const std::uint8_t>> ResourceTable::find(const QString& name, int type) const {
  const auto key = keyOf(name);
  if (!key) return std::nullopt;
  for (const Entry& e : entries_)
    if (e.key == *key && e.type == type) return std::span<const std::uint8_t>(e.bytes);
  return std::nullopt;
}

}  // namespace resources
