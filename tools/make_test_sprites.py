#!/usr/bin/env python3
"""Writes the placeholder test atlas: resources/sprites/test.png and its sheet test.json.

Flat colours only, so a window test can check exact pixels. Standard library only (zlib + struct).
Run from anywhere: python3 tools/make_test_sprites.py
"""
import json
import math
import os
import struct
import zlib

# What a run writes, relative to the repository root (tools/check_generators.py compares it).
OUTPUTS = ["resources/sprites/test.png", "resources/sprites/test.json"]

W, H = 64, 64
PPU = 16
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "sprites")

DESK = (139, 90, 43, 255)
PAPER = (240, 230, 200, 255)
STAMP = (200, 30, 40, 255)
FRAME = (60, 60, 80, 255)
FILL = (200, 200, 220, 255)
WHITE = (255, 255, 255, 255)


def rect(pixels, x0, y0, w, h, colour):
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            pixels[y][x] = colour


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def main():
    pixels = [[(0, 0, 0, 0)] * W for _ in range(H)]
    sprites = []

    def add(name, x, y, w, h, colour=None, **extra):
        if colour:
            rect(pixels, x, y, w, h, colour)
        entry = {"name": name, "rect": [x, y, w, h]}
        entry.update(extra)
        sprites.append(entry)

    add("desk", 0, 0, 32, 16, DESK)
    add("paper", 32, 0, 16, 20, PAPER)
    add("stamp", 48, 0, 8, 8, STAMP, pivot=[0.5, 0.5])
    add("slot", 48, 8, 16, 8, WHITE)
    # A 9-slice panel: a 4-pixel frame around a light middle.
    rect(pixels, 0, 24, 16, 16, FRAME)
    rect(pixels, 4, 28, 8, 8, FILL)
    add("panel", 0, 24, 16, 16, border=[4, 4, 4, 4])
    # A round mask: opaque inside the circle, clear outside.
    for y in range(16):
        for x in range(16):
            if math.hypot(x - 7.5, y - 7.5) <= 7.5:
                pixels[24 + y][16 + x] = WHITE
    add("circle", 16, 24, 16, 16)

    os.makedirs(ROOT, exist_ok=True)
    png(os.path.join(ROOT, "test.png"), pixels)
    sheet = {"image": "test.png", "pixelsPerUnit": PPU, "sprites": sprites}
    with open(os.path.join(ROOT, "test.json"), "w") as f:
        json.dump(sheet, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
