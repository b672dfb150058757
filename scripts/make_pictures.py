#!/usr/bin/env python3
"""Draws the program's built-in pictures and writes them into resources/.

Only the standard library is used: shapes are drawn with 4 x 4 supersampling
into a float RGBA canvas, then written as PNG (zlib + struct) or 24-bit BMP.
Also writes src/app/builtin_picture_data.cpp, which compiles the same bytes
into the program. Run it again after changing a drawing:

    python3 scripts/make_pictures.py
"""

import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "resources")
DATA_CPP = os.path.join(ROOT, "src", "app", "builtin_picture_data.cpp")

SUB = 4  # samples per pixel along each axis


def rgba(hex_colour, alpha=1.0):
    h = hex_colour.lstrip("#")
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, alpha)


class Canvas:
    def __init__(self, w, h, background=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(background) for _ in range(w * h)]

    def _blend(self, x, y, colour, coverage):
        if coverage <= 0:
            return
        r, g, b, a = colour
        a *= coverage
        p = self.px[y * self.w + x]
        out_a = a + p[3] * (1 - a)
        if out_a <= 0:
            return
        for i, c in enumerate((r, g, b)):
            p[i] = (c * a + p[i] * p[3] * (1 - a)) / out_a
        p[3] = out_a

    def fill(self, inside, bbox, colour):
        """Covers every pixel of bbox by the share of its samples inside the shape."""
        x0, y0, x1, y1 = bbox
        x0, y0 = max(0, int(math.floor(x0))), max(0, int(math.floor(y0)))
        x1, y1 = min(self.w, int(math.ceil(x1)) + 1), min(self.h, int(math.ceil(y1)) + 1)
        offsets = [(i + 0.5) / SUB for i in range(SUB)]
        total = SUB * SUB
        for y in range(y0, y1):
            for x in range(x0, x1):
                n = 0
                for oy in offsets:
                    for ox in offsets:
                        if inside(x + ox, y + oy):
                            n += 1
                if n:
                    self._blend(x, y, colour, n / total)

    # Shapes -----------------------------------------------------------------

    def rect(self, x, y, w, h, colour, radius=0.0):
        r = min(radius, w / 2, h / 2)

        def inside(px, py):
            if not (x <= px <= x + w and y <= py <= y + h):
                return False
            if r <= 0:
                return True
            cx = min(max(px, x + r), x + w - r)
            cy = min(max(py, y + r), y + h - r)
            return (px - cx) ** 2 + (py - cy) ** 2 <= r * r

        self.fill(inside, (x, y, x + w, y + h), colour)

    def frame(self, x, y, w, h, thickness, colour, radius=0.0):
        """A rectangle outline: the ring between two rounded rectangles."""
        t = thickness
        outer_r = min(radius, w / 2, h / 2)
        inner_r = max(0.0, outer_r - t)

        def in_rrect(px, py, rx, ry, rw, rh, rr):
            if not (rx <= px <= rx + rw and ry <= py <= ry + rh):
                return False
            if rr <= 0:
                return True
            cx = min(max(px, rx + rr), rx + rw - rr)
            cy = min(max(py, ry + rr), ry + rh - rr)
            return (px - cx) ** 2 + (py - cy) ** 2 <= rr * rr

        def inside(px, py):
            return in_rrect(px, py, x, y, w, h, outer_r) and not in_rrect(
                px, py, x + t, y + t, w - 2 * t, h - 2 * t, inner_r
            )

        self.fill(inside, (x, y, x + w, y + h), colour)

    def circle(self, cx, cy, r, colour):
        self.fill(lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r), colour)

    def ring(self, cx, cy, r_in, r_out, colour, a_from=0.0, a_to=360.0):
        """A band between two radii; angles in degrees, clockwise from 3 o'clock (y grows downwards)."""

        def inside(px, py):
            d2 = (px - cx) ** 2 + (py - cy) ** 2
            if not (r_in * r_in <= d2 <= r_out * r_out):
                return False
            a = math.degrees(math.atan2(py - cy, px - cx)) % 360
            lo, hi = a_from % 360, a_to % 360
            if a_to - a_from >= 360:
                return True
            return lo <= a <= hi if lo <= hi else (a >= lo or a <= hi)

        self.fill(inside, (cx - r_out, cy - r_out, cx + r_out, cy + r_out), colour)

    def line(self, x1, y1, x2, y2, width, colour):
        """A thick line with round ends."""
        r = width / 2
        dx, dy = x2 - x1, y2 - y1
        ll = dx * dx + dy * dy

        def inside(px, py):
            t = 0.0 if ll == 0 else max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / ll))
            qx, qy = x1 + t * dx - px, y1 + t * dy - py
            return qx * qx + qy * qy <= r * r

        self.fill(inside, (min(x1, x2) - r, min(y1, y2) - r, max(x1, x2) + r, max(y1, y2) + r), colour)

    def polyline(self, points, width, colour):
        for (a, b) in zip(points, points[1:]):
            self.line(a[0], a[1], b[0], b[1], width, colour)

    def polygon(self, points, colour):
        def inside(px, py):
            c = False
            n = len(points)
            for i in range(n):
                x1, y1 = points[i]
                x2, y2 = points[(i + 1) % n]
                if (y1 > py) != (y2 > py):
                    if px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
                        c = not c
            return c

        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.fill(inside, (min(xs), min(ys), max(xs), max(ys)), colour)

    def gradient(self, top, bottom):
        """Fills the whole canvas with a vertical gradient (opaque)."""
        for y in range(self.h):
            t = y / max(1, self.h - 1)
            c = [top[i] + (bottom[i] - top[i]) * t for i in range(4)]
            for x in range(self.w):
                self.px[y * self.w + x] = list(c)


