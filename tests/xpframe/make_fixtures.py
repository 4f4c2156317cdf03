#!/usr/bin/env python3
"""Writes the drawing scripts behind the frame's reference pictures.

Each script spells out, call by call, what the frame is meant to draw: the gradient
as one pen and one line per colour step, the border as the ring between two rounded
regions, the window shape as the outer region. The scripts are drawn by the
reference GDI (see tools/fixture-remake), whose pictures the tests compare against:

    tests/xpframe/make_fixtures.py                    # writes fixtures/*.gdi
    tools/fixture-remake/remake.py tests/xpframe/fixtures

This generator is written from the drawing rules, not from the control's code, so
that a slip in one shows up as a difference against the other.
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "fixtures")

SURFACE_BACK = 0x00C9F1FC
# The frame settings every window uses.
WINDOW = dict(header_light=0x0018ED33, header_dark=0x002F9623, back_light=0x00A6FBC4,
              back_dark=0x00FFFFFF, border=0x0026650C, header_height=25, header_angle=180,
              back_angle=180, curvature=10, style=0)


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def to_int_half_even(x):
    return int(round(x))  # Python rounds halves to the even neighbour


def gradient_lines(width, height, col1, col2, angle):
    """(colour, x0, y0, x1, y1) per line, in drawing order; None when the gradient
    has no colour steps (last index 0 or below)."""
    a = to_int_half_even(angle)
    a = int(math.fmod(a, 360))  # the remainder keeps the sign of the dividend
    if a < 0:
        a += 360
    q = a // 90
    steep = (45 <= a < 135) or (225 <= a < 315)
    r = f32(a * math.atan(1) / 45)
    if steep:
        o = 0 if r == 0 else to_int_half_even(height / abs(math.tan(r)))
        m = o + width - 1
        y0 = 0 if q % 2 == 1 else height - 1
        y1 = -1 if y0 != 0 else height
        ends = [((k - o, y0), (k, y1)) for k in range(m + 1)]
        descending = q in (2, 3)
    else:
        o = to_int_half_even(abs(math.tan(r)) * width)
        m = o + height - 1
        x0 = 0 if q % 2 == 1 else width - 1
        x1 = -1 if x0 != 0 else width
        ends = [((x0, k - o), (x1, k)) for k in range(m + 1)]
        descending = q in (1, 2)
    if m <= 0:
        return None
    table = []
    for i in range(m + 1):
        t = f32(i / m)
        u = f32(1 - t)

        def mix(shift):
            c1 = (col1 >> shift) & 0xFF
            c2 = (col2 >> shift) & 0xFF
            # t and u are single-precision values; the blend itself is not rounded
            # to single precision before it is rounded to a whole channel value.
            return to_int_half_even(c2 * t + c1 * u)

        table.append(mix(0) | (mix(8) << 8) | (mix(16) << 16))
    lines = []
    for k, ((sx, sy), (ex, ey)) in enumerate(ends):
        index = m - k if descending else k
        lines.append((table[index], sx, sy, ex, ey))
    return lines


def gradient_cmds(width, height, col1, col2, angle):
    out = []
    for colour, sx, sy, ex, ey in gradient_lines(width, height, col1, col2, angle) or []:
        out += [f"pen 0x{colour:08X}", f"moveto {sx} {sy}", f"lineto {ex} {ey}"]
    return out


def ring_cmds(width, height, curvature, colour):
    return [f"rgn outer roundrect 0 0 {width + 1} {height + 1} {curvature} {curvature}",
            f"rgn inner roundrect 1 1 {width} {height} {curvature} {curvature}",
            "combine inner outer inner xor",
            f"fillrgn inner 0x{colour:08X}"]


def frame_cmds(width, height, s):
    """A frame with an empty caption and no icon: clear, background, header, border."""
    out = [f"size {width} {height} 0x{SURFACE_BACK:08X}"]
    out += gradient_cmds(width, height, s["back_light"], s["back_dark"], s["back_angle"])
    if s["style"] == 0:
        out += gradient_cmds(width, s["header_height"], s["header_light"], s["header_dark"], s["header_angle"])
    out += ring_cmds(width, height, s["curvature"], s["border"])
    return out


def region_cmds(width, height, curvature):
    """The window shape: white inside the outer region, black outside."""
    return [f"size {width} {height} 0x00000000",
            f"rgn outer roundrect 0 0 {width + 1} {height + 1} {curvature} {curvature}",
            "fillrgn outer 0x00FFFFFF"]


GRADIENT_COLOURS = (0x00204080, 0x00F0C010)


def angle_name(angle):
    text = str(angle).replace("-", "m").replace(".", "p")
    return text


def scripts():
    c1, c2 = GRADIENT_COLOURS
    out = {}
    # Every direction on a small area whose width and height differ.
    for angle in (0, 45, 90, 135, 180, 225, 270, 315, -90, 450, 44.5):
        out[f"gradient_23x17_a{angle_name(angle)}"] = (
            [f"size 23 17"] + gradient_cmds(23, 17, c1, c2, angle))
    # One-pixel strips and an area smaller than the canvas (slanted lines reach past it).
    for w, h, angle in ((1, 9, 0), (1, 9, 45), (9, 1, 90), (9, 1, 135), (9, 1, 45)):
        out[f"gradient_{w}x{h}_a{angle_name(angle)}"] = (
            [f"size {w} {h}"] + gradient_cmds(w, h, c1, c2, angle))
    out["gradient_20x12_on_30x20_a45"] = ["size 30 20"] + gradient_cmds(20, 12, c1, c2, 45)
    out["gradient_20x12_on_30x20_a300"] = ["size 30 20"] + gradient_cmds(20, 12, c1, c2, 300)
    # A window-sized gradient: Form1's size.
    out["gradient_465x403_a45"] = ["size 465 403"] + gradient_cmds(465, 403, c1, c2, 45)
    # Borders: square, the windows' curvature, and a curvature larger than the control.
    for curvature in (0, 10, 60):
        s = dict(WINDOW, style=1, curvature=curvature)
        out[f"frame_40x30_style1_c{curvature}"] = frame_cmds(40, 30, s)
        out[f"region_40x30_c{curvature}"] = region_cmds(40, 30, curvature)
    # A whole frame with the windows' settings and an empty caption: Form1's frame.
    out["frame_465x401_window"] = frame_cmds(465, 401, WINDOW)
    out["region_465x401_c10"] = region_cmds(465, 401, 10)
    # Frame angles other than the default, on a small frame with its header.
    out["frame_60x40_angles"] = frame_cmds(60, 40, dict(WINDOW, header_angle=90, back_angle=45, header_height=12))
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, cmds in scripts().items():
        with open(os.path.join(OUT, name + ".gdi"), "w") as f:
            f.write("\n".join(cmds) + "\n")


if __name__ == "__main__":
    main()
