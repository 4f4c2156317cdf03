#pragma once
// The settings every push button of the windows is given (the "Keluar" button among
// them), for benchmarks that draw a skinned button as the program shows it.

#include <QString>

#include "platform/forms/definition/property_bag.h"

namespace bench_support {

inline forms::PropertyBag pushButtonSettings(int shape) {
  forms::PropertyBag bag;
  bag.set(QStringLiteral("ButtonShape"), shape);
  bag.set(QStringLiteral("ButtonStyle"), 6);
  bag.set(QStringLiteral("ButtonStyleColors"), 3);
  bag.set(QStringLiteral("BackColor"), 0x00D2DEDD);
  bag.set(QStringLiteral("BackColorPressed"), 0x00FFFFFF);
  bag.set(QStringLiteral("BackColorHover"), 0x00FFFFFF);
  bag.set(QStringLiteral("Caption"), QStringLiteral("Keluar"));
  bag.set(QStringLiteral("Font"), QStringLiteral("Tahoma,8.25"));
  return bag;
}

}  // namespace bench_support
