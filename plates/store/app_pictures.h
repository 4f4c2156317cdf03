#pragma once

#include <QImage>

namespace tintaro {

// Pictures of the application shell, compiled into the program.
QImage bannerPicture();      // 380 x 81
QImage programIcon();        // 48 x 48
QImage fullTestIcon();       // icon of the full-test button
QImage shortTestIcon();
QImage shapesTestIcon();

}  // namespace tintaro
