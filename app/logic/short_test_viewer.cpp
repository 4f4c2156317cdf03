#include "app/logic/short_test_viewer.h"

#include <QCoreApplication>

#include <array>

namespace tintaro {

namespace {

// The tour does not follow the plate order: step 2 shows plate 6, step 3 plate 2.
const std::array<ShortTestStep, 8>& steps() {
  static const std::array<ShortTestStep, 8> table = {{
      {0,
       QStringLiteral(QT_TRANSLATE_NOOP("ShortTestViewer",
                                        "Baik mata normal ataupun buta warna, semua orang dapat melihat dengan jelas "
                                        "angka 12 tersebut.")),
       QStringLiteral("With or without color vision defects, everybody should be able to read the "
                      "number 12.")},
      {5,
       QStringLiteral(QT_TRANSLATE_NOOP("ShortTestViewer",
                                        "Mereka yang tidak buta warna dapat melihat angka 5 ini. Kebanyakan penderita "
                                        "buta warna tidak dapat melihat angka apapun atau salah membaca angka yang "
                                        "sebenarnya.")),
       QStringLiteral("People without any color vision defects see the number 5. Most people with a "
                      "color vision defect cannot see any number or will misread the actual number.")},
      {1,
       QStringLiteral(QT_TRANSLATE_NOOP("ShortTestViewer",
                                        "Mereka yang berpenglihatan normal dapat melihat angka 8 ini. Penderita buta "
                                        "warna merah-hijau akan membaca angka 3. Penderita buta warna total tidak akan "
                                        "melihat angka apapun.")),
       QStringLiteral("People with normal vision see the number 8. Those with red-green color vision "
                      "defects will read the number 3. Completely color blind people will not see a "
                      "number at all.")},
      {13,
       QStringLiteral(QT_TRANSLATE_NOOP("ShortTestViewer",
                                        "Mereka yang berpenglihatan normal dapat melihat angka 5 ini. Penderita buta "
                                        "warna merah hijau akan membaca angka 2. Penderita buta warna total tidak akan "
                                        "melihat angka apapun.")),
       QStringLiteral("People with normal vision will see the number 5. Those with red-green color "
                      "vision defects will read the number 2. Completely color blind people will not "
                      "see a number at all.")},
      {21,
       QStringLiteral(QT_TRANSLATE_NOOP("ShortTestViewer",
                                        "Penglihatan normal - angka 26. Gangguan penglihatan warna merah (protanomali) "
                                        "- angka 6. Gangguan warna merah moderat - nomor 2 dan 6 (lebih jelas). "
                                        "Gangguan penglihatan warna hijau (deuteranomali) - nomor 2. Gangguan warna "
                                        "hijau moderat - kedua angka.")),
       QStringLiteral("Normal vision - number 26. Red color vision defect (protanomali) - number 6. "
                      "Moderate red color defect - number 2 and 6 (more clearly). Green color vision "
                      "defect (deuteranomali) - number 2. Moderate green color defect - both "
                      "numbers.")},
      {34,
       QStringLiteral(
           QT_TRANSLATE_NOOP("ShortTestViewer",
                             "Mereka yang berpenglihatan normal dapat melihat jalur biru-hijau dan "
                             "kuning-hijau diantara titik X. Penderita buta warna merah-hijau hanya akan "
                             "melihat garis biru-hijau. Penderita buta warna total tidak dapat melihat garis "
                             "apapun.")),
       QStringLiteral("People with normal vision can see the blue-green and yellow-green lines "
                      "between the Xs. Those with red-green color defects will see the blue-green "
                      "line only. Totally color blind people will not be able to see any line at "
                      "all.")},
      {31,
       QStringLiteral(QT_TRANSLATE_NOOP("ShortTestViewer",
                                        "Mereka yang berpenglihatan normal dapat mengikuti jalur oranye di antara "
                                        "titik-titik X. Sebagian besar penderta buta warna tidak dapat mengikut jalur "
                                        "ini atau bahkan mengikuti jalur yang lain.")),
       QStringLiteral("People with normal vision can follow the orange line between the Xs. Most "
                      "people with any sort of color vision defect cannot follow the line or will "
                      "follow another line.")},
      {37,
       QStringLiteral(QT_TRANSLATE_NOOP("ShortTestViewer",
                                        "Baik orang dengan mata normal maupun penderita buta warna dapat mengikuti "
                                        "jalur antara titik-titik X.")),
       QStringLiteral("Both people with normal vision and those with color vision defects can "
                      "follow the line between the Xs.")},
  }};
  return table;
}

}  // namespace

PageTurn ShortTestViewer::previous() {
  PageTurn turn;
  if (currentStep_ > kFirstStep + 1) {
    turn.nextEnabled = true;
    --currentStep_;
    turn.stepChanged = true;
  } else if (currentStep_ == kFirstStep + 1) {
    currentStep_ = kFirstStep;
    turn.previousEnabled = false;
    turn.stepChanged = true;
  }
  return turn;
}

PageTurn ShortTestViewer::next() {
  PageTurn turn;
  if (currentStep_ < kLastStep - 1) {
    turn.previousEnabled = true;
    ++currentStep_;
    turn.stepChanged = true;
  } else if (currentStep_ == kLastStep - 1) {
    currentStep_ = kLastStep;
    turn.nextEnabled = false;
    turn.stepChanged = true;
  }
  return turn;
}

QString ShortTestViewer::caption() const {
  return QCoreApplication::translate("ShortTestViewer", "Tes Singkat Buta Warna - %1 of 8 plates").arg(currentStep_);
}

QString ShortTestStep::spokenExplanation() const {
  return QCoreApplication::translate("ShortTestViewer", indonesian.toUtf8().constData());
}

QString ShortTestStep::otherExplanation() const { return spokenExplanation() == indonesian ? english : indonesian; }

const ShortTestStep* ShortTestViewer::step(std::int16_t number) {
  if (number < kFirstStep || number > kLastStep) return nullptr;
  return &steps()[std::size_t(number - kFirstStep)];
}

}  // namespace tintaro
