/*
 * Turns whether plate 1 was read and the correct count into a verdict. It also supplies that
 * verdict's heading, one-line message and explanation paragraphs, all translated under the
 * FullTestVerdict context. The explanation is built as a list and joined at the end, so callers
 * never see a trailing break.
 */
#include "app/logic/full_test_verdict.h"

#include <QCoreApplication>
#include <QStringList>

namespace tintaro {

FullTestVerdict decideFullTestVerdict(bool firstPlateRead, std::int16_t correctCount) {
  // Plate 1 decides first: if it was unread, the verdict is Total even with all 20 scored plates
  // right.
  if (!firstPlateRead) return FullTestVerdict::Total;
  // With kHighestPartialCount at 16, a read plate 1 with 16 correct (four mistakes) gives Partial,
  // and 17 gives Normal.
  if (correctCount <= kHighestPartialCount) return FullTestVerdict::Partial;
  return FullTestVerdict::Normal;
}

QString fullTestHeading(FullTestVerdict verdict) {
  switch (verdict) {
    case FullTestVerdict::Total: return QCoreApplication::translate("FullTestVerdict", "Anda Buta Warna Total");
    case FullTestVerdict::Partial: return QCoreApplication::translate("FullTestVerdict", "Anda Buta Warna Parsial");
    case FullTestVerdict::Normal: return QCoreApplication::translate("FullTestVerdict", "Anda Normal");
  }
  // Reached only for a value outside the three enumerators, giving an empty heading.
  return {};
}

// The message differs from the heading only in punctuation: Total and Normal gain an exclamation
// mark and Partial does not.
QString fullTestMessage(FullTestVerdict verdict) {
  switch (verdict) {
    case FullTestVerdict::Total: return QCoreApplication::translate("FullTestVerdict", "Anda Buta Warna Total!");
    case FullTestVerdict::Partial: return QCoreApplication::translate("FullTestVerdict", "Anda Buta Warna Parsial");
    case FullTestVerdict::Normal: return QCoreApplication::translate("FullTestVerdict", "Anda Normal!");
  }
  return {};
}

namespace {

// Each paragraph is its own translation entry, and the list order is the display order.
QStringList explanationParagraphs(FullTestVerdict verdict) {
  switch (verdict) {
    case FullTestVerdict::Total:
      return {
          QCoreApplication::translate("FullTestVerdict",
                                      "Buta warna total merupakan jenis buta warna yang paling parah. Mereka yang "
                                      "menderita gangguan penglihatan ini tidak dapat mengenali warna-warna dengan "
                                      "baik kecuali warna hitam dan putih."),
          QCoreApplication::translate("FullTestVerdict",
                                      "Buta warna total biasa disebut monokromasi dimana dua dari tiga kerucut "
                                      "retina tidak ditemukan."),
      };
    case FullTestVerdict::Partial:
      return {
          QCoreApplication::translate("FullTestVerdict",
                                      "Pada seseorang dengan buta warna parsial, biasanya dapat terjadi defek pada "
                                      "sel kerucut merah ataupun hijau sehingga tidak dapat mempersepsi warna "
                                      "tersebut dan turunannya, juga sulit membedakannya."),
          QCoreApplication::translate("FullTestVerdict",
                                      "Ada tiga klasifikasi turunan dari buta warna parsial: Protanomali (sulit "
                                      "melihat warna merah), Deuteromali (sulit melihat warna hijau) dan "
                                      "Tritanomali (Low Blue, sulit melihat warna biru)."),
          QCoreApplication::translate("FullTestVerdict",
                                      "Lalu ada juga jenis buta warna parsial yang lain akibat tidak adanya satu "
                                      "dari tiga jenis sel kerucut, antara lain protanopia, deuteranopia dan "
                                      "trinopia."),
          QCoreApplication::translate("FullTestVerdict",
                                      "Buta warna parsial barudapat diketahui setelah pemeriksaan khusus dengan "
                                      "buku test yang dimiliki oleh dokter mata."),
          QCoreApplication::translate("FullTestVerdict",
                                      "Dan biasanya mereka sama sekali tidak menyadari kekurangan mereka ini dalam "
                                      "kehidupan sehari-hari."),
      };
    case FullTestVerdict::Normal:
      return {
          QCoreApplication::translate("FullTestVerdict",
                                      "Penglihatan anda terhadap warna-warna cukup baik. Anda dapat mengenali dan "
                                      "membedakan warna-warna yang telah diujikan. Kesimpulannya, anda tidak buta "
                                      "warna."),
      };
  }
  // A verdict outside the enumerators gives an empty list, which joins to an empty explanation.
  return {};
}

}  // namespace

QString fullTestExplanation(FullTestVerdict verdict) {
  // join puts CR LF only between elements: the five Partial paragraphs get four breaks, and the
  // single Normal paragraph gets none.
  return explanationParagraphs(verdict).join(QStringLiteral("\r\n"));
}

}  // namespace tintaro
