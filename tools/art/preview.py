"""Puts sprites of written sheets together the way the engine places them (pivot at a world point), to look
at composed looks and scenes without running the game. Used by tools/preview_sprites.py.
"""

import json
import os

import cairo


class Sheets:
    def __init__(self, folder):
        self.folder = folder
        self._cache = {}

    def _sheet(self, name):
        if name not in self._cache:
            with open(os.path.join(self.folder, name + ".json")) as f:
                doc = json.load(f)
            image = cairo.ImageSurface.create_from_png(os.path.join(self.folder, doc["image"]))
            sprites = {s["name"]: s for s in doc["sprites"]}
            self._cache[name] = (doc, image, sprites)
        return self._cache[name]

    def sprite(self, ref):
        sheet, _, name = ref.partition("#")
        doc, image, sprites = self._sheet(sheet)
        return doc, image, sprites[name]


class Picture:
    """A canvas in world units: `ppu` pixels per unit, y up, origin at the bottom-left corner."""

    def __init__(self, sheets, width, height, ppu=60, background="#20202a"):
        self.sheets = sheets
        self.ppu = ppu
        self.w, self.h = int(width * ppu), int(height * ppu)
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.w, self.h)
        self.ctx = cairo.Context(self.surface)
        if background:
            c = background.lstrip("#")
            self.ctx.set_source_rgb(*(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4)))
            self.ctx.paint()

    def place(self, ref, x, y, scale=1.0, sx=None, sy=None, alpha=1.0):
        doc, image, s = self.sheets.sprite(ref)
        ppu = s.get("pixelsPerUnit", doc.get("pixelsPerUnit", 100))
        rx, ry, rw, rh = s["rect"]
        px, py = s.get("pivot", [0.5, 0.5])
        kx = (sx if sx is not None else scale) * self.ppu / ppu
        ky = (sy if sy is not None else scale) * self.ppu / ppu
        ctx = self.ctx
        ctx.save()
        ctx.translate(x * self.ppu, self.h - y * self.ppu)
        ctx.scale(kx, ky)
        ctx.translate(-px * rw, -(1 - py) * rh)
        ctx.rectangle(0, 0, rw, rh)
        ctx.clip()
        ctx.set_source_surface(image, -rx, -ry)
        ctx.get_source().set_filter(cairo.FILTER_BILINEAR)
        ctx.paint_with_alpha(alpha)
        ctx.restore()

    def write(self, path):
        self.surface.write_to_png(path)
