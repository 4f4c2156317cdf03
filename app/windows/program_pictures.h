#pragma once
// The pictures that window definitions name by key: the banner, the icons, and the
// plates and shape pictures that the catalogue window holds ("plate-1" .. "plate-38",
// "shape-1" .. "shape-4").

#include <QImage>
#include <QString>

namespace tintaro::windows {

// The picture of that key, or a null picture for a key the program does not know.
QImage programPicture(const QString& key);

}  // namespace tintaro::windows
