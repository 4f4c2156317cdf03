#pragma once
// How the standard controls turn the program's colours and fonts into Qt's.

#include <QColor>
#include <QFont>
#include <QPalette>

#include "platform/gdi/color.h"
#include "platform/gdi/font.h"

namespace forms {

// The colour an OLE_COLOR stands for; black when it cannot be translated.
QColor toQColor(gdi::OleColor color);

// A Qt font for a standard control. A face Qt cannot draw at the asked size (a bitmap
// face without a strike near it, such as "MS Sans Serif" at 48 points, or one whose
// glyphs Qt cannot render at all) is replaced by a scalable sans of similar look,
// "Tahoma" first.
QFont toControlFont(const gdi::Font& font);

// True when the face `font` asks for is not installed, so that Qt draws another in
// its place. Such a face is laid out differently from the one a window was designed
// with, mostly wider and taller.
bool isStandInFont(const gdi::Font& font);

// Sets the text and background colours of a widget's palette.
void setColours(QWidget& widget, gdi::OleColor fore, gdi::OleColor back, QPalette::ColorRole backRole);

}  // namespace forms
