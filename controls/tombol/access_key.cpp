/*
 * Finds the access key a caption marks with "&" and the caption as it reads, with "&&" standing
 * for a literal "&" in both.
 */
#include "controls/tombol/access_key.h"

namespace tombol {

QChar computeAccessKey(const QString& caption) {
  const qsizetype length = caption.size();
  if (length < 2) return {};
  const qsizetype first = caption.indexOf(u'&');
  if (first < 0 || first == length - 1) return {};
  QChar key = caption[first + 1];
  if (key == u'&') {
    const qsizetype next = caption.indexOf(u'&', first + 2);
    // With "&&" first and no later "&", the first character becomes the key: "A&&B" gives 'a'. For
    // "&&x&y", next is 3 and the key is 'y'.
    if (next < 0)
      key = caption[0];
    else if (next + 1 < length)
      key = caption[next + 1];
    else
      return {};
    if (key == u'&') return {};
  }
  return key.toLower();
}

QString captionAsRead(const QString& caption) {
  QString read;
  read.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') {
      // A doubled "&" is one "&"; a single one marks the next character, unread.
      if (i + 1 < caption.size() && caption[i + 1] == u'&') {
        read += u'&';
        ++i;
      }
      continue;
    }
    read += caption[i];
  }
  return read;
}

}  // namespace tombol
