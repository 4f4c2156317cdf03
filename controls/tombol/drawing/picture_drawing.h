#pragma once
// The picture in its three looks (normal, pressed, disabled), with the silhouette
// relief of SpecialEffect behind it.

#include "controls/tombol/drawing/blit_picture.h"
#include "controls/tombol/drawing/draw_context.h"

namespace tombol::detail {

inline constexpr int kPictureNormal = 0;
inline constexpr int kPicturePressed = 1;
inline constexpr int kPictureDisabled = 2;

// Draws the normal or hover picture for picture state `s`; nothing without a normal
// picture. A caption placed over the picture is drawn again on top.
void drawPictureState(DrawContext& cx, int s);

// The relief of SpecialEffect behind `picture`, shifted by k (-1, 0 or 1).
void pictureEffect(DrawContext& cx, int k, const TombolPicture& picture);

}  // namespace tombol::detail
