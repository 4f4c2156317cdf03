#pragma once
// Texts about the program and its maker that appear on several windows, and the
// dedication that the About window composes when it loads.

#include <QString>

namespace tintaro::maker {

// The title of every message box.
inline QString applicationTitle() { return QStringLiteral("Tintaro"); }

inline QString webDomain() { return QStringLiteral("www.tarvexlab.example"); }
inline QString webAddress() { return QStringLiteral("https://www.tarvexlab.example/"); }

inline QString dedicationSentence() {
  return QStringLiteral("'Mainan kecil yang sangat sederhana' ini kupersembahkan untuk:");
}
inline QString dedicateeName() { return QStringLiteral("Pelangi Ayu Nusantari"); }

// Two lines: the sentence and the name, joined by CR LF.
inline QString dedication() { return dedicationSentence() + QStringLiteral("\r\n") + dedicateeName(); }

}  // namespace tintaro::maker
