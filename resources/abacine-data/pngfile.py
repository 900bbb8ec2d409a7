"""8-bit PNG pictures in plain Python: reading (RGB or RGBA, alpha kept apart),
writing (RGB), and the raster copies the calculator makes from its skin (plain
copy and AND)."""

import struct
import zlib


class Picture:
    def __init__(self, width, height, pixels):
        self.width, self.height = width, height
        self.pixels = pixels  # rows of (r, g, b) tuples

    def at(self, x, y):
        return self.pixels[y][x]

    def copy(self):
        return Picture(self.width, self.height, [list(row) for row in self.pixels])

    def blit(self, dst, src_picture, src, raster_and=False):
        """Copies the area of src_picture at src (left, top) to dst (left, top, right, bottom)."""
        x0, y0, x1, y1 = dst
        sx, sy = src
        for y in range(y0, y1):
            for x in range(x0, x1):
                s = src_picture.pixels[sy + y - y0][sx + x - x0]
                if raster_and:
                    d = self.pixels[y][x]
                    s = (d[0] & s[0], d[1] & s[1], d[2] & s[2])
                self.pixels[y][x] = s

    def fill(self, rect, colour):
        x0, y0, x1, y1 = rect
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.pixels[y][x] = colour


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    """An 8-bit, non-interlaced RGB or RGBA PNG; min_alpha tells whether it is opaque."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    chunks = []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        chunks.append(kind.decode("latin-1"))
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6) or interlace:
        raise ValueError(f"{path}: unsupported PNG (depth {depth}, colour type {colour_type})")
    channels = 3 if colour_type == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, pos, alpha = [], bytearray(stride), 0, 255
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            line[i] = (line[i] + (0, a, b, (a + b) // 2, _paeth(a, b, c))[kind]) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        if channels == 4:
            alpha = min(alpha, min(line[3::4]))
        previous = line
    picture = Picture(width, height, rows)
    picture.chunks = chunks
    picture.min_alpha = alpha
    return picture


def write_png(path, picture):
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in picture.pixels)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", picture.width, picture.height,
                                                                  8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
