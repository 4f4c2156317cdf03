/*
 * Holds each supported letter as polylines in cap-height units, looked up by character. The two
 * functions step through the text with the same advance-and-spacing arithmetic, so the width
 * wordWidth gives matches the strokes wordRegion places.
 */
#include "plates/generator/letter_glyphs.h"

#include <vector>

namespace tintaro::plategen {

namespace {

// A letter in units of the capital height: y = 0 at the cap line, 1 at the
// baseline; the lower-case letters stand 0.68 high (from y = 0.32).
struct Letter {
  char name;
  // Horizontal room the letter takes; 'i' has 0 because its strokes lie on x = 0.
  double advance;
  std::vector<std::vector<Point>> strokes;
};

// Joins two polylines into one, as for the arc and the straight leg that end at the baseline in
// 'n'.
std::vector<Point> join(std::vector<Point> first, const std::vector<Point>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const std::vector<Letter>& letters() {
  // Built once, on the first call. The one-point second stroke of 'i' is its dot.
  static const std::vector<Letter> all = {
      {'T', 0.66, {{{0.0, 0.0}, {0.66, 0.0}}, {{0.33, 0.0}, {0.33, 1.0}}}},
      {'i', 0.0, {{{0.0, 0.36}, {0.0, 1.0}}, {{0.0, 0.1}}}},
      {'n', 0.46,
       {{{0.0, 0.34}, {0.0, 1.0}},
        join(arcPoints({0.23, 0.56}, 0.23, 0.22, 180.0, 0.0, 16), {{0.46, 1.0}})}},
      {'t', 0.3,
       {join({{0.08, 0.1}}, arcPoints({0.24, 0.84}, 0.16, 0.16, 180.0, 270.0, 8)), {{-0.04, 0.36}, {0.3, 0.36}}}},
      {'a', 0.46,
       {arcPoints({0.22, 0.68}, 0.22, 0.31, 0.0, 360.0, 28), {{0.46, 0.36}, {0.46, 1.0}}}},
      {'r', 0.3, {{{0.0, 0.34}, {0.0, 1.0}}, arcPoints({0.22, 0.58}, 0.22, 0.22, 180.0, 60.0, 10)}},
      {'o', 0.46, {arcPoints({0.23, 0.68}, 0.23, 0.32, 0.0, 360.0, 32)}},
  };
  return all;
}

// Returns the first match, or nullptr for a character not in the table, which both callers skip.
const Letter* findLetter(char c) {
  for (const Letter& letter : letters())
    if (letter.name == c) return &letter;
  return nullptr;
}

// Space between neighbouring letters in cap heights, added only between letters that are found.
constexpr double kSpacing = 0.24;

}  // namespace

double wordWidth(std::string_view text, double capHeight) {
  double width = 0.0;
  bool first = true;
  for (char c : text) {
    const Letter* letter = findLetter(c);
    if (!letter) continue;
    if (!first) width += kSpacing;
    width += letter->advance;
    first = false;
  }
  // For "Tin": 0.66 + 0.24 + 0 + 0.24 + 0.46 = 1.60 cap heights.
  return width * capHeight;
}

Region wordRegion(std::string_view text, double left, double baseline, double capHeight, double halfStroke) {
  Region region;
  double x = left;
  bool first = true;
  for (char c : text) {
    const Letter* letter = findLetter(c);
    if (!letter) continue;
    if (!first) x += kSpacing * capHeight;
    first = false;
    for (const auto& stroke : letter->strokes) {
      Stroke placed{{}, halfStroke};
      // Letter y = 1 lands on the baseline and y = 0 one cap height above it. Points may reach
      // left of x, as the crossbar of 't' does at −0.04.
      for (Point p : stroke) placed.points.push_back({x + p.x * capHeight, baseline - (1.0 - p.y) * capHeight});
      region.strokes.push_back(placed);
    }
    x += letter->advance * capHeight;
  }
  return region;
}

}  // namespace tintaro::plategen
