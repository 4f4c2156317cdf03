#pragma once
// The control gallery's window: its definition text, laid out in code, and the names
// of the controls in it.

#include <QImage>
#include <QString>

namespace gallery {

inline constexpr const char* kWindowName = "Gallery";
// Collections of the definition.
inline constexpr const char* kTarvexButtons = "Tarvex";   // TombolTarvex, shape x style
inline constexpr const char* kTombolButtons = "Tombol";   // Tombol, type x colour scheme
inline constexpr const char* kTombolExtras = "Extra";     // Tombol with a picture, effects, check box
inline constexpr const char* kLog = "EventLog";
inline constexpr const char* kPictureKey = "gallery-picture";

inline constexpr int kTarvexShapes = 12;
inline constexpr int kTarvexStyles = 3;
inline constexpr int kTombolTypes = 14;
inline constexpr int kTombolSchemes = 4;
inline constexpr int kTombolExtraCount = 8;

// The definition text of the gallery window.
QString galleryDefinition();

// The one picture of the gallery: a 16 x 16 disc of red, green, blue and yellow
// quarters on the mask colour, so that the buttons show it without its corners.
QImage galleryPicture();

}  // namespace gallery
