#pragma once
// A table of resources: byte blocks found by name and type. A name is either numeric,
// written "#N" (N from 0 to 65535), or text, matched without regard to case.

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace resources {

// Resource types the program uses.
inline constexpr int kTypeBitmap = 2;

class ResourceTable {
 public:
  // Adds (or replaces) the resource `name` of `type`. Returns false when the name is
  // not a valid resource name (empty, or "#" followed by something other than a
  // number up to 65535).
  bool add(const QString& name, int type, std::vector<std::uint8_t> bytes);
  // Removes the resource; false when there was none.
  bool remove(const QString& name, int type);
  // The bytes of the resource, or nullopt when the table has none of that name and type.
  std::optional<std::span<const std::uint8_t>> find(const QString& name, int type) const;

 private:
  // Numeric names keep their number, text names are kept upper-cased.
  struct Key {
    bool numeric = false;
    std::uint16_t id = 0;
    QString text;
    friend bool operator==(const Key&, const Key&) = default;
  };
  static std::optional<Key> keyOf(const QString& name);

  struct Entry {
    Key key;
    int type;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Entry> entries_;
};

}  // namespace resources
