// The four arrows: seven-cornered polygons, a head over two thirds of the length and
// a shaft a third of the width wide. Strokes a and d run along the border's lit half,
// b just inside it; c and e along the other half; i all round just inside the border.
// The half-pixel offsets of the upward arrow (H - 1.5 and the like) always fall on a
// tie, which the even rule settles.

#include "controls/tombol_tarvex/shapes/polygon_outline.h"
#include "controls/tombol_tarvex/shapes/polygon_shapes.h"

namespace tombol_tarvex {

namespace {

using size_relative::H;
using size_relative::W;
using Path = size_relative::Path;

// Tip at the top centre, shaft at the bottom. At rest, style 1 lays its highlight
// before its shadow.
constexpr PolygonOutline kArrowUp = {
    .region = {{W / 2, 0}, {0, 2 * H / 3}, {W / 3, 2 * H / 3}, {W / 3, H}, {2 * W / 3, H}, {2 * W / 3, 2 * H / 3},
               {W, 2 * H / 3}},
    .border = {{W / 2, 1}, {1, 2 * H / 3 - 1}, {W / 3, 2 * H / 3 - 1}, {W / 3, H - 1}, {2 * W / 3 - 1, H - 1.5},
               {2 * W / 3 - 1, 2 * H / 3 - 1}, {W - 1, 2 * H / 3 - 1}, {W / 2, 1}},
    .strokes =
        {
            // a
            .sunkenEdge = {Path{{W / 2, 1}, {1, 2 * H / 3 - 1}, {W / 3, 2 * H / 3 - 1}, {W / 3, H - 1}}},
            // b
            .sunkenInner = {Path{{W / 2, 2}, {2, 2 * H / 3 - 1}},
                            Path{{2, 2 * H / 3 - 2}, {W / 3 + 1, 2 * H / 3 - 2}, {W / 3 + 1, H - 1}}},
            // c
            .raisedShadow = {Path{{W / 3, H - 2}, {2 * W / 3 - 2, H - 2}, {2 * W / 3 - 2, 2 * H / 3 - 2},
                                  {W - 3, 2 * H / 3 - 2}, {W / 2, 2}}},
            // d
            .raisedEdge = {Path{{W / 2, 1}, {1, 2 * H / 3 - 1}, {W / 3, 2 * H / 3 - 1}, {W / 3, H - 1}}},
            // e
            .flatShadow = {Path{{W / 3, H - 2}, {2 * W / 3 - 2, H - 2}, {2 * W / 3 - 2, 2 * H / 3 - 2},
                                {W - 3, 2 * H / 3 - 2}, {W / 2, 3}}},
            // f
            .flatHighlight = {Path{{W / 2, 3}, {3, 2 * H / 3 - 2}, {W / 3 + 1, 2 * H / 3 - 2}, {W / 3 + 1, H - 1},
                                   {2 * W / 3 - 1, H - 1}, {2 * W / 3 - 1, 2 * H / 3 - 1}, {W - 1, 2 * H / 3 - 1},
                                   {W / 2, 1}}},
            // g
            .pressedHighlight = {Path{{W / 3 + 3, H - 3}, {2 * W / 3 - 3, H - 2.5}, {2 * W / 3 - 3, 2 * H / 3 - 3},
                                      {W - 5, 2 * H / 3 - 3}, {W / 2, 4}}},
            // h1
            .band1 = {Path{{2 * W / 3 - 2, H - 2}, {W / 3, H - 2}}},
            // h2
            .band2 = {Path{{W / 3 + 1, H - 3}, {2 * W / 3 - 2, H - 3.5}, {2 * W / 3 - 2, 2 * H / 3 - 2},
                           {W - 3, 2 * H / 3 - 2}, {W / 2, 3}}},
            // h3
            .band3 = {Path{{2 * W / 3 - 3, H - 4.5}, {2 * W / 3 - 3, 2 * H / 3 - 3}, {W - 5, 2 * H / 3 - 3},
                           {W / 2, 5}}},
            // h4
            .band4 = {Path{{W / 2, 3}, {3, 2 * H / 3 - 2}, {W / 3 + 1, 2 * H / 3 - 2}, {W / 3 + 1, H - 2}}},
            // h5
            .band5 = {Path{{W / 2, 5}, {5, 2 * H / 3 - 3}, {W / 3 + 2, 2 * H / 3 - 3}, {W / 3 + 2, H - 3}}},
            // i
            .innerRing = {Path{{W / 2, 2}, {3, 2 * H / 3 - 2}, {W / 3 + 1, 2 * H / 3 - 2}, {W / 3 + 1, H - 2},
                               {2 * W / 3 - 2, H - 2}, {2 * W / 3 - 2, 2 * H / 3 - 2}, {W - 3, 2 * H / 3 - 2},
                               {W / 2, 2}}},
        },
    .focus = {{W / 2, 6}, {9, 2 * H / 3 - 5}, {W / 3 + 4, 2 * H / 3 - 5}, {W / 3 + 4, H - 5},
              {2 * W / 3 - 5, H - 5}, {2 * W / 3 - 5, 2 * H / 3 - 5}, {W - 10, 2 * H / 3 - 5}},
    .restingBevelOrder = RestingBevelOrder::HighlightFirst,
};

// Tip at the middle of the left edge, shaft on the right.
constexpr PolygonOutline kArrowLeft = {
    .region = {{0, H / 2}, {2 * W / 3, 0}, {2 * W / 3, H / 3}, {W, H / 3}, {W, 2 * H / 3}, {2 * W / 3, 2 * H / 3},
               {2 * W / 3, H}},
    .border = {{W - 1, H / 3}, {2 * W / 3 - 1, H / 3}, {2 * W / 3 - 1, 1}, {1, H / 2}, {2 * W / 3 - 1, H - 1},
               {2 * W / 3 - 1, 2 * H / 3 - 1}, {W - 1, 2 * H / 3 - 1}, {W - 1, H / 3}},
    .strokes =
        {
            // a
            .sunkenEdge = {Path{{W - 1, H / 3}, {2 * W / 3 - 1, H / 3}, {2 * W / 3 - 1, 1}, {1, H / 2}}},
            // b
            .sunkenInner = {Path{{W - 1, H / 3 + 1}, {2 * W / 3 - 2, H / 3 + 1}, {2 * W / 3 - 2, 3}, {2, H / 2}}},
            // c
            .raisedShadow = {Path{{W - 2, H / 3 + 2}, {W - 2, 2 * H / 3 - 2}, {2 * W / 3 - 2, 2 * H / 3 - 2},
                                  {2 * W / 3 - 2, H - 3}, {2, H / 2}}},
            // d
            .raisedEdge = {Path{{W - 1, H / 3}, {2 * W / 3 - 1, H / 3}, {2 * W / 3 - 1, 1}, {1, H / 2}}},
            // e
            .flatShadow = {Path{{W - 2, H / 3 + 2}, {W - 2, 2 * H / 3 - 2}, {2 * W / 3 - 2, 2 * H / 3 - 2},
                                {2 * W / 3 - 2, H - 3}, {3, H / 2}}},
            // f
            .flatHighlight = {Path{{W - 1, H / 3 + 1}, {2 * W / 3 - 2, H / 3 + 1}, {2 * W / 3 - 2, 3}, {2, H / 2}},
                              Path{{W - 1, H / 3 + 1}, {W - 1, 2 * H / 3 - 1}, {2 * W / 3 - 1, 2 * H / 3 - 1},
                                   {2 * W / 3 - 1, H - 1}, {1, H / 2}}},
            // g
            .pressedHighlight = {Path{{W - 3, H / 3 + 2}, {W - 3, 2 * H / 3 - 3}, {2 * W / 3 - 3, 2 * H / 3 - 3},
                                      {2 * W / 3 - 3, H - 5}, {5, H / 2}}},
            // h1
            .band1 = {Path{{W - 2, H / 3 + 1}, {W - 2, 2 * H / 3 - 1}}},
            // h2
            .band2 = {Path{{W - 3, H / 3 + 1}, {W - 3, 2 * H / 3 - 2}, {2 * W / 3 - 2, 2 * H / 3 - 2},
                           {2 * W / 3 - 2, H - 3}, {2, H / 2}}},
            // h3
            .band3 = {Path{{W - 3, 2 * H / 3 - 3}, {2 * W / 3 - 3, 2 * H / 3 - 3}, {2 * W / 3 - 3, H - 5}, {4, H / 2}}},
            // h4
            .band4 = {Path{{W - 3, H / 3 + 1}, {2 * W / 3 - 2, H / 3 + 1}, {2 * W / 3 - 2, 3}, {2, H / 2}}},
            // h5
            .band5 = {Path{{W - 4, H / 3 + 2}, {2 * W / 3 - 3, H / 3 + 2}, {2 * W / 3 - 3, 5}, {3, H / 2}}},
            // i
            .innerRing = {Path{{W - 3, H / 3 + 1}, {2 * W / 3 - 2, H / 3 + 1}, {2 * W / 3 - 2, 3}, {2, H / 2},
                               {2 * W / 3 - 2, H - 3}, {2 * W / 3 - 2, 2 * H / 3 - 2}, {W - 2, 2 * H / 3 - 2},
                               {W - 2, H / 3}}},
        },
    .focus = {{6, H / 2}, {2 * W / 3 - 5, 9}, {2 * W / 3 - 5, H / 3 + 4}, {W - 5, H / 3 + 4},
              {W - 5, 2 * H / 3 - 5}, {2 * W / 3 - 5, 2 * H / 3 - 5}, {2 * W / 3 - 5, H - 10}},
};

// Shaft on the left, tip at the middle of the right edge. Stroke i turns at the tip one
// row higher (H / 2 - 1, rounded as a whole) than the other strokes.
constexpr PolygonOutline kArrowRight = {
    .region = {{W, H / 2}, {W / 3, 0}, {W / 3, H / 3}, {0, H / 3}, {0, 2 * H / 3}, {W / 3, 2 * H / 3}, {W / 3, H}},
    .border = {{0, 2 * H / 3 - 1}, {0, H / 3}, {W / 3, H / 3}, {W / 3, 1}, {W - 1, H / 2}, {W / 3, H - 1},
               {W / 3, 2 * H / 3 - 1}, {0, 2 * H / 3 - 1}},
    .strokes =
        {
            // a
            .sunkenEdge = {Path{{0, 2 * H / 3 - 1}, {0, H / 3}, {W / 3, H / 3}, {W / 3, 1}, {W - 1, H / 2}}},
            // b
            .sunkenInner = {Path{{1, 2 * H / 3 - 2}, {1, H / 3 + 1}, {W / 3 + 1, H / 3 + 1}, {W / 3 + 1, 3},
                                 {W - 2, H / 2}}},
            // c
            .raisedShadow = {Path{{W - 2, H / 2}, {W / 3 + 1, H - 3}},
                             Path{{W - 3, H / 2}, {W / 3 + 1, H - 3}, {W / 3 + 1, 2 * H / 3 - 2}, {1, 2 * H / 3 - 2}}},
            // d
            .raisedEdge = {Path{{0, 2 * H / 3 - 1}, {0, H / 3}, {W / 3, H / 3}, {W / 3, 1}, {W - 1, H / 2}}},
            // e
            .flatShadow = {Path{{W - 3, H / 2}, {W / 3 + 1, H - 3}, {W / 3 + 1, 2 * H / 3 - 2}, {0, 2 * H / 3 - 2}}},
            // f
            .flatHighlight = {Path{{1, 2 * H / 3 - 2}, {1, H / 3 + 1}, {W / 3 + 1, H / 3 + 1}, {W / 3 + 1, 3},
                                   {W - 3, H / 2}},
                              Path{{W - 1, H / 2}, {W / 3, H - 1}, {W / 3, 2 * H / 3 - 1}, {0, 2 * H / 3 - 1}}},
            // g
            .pressedHighlight = {Path{{2, H / 3 + 2}, {2, 2 * H / 3 - 3}, {W / 3 + 2, 2 * H / 3 - 3},
                                      {W / 3 + 2, H - 5}, {W - 5, H / 2}}},
            // h1
            .band1 = {Path{{1, 2 * H / 3 - 2}, {1, H / 3}}},
            // h2
            .band2 = {Path{{2, H / 3 + 1}, {2, 2 * H / 3 - 2}, {W / 3 + 1, 2 * H / 3 - 2}, {W / 3 + 1, H - 3},
                           {W - 2, H / 2}}},
            // h3
            .band3 = {Path{{3, 2 * H / 3 - 3}, {W / 3 + 2, 2 * H / 3 - 3}, {W / 3 + 2, H - 5}, {W - 3, H / 2}}},
            // h4
            .band4 = {Path{{3, H / 3 + 1}, {W / 3 + 1, H / 3 + 1}, {W / 3 + 1, 3}, {W - 3, H / 2}}},
            // h5
            .band5 = {Path{{4, H / 3 + 2}, {W / 3 + 2, H / 3 + 2}, {W / 3 + 2, 5}, {W - 4, H / 2}}},
            // i
            .innerRing = {Path{{1, 2 * H / 3 - 2}, {1, H / 3 + 1}, {W / 3 + 1, H / 3 + 1}, {W / 3 + 1, 3},
                               {W - 2, H / 2 - 1}, {W / 3 + 1, H - 3}, {W / 3 + 1, 2 * H / 3 - 2},
                               {1, 2 * H / 3 - 2}}},
        },
    .focus = {{W - 7, H / 2}, {W / 3 + 4, 9}, {W / 3 + 4, H / 3 + 4}, {4, H / 3 + 4}, {4, 2 * H / 3 - 5},
              {W / 3 + 4, 2 * H / 3 - 5}, {W / 3 + 4, H - 10}},
};

// Shaft at the top, tip at the bottom centre. Stroke i turns at the tip one column
// further left (W / 2 - 1, rounded as a whole); the first line of stroke f runs past
// the shaft's right side, where the region cuts it off.
constexpr PolygonOutline kArrowDown = {
    .region = {{W / 2, H}, {0, H / 3}, {W / 3, H / 3}, {W / 3, 0}, {2 * W / 3, 0}, {2 * W / 3, H / 3}, {W, H / 3}},
    .border = {{2 * W / 3, 0}, {W / 3, 0}, {W / 3, H / 3}, {1, H / 3}, {W / 2, H - 1}, {W - 1, H / 3},
               {2 * W / 3 - 1, H / 3}, {2 * W / 3 - 1, 0}},
    .strokes =
        {
            // a
            .sunkenEdge = {Path{{2 * W / 3, 0}, {W / 3, 0}, {W / 3, H / 3}, {1, H / 3}, {W / 2, H - 1}}},
            // b
            .sunkenInner = {Path{{2 * W / 3 - 1, 1}, {W / 3 + 1, 1}, {W / 3 + 1, H / 3 + 1}, {3, H / 3 + 1},
                                 {W / 2, H - 2}}},
            // c
            .raisedShadow = {Path{{2 * W / 3 - 2, 1}, {2 * W / 3 - 2, H / 3 + 1}, {W - 3, H / 3 + 1}, {W / 2, H - 2}},
                             Path{{W - 3, H / 3 + 1}, {W / 2, H - 3}}},
            // d
            .raisedEdge = {Path{{2 * W / 3, 0}, {W / 3, 0}, {W / 3, H / 3}, {1, H / 3}, {W / 2, H - 1}}},
            // e
            .flatShadow = {Path{{2 * W / 3 - 2, 2}, {2 * W / 3 - 2, H / 3 + 1}, {W - 3, H / 3 + 1}, {W / 2, H - 3}}},
            // f
            .flatHighlight = {Path{{W / 3 + 1, 1}, {2 * W / 3 + 1, 1}},
                              Path{{W / 3 + 1, 2}, {W / 3 + 1, H / 3 + 1}, {3, H / 3 + 1}, {W / 2, H - 3}},
                              Path{{2 * W / 3 - 1, 2}, {2 * W / 3 - 1, H / 3}, {W - 1, H / 3}, {W / 2, H - 1}}},
            // g
            .pressedHighlight = {Path{{W / 3 + 3, 2}, {2 * W / 3 - 3, 2}, {2 * W / 3 - 3, H / 3 + 2},
                                      {W - 5, H / 3 + 2}, {W / 2, H - 4}}},
            // h1
            .band1 = {Path{{W / 3 + 1, 1}, {2 * W / 3 - 1, 1}}},
            // h2
            .band2 = {Path{{W / 3 + 1, 1}, {2 * W / 3 - 2, 1}, {2 * W / 3 - 2, H / 3 + 1}, {W - 3, H / 3 + 1},
                           {W / 2, H - 2}}},
            // h3
            .band3 = {Path{{2 * W / 3 - 3, 2}, {2 * W / 3 - 3, H / 3 + 2}, {W - 5, H / 3 + 2}, {W / 2, H - 4}}},
            // h4
            .band4 = {Path{{W / 3 + 1, 2}, {W / 3 + 1, H / 3 + 1}, {3, H / 3 + 1}, {W / 2, H - 3}}},
            // h5
            .band5 = {Path{{W / 3 + 2, 3}, {W / 3 + 2, H / 3 + 2}, {4, H / 3 + 2}, {W / 2, H - 4}}},
            // i
            .innerRing = {Path{{2 * W / 3, 1}, {W / 3 + 1, 1}, {W / 3 + 1, H / 3 + 1}, {3, H / 3 + 1},
                               {W / 2 - 1, H - 2}, {W - 3, H / 3 + 1}, {2 * W / 3 - 2, H / 3 + 1},
                               {2 * W / 3 - 2, 1}}},
        },
    .focus = {{W / 2, H - 7}, {9, H / 3 + 4}, {W / 3 + 4, H / 3 + 4}, {W / 3 + 4, 4}, {2 * W / 3 - 5, 4},
              {2 * W / 3 - 5, H / 3 + 4}, {W - 10, H / 3 + 4}},
};

}  // namespace

void DrawArrowUp(OutlineTarget& target) { drawPolygonOutline(target, kArrowUp); }
void DrawArrowLeft(OutlineTarget& target) { drawPolygonOutline(target, kArrowLeft); }
void DrawArrowRight(OutlineTarget& target) { drawPolygonOutline(target, kArrowRight); }
void DrawArrowDown(OutlineTarget& target) { drawPolygonOutline(target, kArrowDown); }

}  // namespace tombol_tarvex
