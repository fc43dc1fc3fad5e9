#!/usr/bin/env python3
"""Draws Reelwright's pictures and writes them next to reelwright.rc in their Windows file formats:

  reelwright.ico  the program's icon: 32x32 and 16x16, 16 colours, with AND masks
  hand.cur        the link cursor: one 32x32 monochrome pointing hand, hot spot (13, 6)
  logo.bmp        the About box's logo: 108x108, 8 bits per pixel, 256-entry colour table, 72 dpi

and the program's icon for the desktop's icon theme, in desktop/icons/:

  NxN.png         the same picture drawn at N = 16, 24, 32, 48, 64, 128 and 256 pixels, full colour with
                  an alpha channel

Standard library only; the output is the same on every run. Usage: python3 tools/make_pictures.py
"""
import math
import pathlib
import struct
import zlib

PROJECT_DIR = pathlib.Path(__file__).resolve().parent.parent
RES_DIR = PROJECT_DIR / "res"
DESKTOP_ICON_DIR = PROJECT_DIR / "desktop" / "icons"
DESKTOP_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)

# ---------------------------------------------------------------------------------------------------------
# The picture: a film reel with a strip of film running off it, in coordinates where the picture is 1 x 1.

REEL_CENTRE = (0.42, 0.42)
REEL_RADIUS = 0.39
RIM_WIDTH = 0.05
HOLE_ORBIT = 0.205
HOLE_RADIUS = 0.09
HUB_RADIUS = 0.07
SPINDLE_RADIUS = 0.025

STRIP_ANGLE = math.radians(18)  # the strip leaves the reel's underside, running down to the right
STRIP_WIDTH = 0.17
SPROCKET_PERIOD = 0.075

_strip_dir = (math.cos(STRIP_ANGLE), math.sin(STRIP_ANGLE))
_strip_normal = (-math.sin(STRIP_ANGLE), math.cos(STRIP_ANGLE))
_strip_origin = (REEL_CENTRE[0] + REEL_RADIUS * _strip_normal[0], REEL_CENTRE[1] + REEL_RADIUS * _strip_normal[1])


def material_at(u, v):
    """What lies at (u, v): (material, detail) or None for the background; the reel's holes show the
    background in the logo and are filled in the icon, whose transparent parts must not vanish. The detail is a lighting
    factor for the reel's metal (1 facing the light at the top left, 0 facing away)."""
    dx, dy = u - REEL_CENTRE[0], v - REEL_CENTRE[1]
    r = math.hypot(dx, dy)
    if r < REEL_RADIUS:
        light = 0.5 - 0.5 * (dx + dy) / (math.sqrt(2) * max(r, 1e-9)) * min(r / REEL_RADIUS * 1.5, 1.0)
        if r >= REEL_RADIUS - RIM_WIDTH:
            return ("rim", light)
        if r < SPINDLE_RADIUS:
            return ("spindle", 0.0)
        if r < HUB_RADIUS:
            return ("hub", light)
        for k in range(5):
            a = math.radians(-90 + 72 * k)
            hx = REEL_CENTRE[0] + HOLE_ORBIT * math.cos(a)
            hy = REEL_CENTRE[1] + HOLE_ORBIT * math.sin(a)
            d = math.hypot(u - hx, v - hy)
            if d < HOLE_RADIUS:
                return ("hole", 0.0)
            if d < HOLE_RADIUS + 0.02:
                # the bevel round a hole catches the light on the side away from it
                return ("bevel", 0.5 + 0.5 * ((u - hx) + (v - hy)) / (math.sqrt(2) * d))
        return ("face", light)

    px, py = u - _strip_origin[0], v - _strip_origin[1]
    along = px * _strip_dir[0] + py * _strip_dir[1]
    across = -(px * _strip_normal[0] + py * _strip_normal[1])  # 0 at the outer edge, STRIP_WIDTH inside
    if along < 0 or not 0 <= across <= STRIP_WIDTH:
        return None
    edge = 0.22 * STRIP_WIDTH
    if across < edge or across > STRIP_WIDTH - edge:
        phase = (along % SPROCKET_PERIOD) / SPROCKET_PERIOD
        inner = min(across, STRIP_WIDTH - across)
        if 0.3 < phase < 0.75 and 0.35 * edge < inner < 0.8 * edge:
            return None
        return ("film", 0.0)
    frame_phase = (along % (2 * SPROCKET_PERIOD)) / (2 * SPROCKET_PERIOD)
    if frame_phase < 0.1:
        return ("film", 0.0)
    return ("frame", frame_phase)


