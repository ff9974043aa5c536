#!/usr/bin/env python3
"""Writes the fixtures of this folder that no installed tool can make: an RLE4
bitmap and enhanced metafiles with EMF+ records. Run once from
this folder; the results are committed."""
import struct

RED, GREEN, BLUE, YELLOW = (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0)


def bmp_rle4():
    # 8 x 4 pixels: the four-quadrant pattern, rows stored bottom up, using
    # encoded runs, an absolute run and end-of-line / end-of-bitmap escapes.
    palette = [BLUE, YELLOW, RED, GREEN] + [(0, 0, 0)] * 12
    rows = [
        bytes([4, 0x00, 4, 0x11, 0, 0]),              # bottom: blue | yellow, runs
        bytes([0, 8, 0x00, 0x00, 0x11, 0x11, 0, 0]),  # absolute run of 8 pixels
        bytes([4, 0x22, 4, 0x33, 0, 0]),              # red | green
        bytes([2, 0x22, 2, 0x22, 4, 0x33]),           # top row, ended by end of bitmap
    ]
    pixels = b"".join(rows) + bytes([0, 1])
    table = b"".join(bytes([b, g, r, 0]) for r, g, b in palette)
    info = struct.pack("<IiiHHIIiiII", 40, 8, 4, 1, 4, 2, len(pixels), 3780, 3780, 16, 16)
    offset = 14 + len(info) + len(table)
    head = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    return head + info + table + pixels


def record(kind, body):
    return struct.pack("<II", kind, 8 + len(body)) + body


def emf_plus_record(kind, flags, data):
    return struct.pack("<HHII", kind, flags, 12 + len(data), len(data)) + data


def emf_plus_fill_rects(quadrants):
    records = b""
    for (r, g, b), (x, y, w, h) in quadrants:
        argb = (0xFF << 24) | (r << 16) | (g << 8) | b
        # Flags: S (the brush is a colour) and C (16-bit rectangle).
        records += emf_plus_record(0x400A, 0xC000, struct.pack("<II4h", argb, 1, x, y, w, h))
    return records


def gdi_fill_rects(quadrants):
    null_pen = 0x80000008
    records = record(37, struct.pack("<I", null_pen))  # EMR_SELECTOBJECT
    for (r, g, b), (x, y, w, h) in quadrants:
        records += record(39, struct.pack("<IIII", 1, 0, r | (g << 8) | (b << 16), 0))  # EMR_CREATEBRUSHINDIRECT
        records += record(37, struct.pack("<I", 1))
        # EMR_RECTANGLE leaves out its right and bottom edge when there is no pen.
        records += record(43, struct.pack("<4i", x, y, x + w + 1, y + h + 1))
        records += record(40, struct.pack("<I", 1))  # EMR_DELETEOBJECT
    return records


def emf_plus(dual):
    # 40 x 30 pixels at 96 dpi: four quadrants drawn by EMF+ FillRects with
    # solid colours. A dual file draws them again with GDI records, which
    # readers without EMF+ drawing show; an EMF+ only file has no such records.
    width, height = 40, 30
    quadrants = [(RED, (0, 0, 20, 15)), (GREEN, (20, 0, 20, 15)),
                 (BLUE, (0, 15, 20, 15)), (YELLOW, (20, 15, 20, 15))]
    frame = (0, 0, round(width * 2540 / 96), round(height * 2540 / 96))
    plus = emf_plus_record(0x4001, 1 if dual else 0, struct.pack("<IIII", 0xDBC01002, 1, 96, 96))
    plus += emf_plus_fill_rects(quadrants)
    if dual:
        plus += emf_plus_record(0x4004, 0, b"")  # GetDC: the GDI records follow
    body = record(70, struct.pack("<I", 4 + len(plus)) + b"EMF+" + plus)
    if dual:
        body += gdi_fill_rects(quadrants)
    end = emf_plus_record(0x4002, 0, b"")
    body += record(70, struct.pack("<I", 4 + len(end)) + b"EMF+" + end)
    body += record(14, struct.pack("<III", 0, 16, 20))

    header_size = 108
    total = header_size + len(body)
    header = struct.pack("<II4i4iIIIIHHIIIiiiiIIIii",
                         1, header_size, 0, 0, width - 1, height - 1, *frame,
                         0x464D4520, 0x10000, total, record_count(body) + 1, 2, 0, 0, 0, 0,
                         1920, 1080, 508, 286, 0, 0, 0, 508000, 285750)
    assert len(header) == header_size
    return header + body


def record_count(body):
    count, offset = 0, 0
    while offset < len(body):
        offset += struct.unpack_from("<I", body, offset + 4)[0]
        count += 1
    return count


with open("bmp-rle4-four-quadrants.bmp", "wb") as f:
    f.write(bmp_rle4())
with open("emfplus-dual-four-quadrants.emf", "wb") as f:
    f.write(emf_plus(dual=True))
with open("emfplus-only-four-quadrants.emf", "wb") as f:
    f.write(emf_plus(dual=False))
