#pragma once

// The pictures of the application shell: the banner with the program's name,
// the program icon and the icons of the three test buttons.

#include <QImage>

namespace tintaro::plategen {

QImage drawBanner();          // 380 x 81, opaque
QImage drawProgramIcon();     // 48 x 48, see-through outside the disc
QImage drawFullTestIcon();    // 40 x 40, see-through background
QImage drawShortTestIcon();   // 40 x 40
QImage drawShapesTestIcon();  // 40 x 40

}  // namespace tintaro::plategen