# ---------------------------------------------------------------------------------------------------------
# The logo: the picture in full colour on a night-blue ground, anti-aliased, then reduced to 256 colours.

def _mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def logo_colour(u, v):
    ground = _mix((22, 36, 78), (64, 104, 168), v)
    glow = max(0.0, 1.0 - math.hypot(u - REEL_CENTRE[0], v - REEL_CENTRE[1]) / 0.75)
    ground = _mix(ground, (96, 140, 200), 0.45 * glow * glow)
    what = material_at(u, v)
    if what is None or what[0] == "hole":
        return ground
    return material_colour(*what)


def material_colour(material, detail):
    """The full colour of every material but the holes, which show what lies behind the reel."""
    if material == "rim":
        return _mix((88, 94, 106), (236, 240, 246), detail)
    if material == "face":
        return _mix((150, 156, 168), (222, 226, 234), detail)
    if material == "bevel":
        return _mix((104, 110, 122), (244, 246, 250), detail)
    if material == "hub":
        return _mix((70, 76, 88), (178, 184, 196), detail)
    if material == "spindle":
        return (16, 16, 22)
    if material == "film":
        return (52, 30, 12)
    return _mix((214, 146, 52), (168, 98, 30), detail)  # a frame of film, amber


def render_logo(size, samples=4):
    pixels = []
    for y in range(size):
        for x in range(size):
            acc = [0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    c = logo_colour((x + (sx + 0.5) / samples) / size, (y + (sy + 0.5) / samples) / size)
                    for i in range(3):
                        acc[i] += c[i]
            pixels.append(tuple(int(round(a / samples ** 2)) for a in acc))
    return pixels


def median_cut(colours, count):
    """A palette of at most `count` colours for the given list of colours."""
    boxes = [sorted(set(colours))]
    while len(boxes) < count:
        widest = max(range(len(boxes)),
                     key=lambda i: max(max(c[k] for c in boxes[i]) - min(c[k] for c in boxes[i]) for k in range(3))
                     if len(boxes[i]) > 1 else -1)
        box = boxes[widest]
        if len(box) < 2:
            break
        axis = max(range(3), key=lambda k: max(c[k] for c in box) - min(c[k] for c in box))
        box.sort(key=lambda c: c[axis])
        half = len(box) // 2
        boxes[widest:widest + 1] = [box[:half], box[half:]]
    return [tuple(round(sum(c[k] for c in box) / len(box)) for k in range(3)) for box in boxes]


def quantise(pixels, palette):
    nearest = {}
    for c in set(pixels):
        nearest[c] = min(range(len(palette)), key=lambda i: sum((a - b) ** 2 for a, b in zip(c, palette[i])))
    return [nearest[c] for c in pixels]


def bmp_8bit(size, indices, palette):
    """A bottom-up 8-bit BI_RGB bitmap file with a full 256-entry colour table and 2834 pixels per metre."""
    palette = list(palette) + [(0, 0, 0)] * (256 - len(palette))
    stride = (size + 3) & ~3
    rows = b"".join(bytes(indices[y * size:(y + 1) * size]) + bytes(stride - size) for y in reversed(range(size)))
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 8, 0, len(rows), 2834, 2834, 0, 0)
    offset = 14 + len(info) + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    return header + info + table + rows


# ---------------------------------------------------------------------------------------------------------
# Icons and cursors: DIBs with an XOR image and an AND mask, gathered in a directory.

VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
       (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
       (0, 255, 255), (255, 255, 255)]
BLACK, NAVY, SILVER, GREY, YELLOW, WHITE = 0, 4, 7, 8, 11, 15


def icon_index(material, detail):
    if material == "rim":
        return WHITE if detail > 0.85 else SILVER if detail > 0.35 else GREY
    if material == "hole":
        return NAVY
    if material == "bevel":
        return WHITE if detail > 0.75 else GREY if detail < 0.25 else SILVER
    if material == "face":
        return WHITE if detail > 0.8 else SILVER if detail > 0.2 else GREY
    if material == "hub":
        return GREY
    if material in ("spindle", "film"):
        return BLACK
    return YELLOW


