// A small per-thread cache of resolved fonts, keyed by every field of the logical
// font (face name, size, bold, italic, underline, strikeout), so two logical fonts
// share an entry only when they would build the same Qt font.
#include <QCoreApplication>

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/gdi/font_cache.h"

namespace gdi {

namespace {

// Bounded: a window uses two or three fonts, so a few entries cover every repaint
// and a program that cycles through many fonts cannot make the cache grow.
constexpr std::size_t kCapacity = 8;

struct Entry {
  Font key;
  ResolvedFont resolved;
};

struct Cache {
  std::vector<Entry> entries;
  std::size_t nextVictim = 0;  // entries are replaced in turn once the cache is full
};

Cache& threadCache() {
  thread_local Cache cache;
  return cache;
}

// Qt fonts must not outlive the application object that made them: the cache is
// emptied when the application goes away (a later one starts a fresh cache).
void clearThreadCache() {
  Cache& cache = threadCache();
  cache.entries.clear();
  cache.nextVictim = 0;
}

}  // namespace

const ResolvedFont& resolveFont(const Font& font) {
  Cache& cache = threadCache();
  for (const Entry& entry : cache.entries)
    if (entry.key == font) return entry.resolved;

  if (cache.entries.empty() && QCoreApplication::instance()) qAddPostRoutine(clearThreadCache);
  const QFont qfont = font.toQFont();
  Entry entry{font, {qfont, QFontMetrics(qfont), std::make_shared<TextInk>()}};
  if (cache.entries.size() < kCapacity) {
    cache.entries.push_back(std::move(entry));
    return cache.entries.back().resolved;
  }
  Entry& victim = cache.entries[cache.nextVictim];
  cache.nextVictim = (cache.nextVictim + 1) % kCapacity;
  victim = std::move(entry);
  return victim.resolved;
}

}  // namespace gdi
