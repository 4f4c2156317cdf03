#pragma once
// Texts about the program that code composes: the message-box title and the
// dedication that the About window builds when it loads. (The maker's domain and
// address stand in the window definitions.)

#include <QCoreApplication>
#include <QString>

namespace tintaro::maker {

// The title of every message box.
inline QString applicationTitle() { return QStringLiteral("Tintaro"); }

inline QString dedicationSentence() {
  return QCoreApplication::translate("Maker", "'Mainan kecil yang sangat sederhana' ini kupersembahkan untuk:");
}
inline QString dedicateeName() { return QStringLiteral("Pelangi Ayu Nusantari"); }

// Two lines: the sentence and the name, joined by CR LF.
inline QString dedication() { return dedicationSentence() + QStringLiteral("\r\n") + dedicateeName(); }

}  // namespace tintaro::maker
