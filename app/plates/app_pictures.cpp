#include "app_pictures.h"

namespace tintaro {

QImage bannerPicture() { return QImage(380, 81, QImage::Format_ARGB32); }
QImage programIcon() { return QImage(48, 48, QImage::Format_ARGB32); }
QImage fullTestIcon() { return QImage(40, 40, QImage::Format_ARGB32); }
QImage shortTestIcon() { return QImage(40, 40, QImage::Format_ARGB32); }
QImage shapesTestIcon() { return QImage(40, 40, QImage::Format_ARGB32); }

}  // namespace tintaro
