#include "app/logic/deficiency_kind.h"

#include <QCoreApplication>

#include "app/logic/full_test_session.h"

namespace tintaro {

namespace {

constexpr int kPlateCount = 38;
constexpr int kLastNumberPlate = 25;

// What each viewer reads on each plate, as the plate pictures are drawn: a part
// of a figure is either plain to a viewer or hidden from him, and what is left
// plain makes his answer. Columns: normal, protan, deutan, monochromat.
struct PlateReadings {
  const char* byViewer[4];
};

const PlateReadings kReadings[kPlateCount] = {
    {{"12", "12", "12", "12"}},  // 1: read by everyone
    {{"8", "3", "3", ""}},       // 2: the 8's extra strokes vanish for red-green dichromats
    {{"6", "", "", ""}},         // 3 to 13: vanish for every deficiency
    {{"29", "", "", ""}},
    {{"57", "", "", ""}},
    {{"5", "", "", ""}},
    {{"3", "", "", ""}},
    {{"15", "", "", ""}},
    {{"74", "", "", ""}},
    {{"2", "", "", ""}},
    {{"6", "", "", ""}},
    {{"97", "", "", ""}},
    {{"45", "", "", ""}},
    {{"5", "2", "2", ""}},       // 14: a 5, a 2 for red-green dichromats
    {{"7", "", "", ""}},         // 15 to 17: vanish for every deficiency
    {{"16", "", "", ""}},
    {{"73", "", "", ""}},
    {{"", "5", "5", ""}},        // 18 to 21: hidden digits only dichromats read
    {{"", "2", "2", ""}},
    {{"", "45", "45", ""}},
    {{"", "73", "73", ""}},
    {{"26", "6", "2", ""}},      // 22 to 25: the left digit is hidden from protans,
    {{"42", "2", "4", ""}},      // the right one from deutans
    {{"35", "5", "3", ""}},
    {{"96", "6", "9", ""}},
    {{"ya", "tidak", "tidak", "tidak"}},  // 26 to 34: paths only normal vision follows
    {{"ya", "tidak", "tidak", "tidak"}},
    {{"ya", "tidak", "tidak", "tidak"}},
    {{"ya", "tidak", "tidak", "tidak"}},
    {{"ya", "tidak", "tidak", "tidak"}},
    {{"ya", "tidak", "tidak", "tidak"}},
    {{"ya", "tidak", "tidak", "tidak"}},
    {{"ya", "tidak", "tidak", "tidak"}},
    {{"ya", "tidak", "tidak", "tidak"}},
    {{"ya", "ya", "ya", "tidak"}},        // 35: a blue-green path the dichromats follow too
    {{"ya", "tidak", "tidak", "tidak"}},
    {{"ya", "tidak", "tidak", "tidak"}},
    {{"ya", "ya", "ya", "ya"}},           // 38: a path everyone follows
};

// The thresholds of the rule (README, "The kind of deficiency").
constexpr int kTypeLead = 2;            // one-digit answers of one kind ahead of the other kind's
constexpr int kStrongOneDigit = 3;      // classification plates read as one digit for "strong"
constexpr int kMildBothDigits = 2;      // classification plates read with both digits for "mild"
constexpr double kTotalShare = 0.75;    // share of the monochromat-telling plates answered as one

// Typed answers are read leniently here: surrounding spaces do not count, and
// "0", which the window asks for when no number is seen, is the same as nothing.
QString reading(const QString& typed) {
  const QString trimmed = typed.trimmed();
  return trimmed == QLatin1String("0") ? QString() : trimmed;
}

bool answeredAs(const QString& answer, int plate, Viewer viewer) {
  return reading(answer) == expectedAnswer(plate, viewer);
}

// The verdict exactly as the full test decides it from the same answers.
FullTestVerdict verdictOf(const std::array<QString, 38>& answers) {
  FullTestSession session;
  session.start();
  for (int plate = 1; plate <= kLastNumberPlate; ++plate) {
    session.checkAnswer(answers[std::size_t(plate - 1)]);
    session.advance();
  }
  return session.verdict();
}

// How the answers fall on the plates that tell the viewers apart. Which plates
// those are follows from the readings table, so a plate redrawn for other
// viewers changes the rule's evidence with it.
struct Evidence {
  int protanOneDigit = 0;   // classification plates answered with the protan's digit
  int deutanOneDigit = 0;   // ... with the deutan's digit
  int bothDigits = 0;       // ... with the normal number
  int dichromatLike = 0;    // red-green plates answered as a dichromat
  int normalLike = 0;       // ... as normal vision
  int monoPlates = 0;       // plates where the monochromat answers apart from the dichromats
  int monoLike = 0;         // ... answered as the monochromat
};

Evidence gatherEvidence(const std::array<QString, 38>& answers) {
  Evidence e;
  for (int plate = 1; plate <= kPlateCount; ++plate) {
    const QString& answer = answers[std::size_t(plate - 1)];
    const QString normal = expectedAnswer(plate, Viewer::Normal);
    const QString protan = expectedAnswer(plate, Viewer::Protan);
    const QString deutan = expectedAnswer(plate, Viewer::Deutan);
    const QString mono = expectedAnswer(plate, Viewer::Monochromat);
    if (protan != deutan) {
      e.protanOneDigit += answeredAs(answer, plate, Viewer::Protan);
      e.deutanOneDigit += answeredAs(answer, plate, Viewer::Deutan);
      e.bothDigits += answeredAs(answer, plate, Viewer::Normal);
    } else if (normal != protan) {
      e.dichromatLike += answeredAs(answer, plate, Viewer::Protan);
      e.normalLike += answeredAs(answer, plate, Viewer::Normal);
    }
    if (mono != protan || mono != deutan) {
      ++e.monoPlates;
      e.monoLike += answeredAs(answer, plate, Viewer::Monochromat);
    }
  }
  return e;
}

bool looksMonochromat(const Evidence& e) {
  return e.monoLike >= kTotalShare * e.monoPlates && e.dichromatLike > e.normalLike;
}

DeficiencyType redGreenType(const Evidence& e) {
  if (e.protanOneDigit >= e.deutanOneDigit + kTypeLead) return DeficiencyType::Protan;
  if (e.deutanOneDigit >= e.protanOneDigit + kTypeLead) return DeficiencyType::Deutan;
  return DeficiencyType::RedGreen;
}

// A dichromat reads one digit of each classification plate and misses what only
// normal vision sees elsewhere; a mild deficiency still reads both digits and
// most of the rest.
DeficiencySeverity redGreenSeverity(const Evidence& e) {
  if (e.protanOneDigit + e.deutanOneDigit >= kStrongOneDigit && e.dichromatLike > e.normalLike)
    return DeficiencySeverity::Strong;
  if (e.bothDigits >= kMildBothDigits && e.normalLike >= e.dichromatLike) return DeficiencySeverity::Mild;
  return DeficiencySeverity::NotTold;
}

}  // namespace

QString expectedAnswer(int plateNumber, Viewer viewer) {
  if (plateNumber < 1 || plateNumber > kPlateCount) return {};
  return QString::fromLatin1(kReadings[plateNumber - 1].byViewer[static_cast<int>(viewer)]);
}

DeficiencyKind suggestDeficiencyKind(const std::array<QString, 38>& answers) {
  // The kind refines the verdict and never contradicts it.
  switch (verdictOf(answers)) {
    case FullTestVerdict::Normal: return {DeficiencyType::None, DeficiencySeverity::NotTold};
    case FullTestVerdict::Total: return {DeficiencyType::Total, DeficiencySeverity::NotTold};
    case FullTestVerdict::Partial: break;
  }
  const Evidence e = gatherEvidence(answers);
  if (looksMonochromat(e)) return {DeficiencyType::Total, DeficiencySeverity::NotTold};
  return {redGreenType(e), redGreenSeverity(e)};
}

QString deficiencyTypeKey(DeficiencyType type) {
  switch (type) {
    case DeficiencyType::None: return QStringLiteral("none");
    case DeficiencyType::Protan: return QStringLiteral("protan");
    case DeficiencyType::Deutan: return QStringLiteral("deutan");
    case DeficiencyType::RedGreen: return QStringLiteral("red-green");
    case DeficiencyType::Total: return QStringLiteral("total");
  }
  return {};
}

namespace {

QString typeSentence(DeficiencyType type) {
  switch (type) {
    case DeficiencyType::None:
      return QCoreApplication::translate(
          "DeficiencyKind", "Perkiraan jenis: tidak ada. Jawaban anda sesuai dengan penglihatan warna normal.");
    case DeficiencyType::Protan:
      return QCoreApplication::translate(
          "DeficiencyKind",
          "Perkiraan jenis: protan, gangguan pada sel kerucut merah. Pada gambar 22 sampai 25 "
          "anda lebih sering membaca angka kanan saja.");
    case DeficiencyType::Deutan:
      return QCoreApplication::translate(
          "DeficiencyKind",
          "Perkiraan jenis: deutan, gangguan pada sel kerucut hijau. Pada gambar 22 sampai 25 "
          "anda lebih sering membaca angka kiri saja.");
    case DeficiencyType::RedGreen:
      return QCoreApplication::translate(
          "DeficiencyKind",
          "Perkiraan jenis: buta warna merah-hijau. Jawaban anda pada gambar 22 sampai 25 tidak "
          "cukup untuk membedakan protan (merah) dari deutan (hijau).");
    case DeficiencyType::Total:
      return QCoreApplication::translate("DeficiencyKind", "Perkiraan jenis: buta warna total (monokromasi).");
  }
  return {};
}

// The named forms are those of the type; red-green names both.
QString severitySentence(DeficiencyKind kind) {
  if (kind.type == DeficiencyType::None || kind.type == DeficiencyType::Total) return {};
  const bool protan = kind.type == DeficiencyType::Protan, deutan = kind.type == DeficiencyType::Deutan;
  switch (kind.severity) {
    case DeficiencySeverity::Strong:
      return protan   ? QCoreApplication::translate("DeficiencyKind", "Tingkatnya berat, seperti pada protanopia.")
             : deutan ? QCoreApplication::translate("DeficiencyKind", "Tingkatnya berat, seperti pada deuteranopia.")
                      : QCoreApplication::translate("DeficiencyKind",
                                                    "Tingkatnya berat, seperti pada protanopia atau deuteranopia.");
    case DeficiencySeverity::Mild:
      return protan   ? QCoreApplication::translate("DeficiencyKind", "Tingkatnya ringan, seperti pada protanomali.")
             : deutan ? QCoreApplication::translate("DeficiencyKind", "Tingkatnya ringan, seperti pada deuteranomali.")
                      : QCoreApplication::translate("DeficiencyKind",
                                                    "Tingkatnya ringan, seperti pada protanomali atau deuteranomali.");
    case DeficiencySeverity::NotTold:
      return QCoreApplication::translate("DeficiencyKind", "Tingkatnya tidak dapat ditentukan dari jawaban anda.");
  }
  return {};
}

}  // namespace

QString deficiencyParagraph(DeficiencyKind kind) {
  QString paragraph = typeSentence(kind.type);
  const QString severity = severitySentence(kind);
  if (!severity.isEmpty()) paragraph += QLatin1Char(' ') + severity;
  if (kind.type != DeficiencyType::None)
    paragraph +=
        QCoreApplication::translate("DeficiencyKind", " Ini hanya perkiraan; pastikan dengan pemeriksaan dokter mata.");
  return paragraph;
}

namespace {

QString typeRule(DeficiencyType type) {
  switch (type) {
    case DeficiencyType::None:
      return QCoreApplication::translate(
          "DeficiencyKind", "Tidak ada: gambar 1 terbaca dan sedikitnya 17 dari 20 gambar yang dinilai dijawab benar");
    case DeficiencyType::Total:
      return QCoreApplication::translate(
          "DeficiencyKind",
          "Total: gambar 1 tidak terbaca, atau sedikitnya tiga perempat gambar yang masih dibaca "
          "penderita buta warna merah-hijau dijawab tidak terlihat dan gambar lainnya lebih sering "
          "dijawab seperti penderita buta warna daripada seperti mata normal");
    case DeficiencyType::Protan:
      return QCoreApplication::translate(
          "DeficiencyKind",
          "Protan: hasil parsial, dan pada gambar 22 sampai 25 jawaban angka kanan saja sedikitnya "
          "dua lebih banyak daripada jawaban angka kiri saja");
    case DeficiencyType::Deutan:
      return QCoreApplication::translate(
          "DeficiencyKind",
          "Deutan: hasil parsial, dan pada gambar 22 sampai 25 jawaban angka kiri saja sedikitnya "
          "dua lebih banyak daripada jawaban angka kanan saja");
    case DeficiencyType::RedGreen:
      return QCoreApplication::translate(
          "DeficiencyKind",
          "Merah-hijau: hasil parsial, dan pada gambar 22 sampai 25 jawaban angka kanan saja dan "
          "angka kiri saja berselisih kurang dari dua");
  }
  return {};
}

QString severityRule(DeficiencySeverity severity) {
  switch (severity) {
    case DeficiencySeverity::Strong:
      return QCoreApplication::translate(
          "DeficiencyKind",
          "berat karena sedikitnya tiga dari gambar 22 sampai 25 dibaca hanya satu angka dan gambar "
          "lainnya lebih sering dijawab seperti penderita buta warna daripada seperti mata normal");
    case DeficiencySeverity::Mild:
      return QCoreApplication::translate(
          "DeficiencyKind",
          "ringan karena sedikitnya dua dari gambar 22 sampai 25 dibaca dengan kedua angka dan "
          "gambar lainnya tidak lebih sering dijawab seperti penderita buta warna daripada seperti "
          "mata normal");
    case DeficiencySeverity::NotTold:
      return QCoreApplication::translate(
          "DeficiencyKind", "tingkatnya tidak ditentukan karena jawaban tidak memenuhi syarat berat maupun ringan");
  }
  return {};
}

}  // namespace

QString deficiencyRuleSentence(DeficiencyKind kind) {
  if (kind.type == DeficiencyType::None || kind.type == DeficiencyType::Total) return typeRule(kind.type) + '.';
  return typeRule(kind.type) + QStringLiteral("; ") + severityRule(kind.severity) + '.';
}

}  // namespace tintaro
