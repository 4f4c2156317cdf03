#pragma once
// What a resolved font has already measured and drawn. Shaping a caption and
// rasterising its glyphs cost far more than copying the result, and a window shows
// the same few captions in every repaint, so each font keeps the advance widths of
// the strings it measured and the pixels the glyphs of each line covered.

#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace gdi {

// A run of covered pixels of one line's glyphs, relative to the top-left corner of
// the line's cell: row `row`, columns left <= x < right.
struct InkRun {
  std::int32_t row = 0;
  std::int32_t left = 0;
  std::int32_t right = 0;
};

class TextInk {
 public:
  // Both tables are bounded; once one is full it starts over, so a program that
  // draws ever new strings cannot make it grow.
  static constexpr qsizetype kCapacity = 256;

  std::optional<int> advance(const QString& text) const;
  void keepAdvance(const QString& text, int width);

  const std::vector<InkRun>* runs(const QString& text) const;
  const std::vector<InkRun>& keepRuns(const QString& text, std::vector<InkRun> runs);

 private:
  QHash<QString, int> advances_;
  QHash<QString, std::vector<InkRun>> runs_;
};

}  // namespace gdi
