"""Reading and writing the reference pictures: binary PPM (P6) and PNG.

A picture is (width, height, rgb) with rgb the rows top to bottom, three bytes a
pixel. Two pictures are the same when these agree, whatever file form holds them.
PNG is written in the smallest of the forms tried here (palette, grey or RGB), and
a picture is stored as PNG only where that is smaller than its PPM.
"""

import struct
import zlib


class PictureError(Exception):
    """A picture file that cannot be read; the message names the reason."""


# --- PPM --------------------------------------------------------------------------

def _ppm_fields(data, count):
    """The first `count` whitespace-separated header fields and where the pixels start."""
    fields, pos = [], 0
    while len(fields) < count:
        while pos < len(data) and data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b'#':
            while pos < len(data) and data[pos:pos + 1] != b'\n':
                pos += 1
            continue
        start = pos
        while pos < len(data) and not data[pos:pos + 1].isspace():
            pos += 1
        if start == pos:
            raise PictureError('truncated PPM header')
        fields.append(data[start:pos])
    return fields, pos + 1  # one whitespace byte ends the header


def decode_ppm(data):
    fields, start = _ppm_fields(data, 4)
    if fields[0] != b'P6':
        raise PictureError('not a binary PPM (P6)')
    try:
        width, height, maxval = (int(f) for f in fields[1:])
    except ValueError:
        raise PictureError('malformed PPM header') from None
    if maxval != 255 or width < 1 or height < 1:
        raise PictureError('unsupported PPM (needs 8-bit channels and a non-empty size)')
    rgb = data[start:start + width * height * 3]
    if len(rgb) != width * height * 3:
        raise PictureError('truncated PPM pixels')
    return width, height, bytes(rgb)


def encode_ppm(width, height, rgb):
    return b'P6\n%d %d\n255\n' % (width, height) + rgb


# --- PNG --------------------------------------------------------------------------

PNG_SIGNATURE = b'\x89PNG\r\n\x1a\n'
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}  # colour type -> samples a pixel


def _chunks(data):
    if not data.startswith(PNG_SIGNATURE):
        raise PictureError('not a PNG')
    pos = len(PNG_SIGNATURE)
    while pos + 8 <= len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if len(body) != length:
            raise PictureError('truncated PNG chunk')
        yield kind, body
        pos += 12 + length


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(raw, width, height, bpp):
    stride = width * bpp
    if len(raw) < (stride + 1) * height:
        raise PictureError('truncated PNG pixels')
    out = bytearray(stride * height)
    prev = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                up_left = prev[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + _paeth(left, prev[i], up_left)) & 255
        elif kind != 0:
            raise PictureError('unknown PNG row filter %d' % kind)
        out[y * stride:(y + 1) * stride] = line
        prev = line
    return out


def decode_png(data):
    header, palette, idat = None, None, []
    for kind, body in _chunks(data):
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'PLTE':
            palette = body
        elif kind == b'IDAT':
            idat.append(body)
    if header is None:
        raise PictureError('PNG without a header')
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or interlace != 0 or colour_type not in CHANNELS:
        raise PictureError('unsupported PNG form (needs 8-bit samples, not interlaced)')
    try:
        raw = zlib.decompress(b''.join(idat))
    except zlib.error as e:
        raise PictureError('damaged PNG pixels (%s)' % e) from None
    samples = _unfilter(raw, width, height, CHANNELS[colour_type])
    if colour_type == 2:
        rgb = bytes(samples)
    elif colour_type == 6:
        rgb = bytes(b for i, b in enumerate(samples) if i % 4 != 3)
    elif colour_type == 0:
        rgb = bytes(v for v in samples for _ in range(3))
    elif colour_type == 4:
        rgb = bytes(v for v in samples[::2] for _ in range(3))
    else:
        if palette is None:
            raise PictureError('palette PNG without a palette')
        if max(samples, default=0) * 3 + 3 > len(palette):
            raise PictureError('PNG pixel outside its palette')
        rgb = b''.join(palette[3 * i:3 * i + 3] for i in samples)
    return width, height, rgb


def _png_chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF)


def _png_file(width, height, colour_type, rows, palette=None, row_filter=0):
    body = b''.join(bytes([row_filter]) + row for row in rows)
    out = PNG_SIGNATURE + _png_chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, colour_type, 0, 0, 0))
    if palette is not None:
        out += _png_chunk(b'PLTE', palette)
    return out + _png_chunk(b'IDAT', zlib.compress(body, 9)) + _png_chunk(b'IEND', b'')


def _up_filtered(rows):
    prev = bytes(len(rows[0]))
    out = []
    for row in rows:
        out.append(bytes((a - b) & 255 for a, b in zip(row, prev)))
        prev = row
    return out


def encode_png(width, height, rgb):
    """The smallest of: palette (up to 256 colours), grey, RGB unfiltered, RGB with
    each row taken from the one above (which suits vertical gradients)."""
    stride = width * 3
    rows = [rgb[y * stride:(y + 1) * stride] for y in range(height)]
    pixels = [rgb[i:i + 3] for i in range(0, len(rgb), 3)]
    colours = sorted(set(pixels))
    candidates = []
    if len(colours) <= 256:
        index = {c: i for i, c in enumerate(colours)}
        indices = bytes(index[p] for p in pixels)
        candidates.append(_png_file(width, height, 3, [indices[y * width:(y + 1) * width] for y in range(height)],
                                    palette=b''.join(colours)))
    if all(p[0] == p[1] == p[2] for p in colours):
        grey = rgb[::3]
        candidates.append(_png_file(width, height, 0, [grey[y * width:(y + 1) * width] for y in range(height)]))
    if len(colours) > 256:
        candidates.append(_png_file(width, height, 2, rows))
        candidates.append(_png_file(width, height, 2, _up_filtered(rows), row_filter=2))
    return min(candidates, key=len)


# --- either form ------------------------------------------------------------------

def read_picture(path):
    """(width, height, rgb) of a .png or .ppm file; PictureError naming the reason."""
    try:
        with open(path, 'rb') as f:
            data = f.read()
    except OSError as e:
        raise PictureError(e.strerror) from None
    return decode_png(data) if data.startswith(PNG_SIGNATURE) else decode_ppm(data)


def smallest_encoding(width, height, rgb):
    """('.png' or '.ppm', file bytes): PNG only where it is smaller."""
    ppm = encode_ppm(width, height, rgb)
    png = encode_png(width, height, rgb)
    return ('.png', png) if len(png) < len(ppm) else ('.ppm', ppm)
