#pragma once
// The caption: eight caption states (plain, hover, pressed and five engraved or
// embossed looks for the disabled and special types) and the optional relief that
// SpecialEffect puts around the text.

#include "controls/tombol/drawing/draw_context.h"

namespace tombol::detail {

// "over": caption state 1 while the mouse is over the control, else 0.
int overCaptionState(const DrawContext& cx);

// Draws the caption in caption state `s` (0..7) and remembers the state.
void drawCaption(DrawContext& cx, int s);

// The caption once, in colour c, in `box` (centred, wrapped; '&' marks the access key).
void captionText(DrawContext& cx, const gdi::Rect& box, gdi::ColorRef c);

// The relief of SpecialEffect 1 to 3 behind a caption drawn in `box`.
void captionRelief(DrawContext& cx, const gdi::Rect& box);

gdi::Rect movedBy(const gdi::Rect& r, int dx, int dy);

}  // namespace tombol::detail