def render_icon(size):
    """Colour indices and transparency of the picture at `size` pixels, one sample per pixel, with a black
    outline round everything opaque so it stands out on any background."""
    what = [material_at((x + 0.5) / size, (y + 0.5) / size) for y in range(size) for x in range(size)]

    def opaque(x, y):
        return 0 <= x < size and 0 <= y < size and what[y * size + x] is not None

    indices, transparent = [], []
    for y in range(size):
        for x in range(size):
            found = what[y * size + x]
            transparent.append(found is None)
            if found is None:
                indices.append(0)
            elif not all(opaque(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                indices.append(BLACK)
            else:
                indices.append(icon_index(*found))
    return indices, transparent


# At 16 x 16 the drawn reel turns to noise, so the small icon is set by hand: the same reel with four
# holes and a straight strip. Letters are colours, "." is transparent.
SMALL_ICON = [
    "....KKKKK.......",
    "..KKWWWWSKK.....",
    ".KWWWSSSSSGK....",
    ".KWNNSSSNNGK....",
    "KWSNNSSSNNSGK...",
    "KWSSSGGGSSSGK...",
    "KSSSSGKGSSSGK...",
    "KSSSSGGGSSGGK...",
    "KSSNNSSSNNSGK...",
    ".KSNNSSSNNGK....",
    ".KSSSSSSSGGK....",
    "..KKSSSGGKKKKKKK",
    "....KKKKKYYKYYKY",
    ".....KKKKKKKKKKK",
    "................",
    "................",
]
SMALL_ICON_COLOURS = {"K": BLACK, "N": NAVY, "S": SILVER, "G": GREY, "W": WHITE, "Y": YELLOW}


def small_icon():
    assert len(SMALL_ICON) == 16 and all(len(row) == 16 for row in SMALL_ICON)
    pixels = "".join(SMALL_ICON)
    return [SMALL_ICON_COLOURS.get(p, 0) for p in pixels], [p == "." for p in pixels]


def _rows(bits_per_pixel, size, values):
    """Bottom-up rows of packed pixel values, each padded to four bytes."""
    per_byte = 8 // bits_per_pixel
    stride = ((size * bits_per_pixel + 31) // 32) * 4
    out = b""
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            shift = 8 - bits_per_pixel * (x % per_byte + 1)
            row[x // per_byte] |= values[y * size + x] << shift
        out += bytes(row)
    return out


def dib_image(size, bits_per_pixel, palette, values, transparent):
    xor = _rows(bits_per_pixel, size, values)
    and_mask = _rows(1, size, [1 if t else 0 for t in transparent])
    info = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits_per_pixel, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return info + table + xor + and_mask


def icon_directory(kind, images):
    """An .ico (kind 1) or .cur (kind 2) file. `images` holds (size, colours, field1, field2, dib): for icons
    the two fields are planes and bit count, for cursors the hot spot."""
    out = struct.pack("<HHH", 0, kind, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, colours, field1, field2, dib in images:
        out += struct.pack("<BBBBHHII", size, size, colours, 0, field1, field2, len(dib), offset + len(body))
        body += dib
    return out + body


# The pointing hand: X black, o white, anything else transparent. The tip of the index finger is (13, 6).
HAND = [
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "............XXX.................",
    "...........XoooX................",
    "...........XoooX................",
    "...........XoooX................",
    "...........XoooX................",
    "...........XoooXXX..............",
    "...........XoooXooXXX...........",
    "...........XoooXooXooXX.........",
    "...........XoooXooXooXoX........",
    "......XXX..XoooXooXooXooX.......",
    ".....XoooX.XoooooooooooooX......",
    ".....XooooXXoooooooooooooX......",
    "......XooooXoooooooooooooX......",
    ".......XoooooooooooooooooX......",
    "........XooooooooooooooooX......",
    "........XoooooooooooooooX.......",
    ".........XooooooooooooooX.......",
    "..........XooooooooooooX........",
    "...........XoooooooooooX........",
    "...........XoooooooooooX........",
    "............XXXXXXXXXXX.........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
]
HAND_HOT_SPOT = (13, 6)


def hand_cursor():
    assert len(HAND) == 32 and all(len(row) == 32 for row in HAND)
    assert HAND[HAND_HOT_SPOT[1]][HAND_HOT_SPOT[0]] == "X" and HAND[HAND_HOT_SPOT[1] - 1][HAND_HOT_SPOT[0]] == "."
    pixels = "".join(HAND)
    # With the monochrome table black, white: AND 0 shows the XOR colour, AND 1 with XOR 0 shows the screen.
    values = [1 if p == "o" else 0 for p in pixels]
    transparent = [p not in "Xo" for p in pixels]
    dib = dib_image(32, 1, [(0, 0, 0), (255, 255, 255)], values, transparent)
    return icon_directory(2, [(32, 2, HAND_HOT_SPOT[0], HAND_HOT_SPOT[1], dib)])


def program_icon():
    images = []
    for size, (indices, transparent) in ((32, render_icon(32)), (16, small_icon())):
        images.append((size, 16, 1, 4, dib_image(size, 4, VGA, indices, transparent)))
    return icon_directory(1, images)


# ---------------------------------------------------------------------------------------------------------
# The desktop's icons: the program's icon in the logo's colours, drawn at each size from the picture itself
# (never scaled from a smaller one), anti-aliased, with a dark outline so it stands out on any background;
# at 16 pixels, the hand-set small icon.

THEME_SAMPLES = 4                # samples per pixel, each way
THEME_OUTLINE = (16, 16, 22)
THEME_HOLE = (22, 36, 78)        # the reel's holes are filled, as in the program's icon


def theme_colour(material, detail):
    return THEME_HOLE if material == "hole" else material_colour(material, detail)


def outline_distances(opaque, n):
    """For each opaque sample, its chamfer distance (in samples) to the nearest transparent one; the picture's
    surroundings count as transparent."""
    far = 1 << 30
    dist = [0 if not o else far for o in opaque]

    def relax(i, j, steps):
        best = dist[i * n + j]
        for di, dj, cost in steps:
            y, x = i + di, j + dj
            neighbour = dist[y * n + x] if 0 <= y < n and 0 <= x < n else 0
            best = min(best, neighbour + cost)
        dist[i * n + j] = best

    forward = ((-1, -1, 4), (-1, 0, 3), (-1, 1, 4), (0, -1, 3))
    backward = ((1, 1, 4), (1, 0, 3), (1, -1, 4), (0, 1, 3))
    for i in range(n):
        for j in range(n):
            if dist[i * n + j]:
                relax(i, j, forward)
    for i in reversed(range(n)):
        for j in reversed(range(n)):
            if dist[i * n + j]:
                relax(i, j, backward)
    return [d / 3 for d in dist]


# The hand-set 16-pixel icon in the same full colours.
SMALL_THEME_COLOURS = {"K": THEME_OUTLINE, "N": THEME_HOLE, "S": (190, 195, 206), "G": (124, 130, 142),
                       "W": (240, 242, 248), "Y": (214, 146, 52)}


def render_theme_icon(size):
    """Rows of (r, g, b, a) for the picture at `size` pixels."""
    if size == 16:
        return [[SMALL_THEME_COLOURS[p] + (255,) if p != "." else (0, 0, 0, 0) for p in row] for row in SMALL_ICON]
    n = size * THEME_SAMPLES
    what = [material_at((j + 0.5) / n, (i + 0.5) / n) for i in range(n) for j in range(n)]
    dist = outline_distances([w is not None for w in what], n)
    outline = max(1.0, size / 64) * THEME_SAMPLES
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            acc, covered = [0.0, 0.0, 0.0], 0
            for sy in range(THEME_SAMPLES):
                for sx in range(THEME_SAMPLES):
                    k = (y * THEME_SAMPLES + sy) * n + x * THEME_SAMPLES + sx
                    if what[k] is None:
                        continue
                    c = THEME_OUTLINE if dist[k] <= outline else theme_colour(*what[k])
                    covered += 1
                    for i in range(3):
                        acc[i] += c[i]
            if covered:
                row.append(tuple(round(a / covered) for a in acc) + (round(255 * covered / THEME_SAMPLES ** 2),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def png_rgba(rows):
    """A PNG file of 8-bit RGBA rows."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def logo():
    size = 108
    pixels = render_logo(size)
    palette = median_cut(pixels, 256)
    return bmp_8bit(size, quantise(pixels, palette), palette)


def main():
    for name, data in (("reelwright.ico", program_icon()), ("hand.cur", hand_cursor()), ("logo.bmp", logo())):
        (RES_DIR / name).write_bytes(data)
        print(f"wrote {RES_DIR / name} ({len(data)} bytes)")
    DESKTOP_ICON_DIR.mkdir(parents=True, exist_ok=True)
    for size in DESKTOP_ICON_SIZES:
        path = DESKTOP_ICON_DIR / f"{size}x{size}.png"
        data = png_rgba(render_theme_icon(size))
        path.write_bytes(data)
        print(f"wrote {path} ({len(data)} bytes)")


if __name__ == "__main__":
    main()