# Writers ------------------------------------------------------------------------


def _png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def png_bytes(canvas, bits=8):
    """RGBA PNG with 8- or 16-bit channels; each row gets the filter that makes it smallest."""
    top = (1 << bits) - 1
    bpp = 4 * bits // 8
    rows = []
    for y in range(canvas.h):
        row = bytearray()
        for x in range(canvas.w):
            for v in canvas.px[y * canvas.w + x]:
                q = int(round(max(0.0, min(1.0, v)) * top))
                row += struct.pack(">H", q) if bits == 16 else bytes([q])
        rows.append(bytes(row))
    raw = bytearray()
    prev = bytes(len(rows[0]))
    for row in rows:
        best = None
        for f in range(5):
            out = bytearray(len(row))
            for i, v in enumerate(row):
                a = row[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                pred = (0, a, b, (a + b) // 2, _paeth(a, b, c))[f]
                out[i] = (v - pred) & 0xFF
            score = sum(v if v < 128 else 256 - v for v in out)
            if best is None or score < best[0]:
                best = (score, f, out)
        raw.append(best[1])
        raw += best[2]
        prev = row
    ihdr = struct.pack(">IIBBBBB", canvas.w, canvas.h, bits, 6, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + _png_chunk(b"IHDR", ihdr)
        + _png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        + _png_chunk(b"IEND", b"")
    )


def bmp_bytes(canvas):
    """24-bit BMP, bottom-up; the canvas is taken as opaque."""
    stride = (canvas.w * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(canvas.h - 1, -1, -1):
        row = bytearray()
        for x in range(canvas.w):
            r, g, b, a = canvas.px[y * canvas.w + x]
            row += bytes(int(round(max(0.0, min(1.0, c)) * 255)) for c in (b, g, r))
        row += bytes(stride - len(row))
        pixels += row
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.w, canvas.h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return file_header + info + bytes(pixels)


# Palette --------------------------------------------------------------------------

BLUE = rgba("2f6fbf")
DARK_BLUE = rgba("1d4a85")
LIGHT_BLUE = rgba("8cb8ec")
GREEN = rgba("2e9e44")
DARK_GREEN = rgba("1f7a31")
RED = rgba("d23a2f")
DARK_RED = rgba("9e2119")
ORANGE = rgba("e88a1a")
PURPLE = rgba("7b4fb8")
PAPER = rgba("fbfbf6")
PAPER_EDGE = rgba("8a8f99")
INK = rgba("9aa3ae")
GREY = rgba("5d6570")
WHITE = rgba("ffffff")
FACE = rgba("f0f0f0")
SHADOW = rgba("000000", 0.18)


def sheet(c, x, y, w, h, lines=True):
    """A sheet of paper with a folded corner and a few lines of writing."""
    fold = w * 0.28
    c.polygon([(x + 1, y + 1.5), (x + w - fold + 1, y + 1.5), (x + w + 1, y + fold + 1.5), (x + w + 1, y + h + 1.5),
               (x + 1, y + h + 1.5)], SHADOW)
    c.polygon([(x, y), (x + w - fold, y), (x + w, y + fold), (x + w, y + h), (x, y + h)], PAPER_EDGE)
    c.polygon([(x + 1, y + 1), (x + w - fold - 0.4, y + 1), (x + w - 1, y + fold + 0.4), (x + w - 1, y + h - 1),
               (x + 1, y + h - 1)], PAPER)
    c.polygon([(x + w - fold, y), (x + w - fold, y + fold), (x + w, y + fold)], rgba("d5d8dd"))
    if lines:
        ly = y + fold + 3
        while ly < y + h - 4:
            c.line(x + w * 0.18, ly, x + w * 0.82, ly, 1.4, INK)
            ly += 4.5


def arrow(c, x1, y1, x2, y2, width, head, colour):
    """A straight arrow from (x1, y1) to its point at (x2, y2)."""
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    bx, by = x2 - ux * head, y2 - uy * head
    c.line(x1, y1, bx + ux * 1.0, by + uy * 1.0, width, colour)
    c.polygon([(x2, y2), (bx - uy * head * 0.8, by + ux * head * 0.8), (bx + uy * head * 0.8, by - ux * head * 0.8)],
              colour)


def curved_arrow(c, cx, cy, r, width, a_from, a_to, colour, head):
    """An arc from a_from to a_to (degrees, clockwise) ending in an arrow head at a_to."""
    c.ring(cx, cy, r - width / 2, r + width / 2, colour, a_from, a_to)
    a = math.radians(a_to)
    px, py = cx + r * math.cos(a), cy + r * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)  # clockwise tangent
    nx, ny = math.cos(a), math.sin(a)
    c.polygon([(px + tx * head, py + ty * head), (px + nx * head * 0.9, py + ny * head * 0.9),
               (px - nx * head * 0.9, py - ny * head * 0.9)], colour)


# The pictures --------------------------------------------------------------------


def study_tool():
    c = Canvas(48, 48)
    # An open book.
    c.polygon([(4, 13), (24, 17), (44, 13), (44, 41), (24, 45), (4, 41)], DARK_BLUE)
    c.polygon([(6, 9), (23, 13), (23, 41), (6, 37)], PAPER)
    c.polygon([(42, 9), (25, 13), (25, 41), (42, 37)], PAPER)
    c.line(24, 14, 24, 43, 1.6, GREY)
    for i in range(5):
        y = 17 + i * 4.5
        c.line(9, y - 1.6 + i * 0.0, 20, y + 1.2, 1.2, INK)
        c.line(28, y + 1.2, 39, y - 1.6, 1.2, INK)
    # A question mark over the right page.
    c.ring(33.5, 20, 3.2, 5.4, ORANGE, 180, 450)
    c.line(33.5, 25, 33.5, 28, 2.2, ORANGE)
    c.circle(33.5, 32, 1.4, ORANGE)
    return c


def refresh_tool():
    c = Canvas(48, 48)
    curved_arrow(c, 24, 24, 15, 5.5, 200, 335, GREEN, 6.5)
    curved_arrow(c, 24, 24, 15, 5.5, 20, 155, GREEN, 6.5)
    return c


def export_tool():
    c = Canvas(48, 48)
    sheet(c, 5, 5, 26, 36)
    arrow(c, 18, 30, 44, 30, 5, 8, ORANGE)
    return c


def import_tool():
    c = Canvas(48, 48)
    # A tray with an arrow coming down into it.
    c.rect(5, 29, 38, 14, DARK_BLUE, 3)
    c.rect(8, 29, 32, 8, LIGHT_BLUE, 1.5)
    arrow(c, 24, 3, 24, 33, 5.5, 8.5, BLUE)
    return c


def convert_tool():
    c = Canvas(48, 48)
    sheet(c, 4, 4, 18, 24)
    sheet(c, 26, 20, 18, 24)
    arrow(c, 26, 12, 40, 12, 3.5, 6, PURPLE)
    arrow(c, 22, 36, 8, 36, 3.5, 6, PURPLE)
    return c


def collect_tool():
    c = Canvas(48, 48)
    sheet(c, 3, 3, 13, 17, lines=False)
    sheet(c, 17.5, 3, 13, 17, lines=False)
    sheet(c, 32, 3, 13, 17, lines=False)
    c.polygon([(6, 26), (42, 26), (34, 44), (14, 44)], GREEN)
    c.polygon([(9, 28), (39, 28), (37.5, 31), (10.5, 31)], rgba("7fcf8d"))
    c.line(13, 36, 35, 36, 1.5, DARK_GREEN)
    return c


def copy_tool():
    c = Canvas(48, 48)
    sheet(c, 6, 4, 24, 31)
    sheet(c, 18, 13, 24, 31)
    return c


def cross():
    c = Canvas(16, 16)
    c.line(3.5, 3.5, 12.5, 12.5, 3, RED)
    c.line(12.5, 3.5, 3.5, 12.5, 3, RED)
    return c


def up_arrow(down=False):
    c = Canvas(16, 16)
    pts = [(8, 1.5), (14.5, 8.5), (10.5, 8.5), (10.5, 14.5), (5.5, 14.5), (5.5, 8.5), (1.5, 8.5)]
    if down:
        pts = [(x, 16 - y) for x, y in pts]
    c.polygon(pts, BLUE)
    return c


def answer_mark(answered):
    c = Canvas(14, 23)
    if answered:
        c.rect(1, 4, 12, 15, GREEN, 2.5)
        c.polyline([(3.8, 11.5), (6, 14.2), (10.3, 8.3)], 2, WHITE)
    else:
        c.rect(1, 4, 12, 15, WHITE, 2.5)
        c.frame(1, 4, 12, 15, 1.5, GREY, 2.5)
    return c


def handle_grip():
    c = Canvas(11, 11, FACE)
    for i in range(3):
        for j in range(3):
            if i + j >= 2:
                c.rect(1 + i * 3.5, 1 + j * 3.5, 2, 2, GREY)
    return c


def close_mark():
    c = Canvas(35, 35, WHITE)
    c.rect(2, 2, 31, 31, RED, 6)
    c.rect(3, 3, 29, 14, rgba("ffffff", 0.15), 5)
    c.line(11, 11, 24, 24, 4, WHITE)
    c.line(24, 11, 11, 24, 4, WHITE)
    return c


def check():
    c = Canvas(16, 16)
    c.polyline([(2.5, 8.5), (6.5, 12.5), (13.5, 3.5)], 3, GREEN)
    return c


def partly():
    c = Canvas(16, 16)
    c.ring(8, 8, 5, 7, ORANGE)
    c.polygon([(8, 1), (8, 15), (6.5, 14.8), (4.5, 14), (2.8, 12.6), (1.6, 10.7), (1, 8), (1.6, 5.3), (2.8, 3.4),
               (4.5, 2), (6.5, 1.2)], ORANGE)
    return c


def side_arrow(right):
    c = Canvas(30, 20)
    pts = [(2, 10), (12, 1.5), (12, 6), (27, 6), (27, 14), (12, 14), (12, 18.5)]
    if right:
        pts = [(30 - x, y) for x, y in pts]
    c.polygon(pts, BLUE)
    return c


def delete():
    c = Canvas(20, 20)
    # A waste bin.
    c.rect(3, 4, 14, 2.5, GREY, 1)
    c.rect(8, 2, 4, 2.5, GREY, 1)
    c.polygon([(4.5, 7.5), (15.5, 7.5), (14.3, 18.5), (5.7, 18.5)], GREY)
    for x in (7.7, 10, 12.3):
        c.line(x, 9.5, x, 16.5, 1.1, FACE)
    return c


def add():
    c = Canvas(20, 20)
    c.circle(10, 10, 9, GREEN)
    c.line(10, 5, 10, 15, 2.8, WHITE)
    c.line(5, 10, 15, 10, 2.8, WHITE)
    return c


def document_cross():
    c = Canvas(24, 23, WHITE)
    c.line(5, 4.5, 19, 18.5, 3, rgba("ff0000"))
    c.line(19, 4.5, 5, 18.5, 3, rgba("ff0000"))
    return c


def document_tick(colour):
    c = Canvas(24, 23, WHITE)
    c.polyline([(4, 12), (9.5, 17.5), (20, 5)], 3, colour)
    return c


# 5 x 7 letters for the About picture.
LETTERS = {
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "?": ["01110", "10001", "00001", "00110", "00100", "00000", "00100"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
}


def block_text(c, text, x, y, cell, colour, gap=1):
    for ch in text:
        rows = LETTERS[ch]
        for j, row in enumerate(rows):
            for i, bit in enumerate(row):
                if bit == "1":
                    c.rect(x + i * cell, y + j * cell, cell + 0.25, cell + 0.25, colour)
        x += (5 + gap) * cell


def about():
    c = Canvas(407, 232)
    c.gradient(rgba("1d4a85"), rgba("3f8fd8"))
    # Soft circles for depth.
    c.circle(340, 40, 70, rgba("ffffff", 0.07))
    c.circle(60, 210, 90, rgba("ffffff", 0.06))
    # Three study cards, fanned.
    for k, (dx, colour, mark) in enumerate(((0, ORANGE, "?"), (22, GREEN, "!"), (44, RED, "?"))):
        x, y = 28 + dx, 40 + k * 6
        c.rect(x + 3, y + 4, 70, 96, rgba("000000", 0.25), 8)
        c.rect(x, y, 70, 96, PAPER, 8)
        c.rect(x, y, 70, 18, colour, 8)
        c.rect(x, y + 10, 70, 8, colour)
        if k < 2:
            for i in range(4):
                c.line(x + 10, y + 34 + i * 12, x + 60, y + 34 + i * 12, 2, INK)
        else:
            block_text(c, mark, x + 25, y + 40, 4, colour)
    block_text(c, "QUIZMORA", 153, 76, 5, WHITE, gap=1)
    c.line(155, 128, 386, 128, 3, rgba("ffffff", 0.55))
    # A row of small marks: answered, right, partly right.
    for i, colour in enumerate((GREEN, ORANGE, RED, GREEN, GREEN)):
        c.circle(165 + i * 26, 158, 8, colour)
    c.polyline([(160, 158), (164, 162), (171, 153)], 2.6, WHITE)
    return c


# Image number, file name, drawing, format; decoded at start-up unless listed
# in LATER (the results document's pictures, decoded when a document is saved).
LATER = {20, 21, 22}
PICTURES = [
    (0, "study_tool.png", study_tool, "png8"),
    (1, "refresh_tool.png", refresh_tool, "png8"),
    (2, "export_tool.png", export_tool, "png8"),
    (3, "import_tool.png", import_tool, "png8"),
    (4, "convert_tool.png", convert_tool, "png8"),
    (5, "collect_tool.png", collect_tool, "png8"),
    (6, "copy_tool.png", copy_tool, "png8"),
    (7, "cross.png", cross, "png8"),
    (8, "up_arrow.png", up_arrow, "png8"),
    (9, "down_arrow.png", lambda: up_arrow(down=True), "png8"),
    (10, "unanswered.png", lambda: answer_mark(False), "png8"),
    (11, "answered.png", lambda: answer_mark(True), "png8"),
    (12, "handle_grip.bmp", handle_grip, "bmp"),
    (16, "close_mark.bmp", close_mark, "bmp"),
    (17, "check.png", check, "png8"),
    (18, "partly.png", partly, "png8"),
    (20, "document_wrong.bmp", document_cross, "bmp"),
    (21, "document_right.bmp", lambda: document_tick(rgba("009900")), "bmp"),
    (22, "document_partly.bmp", lambda: document_tick(rgba("ffff00")), "bmp"),
    (23, "previous_arrow.png", lambda: side_arrow(False), "png8"),
    (24, "next_arrow.png", lambda: side_arrow(True), "png8"),
    (25, "delete.png", delete, "png8"),
    (26, "add.png", add, "png8"),
    (27, "about.png", about, "png16"),
]


def symbol(file_name):
    stem = file_name.rsplit(".", 1)[0]
    return "k" + "".join(part.capitalize() for part in stem.split("_")) + ("Png" if file_name.endswith("png") else "Bmp")


def main():
    os.makedirs(RESOURCES, exist_ok=True)
    encoded = []
    for number, name, draw, fmt in PICTURES:
        canvas = draw()
        data = bmp_bytes(canvas) if fmt == "bmp" else png_bytes(canvas, 16 if fmt == "png16" else 8)
        with open(os.path.join(RESOURCES, name), "wb") as f:
            f.write(data)
        encoded.append((number, name, data))
        print(f"{name}: {canvas.w} x {canvas.h}, {len(data)} bytes")

    out = [
        "// Generated by scripts/make_pictures.py from the files in resources/; do not edit.",
        "// clang-format off",
        '#include "app/builtin_pictures.h"',
        "",
        "namespace app {",
        "",
        "namespace {",
        "",
    ]
    for number, name, data in encoded:
        out.append(f"// resources/{name}")
        out.append(f"const uint8_t {symbol(name)}[] = {{")
        for i in range(0, len(data), 96):
            out.append("    " + ", ".join(str(b) for b in data[i : i + 96]) + ",")
        out.append("};")
        out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("const std::vector<BuiltInPicture>& BuiltInPictures()")
    out.append("{")
    out.append("    static const std::vector<BuiltInPicture> pictures = {")
    for number, name, data in encoded:
        at_start_up = "false" if number in LATER else "true"
        out.append(f'        {{{number}, "{name}", {symbol(name)}, sizeof {symbol(name)}, {at_start_up}}},')
    out.append("    };")
    out.append("    return pictures;")
    out.append("}")
    out.append("")
    out.append("}  // namespace app")
    out.append("// clang-format on")
    with open(DATA_CPP, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
