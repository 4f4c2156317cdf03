/*
 * Turns picture keys into images. Fixed names are tried first, then the numbered "plate-" and
 * "shape-" keys, which go to the plate store. Any other key gives a null image.
 */
#include "app/windows/program_pictures.h"

#include "plates/store/app_pictures.h"
#include "plates/store/plate_store.h"

namespace tintaro::windows {

namespace {

// The number after `prefix` when `key` is prefix + a number in 1..count, else 0.
int numberedKey(const QString& key, const QString& prefix, int count) {
  if (!key.startsWith(prefix)) return 0;
  bool ok = false;
  // toInt fails on trailing text or an empty remainder, so "plate-3x" and "plate-" both leave ok
  // false.
  const int number = key.mid(prefix.size()).toInt(&ok);
  // 0 also means "no match", which is why valid numbers start at 1 and an out-of-range "plate-39"
  // is rejected.
  return ok && number >= 1 && number <= count ? number : 0;
}

}  // namespace

QImage programPicture(const QString& key) {
  if (key == QLatin1String("banner")) return bannerPicture();
  if (key == QLatin1String("program-icon")) return programIcon();
  if (key == QLatin1String("full-test-icon")) return fullTestIcon();
  if (key == QLatin1String("short-test-icon")) return shortTestIcon();
  if (key == QLatin1String("shapes-test-icon")) return shapesTestIcon();
  // Key numbers count from 1 and store indexes from 0: "plate-1" gives index 0.
  if (const int plate = numberedKey(key, QStringLiteral("plate-"), PlateStore::kPlateCount))
    return PlateStore::instance().plate(plate - 1);
  if (const int shape = numberedKey(key, QStringLiteral("shape-"), PlateStore::kShapeCount))
    return PlateStore::instance().shape(shape - 1);
  return {};
}

}  // namespace tintaro::windows
