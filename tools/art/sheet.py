"""Sprite sheets: each sprite is drawn on a canvas of its own, packed into one PNG, and listed in the sheet JSON
the engine reads (rect from the image's top-left corner, pivot 0..1 from the rect's bottom-left corner, pixels
per unit, 9-slice borders as left, bottom, right, top).

Canvas coordinates are cairo's: pixels, y down. A sprite's pivot is given in those coordinates; when a sprite is
trimmed to its visible pixels the pivot is carried over, so parts drawn on one shared canvas still line up at
their common origin (the pivot may then lie outside the rect).
"""

import json
import math
import os
import tempfile

import cairo

PAD = 2  # transparent pixels between packed sprites; the outermost ring repeats the edge (no filtering seams)
MAX_SIZE = 2048


class Sprite:
    def __init__(self, name, surface, pivot, border=None, extra=None, ppu=None):
        self.name = name
        self.surface = surface
        self.pivot = pivot  # canvas pixels, y down
        self.border = border
        self.extra = extra or {}
        self.ppu = ppu
        self.x = self.y = 0


def new_canvas(w, h):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w), int(h))
    ctx = cairo.Context(surface)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surface, ctx


def _alpha_bounds(surface):
    """Visible box (x0, y0, x1, y1) of a premultiplied ARGB32 surface, or None when it is empty."""
    surface.flush()
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = bytes(surface.get_data())
    x0, x1, y0, y1 = w, 0, None, 0
    for y in range(h):
        alpha = data[y * stride + 3:y * stride + 4 * w:4]
        stripped = alpha.lstrip(b"\0")
        if not stripped:
            continue
        left = len(alpha) - len(stripped)
        right = len(alpha.rstrip(b"\0"))
        x0, x1 = min(x0, left), max(x1, right)
        if y0 is None:
            y0 = y
        y1 = y + 1
    if y0 is None:
        return None
    return x0, y0, x1, y1


def trim(surface, pivot, margin=1):
    box = _alpha_bounds(surface)
    if box is None:
        raise ValueError("sprite has no visible pixels")
    x0, y0, x1, y1 = box
    x0, y0 = max(0, x0 - margin), max(0, y0 - margin)
    x1, y1 = min(surface.get_width(), x1 + margin), min(surface.get_height(), y1 + margin)
    out, ctx = new_canvas(x1 - x0, y1 - y0)
    ctx.set_source_surface(surface, -x0, -y0)
    ctx.paint()
    return out, (pivot[0] - x0, pivot[1] - y0)


