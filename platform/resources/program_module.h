#pragma once
// The program's own file as a resource module. The program carries its bitmap
// resources in a table compiled into it (programResources()); opening the program's
// file as a data module gives access to that table, the way a desktop program reads
// the resources of its own executable without running anything from it.

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

#include "platform/resources/resource_table.h"

namespace resources {

// The path of the running program's file, as the platform names it (no extension
// is added). An override set with setProgramFilePathOverride() wins.
QString programFilePath();
// The folder of that file, and its file name (whole, extension and all).
QString programFolder();
QString programFileName();
// Makes programFilePath() answer `path` (tests point it at a file of their own);
// an empty path restores the real answer.
void setProgramFilePathOverride(const QString& path);

// The resource table compiled into the program: the program's bitmaps (see
// program_bitmaps.h) and whatever is added at run time.
ResourceTable& programResources();

// A file opened only to read its resources.
class DataModule {
 public:
  // Opens `path` as a data module. Only the program's own file carries resources on
  // this platform, so any other path, or a path that names no readable regular
  // file, fails.
  static std::optional<DataModule> open(const QString& path);

  std::optional<std::span<const std::uint8_t>> findResource(const QString& name, int type) const {
    return table_->find(name, type);
  }

 private:
  explicit DataModule(const ResourceTable& table) : table_(&table) {}
  const ResourceTable* table_;
};

}  // namespace resources
