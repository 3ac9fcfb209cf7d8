"""Pictures as (width, height, RGB bytes): PNG and binary PPM reading, and comparison."""

import struct
import zlib


def read_ppm(path):
    with open(path, "rb") as file:
        data = file.read()
    fields = data.split(maxsplit=4)
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4]
    if len(pixels) != width * height * 3:
        raise ValueError(f"{path}: {len(pixels)} bytes of pixels for {width} x {height}")
    return width, height, pixels


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(data):
    """Decodes an 8-bit RGB or RGBA PNG without interlacing (what Chromium writes)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    position, compressed = 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"unsupported PNG: depth {depth}, colour type {colour}")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    raw = zlib.decompress(compressed)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                line[i] = (line[i] + _paeth(left, up, corner)) & 255
        rows.append(line)
        previous = line
    pixels = bytearray()
    for line in rows:
        if channels == 3:
            pixels += line
        else:
            for i in range(0, stride, 4):
                pixels += line[i:i + 3]
    return width, height, bytes(pixels)


def pixel(picture, x, y):
    width, _, pixels = picture
    i = (y * width + x) * 3
    return tuple(pixels[i:i + 3])


def differences(expected, actual, cell=(8, 14), tolerance=0):
    """None when the pictures are equal, else a description of where they differ: the number
    of pixels and the first few text cells (row, column from 1) that hold them. A pixel whose
    channels are all within `tolerance` levels of the expected ones counts as equal."""
    if expected[:2] != actual[:2]:
        return f"the size is {actual[0]} x {actual[1]}, not {expected[0]} x {expected[1]}"
    width = expected[0]
    a, b = expected[2], actual[2]
    if a == b:
        return None
    count, cells = 0, []
    for i in range(0, len(a), 3):
        if a[i:i + 3] != b[i:i + 3] and any(abs(a[i + c] - b[i + c]) > tolerance
                                            for c in range(3)):
            count += 1
            x, y = (i // 3) % width, (i // 3) // width
            where = (y // cell[1] + 1, x // cell[0] + 1)
            if where not in cells:
                cells.append(where)
    if count == 0:
        return None
    shown = ", ".join(f"row {r} column {c}" for r, c in cells[:8])
    more = f" and {len(cells) - 8} more cells" if len(cells) > 8 else ""
    return f"{count} pixels differ, in {shown}{more}"
