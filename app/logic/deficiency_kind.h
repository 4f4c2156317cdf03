#pragma once
// The kind of colour-vision deficiency the full test's answers point to, told
// beside the verdict: protan or deutan from the classification plates 22 to 25,
// red-green when they do not tell the two apart, total when even the figures
// red-green dichromats read were missed; strong or mild where the answers allow.

#include <QString>

#include <array>

namespace tintaro {

enum class DeficiencyType { None, Protan, Deutan, RedGreen, Total };
enum class DeficiencySeverity { NotTold, Mild, Strong };

struct DeficiencyKind {
  DeficiencyType type;
  DeficiencySeverity severity;
};

inline bool operator==(DeficiencyKind a, DeficiencyKind b) { return a.type == b.type && a.severity == b.severity; }

// The viewers the plates are drawn for (the same four the plate generator tags
// every figure part with).
enum class Viewer { Normal, Protan, Deutan, Monochromat };

// What a viewer of this kind would answer on plate N (1..38): digits, "" for
// nothing, "ya"/"tidak" on path plates. Any other plate number gives "".
QString expectedAnswer(int plateNumber, Viewer viewer);

// `answers` holds the typed text of plates 1 to 25 and "ya"/"tidak" for plates
// 26 to 38, "" for plates not reached.
DeficiencyKind suggestDeficiencyKind(const std::array<QString, 38>& answers);

QString deficiencyTypeKey(DeficiencyType type);      // "none", "protan", "deutan", "red-green", "total"
QString deficiencyParagraph(DeficiencyKind kind);    // the result window's paragraph
QString deficiencyRuleSentence(DeficiencyKind kind); // why the answers gave this kind, in one sentence

}  // namespace tintaro
