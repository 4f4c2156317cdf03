// The four triangles. Strokes a, b and d run along the border's lit half, c and e
// along the other half, f inside the lit half and over the rest, i all round just
// inside the border.

#include "controls/tombol_tarvex/shapes/polygon_outline.h"
#include "controls/tombol_tarvex/shapes/polygon_shapes.h"

namespace tombol_tarvex {

namespace {

using size_relative::H;
using size_relative::W;
using Path = size_relative::Path;

// Apex at the top centre, horizontal side at the bottom.
constexpr PolygonOutline kTriangleUp = {
    .region = {{0, H}, {W / 2, 0}, {W, H}},
    .border = {{W / 2, 1}, {1, H - 1}, {W - 2, H - 1}, {W / 2, 1}},
    .strokes =
        {
            .sunkenEdge = {Path{{W / 2, 1}, {1, H - 1}}},                                        // a
            .sunkenInner = {Path{{W / 2, 3}, {3, H - 3}}},                                       // b
            .raisedShadow = {Path{{1, H - 2}, {W - 3, H - 2}, {W / 2, 3}}},                      // c
            .raisedEdge = {Path{{W / 2, 2}, {1, H - 1}}},                                        // d
            .flatShadow = {Path{{1, H - 2}, {W - 3, H - 2}, {W / 2, 3}}},                        // e
            .flatHighlight = {Path{{W / 2, 3}, {2, H - 1}}, Path{{2, H - 1}, {W - 2, H - 1}, {W / 2, 1}}},  // f
            .pressedHighlight = {Path{{4, H - 3}, {W - 5, H - 3}, {W / 2, 5}}},                  // g
            .band1 = {Path{{2, H - 2}, {W - 1, H - 2}}},                                         // h1
            .band2 = {Path{{3, H - 3}, {W - 4, H - 3}, {W / 2, 3}}},                             // h2
            .band3 = {Path{{W - 5, H - 4}, {W / 2, 5}}},                                         // h3
            .band4 = {Path{{W / 2, 3}, {3, H - 3}}},                                             // h4
            .band5 = {Path{{W / 2, 4}, {3, H - 3}}},                                             // h5
            .innerRing = {Path{{W / 2, 2}, {2, H - 2}, {W - 3, H - 2}, {W / 2, 2}}},             // i
        },
    .focus = {{7, H - 5}, {W / 2, 9}, {W - 8, H - 5}},
};

// Apex at the middle of the left edge, vertical side on the right edge.
constexpr PolygonOutline kTriangleLeft = {
    .region = {{0, H / 2}, {W, 0}, {W, H}},
    .border = {{1, H / 2}, {W - 1, 1}, {W - 1, H - 1}, {1, H / 2}},
    .strokes =
        {
            .sunkenEdge = {Path{{W - 1, 1}, {1, H / 2}}},                                        // a
            .sunkenInner = {Path{{W - 3, 3}, {3, H / 2}}},                                       // b
            .raisedShadow = {Path{{2, H / 2}, {W - 2, H - 3}, {W - 2, 1}}},                      // c
            .raisedEdge = {Path{{W - 1, 1}, {1, H / 2}}},                                        // d
            .flatShadow = {Path{{W - 2, 2}, {W - 2, H - 3}, {3, H / 2}}},                        // e
            .flatHighlight = {Path{{3, H / 2}, {W - 1, 2}, {W - 1, H - 1}, {1, H / 2}}},         // f
            .pressedHighlight = {Path{{W - 3, 5}, {W - 3, H - 5}, {5, H / 2}}},                  // g
            .band1 = {Path{{W - 2, 2}, {W - 2, H - 1}}},                                         // h1
            .band2 = {Path{{W - 3, 2}, {W - 3, H - 3}, {3, H / 2}}},                             // h2
            .band3 = {Path{{W - 3, H - 4}, {5, H / 2}}},                                         // h3
            .band4 = {Path{{3, H / 2}, {W - 3, 3}}},                                             // h4
            .band5 = {Path{{4, H / 2}, {W - 4, 4}}},                                             // h5
            .innerRing = {Path{{2, H / 2}, {W - 2, 2}, {W - 2, H - 2}, {2, H / 2}}},             // i
        },
    .focus = {{9, H / 2}, {W - 5, 7}, {W - 5, H - 8}},
};

// Apex at the middle of the right edge, vertical side on the left edge.
constexpr PolygonOutline kTriangleRight = {
    .region = {{W, H / 2}, {0, 0}, {0, H}},
    .border = {{W - 2, H / 2}, {0, 1}, {0, H - 1}, {W - 1, H / 2}},
    .strokes =
        {
            .sunkenEdge = {Path{{W - 2, H / 2}, {0, 1}, {0, H - 1}}},                            // a
            .sunkenInner = {Path{{W - 5, H / 2}, {1, 2}, {1, H - 2}}},                           // b
            .raisedShadow = {Path{{1, H - 3}, {W - 3, H / 2}}},                                  // c
            .raisedEdge = {Path{{W - 3, H / 2}, {0, 1}, {0, H - 1}}},                            // d
            .flatShadow = {Path{{1, H - 3}, {W - 3, H / 2}}},                                    // e
            .flatHighlight = {Path{{W - 5, H / 2}, {1, 3}, {1, H - 2}, {W - 1, H / 2}}},         // f
            .pressedHighlight = {Path{{2, 4}, {2, H - 5}, {W - 6, H / 2}}},                      // g
            .band1 = {Path{{1, 2}, {1, H - 1}}},                                                 // h1
            .band2 = {Path{{2, 2}, {2, H - 3}, {W - 4, H / 2}}},                                 // h2
            .band3 = {Path{{3, H - 5}, {W - 5, H / 2}}},                                         // h3
            .band4 = {Path{{W - 4, H / 2}, {4, 4}}},                                             // h4
            .band5 = {Path{{W - 5, H / 2}, {5, 5}}},                                             // h5
            .innerRing = {Path{{W - 3, H / 2}, {1, 2}, {1, H - 2}, {W - 2, H / 2}}},             // i
        },
    .focus = {{W - 10, H / 2}, {4, 7}, {4, H - 8}},
};

// Apex at the bottom centre, horizontal side at the top. The region leaves out the
// top row, and nothing is drawn there.
constexpr PolygonOutline kTriangleDown = {
    .region = {{0, 1}, {W / 2, H}, {W, 1}},
    .border = {{W / 2, H - 1}, {W - 1, 1}, {1, 1}, {W / 2, H - 1}},
    .strokes =
        {
            .sunkenEdge = {Path{{W / 2, H - 1}, {1, 1}, {W - 1, 1}}},                            // a
            .sunkenInner = {Path{{W / 2, H - 4}, {2, 2}, {W - 3, 2}}},                           // b
            .raisedShadow = {Path{{W - 2, 1}, {W / 2, H - 3}}},                                  // c
            .raisedEdge = {Path{{W / 2, H - 2}, {1, 1}, {W - 1, 1}}},                            // d
            .flatShadow = {Path{{W - 3, 2}, {W / 2, H - 3}}},                                    // e
            .flatHighlight = {Path{{W - 2, 2}, {2, 2}, {W / 2, H - 4}}, Path{{W / 2, H - 1}, {W - 1, 1}}},  // f
            .pressedHighlight = {Path{{4, 3}, {W - 5, 3}, {W / 2, H - 5}}},                      // g
            .band1 = {Path{{2, 2}, {W - 2, 2}}},                                                 // h1
            .band2 = {Path{{3, 3}, {W - 3, 3}, {W / 2, H - 3}}},                                 // h2
            .band3 = {Path{{W - 5, 4}, {W / 2, H - 4}}},                                         // h3
            .band4 = {Path{{W / 2, H - 4}, {3, 3}}},                                             // h4
            .band5 = {Path{{W / 2, H - 5}, {4, 4}}},                                             // h5
            .innerRing = {Path{{W / 2, H - 2}, {W - 2, 2}, {2, 2}, {W / 2, H - 2}}},             // i
        },
    .focus = {{6, 4}, {W / 2, H - 10}, {W - 8, 4}},
};

}  // namespace

void DrawTriangleUp(OutlineTarget& target) { drawPolygonOutline(target, kTriangleUp); }
void DrawTriangleLeft(OutlineTarget& target) { drawPolygonOutline(target, kTriangleLeft); }
void DrawTriangleRight(OutlineTarget& target) { drawPolygonOutline(target, kTriangleRight); }
void DrawTriangleDown(OutlineTarget& target) { drawPolygonOutline(target, kTriangleDown); }

}  // namespace tombol_tarvex
