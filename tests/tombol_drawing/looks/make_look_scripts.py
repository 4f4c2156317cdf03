#!/usr/bin/env python3
"""Writes the drawing scripts of the second button's looks and their case list.

Each case is one drawing type in one look (disabled, normal, hover, focused,
default, pressed, pressed with focus) with one colour setting, drawn at one size
with an empty caption and no picture. This script works out from the button's
drawing recipes alone (not from the control's code) which GDI calls the finished
drawing amounts to, and writes them as a script for the reference GDI:

    tools/fixture-remake/remake.py tests/tombol_drawing/looks

turns every NAME.gdi into NAME.png. Every case has its own script and picture,
named by what it pins (see picture_name).

look_cases.txt, one case a line:  PICTURE TYPE LOOK W H SCHEME SOFT BACK BACKOVER
  LOOK    disabled, normal, over, focus, default, pressed, pressedfocus or
          presseddefault
  SCHEME  the colour scheme; BACK and BACKOVER (hex) are the custom back colours
  SOFT    1 when SoftBevel is set
Type 11 draws over a striped backdrop that the test builds in the same way
(BACKDROP below).
"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# Desktop colours (0x00BBGGRR) of the indices the tones read.
SYSTEM = {13: 0x00C56A31, 15: 0x00D8E9EC, 16: 0x0099A8AC, 18: 0x00000000,
          20: 0x00FFFFFF, 21: 0x00646F71, 22: 0x00E2EFF1}

# The backdrop of type 11: vertical stripes 7 pixels wide in these colours.
BACKDROP = [0x00336699, 0x0099CC33, 0x00CC3366, 0x00FFFFFF]


def channels(c):
    return c & 255, (c >> 8) & 255, (c >> 16) & 255


def make(r, g, b):
    return r + 256 * g + 65536 * b


def trunc_div(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


class Tones:
    """The tones of a colour scheme, from the tone table."""

    def __init__(self, scheme, soft, back, back_over, btype):
        self.soft_bevel = soft

        def off(c, d, prop=False):
            return self.off(c, d, prop)

        if scheme == 2:
            self.back, self.fore = back, 0x00000000
            self.fore_over = 0x00000000
            self.shadow = off(back, -64)
            self.light = off(back, 31)
            self.highlight = off(back, 47)
            self.dark = off(back, -192)
            self.hot_border = off(back, -128)
            self.hot_fill = back
        elif scheme == 3:
            self.back, self.fore, self.fore_over = 0xC0C0C0, 0, 0
            self.shadow, self.light, self.highlight = 0x808080, 0xDFDFDF, 0xFFFFFF
            self.dark, self.hot_border, self.hot_fill = 0, 0x800000, 0xD1ADAD
        else:
            self.back, self.fore, self.fore_over = SYSTEM[15], SYSTEM[18], SYSTEM[18]
            self.shadow, self.light, self.highlight = SYSTEM[16], SYSTEM[22], SYSTEM[20]
            self.dark, self.hot_border = SYSTEM[21], SYSTEM[13]
            self.hot_fill = self.tint(SYSTEM[13], 176)
        self.soft = off(self.back, 48, btype == 3)

    def off(self, c, d, prop=False):
        if self.soft_bevel:
            d = trunc_div(d, 2)
        r, g, b = channels(c)
        b = b + trunc_div(b * d, 192) if prop else b + d
        g, r = g + d, r + d
        if d > 0:
            r, g, b = min(r, 255), min(g, 255), min(b, 255)
        elif d < 0:
            r, g, b = max(r, 0), max(g, 0), max(b, 0)
        return make(r, g, b)

    @staticmethod
    def tint(c, level):
        return make(*[min(level + (255 - level) * x // 255, 255) for x in channels(c)])


def single(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def ramp_step(span, h, i):
    """-(span / H) x i, step and product in single precision, halves to even."""
    return int(round(single(-single(span / h) * i)))


class Script:
    def __init__(self, w, h, back):
        self.w, self.h = w, h
        self.lines = ['size %d %d 0x%06X' % (w, h, back)]

    def fill(self, x, y, w, h, c):
        self.lines.append('fillrect %d %d %d %d 0x%06X' % (x, y, x + w, y + h, c))

    def frame(self, x, y, w, h, c):
        self.lines.append('framerect %d %d %d %d 0x%06X' % (x, y, x + w, y + h, c))

    def line(self, x1, y1, x2, y2, c):
        self.lines += ['pen 0x%06X' % c, 'moveto %d %d' % (x1, y1), 'lineto %d %d' % (x2, y2)]

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.lines.append('setpixel %d %d 0x%06X' % (x, y, c))

    def corners(self, c):
        W, H = self.w, self.h
        for x, y in ((1, 1), (1, H - 2), (W - 2, 1), (W - 2, H - 2)):
            self.dot(x, y, c)

    def bevel(self, c1, c2, c3, c4, i, single):
        k, r, b = -i, self.w - 1 + i, self.h - 1 + i
        self.lines.append('moveto %d %d' % (k, b))
        self.lines += ['pen 0x%06X' % c1, 'lineto %d %d' % (k, k), 'lineto %d %d' % (r, k)]
        self.lines += ['pen 0x%06X' % c2, 'lineto %d %d' % (r, b), 'lineto %d %d' % (k - 1, b)]
        self.lines.append('moveto %d %d' % (k + 1, b - 1))
        if not single:
            self.lines += ['pen 0x%06X' % c3, 'lineto %d %d' % (k + 1, k + 1), 'lineto %d %d' % (r - 1, k + 1)]
            self.lines += ['pen 0x%06X' % c4, 'lineto %d %d' % (r - 1, b - 1), 'lineto %d %d' % (k, b - 1)]

    def oval(self, pen, brush):
        self.lines += ['pen 0x%06X 2' % pen, 'brush 0x%06X' % brush,
                       'ellipse 0 0 %d %d' % (self.w, self.h), 'brush null']

    def focus(self, box):
        self.lines.append('focusrect %d %d %d %d' % box)


def focus_box(btype, w, h):
    if 7 <= btype <= 13:
        return (3, 3, w - 3, h - 3)
    if btype == 14:
        return (6, 6, w - 4, h - 4)
    return (4, 4, w - 4, h - 4)


LOOKS = ['disabled', 'normal', 'over', 'focus', 'default', 'pressed', 'pressedfocus', 'presseddefault']


def draw(btype, look, w, h, scheme, soft, back, back_over):
    over = look in ('over', 'focus', 'pressedfocus')
    focused = look in ('focus', 'pressedfocus')
    default = look in ('default', 'presseddefault')
    pressed = look.startswith('pressed')
    disabled = look == 'disabled'
    # Under the mouse a custom-coloured button takes its tones from BackOver.
    t = Tones(scheme, soft, back_over if (over and scheme == 2) else back, back, btype)
    W, H = w, h
    s = Script(w, h, 0xFFFFFF)
    s.fill(0, 0, W, H, t.back)
    O = t.off

    def OP(c, d):
        return t.off(c, d, True)

    def ramp(base, span, prop):
        for i in range(1, H + 1):
            s.line(0, i, W, i, t.off(base, ramp_step(span, H, i), prop))

    def focus():
        if focused:
            s.focus(focus_box(btype, w, h))

    if btype == 1:
        if disabled:
            s.bevel(t.highlight, t.shadow, t.highlight, t.shadow, -1, False)
            s.frame(0, 0, W, H, t.dark)
        elif not pressed:
            s.bevel(t.highlight, t.shadow, t.highlight, t.shadow, -1, False)
            s.frame(0, 0, W, H, t.dark)
            focus()
        else:
            s.bevel(t.shadow, t.highlight, t.shadow, t.highlight, -1, False)
            s.frame(0, 0, W, H, t.dark)
            focus()
    elif btype == 2:
        if disabled:
            s.bevel(t.highlight, t.dark, t.light, t.shadow, 0, False)
        elif not pressed:
            if default:
                s.bevel(t.highlight, t.dark, t.light, t.shadow, -1, False)
                focus()
                s.frame(0, 0, W, H, t.dark)
            else:
                s.bevel(t.highlight, t.dark, t.light, t.shadow, 0, False)
        elif default:
            s.frame(0, 0, W, H, t.dark)
            s.frame(1, 1, W - 2, H - 2, t.shadow)
            focus()
        else:
            s.bevel(t.dark, t.highlight, t.shadow, t.light, 0, False)
    elif btype == 3:
        if disabled:
            s.fill(0, 0, W, H, OP(t.soft, -24))
            s.frame(0, 0, W, H, OP(t.soft, -84))
            s.corners(OP(t.soft, -72))
        elif not pressed:
            ramp(t.soft, 25, True)
            s.frame(0, 0, W, H, 0x733C00)
            s.corners(0x7B4D10)
            ring = None
            if over:
                ring = (0x0031B2FF, 0x000096E7, 0x00CEF3FF, 0x008CDBFF, 0x006BCBFF)
            elif focused or default:
                ring = (0x00E7AE8C, 0x00EF826B, 0x00FFE7CE, 0x00F7D7BD, 0x00F0D1B5)
            if ring:
                p, q, r, ss, tt = ring
                s.frame(1, 2, W - 2, H - 4, p)
                s.line(2, H - 2, W - 2, H - 2, q)
                s.line(2, 1, W - 2, 1, r)
                s.line(1, 2, W - 1, 2, ss)
                s.line(2, 3, 2, H - 3, tt)
                s.line(W - 3, 3, W - 3, H - 3, tt)
            else:
                s.line(2, H - 2, W - 2, H - 2, OP(t.soft, -48))
                s.line(1, H - 3, W - 2, H - 3, OP(t.soft, -32))
                s.line(W - 2, 2, W - 2, H - 2, OP(t.soft, -36))
                s.line(W - 3, 3, W - 3, H - 3, OP(t.soft, -24))
                s.line(2, 1, W - 2, 1, OP(t.soft, 16))
                s.line(1, 2, W - 2, 2, OP(t.soft, 10))
                s.line(1, 2, 1, H - 2, OP(t.soft, -5))
                s.line(2, 3, 2, H - 3, OP(t.soft, -10))
        else:
            B = OP(t.soft, -32)
            for i in range(1, H + 1):
                s.line(0, H - i, W, H - i, OP(B, ramp_step(25, H, i)))
            s.frame(0, 0, W, H, 0x733C00)
            s.corners(0x7B4D10)
            s.line(2, H - 2, W - 2, H - 2, OP(B, 16))
            s.line(1, H - 3, W - 2, H - 3, OP(B, 10))
            s.line(W - 2, 2, W - 2, H - 2, OP(B, 5))
            s.line(W - 3, 3, W - 3, H - 3, t.soft)
            s.line(2, 1, W - 2, 1, OP(B, -32))
            s.line(1, 2, W - 2, 2, OP(B, -24))
            s.line(1, 2, 1, H - 2, OP(B, -32))
            s.line(2, 2, 2, H - 2, OP(B, -22))
    elif btype == 4:
        if not pressed:
            s.fill(1, 1, W - 2, H - 2, t.light)
            s.frame(0, 0, W, H, t.dark)
            s.corners(t.dark)
            s.line(1, 2, 2, 0, t.back)
            s.line(3, 2, W - 3, 2, t.highlight)
            s.line(2, 2, 2, H - 3, t.highlight)
            s.dot(3, 3, t.highlight)
            s.line(W - 3, 1, W - 3, H - 3, t.back)
            s.line(1, H - 3, W - 3, H - 3, t.back)
            s.dot(W - 4, H - 4, t.back)
            s.line(W - 2, 2, W - 2, H - 2, t.shadow)
            s.line(2, H - 2, W - 2, H - 2, t.shadow)
            s.dot(W - 3, H - 3, t.shadow)
        else:
            s.fill(1, 1, W - 2, H - 2, O(t.shadow, -16))
            s.frame(0, 0, W, H, t.dark)
            s.frame(1, 1, W - 2, H - 2, O(t.shadow, -64))
            s.frame(2, 2, W - 4, H - 4, O(t.shadow, -32))
            s.dot(2, 2, O(t.shadow, -64))
            s.dot(3, 3, O(t.shadow, -32))
            s.corners(t.dark)
            s.line(W - 3, 1, W - 3, H - 3, t.shadow)
            s.line(1, H - 3, W - 2, H - 3, t.shadow)
            s.dot(W - 4, H - 4, t.shadow)
            s.line(W - 2, 3, W - 2, H - 2, O(t.shadow, -16))
            s.line(3, H - 2, W - 2, H - 2, O(t.shadow, -16))
            s.line(W - 2, H - 3, W - 4, H - 1, O(t.shadow, -32))
            s.dot(2, H - 2, O(t.shadow, -32))
            s.dot(W - 2, 2, O(t.shadow, -32))
    elif btype == 5:
        if disabled:
            s.frame(0, 0, W, H, t.shadow)
        elif not pressed:
            s.fill(1, 1, W - 1, H - 1, O(t.back, 12))
            s.frame(1, 1, W - 1, H - 1, t.highlight)
            s.frame(0, 0, W - 1, H - 1, O(t.shadow, -26))
            s.dot(1, H - 2, O(t.shadow, 26))
            s.dot(W - 2, 1, O(t.shadow, 26))
        else:
            s.fill(1, 1, W - 2, H - 2, O(t.shadow, 16))
            s.frame(0, 0, W - 1, H - 1, O(t.shadow, -26))
            s.line(W - 1, 1, W - 1, H, t.highlight)
            s.line(1, H - 1, W - 1, H - 1, t.highlight)
        if focused and not disabled:
            # The frame round an empty caption centred in the control.
            cx, cy = caption_centre(w, h)
            s.frame(cx - 2, cy - 1, 4, 2, 0xCC9999)
    elif btype == 6:
        L = O(t.light, 8)
        if disabled:
            s.bevel(L, t.shadow, L, t.shadow, 0, False)
        elif not pressed:
            s.bevel(L, t.shadow, L, t.shadow, 0, False)
            focus()
        else:
            s.bevel(t.shadow, L, t.shadow, L, 0, False)
            focus()
    elif btype in (7, 8, 12):
        if disabled:
            if btype == 7:
                s.bevel(t.highlight, t.shadow, 0, 0, 0, True)
        elif not pressed:
            if btype == 7 or (btype == 8 and over):
                s.bevel(t.highlight, t.shadow, 0, 0, 0, True)
            if btype == 12 and over:
                s.bevel(t.highlight, t.dark, t.light, t.shadow, 0, False)
            focus()
        else:
            if btype == 12:
                s.bevel(t.dark, t.highlight, t.shadow, t.light, 0, False)
            else:
                s.bevel(t.shadow, t.highlight, 0, 0, 0, True)
            focus()
    elif btype == 9:
        if disabled:
            pass
        elif not pressed:
            if over:
                s.fill(1, 1, W, H, t.hot_fill)
                s.frame(0, 0, W, H, t.hot_border)
            focus()
        else:
            if over:
                s.fill(0, 0, W, H, O(t.hot_fill, -32) if scheme == 2 else t.tint(t.hot_border, 128))
            s.frame(0, 0, W, H, t.hot_border)
            focus()
    elif btype == 11:
        for n in range(0, W, 7):
            s.fill(n, 0, min(7, W - n), H, BACKDROP[(n // 7) % len(BACKDROP)])
        if not disabled:
            focus()
    elif btype == 13:
        if disabled:
            pass
        elif not pressed:
            s.oval(t.shadow if over else t.back, t.back)
        else:
            s.oval(t.dark, O(t.back, -32))
    elif btype == 14:
        def frame14():
            s.frame(0, 0, W, H, O(t.shadow, -50))
            s.frame(1, 1, W - 2, H - 2, O(t.back, -9))
            s.fill(2, 2, W - 4, 2, t.highlight)
            s.fill(2, 4, 2, H - 6, t.highlight)
        if disabled:
            ramp(t.highlight, 58, False)
            frame14()
        elif not pressed:
            if over:
                s.fill(0, 0, W, H, t.light)
            else:
                ramp(t.highlight, 58, False)
            frame14()
            focus()
        else:
            s.fill(1, 1, W, H, O(t.back, -9))
            s.frame(0, 0, W, H, O(t.shadow, -48))
            s.line(2, H - 2, W - 2, H - 2, t.highlight)
            s.line(W - 2, 2, W - 2, H - 1, t.highlight)
            focus()
    return s


def caption_centre(w, h):
    """Where the layout puts an empty caption: a box of no size centred in (1, 1, W-2, H-2)."""
    return 1 + (w - 1) // 2, 1 + (h - 1) // 2


SETTINGS = [
    # (scheme, soft, back, back_over)
    (1, 0, 0, 0),
    (2, 0, 0x00A0C8E0, 0x0060A0F0),
    (3, 1, 0, 0),
]
SIZES = [(83, 28), (50, 21), (60, 30), (9, 7)]
# The ramps of types 3 and 14 land exactly on halves at a height of 30.
RAMP_TYPES = (3, 14)


def picture_name(btype, look, w, h, scheme, soft):
    """The picture of a case, named by what it pins: drawing type, size, colour
    scheme (the custom scheme always uses the same back colours), look; e.g.
    type03_83x28_scheme3soft_pressedfocus."""
    return 'type%02d_%dx%d_scheme%d%s_%s' % (btype, w, h, scheme, 'soft' if soft else '', look)


def main():
    cases, scripts = [], {}
    for btype in range(1, 15):
        for look in LOOKS:
            for scheme, soft, back, back_over in SETTINGS:
                for w, h in SIZES:
                    if (w, h) != SIZES[0] and scheme != 1:
                        continue
                    if h == 30 and btype not in RAMP_TYPES:
                        continue
                    # A button smaller than its own frames: lines and fills of negative length.
                    if h == 7 and look not in ('disabled', 'normal', 'pressed'):
                        continue
                    s = draw(btype, look, w, h, scheme, soft, back, back_over)
                    text = '\n'.join(s.lines) + '\n'
                    name = picture_name(btype, look, w, h, scheme, soft)
                    if scripts.setdefault(name, text) != text:
                        raise SystemExit('two cases are both named %s: name what tells them apart' % name)
                    cases.append('%s %d %s %d %d %d %d %06X %06X' %
                                 (name, btype, look, w, h, scheme, soft, back, back_over))
    for old in os.listdir(HERE):
        if old.endswith(('.gdi', '.ppm', '.png')) and old[:-4] not in scripts:
            os.remove(os.path.join(HERE, old))
    for name, text in scripts.items():
        with open(os.path.join(HERE, name + '.gdi'), 'w') as f:
            f.write(text)
    with open(os.path.join(HERE, 'look_cases.txt'), 'w') as f:
        f.write('\n'.join(cases) + '\n')
    print(len(cases), 'cases,', len(scripts), 'pictures')


if __name__ == '__main__':
    main()
