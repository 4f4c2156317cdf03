#pragma once
// The frame's reference pictures.

#include <QImage>
#include <QString>

namespace xpframe_test {

// The reference picture `name` (without extension) from tests/xpframe/fixtures: the
// .ppm the reference renderer wrote, or its .png packing for large pictures.
QImage referencePicture(const QString& name);

}  // namespace xpframe_test
