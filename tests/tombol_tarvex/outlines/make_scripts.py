#!/usr/bin/env python3
"""Writes the drawing scripts of the button outline pictures and their case list.

Each case is a button built by a list of property settings, brought into one state
(rest, hover, pressed, focused, disabled) and drawn at one size. This script works
out from the button's drawing rules alone (not from the control's code) which GDI
calls the finished button amounts to, and writes them as a script for the reference
GDI (run --dir on this folder turns every NAME.gdi into NAME.ppm). Cases that draw
the same calls share one script.

cases.txt, one case a line:  PICTURE STATE W H DOTS SETTINGS...
  PICTURE   the picture file without extension
  DOTS      the colour whose pixels the focus dots turn black, or '-' for none
            (the reference GDI cannot read pixels back, so the test applies the dot
            lattice to the picture itself)
  SETTINGS  Key=Value property settings applied in order after creation
REGION lines name the window-region picture of a shape and size ('-' for none).
"""

import hashlib
import os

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
        self.lines.append('roundrect %d %d %d %d %d %d' % (a + b + (c, c)))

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

    dots = '-'
    if style not in (4, 6, 7) and focus_wanted:
        dots = '0x%08X' % fore  # a desktop colour value matches no pixel, but is kept as it is

    dd = b['DropDown']
    if dd:
        ox, oy = (2, rnd(H / 2) - 8) if dd == 1 else (W - 21, rnd(H / 2) - 8) if dd == 2 else (0, 0)
        s.pen(0)
        for pts in [((6, 5), (9, 8), (13, 4)), ((7, 5), (9, 7), (12, 4)),
                    ((6, 9), (9, 12), (13, 8)), ((7, 9), (9, 11), (12, 8))]:
            s.poly([(ox + x, oy + y) for x, y in pts])
    return s.text(), dots


def region_script(shape, W, H):
    if shape != 1:
        return None  # shape 0 removes the window region
    return ('size %d %d 0x000000\nrgn r roundrect 0 0 %d %d 15 15\nfillrgn r 0xFFFFFF\n' % (W, H, W, H))


STATES = ['rest', 'hover', 'pressed', 'focused', 'disabled']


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


def fmt(v):
    if isinstance(v, bool):
        return 'True' if v else 'False'
    if isinstance(v, int):
        return '0x%08X' % v if v > 255 else str(v)
    return v


def main():
    for f in os.listdir(HERE):
        if f.endswith('.gdi') or f.endswith('.ppm'):
            os.remove(os.path.join(HERE, f))
    written = {}
    lines = []
    regions = set()
    for state, W, H, settings in cases():
        text, dots = button_script(settings, state, W, H)
        digest = hashlib.sha1(text.encode()).hexdigest()[:10]
        if digest not in written:
            name = 'b_%s' % digest
            with open(os.path.join(HERE, name + '.gdi'), 'w') as out:
                out.write(text)
            written[digest] = name
        lines.append('%s %s %d %d %s %s' % (written[digest], state, W, H, dots,
                                            ' '.join('%s=%s' % (k, fmt(v)) for k, v in settings)))
        shape = dict(settings).get('ButtonShape', 0)
        regions.add((shape, W, H))
    for shape, W, H in sorted(regions):
        script = region_script(shape, W, H)
        name = '-'
        if script:
            name = 'r_%d_%dx%d' % (shape, W, H)
            with open(os.path.join(HERE, name + '.gdi'), 'w') as out:
                out.write(script)
        lines.append('REGION %d %d %d %s' % (shape, W, H, name))
    with open(os.path.join(HERE, 'cases.txt'), 'w') as out:
        out.write('\n'.join(lines) + '\n')
    print('%d cases, %d button pictures' % (len(lines), len(written)))


if __name__ == '__main__':
    main()