class Sheet:
    """One PNG + JSON pair under resources/sprites/."""

    def __init__(self, name, ppu=100):
        self.name = name
        self.ppu = ppu
        self.sprites = []
        self._names = set()

    def add(self, name, surface, pivot=None, border=None, trim_to_content=False, extra=None, ppu=None):
        if name in self._names:
            raise ValueError(f"{self.name}: sprite {name} added twice")
        self._names.add(name)
        w, h = surface.get_width(), surface.get_height()
        if pivot is None:
            pivot = (w / 2, h / 2)
        if trim_to_content:
            surface, pivot = trim(surface, pivot)
        self.sprites.append(Sprite(name, surface, pivot, border, extra, ppu))

    def draw(self, name, w, h, painter, pivot=None, border=None, trim_to_content=False, extra=None, res=1.0):
        """Makes a w x h canvas, lets painter(ctx, w, h) draw on it and adds it. With res below 1 the picture is
        stored with fewer pixels (res x the sheet's pixels per unit), the same size in the world; the painter and
        the pivot still use the full-size coordinates."""
        surface, ctx = new_canvas(math.ceil(w * res), math.ceil(h * res))
        ctx.scale(res, res)
        painter(ctx, w, h)
        if pivot is None:
            pivot = (w / 2, h / 2)
        pivot = (pivot[0] * res, pivot[1] * res)
        ppu = _round(self.ppu * res) if res != 1.0 else None
        if border:
            border = [round(b * res) for b in border]
        self.add(name, surface, pivot, border, trim_to_content, extra, ppu)

    def names(self):
        return [s.name for s in self.sprites]

    def _pack(self):
        order = sorted(self.sprites, key=lambda s: (-s.surface.get_height(), -s.surface.get_width(), s.name))
        widest = max(s.surface.get_width() for s in order) + 2 * PAD
        area = sum((s.surface.get_width() + 2 * PAD) * (s.surface.get_height() + 2 * PAD) for s in order)
        width = 256
        while width < MAX_SIZE and (width < widest or width * width < area * 1.1):
            width *= 2
        while True:
            height = _skyline(order, width)
            if height <= MAX_SIZE or width >= MAX_SIZE:
                break
            width *= 2
        if width > MAX_SIZE or height > MAX_SIZE:
            raise ValueError(f"sheet {self.name} needs {width}x{height} pixels; split it")
        return width, height

    def write(self, folder):
        width, height = self._pack()
        image = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        ctx = cairo.Context(image)
        for s in self.sprites:
            w, h = s.surface.get_width(), s.surface.get_height()
            # Repeat the edge pixels into the padding ring, so linear filtering at the rect's edge reads the
            # sprite's own colours and a stretched or sliced sprite shows no seam.
            for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (1, -1), (-1, 1), (1, 1)):
                ctx.save()
                ctx.rectangle(s.x - 1, s.y - 1, w + 2, h + 2)
                ctx.clip()
                ctx.set_source_surface(s.surface, s.x + dx, s.y + dy)
                ctx.paint()
                ctx.restore()
            ctx.save()
            ctx.rectangle(s.x, s.y, w, h)
            ctx.clip()
            ctx.set_operator(cairo.OPERATOR_SOURCE)
            ctx.set_source_surface(s.surface, s.x, s.y)
            ctx.paint()
            ctx.restore()
        png_path = os.path.join(folder, self.name + ".png")
        _atomic(png_path, lambda f: image.write_to_png(f))
        entries = []
        for s in sorted(self.sprites, key=lambda s: s.name):
            w, h = s.surface.get_width(), s.surface.get_height()
            entry = {"name": s.name, "rect": [s.x, s.y, w, h],
                     "pivot": [_round(s.pivot[0] / w), _round(1 - s.pivot[1] / h)]}
            if s.border:
                entry["border"] = list(s.border)
            if s.ppu:
                entry["pixelsPerUnit"] = s.ppu
            entry.update(s.extra)
            entries.append(entry)
        text = '{\n  "image": "%s.png",\n  "pixelsPerUnit": %s,\n  "sprites": [\n' % (self.name, self.ppu)
        text += ",\n".join("    " + json.dumps(e, separators=(", ", ": ")) for e in entries)
        text += "\n  ]\n}\n"
        _atomic(os.path.join(folder, self.name + ".json"), lambda f: f.write(text.encode()))
        return width, height


def _skyline(order, width):
    """Bottom-left skyline packing: each rect goes where its top edge ends lowest. Returns the used height."""
    sky = [(0, 0, width)]  # segments (x, y, w), left to right
    used = 0
    for s in order:
        sw, sh = s.surface.get_width() + 2 * PAD, s.surface.get_height() + 2 * PAD
        best = None
        for i in range(len(sky)):
            x = sky[i][0]
            if x + sw > width:
                break
            y, covered, j = 0, 0, i
            while covered < sw:
                y = max(y, sky[j][1])
                covered = sky[j][0] + sky[j][2] - x
                j += 1
            if best is None or (y + sh, x) < (best[1] + sh, best[0]):
                best = (x, y)
        x, y = best
        s.x, s.y = x + PAD, y + PAD
        used = max(used, y + sh)
        # Replace the covered part of the skyline by the new top.
        new = []
        for (sx, sy, sw2) in sky:
            end = sx + sw2
            if end <= x or sx >= x + sw:
                new.append((sx, sy, sw2))
                continue
            if sx < x:
                new.append((sx, sy, x - sx))
            if end > x + sw:
                new.append((x + sw, sy, end - x - sw))
        new.append((x, y + sh, sw))
        new.sort()
        merged = []
        for seg in new:
            if merged and merged[-1][1] == seg[1] and merged[-1][0] + merged[-1][2] == seg[0]:
                merged[-1] = (merged[-1][0], seg[1], merged[-1][2] + seg[2])
            else:
                merged.append(seg)
        sky = merged
    return used


def _round(v):
    r = round(v, 4)
    return int(r) if r == int(r) else r


def _atomic(path, writer):
    folder = os.path.dirname(path)
    fd, tmp = tempfile.mkstemp(dir=folder, suffix=".tmp")
    try:
        with os.fdopen(fd, "wb") as f:
            writer(f)
            f.flush()
            os.fsync(f.fileno())
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise
