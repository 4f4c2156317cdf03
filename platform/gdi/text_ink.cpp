/*
 * Caches a font's measured advance widths and drawn ink runs in two string-keyed tables. Callers
 * look up first and store after a miss, and a full table is emptied before the next insertion.
 */
#include "platform/gdi/text_ink.h"

#include <utility>

namespace gdi {

std::optional<int> TextInk::advance(const QString& text) const {
  const auto it = advances_.constFind(text);
  if (it == advances_.constEnd()) return std::nullopt;
  return *it;
}

void TextInk::keepAdvance(const QString& text, int width) {
  // At kCapacity entries the whole table is dropped rather than one entry, so every width kept so
  // far is measured again.
  if (advances_.size() >= kCapacity) advances_.clear();
  advances_.insert(text, width);
}

const std::vector<InkRun>* TextInk::runs(const QString& text) const {
  const auto it = runs_.constFind(text);
  return it == runs_.constEnd() ? nullptr : &*it;
}

const std::vector<InkRun>& TextInk::keepRuns(const QString& text, std::vector<InkRun> runs) {
  if (runs_.size() >= kCapacity) runs_.clear();
  return *runs_.insert(text, std::move(runs));
}

}  // namespace gdi
