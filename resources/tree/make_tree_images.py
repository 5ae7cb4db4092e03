#!/usr/bin/env python3
"""Draws the catalog tree's strip of fifteen 16x16 pictures into TreeImages.png.

Plain Python (zlib + struct), no imaging library needed. Run it again after
changing a picture: python3 make_tree_images.py
"""
import os
import struct
import zlib

W, H, N = 16, 16, 15
img = [[(0, 0, 0, 0)] * (W * N) for _ in range(H)]


def px(i, x, y, c):
    if 0 <= x < W and 0 <= y < H:
        img[y][i * W + x] = c + (255,) if len(c) == 3 else c


def rect(i, x0, y0, x1, y1, c, fill=True):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if fill or x in (x0, x1) or y in (y0, y1):
                px(i, x, y, c)


def line(i, x0, y0, x1, y1, c):
    n = max(abs(x1 - x0), abs(y1 - y0), 1)
    for k in range(n + 1):
        px(i, round(x0 + (x1 - x0) * k / n), round(y0 + (y1 - y0) * k / n), c)


def text(i, x, y, glyphs, c):
    font = {
        'T': ["111", "010", "010", "010", "010"],
        'A': ["010", "101", "111", "101", "101"],
        'X': ["101", "101", "010", "101", "101"],
        'E': ["111", "100", "110", "100", "111"],
        '$': ["011", "110", "010", "011", "110"],
    }
    for g in glyphs:
        for dy, row in enumerate(font[g]):
            for dx, bit in enumerate(row):
                if bit == '1':
                    px(i, x + dx, y + dy, c)
        x += 4


BLACK, WHITE = (0, 0, 0), (255, 255, 255)
GREY, DARK = (160, 160, 160), (80, 80, 80)
RED, GREEN, DGREEN = (210, 30, 30), (60, 160, 60), (20, 100, 20)
BLUE, YELLOW, BROWN = (50, 90, 200), (240, 210, 60), (150, 90, 40)


def page(i, fill=WHITE):
    rect(i, 3, 1, 12, 14, fill)
    rect(i, 3, 1, 12, 14, DARK, fill=False)
    for y in (4, 6, 8, 10):
        line(i, 5, y, 10, y, GREY)


# 0 house
rect(0, 3, 8, 12, 14, (230, 200, 150)); rect(0, 3, 8, 12, 14, BROWN, False)
for k in range(6):
    line(0, 7 - k, 2 + k, 8 + k, 2 + k, RED)
rect(0, 7, 11, 8, 14, BROWN)
# 1 scales
line(1, 7, 2, 7, 13, DARK); line(1, 2, 4, 13, 4, DARK); rect(1, 4, 14, 11, 14, DARK)
line(1, 2, 4, 1, 8, DARK); line(1, 2, 4, 4, 8, DARK); line(1, 1, 9, 4, 9, YELLOW)
line(1, 13, 4, 11, 8, DARK); line(1, 13, 4, 14, 8, DARK); line(1, 11, 9, 14, 9, YELLOW)
# 2 TAX and a dollar sign
text(2, 1, 2, "TAX", BLUE); text(2, 6, 9, "$", DGREEN)
# 3 bar chart
line(3, 1, 14, 14, 14, BLACK); line(3, 1, 1, 1, 14, BLACK)
rect(3, 3, 9, 5, 13, BLUE); rect(3, 7, 5, 9, 13, RED); rect(3, 11, 2, 13, 13, GREEN)
# 4 stack of pictures
for k, c in enumerate(((200, 200, 230), (170, 200, 170), (240, 230, 200))):
    rect(4, 2 + 2 * k, 2 + 2 * k, 10 + 2 * k, 9 + 2 * k, c); rect(4, 2 + 2 * k, 2 + 2 * k, 10 + 2 * k, 9 + 2 * k, DARK, False)
line(4, 7, 13, 9, 10, GREEN); line(4, 9, 10, 12, 13, GREEN)
# 5 open folder
rect(5, 1, 4, 6, 5, YELLOW); rect(5, 1, 5, 13, 13, (220, 180, 50)); rect(5, 1, 5, 13, 13, BROWN, False)
for y in range(8, 14):
    line(5, 3 + (13 - y) // 2, y, 15 - (13 - y) // 2, y, YELLOW)
# 6 page
page(6)
# 7 highlighted page
page(7, (255, 255, 140)); rect(7, 5, 6, 10, 8, (255, 200, 0))
# 8 closed green book
rect(8, 3, 1, 12, 14, GREEN); rect(8, 3, 1, 12, 14, DGREEN, False); rect(8, 3, 1, 4, 14, DGREEN)
rect(8, 6, 4, 10, 6, (200, 240, 200))
# 9 bank notes
for k in range(3):
    rect(9, 1 + k, 4 + 2 * k, 12 + k, 10 + 2 * k, (150, 210, 150)); rect(9, 1 + k, 4 + 2 * k, 12 + k, 10 + 2 * k, DGREEN, False)
rect(9, 6, 10, 8, 12, DGREEN)
# 10 row of binders
for k, c in enumerate((RED, BLUE, GREEN, BROWN)):
    rect(10, 1 + 4 * k, 2, 3 + 4 * k, 14, c); rect(10, 1 + 4 * k, 10, 3 + 4 * k, 11, WHITE)
# 11 envelope
rect(11, 1, 4, 14, 12, WHITE); rect(11, 1, 4, 14, 12, DARK, False)
line(11, 1, 4, 7, 9, DARK); line(11, 14, 4, 8, 9, DARK)
# 12 red no-entry sign
for y in range(H):
    for x in range(W):
        d = (x - 7.5) ** 2 + (y - 7.5) ** 2
        if d <= 7.5 ** 2:
            px(12, x, y, RED)
rect(12, 3, 6, 12, 9, WHITE)
# 13 page marked E
page(13); rect(13, 5, 5, 10, 12, WHITE); text(13, 6, 6, "E", RED)
px(13, 9, 6, RED); px(13, 9, 10, RED)
# 14 open green book
for x in range(1, 15):
    top = 3 + abs(x - 7.5) // 3
    rect(14, x, int(top), x, 13, (200, 240, 200))
rect(14, 1, 12, 14, 13, GREEN); line(14, 7, 3, 7, 13, DGREEN); line(14, 8, 3, 8, 13, DGREEN)
for y in (6, 8, 10):
    line(14, 2, y, 5, y, GREY); line(14, 10, y, 13, y, GREY)


def png(path):
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in img)

    def chunk(tag, data):
        c = tag + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", W * N, H, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


png(os.path.join(os.path.dirname(os.path.abspath(__file__)), "TreeImages.png"))
