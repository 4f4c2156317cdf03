/*
 * Locates the running program's file and opens it as a data module whose lookups go to a resource
 * table built in memory; programFilePath tries the test override, then Qt's application path, then
 * the resolved /proc/self/exe link.
 */
#include "platform/resources/program_module.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/resources/program_bitmaps.h"
#include "platform/resources/program_cursors.h"

namespace resources {

namespace {

QString& pathOverride() {
  static QString path;
  return path;
}

}  // namespace

QString programFilePath() {
  if (!pathOverride().isEmpty()) return pathOverride();
  if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString programFolder() { return QFileInfo(programFilePath()).absolutePath(); }

QString programFileName() { return QFileInfo(programFilePath()).fileName(); }

void setProgramFilePathOverride(const QString& path) { pathOverride() = path; }

ResourceTable& programResources() {
  // Built on the first call only, bitmaps before cursors; later calls and every DataModule share
  // this one table.
  static ResourceTable table = [] {
    ResourceTable t;
    addProgramBitmaps(t);
    addProgramCursors(t);
    return t;
  }();
  return table;
}

std::optional<DataModule> DataModule::open(const QString& path) {
  const QFileInfo file(path);
  if (!file.isFile() || !file.isReadable()) return std::nullopt;
  const QString own = QFileInfo(programFilePath()).canonicalFilePath();
  // Comparing canonical paths lets a symlink or relative path to the program open it too.
  if (own.isEmpty() || file.canonicalFilePath() != own) return std::nullopt;
  return DataModule(programResources());
}

}  // namespace resources
