#!/usr/bin/env python3
"""Writes the drawing scripts of the button outline pictures and their case list.

Each case is a button built by a list of property settings, brought into one state
(rest, hover, pressed, focused, disabled) and drawn at one size. This script works
out from the button's drawing rules alone (not from the control's code) which GDI
calls the finished button amounts to, and writes them as a script for the reference
GDI. Every case has its own script and picture, named by what it pins (see
picture_name). To remake the pictures:

    python3 make_outline_scripts.py                             # NAME.gdi and outline_cases.txt
    tools/fixture-remake/remake.py tests/tombol_tarvex/outlines   # NAME.gdi -> NAME.png
    python3 make_outline_scripts.py --pack                      # drops cases left without a picture

outline_cases.txt, one case a line:  PICTURE STATE W H DOTS SETTINGS...
  PICTURE   the picture file without extension
  DOTS      the colour whose pixels the focus dots turn black, or '-' for none
            (the reference GDI cannot read pixels back, so the test applies the dot
            lattice to the picture itself); '+rows' after it adds the diamond's own
            pass over the odd rows, which runs before the lattice
  SETTINGS  Key=Value property settings applied in order after creation
REGION lines name the window-region picture of a shape and size ('-' for none).
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Desktop colours (0x00BBGGRR) of the indices the button uses.
SYSTEM = {1: 0x00984E00, 15: 0x00D8E9EC, 16: 0x0099A8AC, 20: 0x00FFFFFF, 21: 0x00646F71}
BTNFACE, BTNSHADOW, BTNHIGHLIGHT, DKSHADOW, BACKGROUND = (
    0x8000000F, 0x80000010, 0x80000014, 0x80000015, 0x80000001)


def resolve(c):
    if c & 0x80000000:
        return SYSTEM[c & 0xFF]
    return c


def rnd(v):
    """Nearest integer, halves to even (Python's round does exactly this)."""
    return int(round(v))


STYLE_PRESETS = {
    1: (BTNFACE, BTNFACE, BTNFACE, None), 2: (BTNFACE, BTNFACE, BTNFACE, None),
    3: (BTNFACE, BTNFACE, BTNFACE, None), 4: (BTNFACE, BTNFACE, 0x00999999, 1),
    5: (BTNFACE, 0x00B6A59F, 0x00AF8C80, None), 6: (0x00D2DEDD, 0x00FFFFFF, 0x00FFFFFF, 3),
    7: (0x00D8D8D8, 0x00F7DBA5, 0x00EFCE92, None), 8: (BACKGROUND, BACKGROUND, BACKGROUND, None),
}  # back, hover, pressed, scheme (unless transparent)


def new_button():
    return dict(ButtonShape=0, ButtonStyle=1, ButtonStyleColors=1, BackColor=BTNFACE,
                BackColorPressed=BTNFACE, BackColorHover=BTNFACE, BorderColor=0,
                BorderColorHover=0, BorderColorPressed=0, FocusRect=True, DropDown=0)


def parse_value(v):
    if v in ('True', 'False'):
        return v == 'True'
    try:
        return int(v, 0)
    except ValueError:
        return v


class Script:
    def __init__(self, w, h, bg):
        self.lines = ['size %d %d 0x%06X' % (w, h, bg)]
        self.pos = (0, 0)

    def pen(self, colour):
        self.lines.append('pen 0x%06X' % resolve(colour))

    def poly(self, pts):
        self.lines.append('moveto %d %d' % pts[0])
        for p in pts[1:]:
            self.lines.append('lineto %d %d' % p)
        self.pos = pts[-1]

    def lineto(self, p):
        self.lines.append('lineto %d %d' % p)
        self.pos = p

    def arc(self, a, b, s, e):
        self.lines.append('arc %d %d %d %d %d %d %d %d' % (a + b + s + e))

    def roundrect(self, a, b, c):
        cw, ch = c if isinstance(c, tuple) else (c, c)
        self.lines.append('roundrect %d %d %d %d %d %d' % (a + b + (cw, ch)))

    def polygon(self, pts):
        self.lines.append('polygon ' + ' '.join('%d %d' % p for p in pts))

    def setpixel(self, p, colour):
        self.lines.append('setpixel %d %d 0x%06X' % (p + (colour,)))

    def gradient(self, mode, v0, c0, v1, c1):
        self.lines.append('gradient %s %d %d 0x%06X %d %d 0x%06X' % (
            mode, rnd(v0[0]), rnd(v0[1]), resolve(c0), rnd(v1[0]), rnd(v1[1]), resolve(c1)))

    def text(self):
        return '\n'.join(self.lines) + '\n'


# --- figures of the strokes, by shape ---------------------------------------------

def rect_strokes(W, H):
    P = lambda *pts: ('poly', list(pts))
    ad = [P((W-1, 0), (0, 0), (0, H-1))]
    return {
        'a': ad, 'a1': ad, 'd': ad, 'd1': ad,
        'b': [P((W-1, 1), (1, 1), (1, H-1))],
        'c': [P((W-2, 0), (W-2, H-2), (0, H-2))],
        'e': [P((W-2, 1), (W-2, H-2), (2, H-2))],
        'f': [P((W-1, 1), (1, 1), (1, H-1), (W-1, H-1), (W-1, 1))],
        'g': [P((2, H-3), (W-3, H-3), (W-3, 2))],
        'h1': [P((W-2, H-2), (0, H-2))],
        'h2hover': [P((1, 1), (1, H-3), (W-2, H-3), (W-2, 1))],
        'h2focus': [P((1, 1), (1, H-3), (W-2, H-3), (W-2, 1))],
        'h3': [P((2, 2), (2, H-3)), P((W-3, H-4), (W-3, 2))],
        'h4': [P((1, 1), (W-1, 1))],
        'h5': [P((2, 2), (W-2, 2))],
        'i': [P((1, 1), (1, H-2), (W-2, H-2), (W-2, 1), (1, 1))],
        'focus': [P((4, 4), (4, H-5), (W-5, H-5), (W-5, 4), (4, 4))],
    }


def rounded_strokes(W, H):
    P = lambda *pts: ('poly', list(pts))
    A = lambda a, b, s, e: ('arc', (a, b, s, e))
    R = lambda a, b, c: ('roundrect', (a, b, c))
    top = [P((10, 0), (W-8, 0)), A((17, 17), (0, 0), (10, 0), (0, 10)), P((0, 10), (0, H-10))]
    ad = top + [A((17, H-17), (0, H-1), (-16, H-16), (9, H-1))]
    h2 = lambda end_y: [A((17, H-18), (1, H-3), (-18, H), (10, end_y)), P((1, 6), (1, H-8)),
                        P((W-8, H-4), (8, H-4)),
                        A((W-17, H-17), (W-3, H-3), (W-10, H-2), (W-1, H-10)),
                        P((W-3, 6), (W-3, H-8))]
    return {
        'a': ad, 'd': ad,
        'a1': top + [A((17, H-17), (0, H-1), (-16, H-16), (9, H)),
                     A((16, H-16), (0, H-2), (-16, H-16), (8, H))],
        'b': [P((10, 1), (W-8, 1)), A((17, 17), (1, 1), (10, 1), (1, 10)), P((1, 10), (1, H-10)),
              A((17, H-16), (1, H-2), (-16, H-16), (9, H-1))],
        'c': [R((0, 0), (W-2, H-2), 15)],
        'd1': top + [A((17, H-17), (0, H-2), (-16, H-16), (9, H-1)),
                     A((17, H-17), (0, H-1), (-16, H-16), (9, H-1))],
        'e': [R((0, 0), (W-2, H-2), 16)],
        'f': [R((1, 1), (W-1, H-1), 16)],
        'g': [A((W-17, H-17), (W-3, H-3), (W-10, H-3), (W-2, H-10)), P((W-9, H-4), (8, H-4)),
              P((W-4, 4), (W-4, H-9))],
        'h1': [A((16, H-17), (1, H-2), (-17, H), (8, H-1)), P((W-8, H-3), (8, H-3)),
               A((W-17, H-17), (W-2, H-2), (W-10, H-2), (W-1, H-10))],
        'h2hover': h2(H-1), 'h2focus': h2(H),
        'h3': [P((2, 7), (2, H-7)), P((W-4, 7), (W-4, H-7)), A((17, 17), (1, 1), (8, 0), (0, 8)),
               A((W-17, 17), (W-2, 1), (W-1, 8), (W-12, 1)),
               A((W-17, 17), (W-3, 2), (W-1, 8), (W-12, 1)), A((17, 17), (2, 2), (8, 0), (0, 8))],
        'h4': [P((10, 1), (W-7, 1))],
        'h5': [P((10, 2), (W-8, 2))],
        'i': [R((1, 1), (W-2, H-2), 14)],
        'focus': [R((4, 4), (W-5, H-5), 15)],
    }


# Shapes 2 to 11. Every coordinate is worked out in floating point and rounded to the
# nearest integer, halves to even; 2W/3 is W / 1.5.

def _pts(pts):
    return [(rnd(x), rnd(y)) for x, y in pts]


def _poly(*pts):
    return ('poly', _pts(pts))


def ellipse_strokes(W, H):
    A = lambda a, b, s, e: ('arc', tuple(_pts((a, b, s, e))))
    R = lambda a, b, c: ('roundrect', (a, b, c))
    ad = [A((W-2, H-2), (1, 1), (W-2, 1), (1, H-2))]
    return {
        'region': ('ellipse', (0, 0, W, H)),
        'border': [R((1, 1), (W-2, H-2), (W-2, H-2))],
        'a': ad, 'a1': ad, 'd': ad, 'd1': ad,
        'b': [A((W-3, H-3), (2, 2), (W-3, 2), (2, H-3))],
        'c': [A((1, 1), (W-3, H-3), (W/3, H/2), (W-3, 1))],
        'e': [A((W-3, H-3), (2, 2), (W/2, H-3), (W/2, 3))],
        'f': [A((W-3, H-3), (2, 2), (W/2, 2), (W/2, H-2)), A((W-2, H-2), (1, 1), (W/2, H-2), (W/2, 2))],
        'g': [A((W-4, H-4), (3, 3), (W/2, H-2), (W/2, 3))],
        'h1': [A((2, 2), (W-3, H-3), (2, H-3), (W-3, H-3))],
        'h2hover': [A((2, 2), (W-3, H-4), (3, 3), (W-2, 4))],
        'h2focus': [A((2, 2), (W-3, H-4), (3, 3), (W-2, 4))],
        'h3': [A((3, 3), (W-4, H-3), (2, 3), (W-2, 3))],
        'h4': [A((W-3, H-2), (2, 2), (W-3, 3), (3, 3))],
        'h5': [A((W-3, H-3), (3, 3), (W-3, 4), (4, 4))],
        'i': [R((2, 2), (W-3, H-3), (W-3, H-3))],
        'focus': [R((4, 4), (W-5, H-5), (W-5, H-5))],
    }


def polygon_shape(region, border, strokes, focus):
    """Figures of a polygon shape: strokes maps a letter to a list of point lists."""
    out = {'region': ('polygon', _pts(region)), 'border': [_poly(*border)],
           'focus': [('polygon', _pts(focus))]}
    for name, lines in strokes.items():
        out[name] = [_poly(*line) for line in lines]
    out['a1'], out['d1'] = out['a'], out['d']
    out['h2hover'] = out['h2focus'] = out['h2']
    return out


def diamond_strokes(W, H):
    w2, h2 = rnd(W / 2), rnd(H / 2)
    return polygon_shape(
        [(W, h2), (w2, 0), (0, h2), (w2, H)],
        [(0, h2), (w2, H-1), (W-1, h2), (w2, 0), (0, h2)],
        {'a': [[(w2, 0), (0, h2), (w2, H-1)]],
         'b': [[(w2, 1), (1, h2), (w2, H-2)]],
         'c': [[(w2, H-2), (W-2, h2), (w2, 1)]],
         'd': [[(w2, 0), (0, h2), (w2, H-1)]],
         'e': [[(w2, 1), (W-2, h2), (w2, H-2)]],
         'f': [[(w2, 1), (1, h2), (w2, H-2)], [(w2, 0), (W-1, h2), (w2, H-1)]],
         'g': [[(w2, H-4), (W-4, h2), (w2, 3)]],
         'h1': [[(w2, H-2), (W-2, h2)]],
         'h2': [[(w2, H-3), (W-3, h2)], [(1, h2), (w2, H-2)], [(W-2, h2), (w2, 1)]],
         'h3': [[(2, h2), (w2, H-3)], [(W-3, h2), (w2, 2)]],
         'h4': [[(w2, 1), (1, h2)]],
         'h5': [[(w2, 2), (2, h2)]],
         'i': [[(1, h2), (w2, H-2), (W-2, h2), (w2, 1), (1, h2)]]},
        [(W-6, h2), (w2, 5), (5, h2), (w2, H-6)])


def triangle_up(W, H):
    return polygon_shape(
        [(0, H), (W/2, 0), (W, H)],
        [(W/2, 1), (1, H-1), (W-2, H-1), (W/2, 1)],
        {'a': [[(W/2, 1), (1, H-1)]],
         'b': [[(W/2, 3), (3, H-3)]],
         'c': [[(1, H-2), (W-3, H-2), (W/2, 3)]],
         'd': [[(W/2, 2), (1, H-1)]],
         'e': [[(1, H-2), (W-3, H-2), (W/2, 3)]],
         'f': [[(W/2, 3), (2, H-1)], [(2, H-1), (W-2, H-1), (W/2, 1)]],
         'g': [[(4, H-3), (W-5, H-3), (W/2, 5)]],
         'h1': [[(2, H-2), (W-1, H-2)]],
         'h2': [[(3, H-3), (W-4, H-3), (W/2, 3)]],
         'h3': [[(W-5, H-4), (W/2, 5)]],
         'h4': [[(W/2, 3), (3, H-3)]],
         'h5': [[(W/2, 4), (3, H-3)]],
         'i': [[(W/2, 2), (2, H-2), (W-3, H-2), (W/2, 2)]]},
        [(7, H-5), (W/2, 9), (W-8, H-5)])


def triangle_left(W, H):
    return polygon_shape(
        [(0, H/2), (W, 0), (W, H)],
        [(1, H/2), (W-1, 1), (W-1, H-1), (1, H/2)],
        {'a': [[(W-1, 1), (1, H/2)]],
         'b': [[(W-3, 3), (3, H/2)]],
         'c': [[(2, H/2), (W-2, H-3), (W-2, 1)]],
         'd': [[(W-1, 1), (1, H/2)]],
         'e': [[(W-2, 2), (W-2, H-3), (3, H/2)]],
         'f': [[(3, H/2), (W-1, 2), (W-1, H-1), (1, H/2)]],
         'g': [[(W-3, 5), (W-3, H-5), (5, H/2)]],
         'h1': [[(W-2, 2), (W-2, H-1)]],
         'h2': [[(W-3, 2), (W-3, H-3), (3, H/2)]],
         'h3': [[(W-3, H-4), (5, H/2)]],
         'h4': [[(3, H/2), (W-3, 3)]],
         'h5': [[(4, H/2), (W-4, 4)]],
         'i': [[(2, H/2), (W-2, 2), (W-2, H-2), (2, H/2)]]},
        [(9, H/2), (W-5, 7), (W-5, H-8)])


def triangle_right(W, H):
    return polygon_shape(
        [(W, H/2), (0, 0), (0, H)],
        [(W-2, H/2), (0, 1), (0, H-1), (W-1, H/2)],
        {'a': [[(W-2, H/2), (0, 1), (0, H-1)]],
         'b': [[(W-5, H/2), (1, 2), (1, H-2)]],
         'c': [[(1, H-3), (W-3, H/2)]],
         'd': [[(W-3, H/2), (0, 1), (0, H-1)]],
         'e': [[(1, H-3), (W-3, H/2)]],
         'f': [[(W-5, H/2), (1, 3), (1, H-2), (W-1, H/2)]],
         'g': [[(2, 4), (2, H-5), (W-6, H/2)]],
         'h1': [[(1, 2), (1, H-1)]],
         'h2': [[(2, 2), (2, H-3), (W-4, H/2)]],
         'h3': [[(3, H-5), (W-5, H/2)]],
         'h4': [[(W-4, H/2), (4, 4)]],
         'h5': [[(W-5, H/2), (5, 5)]],
         'i': [[(W-3, H/2), (1, 2), (1, H-2), (W-2, H/2)]]},
        [(W-10, H/2), (4, 7), (4, H-8)])


def triangle_down(W, H):
    return polygon_shape(
        [(0, 1), (W/2, H), (W, 1)],
        [(W/2, H-1), (W-1, 1), (1, 1), (W/2, H-1)],
        {'a': [[(W/2, H-1), (1, 1), (W-1, 1)]],
         'b': [[(W/2, H-4), (2, 2), (W-3, 2)]],
         'c': [[(W-2, 1), (W/2, H-3)]],
         'd': [[(W/2, H-2), (1, 1), (W-1, 1)]],
         'e': [[(W-3, 2), (W/2, H-3)]],
         'f': [[(W-2, 2), (2, 2), (W/2, H-4)], [(W/2, H-1), (W-1, 1)]],
         'g': [[(4, 3), (W-5, 3), (W/2, H-5)]],
         'h1': [[(2, 2), (W-2, 2)]],
         'h2': [[(3, 3), (W-3, 3), (W/2, H-3)]],
         'h3': [[(W-5, 4), (W/2, H-4)]],
         'h4': [[(W/2, H-4), (3, 3)]],
         'h5': [[(W/2, H-5), (4, 4)]],
         'i': [[(W/2, H-2), (W-2, 2), (2, 2), (W/2, H-2)]]},
        [(6, 4), (W/2, H-10), (W-8, 4)])


def arrow_up(W, H):
    t, T, u, U = W/3, W/1.5, H/3, H/1.5
    return polygon_shape(
        [(W/2, 0), (0, U), (t, U), (t, H), (T, H), (T, U), (W, U)],
        [(W/2, 1), (1, U-1), (t, U-1), (t, H-1), (T-1, H-1.5), (T-1, U-1), (W-1, U-1), (W/2, 1)],
        {'a': [[(W/2, 1), (1, U-1), (t, U-1), (t, H-1)]],
         'b': [[(W/2, 2), (2, U-1)], [(2, U-2), (t+1, U-2), (t+1, H-1)]],
         'c': [[(t, H-2), (T-2, H-2), (T-2, U-2), (W-3, U-2), (W/2, 2)]],
         'd': [[(W/2, 1), (1, U-1), (t, U-1), (t, H-1)]],
         'e': [[(t, H-2), (T-2, H-2), (T-2, U-2), (W-3, U-2), (W/2, 3)]],
         'f': [[(W/2, 3), (3, U-2), (t+1, U-2), (t+1, H-1), (T-1, H-1), (T-1, U-1), (W-1, U-1), (W/2, 1)]],
         'g': [[(t+3, H-3), (T-3, H-2.5), (T-3, U-3), (W-5, U-3), (W/2, 4)]],
         'h1': [[(T-2, H-2), (t, H-2)]],
         'h2': [[(t+1, H-3), (T-2, H-3.5), (T-2, U-2), (W-3, U-2), (W/2, 3)]],
         'h3': [[(T-3, H-4.5), (T-3, U-3), (W-5, U-3), (W/2, 5)]],
         'h4': [[(W/2, 3), (3, U-2), (t+1, U-2), (t+1, H-2)]],
         'h5': [[(W/2, 5), (5, U-3), (t+2, U-3), (t+2, H-3)]],
         'i': [[(W/2, 2), (3, U-2), (t+1, U-2), (t+1, H-2), (T-2, H-2), (T-2, U-2), (W-3, U-2), (W/2, 2)]]},
        [(W/2, 6), (9, U-5), (t+4, U-5), (t+4, H-5), (T-5, H-5), (T-5, U-5), (W-10, U-5)])


def arrow_left(W, H):
    t, T, u, U = W/3, W/1.5, H/3, H/1.5
    return polygon_shape(
        [(0, H/2), (T, 0), (T, u), (W, u), (W, U), (T, U), (T, H)],
        [(W-1, u), (T-1, u), (T-1, 1), (1, H/2), (T-1, H-1), (T-1, U-1), (W-1, U-1), (W-1, u)],
        {'a': [[(W-1, u), (T-1, u), (T-1, 1), (1, H/2)]],
         'b': [[(W-1, u+1), (T-2, u+1), (T-2, 3), (2, H/2)]],
         'c': [[(W-2, u+2), (W-2, U-2), (T-2, U-2), (T-2, H-3), (2, H/2)]],
         'd': [[(W-1, u), (T-1, u), (T-1, 1), (1, H/2)]],
         'e': [[(W-2, u+2), (W-2, U-2), (T-2, U-2), (T-2, H-3), (3, H/2)]],
         'f': [[(W-1, u+1), (T-2, u+1), (T-2, 3), (2, H/2)],
               [(W-1, u+1), (W-1, U-1), (T-1, U-1), (T-1, H-1), (1, H/2)]],
         'g': [[(W-3, u+2), (W-3, U-3), (T-3, U-3), (T-3, H-5), (5, H/2)]],
         'h1': [[(W-2, u+1), (W-2, U-1)]],
         'h2': [[(W-3, u+1), (W-3, U-2), (T-2, U-2), (T-2, H-3), (2, H/2)]],
         'h3': [[(W-3, U-3), (T-3, U-3), (T-3, H-5), (4, H/2)]],
         'h4': [[(W-3, u+1), (T-2, u+1), (T-2, 3), (2, H/2)]],
         'h5': [[(W-4, u+2), (T-3, u+2), (T-3, 5), (3, H/2)]],
         'i': [[(W-3, u+1), (T-2, u+1), (T-2, 3), (2, H/2), (T-2, H-3), (T-2, U-2), (W-2, U-2), (W-2, u)]]},
        [(6, H/2), (T-5, 9), (T-5, u+4), (W-5, u+4), (W-5, U-5), (T-5, U-5), (T-5, H-10)])


def arrow_right(W, H):
    t, T, u, U = W/3, W/1.5, H/3, H/1.5
    return polygon_shape(
        [(W, H/2), (t, 0), (t, u), (0, u), (0, U), (t, U), (t, H)],
        [(0, U-1), (0, u), (t, u), (t, 1), (W-1, H/2), (t, H-1), (t, U-1), (0, U-1)],
        {'a': [[(0, U-1), (0, u), (t, u), (t, 1), (W-1, H/2)]],
         'b': [[(1, U-2), (1, u+1), (t+1, u+1), (t+1, 3), (W-2, H/2)]],
         'c': [[(W-2, H/2), (t+1, H-3)], [(W-3, H/2), (t+1, H-3), (t+1, U-2), (1, U-2)]],
         'd': [[(0, U-1), (0, u), (t, u), (t, 1), (W-1, H/2)]],
         'e': [[(W-3, H/2), (t+1, H-3), (t+1, U-2), (0, U-2)]],
         'f': [[(1, U-2), (1, u+1), (t+1, u+1), (t+1, 3), (W-3, H/2)],
               [(W-1, H/2), (t, H-1), (t, U-1), (0, U-1)]],
         'g': [[(2, u+2), (2, U-3), (t+2, U-3), (t+2, H-5), (W-5, H/2)]],
         'h1': [[(1, U-2), (1, u)]],
         'h2': [[(2, u+1), (2, U-2), (t+1, U-2), (t+1, H-3), (W-2, H/2)]],
         'h3': [[(3, U-3), (t+2, U-3), (t+2, H-5), (W-3, H/2)]],
         'h4': [[(3, u+1), (t+1, u+1), (t+1, 3), (W-3, H/2)]],
         'h5': [[(4, u+2), (t+2, u+2), (t+2, 5), (W-4, H/2)]],
         'i': [[(1, U-2), (1, u+1), (t+1, u+1), (t+1, 3), (W-2, H/2-1), (t+1, H-3), (t+1, U-2), (1, U-2)]]},
        [(W-7, H/2), (t+4, 9), (t+4, u+4), (4, u+4), (4, U-5), (t+4, U-5), (t+4, H-10)])


def arrow_down(W, H):
    t, T, u, U = W/3, W/1.5, H/3, H/1.5
    return polygon_shape(
        [(W/2, H), (0, u), (t, u), (t, 0), (T, 0), (T, u), (W, u)],
        [(T, 0), (t, 0), (t, u), (1, u), (W/2, H-1), (W-1, u), (T-1, u), (T-1, 0)],
        {'a': [[(T, 0), (t, 0), (t, u), (1, u), (W/2, H-1)]],
         'b': [[(T-1, 1), (t+1, 1), (t+1, u+1), (3, u+1), (W/2, H-2)]],
         'c': [[(T-2, 1), (T-2, u+1), (W-3, u+1), (W/2, H-2)], [(W-3, u+1), (W/2, H-3)]],
         'd': [[(T, 0), (t, 0), (t, u), (1, u), (W/2, H-1)]],
         'e': [[(T-2, 2), (T-2, u+1), (W-3, u+1), (W/2, H-3)]],
         'f': [[(t+1, 1), (T+1, 1)], [(t+1, 2), (t+1, u+1), (3, u+1), (W/2, H-3)],
               [(T-1, 2), (T-1, u), (W-1, u), (W/2, H-1)]],
         'g': [[(t+3, 2), (T-3, 2), (T-3, u+2), (W-5, u+2), (W/2, H-4)]],
         'h1': [[(t+1, 1), (T-1, 1)]],
         'h2': [[(t+1, 1), (T-2, 1), (T-2, u+1), (W-3, u+1), (W/2, H-2)]],
         'h3': [[(T-3, 2), (T-3, u+2), (W-5, u+2), (W/2, H-4)]],
         'h4': [[(t+1, 2), (t+1, u+1), (3, u+1), (W/2, H-3)]],
         'h5': [[(t+2, 3), (t+2, u+2), (4, u+2), (W/2, H-4)]],
         'i': [[(T, 1), (t+1, 1), (t+1, u+1), (3, u+1), (W/2-1, H-2), (W-3, u+1), (T-2, u+1), (T-2, 1)]]},
        [(W/2, H-7), (9, u+4), (t+4, u+4), (t+4, 4), (T-5, 4), (T-5, u+4), (W-10, u+4)])


SHAPE_FIGURES = {2: ellipse_strokes, 3: diamond_strokes, 4: triangle_up, 5: triangle_left,
                 6: triangle_right, 7: triangle_down, 8: arrow_up, 9: arrow_left, 10: arrow_right,
                 11: arrow_down}


HOVER = [0x00109ADC, 0x0031B2F0, 0x0090D6F7, 0x00CEF3FF, 0x008CDBFF]
FOCUS = [0x00D98D59, 0x00E2A981, 0x00F0D1B5, 0x00F7D7BD, 0x00FFE7CE]


def style_table(style, down, over, focus_wanted, enabled):
    """(stroke, colour) in drawing order."""
    if style == 1:
        return [('a1', DKSHADOW), ('b', BTNSHADOW)] if down else [('c', BTNSHADOW), ('d1', BTNHIGHLIGHT)]
    if style == 2:
        return [('a', DKSHADOW)] if down else [('d', BTNHIGHLIGHT)]
    if style == 3:
        return [('a', DKSHADOW)] if down else ([('d', BTNHIGHLIGHT)] if over else [])
    if style == 4:
        return [('e', BTNSHADOW), ('f', BTNHIGHLIGHT)] if enabled else []
    if style == 6:
        if down:
            return [('g', BTNHIGHLIGHT)]
        if over:
            return list(zip(['h1', 'h2hover', 'h3', 'h4', 'h5'], HOVER))
        if focus_wanted:
            return list(zip(['h1', 'h2focus', 'h3', 'h4', 'h5'], FOCUS))
        return []
    if style == 7:
        if down:
            return [('i', 0x00CFB073)]
        return [('i', 0x00FFFFFF)] + ([('i', 0x00FECC04)] if focus_wanted else [])
    return []


def draw_figures(s, figures):
    for kind, f in figures:
        if kind == 'poly':
            s.poly(f)
        elif kind == 'polygon':
            s.polygon(f)
        elif kind == 'arc':
            s.arc(*f)
        else:
            s.roundrect(*f)


def style_borders(b):
    """The border colours a repaint writes for the style (enabled, not pressed)."""
    back = b['BackColor']
    borders = {1: (DKSHADOW, DKSHADOW, BTNHIGHLIGHT), 2: (DKSHADOW, DKSHADOW, BTNHIGHLIGHT),
               3: (back, DKSHADOW, BTNHIGHLIGHT), 4: (BTNSHADOW,) * 3, 5: (BTNFACE, 0, 0),
               6: (0, 0, 0), 7: (0x008F8F8E, 0x00B17F3C, 0x005C411D),
               8: (back, b['BackColorHover'], b['BackColorPressed'])}
    if b['ButtonStyle'] in borders:
        b['BorderColor'], b['BorderColorHover'], b['BorderColorPressed'] = borders[b['ButtonStyle']]


def button_script(settings, state, W, H):
    if dict(settings).get('ButtonShape', 0) not in (0, 1):
        H = W  # every other shape is made square, its height following its width
    b = new_button()
    surface_bg = BTNFACE
    style_borders(b)  # the creation repaint
    for key, value in settings:
        b[key] = value
        if key == 'ButtonStyle' and value in STYLE_PRESETS:
            back, hover, pressed, scheme = STYLE_PRESETS[value]
            b.update(BackColor=back, BackColorHover=hover, BackColorPressed=pressed)
            if scheme is not None and b['ButtonStyleColors'] != 0:
                b['ButtonStyleColors'] = scheme
        # every setter repaints at rest: the solid scheme fills, the style writes borders
        if b['ButtonStyleColors'] == 1:
            surface_bg = b['BackColor']
        style_borders(b)

    down, over, focus = state == 'pressed', state == 'hover', state == 'focused'
    enabled = state != 'disabled'
    scheme, style, shape = b['ButtonStyleColors'], b['ButtonStyle'], b['ButtonShape']
    back = b['BackColor']
    S = b['BackColorPressed'] if down else (b['BackColorHover'] if over else b['BackColorPressed'])
    if scheme == 1:
        surface_bg = b['BackColorPressed'] if down else (b['BackColorHover'] if over else back)

    s = Script(W, H, resolve(surface_bg))
    # background scheme
    if scheme == 2:
        s.gradient('h', (0, H), back, (W, 0), S)
    elif scheme == 3:
        s.gradient('v', (0, H), back, (W, 0), S)
    elif scheme == 4:
        s.gradient('v', (W, 0), back, (0, H / 2), S)
        s.gradient('v', (0, H), back, (W, H / 2), S)
    elif scheme == 5:
        s.gradient('v', (0, H / 2), back, (W, 0), S)
        s.gradient('v', (0, H / 2), back, (W, H), S)
    elif scheme == 6:
        s.gradient('h', (0, 0), back, (W / 2, H), S)
        s.gradient('h', (W, H), back, (W / 2, 0), S)
    elif scheme == 7:
        s.gradient('h', (W / 2, 0), back, (0, H), S)
        s.gradient('h', (W / 2, H), back, (W, 0), S)

    # style rules: border colours and own backgrounds
    style_borders(b)
    horizontal = shape in (4, 7, 8, 11)
    if scheme != 0:
        if style == 5:
            top, bottom = ((b['BackColorPressed'], 0x00A57F71) if down else
                           (b['BackColorHover'], 0x00AC9891) if over else (back, back))
            s.gradient('v', (0, H), bottom, (W, 0), top)
        elif style == 6:
            if down:
                top, bottom = 0x00E0E6E6, back
            elif enabled:
                top, bottom = b['BackColorPressed'], back
            else:
                top = bottom = 0x00DBE7E7
                b['BorderColor'] = 0x008DABAB
            s.gradient('v', (0, H), bottom, (W, 0), top)
        elif style == 7:
            if down:
                L, C = 0x00F8ECD5, b['BackColorPressed']
            elif over:
                L, C = 0x00FEFCF7, b['BackColorHover']
            elif enabled:
                L, C = 0x00EFEFEF, back
            else:
                L, C = 0x00F4F4F4, 0x00F0F0F0
                b['BorderColor'] = 0x00B5B2AD
            if horizontal:
                s.gradient('h', (W / 1.5, 0), C, (0, H), L)
                s.gradient('h', (W / 2, H), C, (W + 25, 0), L)
            else:
                s.gradient('v', (0, H / 1.5), C, (W, 0), L)
                s.gradient('v', (0, H / 2), C, (W, H + 25), L)
        elif style == 8:
            C = (b['BackColorPressed'] if down else b['BackColorHover'] if over
                 else back if enabled else 0x00A4B6B7)
            if not (down or over or enabled):
                b['BorderColor'] = 0x00A4B6B7
            if horizontal:
                s.gradient('h', (W, 0), C, (-W / 6, H), 0xFFFFFF)
                s.gradient('h', (W / 2, H), C, (W / 3 + W, 0), 0xFFFFFF)
            else:
                s.gradient('v', (0, H), C, (W, -H / 6), 0xFFFFFF)
                s.gradient('v', (0, H / 2), C, (W, H / 3 + H), 0xFFFFFF)

    # pen of the state, then the outline
    pen = b['BorderColorPressed'] if down else (b['BorderColorHover'] if over else b['BorderColor'])
    s.pen(pen)
    fore = pen
    focus_wanted = b['FocusRect'] and focus
    if shape in (0, 1):
        strokes = rect_strokes(W, H) if shape == 0 else rounded_strokes(W, H)
        if shape == 0:
            for p in [(0, H-1), (W-1, H-1), (W-1, 0), (0, 0)]:
                s.lineto(p)
        else:
            s.roundrect((0, 0), (W-1, H-1), 16)
        for name, colour in style_table(style, down, over, focus_wanted, enabled):
            s.pen(colour)
            fore = colour
            draw_figures(s, strokes[name])
        if style not in (4, 6, 7) and focus_wanted:
            s.pen(0x00D1D1D1)
            fore = 0x00D1D1D1
            draw_figures(s, strokes['focus'])
    elif shape in SHAPE_FIGURES:
        figures = SHAPE_FIGURES[shape](W, H)
        draw_figures(s, figures['border'])
        top = (rnd(W / 2), 1)
        if shape == 3 and scheme != 0:
            s.poly([top, (top[0], 0)])  # the diamond's mark below its top corner
        plan = style_table(style, down, over, focus_wanted, enabled)
        if shape == 8 and style == 1 and not down:
            plan.reverse()  # the upward arrow lays its highlight before its shadow
        for name, colour in plan:
            s.pen(colour)
            fore = colour
            draw_figures(s, figures[name])
        if shape == 3 and style == 6 and plan:
            s.setpixel(top, 0)
        if style not in (4, 6, 7) and focus_wanted:
            s.pen(0x00D1D1D1)
            fore = 0x00D1D1D1
            draw_figures(s, figures['focus'])

    dots = '-'
    if style not in (4, 6, 7) and focus_wanted:
        dots = '0x%08X' % fore  # a desktop colour value matches no pixel, but is kept as it is
        if shape == 3:
            dots += '+rows'  # the diamond dots its own outline on the odd rows first

    dd = b['DropDown']
    if dd:
        ox, oy = (2, rnd(H / 2) - 8) if dd == 1 else (W - 21, rnd(H / 2) - 8) if dd == 2 else (0, 0)
        s.pen(0)
        for pts in [((6, 5), (9, 8), (13, 4)), ((7, 5), (9, 7), (12, 4)),
                    ((6, 9), (9, 12), (13, 8)), ((7, 9), (9, 11), (12, 8))]:
            s.poly([(ox + x, oy + y) for x, y in pts])
    return s.text(), dots


def region_script(shape, W, H):
    """The window region as white on black; None where the button has none."""
    if shape == 1:
        rgn = 'roundrect 0 0 %d %d 15 15' % (W, H)
    elif shape in SHAPE_FIGURES:
        kind, f = SHAPE_FIGURES[shape](W, H)['region']
        rgn = ('ellipse %d %d %d %d' % f if kind == 'ellipse'
               else 'polygon winding ' + ' '.join('%d %d' % p for p in f))
    else:
        return None  # shape 0 removes the window region; other values leave none
    return 'size %d %d 0x000000\nrgn r %s\nfillrgn r 0xFFFFFF\n' % (W, H, rgn)


STATES = ['rest', 'hover', 'pressed', 'focused', 'disabled']
STATES_BY_STYLE = {0: ['rest', 'focused'], 1: ['rest', 'pressed', 'focused'],
                   2: ['rest', 'pressed', 'focused'], 3: ['rest', 'hover', 'pressed', 'focused'],
                   4: ['rest', 'disabled'], 5: ['rest', 'focused'],
                   6: ['rest', 'hover', 'pressed', 'focused'], 7: ['rest', 'pressed', 'focused'],
                   8: ['rest', 'focused']}


def cases():
    for shape in (0, 1):
        for style in range(9):
            for state in STATES:
                for W, H in ((100, 30), (49, 49)):
                    yield state, W, H, [('Caption', ''), ('ButtonShape', shape), ('ButtonStyle', style)]
    # Background schemes over a plain style, with three distinct colours.
    for scheme in range(8):
        for state in ('rest', 'hover', 'pressed'):
            yield state, 100, 30, [('Caption', ''), ('ButtonStyle', 0), ('ButtonStyleColors', scheme),
                                   ('BackColor', 0x000080FF), ('BackColorPressed', 0x00FF8000),
                                   ('BackColorHover', 0x0000C000)]
    # Style fills that run across for the upward arrow, and the drop-down marks.
    for style in (7, 8):
        yield 'rest', 49, 49, [('Caption', ''), ('ButtonShape', 8), ('ButtonStyle', style)]
    for dd in (1, 2, 3):
        yield 'rest', 97, 25, [('Caption', ''), ('ButtonShape', 1), ('ButtonStyle', 6), ('DropDown', dd)]
    # Shapes 2 to 11 at the smallest sizes (25 is the least the size rules allow; 26
    # and 27 put the halves on even and odd ties) and one larger, in every state that
    # the style table tells apart.
    for shape in range(2, 12):
        for style in range(9):
            for state in STATES_BY_STYLE[style]:
                for side in (25, 26, 27, 49):
                    yield state, side, side, [('Caption', ''), ('ButtonShape', shape), ('ButtonStyle', style)]
        # A 97 x 25 button becomes 97 x 97 and draws its outline at that size.
        yield 'rest', 97, 25, [('Caption', ''), ('ButtonShape', shape), ('ButtonStyle', 6)]
    # A shape without a name draws no outline and leaves the region alone.
    yield 'rest', 49, 49, [('Caption', ''), ('ButtonShape', 12), ('ButtonStyle', 6)]
    # The diamond's top mark is left out over a transparent background.
    for style, state in ((0, 'rest'), (6, 'pressed'), (0, 'focused')):
        yield state, 25, 25, [('Caption', ''), ('ButtonShape', 3), ('ButtonStyle', style),
                              ('ButtonStyleColors', 0)]


def fmt(v):
    if isinstance(v, bool):
        return 'True' if v else 'False'
    if isinstance(v, int):
        return '0x%08X' % v if v > 255 else str(v)
    return v


# Short names of the settings that tell cases apart in a picture's name, in the order
# they appear there; the shape and style lead every name.
NAMED_SETTINGS = [('ButtonStyleColors', 'colors'), ('DropDown', 'dropdown')]


def picture_name(state, W, H, settings):
    """The picture of a case, named by what it pins: shape, size asked for, style,
    further settings, state; e.g. shape03_49x49_style6_pressed."""
    values = dict(settings)
    name = 'shape%02d_%dx%d_style%d' % (values.get('ButtonShape', 0), W, H, values.get('ButtonStyle', 1))
    for key, short in NAMED_SETTINGS:
        if key in values:
            name += '_%s%s' % (short, fmt(values[key]))
    return name + '_' + state


def region_name(shape, W, H):
    return 'region_shape%02d_%dx%d' % (shape, W, H)


def pack():
    """After the reference run: drops the cases whose picture the reference could not
    draw the same way twice (the remake tool leaves their scripts without a picture)."""
    def picture_of(line):
        f = line.split()
        return f[4] if f[0] == 'REGION' else f[0]

    def drawn(name):
        return any(os.path.exists(os.path.join(HERE, name + ext)) for ext in ('.png', '.ppm'))
    path = os.path.join(HERE, 'outline_cases.txt')
    with open(path) as f:
        lines = f.read().splitlines()
    bad = {picture_of(l) for l in lines if picture_of(l) != '-' and not drawn(picture_of(l))}
    for name in bad:
        if os.path.exists(os.path.join(HERE, name + '.gdi')):
            os.remove(os.path.join(HERE, name + '.gdi'))
    with open(path, 'w') as out:
        out.write('\n'.join(l for l in lines if picture_of(l) not in bad) + '\n')
    print('dropped %d indeterminate pictures' % len(bad))


def write_script(name, text):
    with open(os.path.join(HERE, name + '.gdi'), 'w') as out:
        out.write(text)


def main():
    if sys.argv[1:] == ['--pack']:
        pack()
        return
    for f in os.listdir(HERE):
        if f.endswith(('.gdi', '.ppm', '.png')):
            os.remove(os.path.join(HERE, f))
    lines = []
    regions = set()
    scripts = {}
    for state, W, H, settings in cases():
        text, dots = button_script(settings, state, W, H)
        name = picture_name(state, W, H, settings)
        # A case listed twice shares its picture; two different drawings may not.
        if scripts.setdefault(name, text) != text:
            raise SystemExit('two cases are both named %s: add what tells them apart to NAMED_SETTINGS' % name)
        write_script(name, text)
        lines.append('%s %s %d %d %s %s' % (name, state, W, H, dots,
                                            ' '.join('%s=%s' % (k, fmt(v)) for k, v in settings)))
        shape = dict(settings).get('ButtonShape', 0)
        regions.add((shape, W, H))
    for shape, W, H in sorted(regions):
        side = H if shape in (0, 1) else W
        script = region_script(shape, W, side)
        name = '-'
        if script:
            name = region_name(shape, W, side)
            write_script(name, script)
        lines.append('REGION %d %d %d %s' % (shape, W, H, name))
    with open(os.path.join(HERE, 'outline_cases.txt'), 'w') as out:
        out.write('\n'.join(lines) + '\n')
    print('%d cases' % len(lines))


if __name__ == '__main__':
    main()
