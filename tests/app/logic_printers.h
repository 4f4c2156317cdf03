/*
 * Gives gtest PrintTo overloads for the test logic's verdicts, answers, deficiency kinds and
 * ticked shapes, so parameterised case names and failure messages show words instead of raw
 * values. The verdict and answer printers write one word per known enumerator and fall back to a
 * label with the integer for anything else.
 */
#pragma once
// The test logic's answers and verdicts in words, for case names and failure messages.

#include <ostream>
#include <utility>

#include "app/logic/deficiency_kind.h"
#include "app/logic/full_test_verdict.h"
#include "app/logic/shape_test_session.h"

namespace tintaro {

inline void PrintTo(FullTestVerdict v, std::ostream* os) {
  // Every known enumerator returns inside the switch; only a value outside the enum, for example
  // one cast from an int, reaches the numbered fallback below.
  switch (v) {
    case FullTestVerdict::Total: *os << "total"; return;
    case FullTestVerdict::Partial: *os << "partial"; return;
    case FullTestVerdict::Normal: *os << "normal"; return;
  }
  *os << "verdict " << int(v);
}

// Prints the key that deficiencyTypeKey gives for the type, then the severity; NotTold appends
// nothing, so a kind with no severity prints as the bare key.
inline void PrintTo(const DeficiencyKind& k, std::ostream* os) {
  *os << deficiencyTypeKey(k.type).toStdString();
  switch (k.severity) {
    case DeficiencySeverity::NotTold: return;
    case DeficiencySeverity::Mild: *os << " mild"; return;
    case DeficiencySeverity::Strong: *os << " strong"; return;
  }
}

inline void PrintTo(ShapeAnswer a, std::ostream* os) {
  switch (a) {
    case ShapeAnswer::Normal: *os << "normal"; return;
    case ShapeAnswer::ColourBlind: *os << "colour blind"; return;
    case ShapeAnswer::Careless: *os << "careless"; return;
  }
  *os << "answer " << int(a);
}

inline void PrintTo(ShapeVerdict v, std::ostream* os) {
  switch (v) {
    case ShapeVerdict::Careless: *os << "careless"; return;
    case ShapeVerdict::ColourBlind: *os << "colour blind"; return;
    case ShapeVerdict::Normal: *os << "normal"; return;
  }
  *os << "verdict " << int(v);
}

// The ticked shapes, "square circle" or "nothing".
inline void PrintTo(const ShapeTicks& t, std::ostream* os) {
  // gap starts empty and becomes a space after the first printed name, so names are separated by
  // single spaces with none in front.
  const char* gap = "";
  // Shapes are always listed in this fixed order, square, triangle, circle, star, whatever order
  // they were ticked in.
  for (const auto& [ticked, name] : {std::pair{t.kotak, "square"}, std::pair{t.segitiga, "triangle"},
                                     std::pair{t.lingkaran, "circle"}, std::pair{t.bintang, "star"}})
    if (ticked) *os << gap << name, gap = " ";
  // gap is still empty only when no shape was printed, so the word "nothing" and a list of names
  // are never both written.
  if (!*gap) *os << "nothing";
}

}  // namespace tintaro
