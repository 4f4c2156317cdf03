#pragma once
// The access key of a caption: the character after its first "&", in lower case.

#include <QChar>
#include <QString>

namespace tombol {

// The key that a caption marks with "&", or a null QChar when it marks none. A doubled
// "&&" is skipped to the next "&"; when none follows, the caption's first character
// is taken, as the button has always done.
QChar computeAccessKey(const QString& caption);

// The caption as it reads: each "&" that marks a key dropped, "&&" read as one "&".
QString captionAsRead(const QString& caption);

}  // namespace tombol
