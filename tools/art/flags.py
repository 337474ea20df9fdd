"""Flags of every country (sheet "flags") and the cover emblems of the passports (sheet "passport_icons").

Home and foreign countries of the three chapters: the base story's six, the virus chapter's six, and the
seventeen countries of the sea-border chapter (simplified flat forms of the real flags).
"""

import math

from . import draw as d
from .sheet import Sheet

FW, FH = 160, 104  # flag canvas: 1.6 x 1.04 units
GOLD = "#e2b84a"

BASE = ["Alanan", "Artaguana", "Bost", "Denber", "Ezireta", "Partakna"]
VIRUS = ["Jorboma", "Talis", "Dosavor", "Yerova", "Nasut", "Chavi"]
SEA = ["Iran", "SoudiArabia", "China", "UnitedStates", "Oman", "Qatar", "Kuwait", "Iraq", "UnitedArabEmirates",
       "Bahrain", "India", "Pakistan", "Russia", "Turkey", "Japan", "Germany", "UnitedKingdom"]
ALL = BASE + VIRUS + SEA


def bands(ctx, colours, vertical=False, x=0, y=0, w=FW, h=FH, weights=None):
    """Stripes across the flag, top to bottom (or left to right when vertical), sized by their weights."""
    weights = weights or [1] * len(colours)
    total = sum(weights)
    pos = x if vertical else y
    for c, wt in zip(colours, weights):
        size = (w if vertical else h) * wt / total
        if vertical:
            d.rect(ctx, pos, y, size + 0.5, h, c)
        else:
            d.rect(ctx, x, pos, w, size + 0.5, c)
        pos += size


def hbands(ctx, colours, **kw):
    bands(ctx, colours, False, **kw)


def vbands(ctx, colours, **kw):
    bands(ctx, colours, True, **kw)


def star(ctx, cx, cy, r, colour, n=5, rot=-math.pi / 2):
    d.poly(ctx, d.star_points(cx, cy, r, r * 0.42, n, rot), fill=colour, outline=None)


def crescent(ctx, cx, cy, r, colour, bg, dx=0.28):
    d.ellipse(ctx, cx, cy, r, r, fill=colour, outline=None)
    d.ellipse(ctx, cx + r * dx, cy, r * 0.8, r * 0.8, fill=bg, outline=None)


def disc(ctx, cx, cy, r, colour):
    d.ellipse(ctx, cx, cy, r, r, fill=colour, outline=None)


def serrated(ctx, x_edge, points, colour_left, h=FH):
    """A serrated vertical edge: colour_left fills left of a zig-zag at x_edge."""
    teeth = points
    pts = [(0, 0), (x_edge, 0)]
    for i in range(teeth):
        y0 = h * i / teeth
        pts.append((x_edge + 14, y0 + h / teeth / 2))
        pts.append((x_edge, y0 + h / teeth))
    pts.append((0, h))
    d.poly(ctx, pts, fill=colour_left, outline=None)


def wheel(ctx, cx, cy, r, colour):
    d.ellipse(ctx, cx, cy, r, r, fill=None, outline=colour, width=2.2)
    for i in range(12):
        a = i * math.pi / 6
        d.line(ctx, [(cx, cy), (cx + r * math.cos(a), cy + r * math.sin(a))], colour, 1.2)


def sword(ctx, colour):
    d.poly(ctx, [(40, 74), (124, 74), (130, 71), (124, 68), (40, 68)], fill=colour, outline=None)
    d.rrect(ctx, 36, 64, 6, 16, 2, fill=colour, outline=None)
    for i in range(5):
        d.rrect(ctx, 42 + i * 16, 34, 11, 22, 4, fill=colour, outline=None)


def union(ctx):
    d.source(ctx, "#27407a")
    ctx.paint()
    for width, colour in ((22, "#f5f5f5"), (8, "#c8282f")):
        ctx.set_line_cap(0)
        d.line(ctx, [(0, 0), (FW, FH)], colour, width)
        d.line(ctx, [(FW, 0), (0, FH)], colour, width)
    d.source(ctx, "#f5f5f5")
    ctx.rectangle(FW / 2 - 14, 0, 28, FH)
    ctx.rectangle(0, FH / 2 - 14, FW, 28)
    ctx.fill()
    d.source(ctx, "#c8282f")
    ctx.rectangle(FW / 2 - 8, 0, 16, FH)
    ctx.rectangle(0, FH / 2 - 8, FW, 16)
    ctx.fill()
    ctx.set_line_cap(1)


def paint_flag(ctx, name):
    W, H = FW, FH
    if name == "Alanan":  # home: deep blue over sand, a white wheat star on the hoist
        hbands(ctx, ["#2f4f86", "#e8dcb8", "#2f4f86"], weights=[2, 1, 2])
        disc(ctx, 42, H / 2, 22, "#2f4f86")
        star(ctx, 42, H / 2, 17, "#f3efe2", 8)
    elif name == "Artaguana":
        vbands(ctx, ["#8c2a24", "#f0e6d0"], weights=[1, 2])
        hbands(ctx, ["#f0e6d0", "#8c2a24"], x=W / 3, w=W * 2 / 3)
        star(ctx, W / 6, H / 2, 16, GOLD)
    elif name == "Bost":
        hbands(ctx, ["#2e6b3f", "#f1ead2", "#2e6b3f"])
        d.poly(ctx, [(0, 0), (62, H / 2), (0, H)], fill="#1f2b22", outline=None)
        star(ctx, 20, H / 2, 11, "#f1ead2")
    elif name == "Denber":
        vbands(ctx, ["#5a3b75", "#e9e2f0", "#5a3b75"])
        d.ellipse(ctx, W / 2, H / 2, 16, 24, fill="#c99a3c", outline=None)
        d.ellipse(ctx, W / 2, H / 2, 8, 14, fill="#e9e2f0", outline=None)
    elif name == "Ezireta":
        hbands(ctx, ["#27747f", "#f4f0e2"])
        d.poly(ctx, [(0, H), (W, 0), (W, H)], fill="#1c4b53", outline=None)
        disc(ctx, W * 0.28, H * 0.32, 14, "#f4f0e2")
        disc(ctx, W * 0.28 + 6, H * 0.32 - 3, 12, "#27747f")
    elif name == "Partakna":
        hbands(ctx, ["#7f5a24", "#d9b15a", "#7f5a24"], weights=[1, 2, 1])
        for i in range(3):
            d.poly(ctx, [(W / 2 - 30 + i * 20, H / 2 + 14), (W / 2 - 20 + i * 20, H / 2 - 14),
                         (W / 2 - 10 + i * 20, H / 2 + 14)], fill="#5b3d16", outline=None)
    elif name == "Jorboma":
        hbands(ctx, ["#355c8a", "#f1efe8"], weights=[1, 1])
        d.poly(ctx, [(0, 0), (W * 0.45, H / 2), (0, H)], fill="#b23a36", outline=None)
        star(ctx, 24, H / 2, 12, "#f1efe8")
    elif name == "Talis":
        vbands(ctx, ["#2f7a58", "#f2ede0", "#2f7a58"], weights=[1, 3, 1])
        disc(ctx, W / 2, H / 2, 24, "#2f7a58")
        disc(ctx, W / 2, H / 2, 14, "#f2ede0")
    elif name == "Dosavor":
        hbands(ctx, ["#c4562c", "#f0c04a", "#3b3b58"])
    elif name == "Yerova":
        d.source(ctx, "#8a2f52")
        ctx.paint()
        d.line(ctx, [(0, H), (W, 0)], "#f2e6c8", 22)
        d.line(ctx, [(0, H), (W, 0)], "#8a2f52", 8)
    elif name == "Nasut":
        hbands(ctx, ["#1e5e8e", "#f4f1e6", "#1e5e8e", "#f4f1e6", "#1e5e8e"])
        d.rrect(ctx, 0, 0, 66, 62, 0, fill="#d9a732", outline=None)
        star(ctx, 33, 31, 18, "#1e5e8e", 6)
    elif name == "Chavi":
        vbands(ctx, ["#4e7a2c", "#eae0c2"], weights=[1, 1])
        disc(ctx, W / 2, H / 2, 26, "#c2462f")
    elif name == "Iran":
        hbands(ctx, ["#2c8a45", "#f6f6f2", "#d2322d"])
        d.ellipse(ctx, W / 2, H / 2, 9, 11, fill=None, outline="#d2322d", width=3)
        d.line(ctx, [(W / 2, H / 2 - 12), (W / 2, H / 2 + 12)], "#d2322d", 3)
    elif name == "SoudiArabia":
        d.source(ctx, "#1f6f3d")
        ctx.paint()
        sword(ctx, "#f4f4ee")
    elif name == "China":
        d.source(ctx, "#d52b1e")
        ctx.paint()
        star(ctx, 28, 26, 14, "#f7d23a")
        for (x, y) in ((52, 12), (60, 22), (60, 36), (52, 46)):
            star(ctx, x, y, 5, "#f7d23a", rot=math.atan2(26 - y, 28 - x))
    elif name == "UnitedStates":
        for i in range(13):
            d.rect(ctx, 0, H * i / 13, W, H / 13 + 0.5, "#b22234" if i % 2 == 0 else "#f5f5f5")
        d.rrect(ctx, 0, 0, 70, H * 7 / 13, 0, fill="#3c3b6e", outline=None)
        for r in range(5):
            for c in range(6):
                disc(ctx, 7 + c * 11.2 + (r % 2) * 5, 6 + r * 10.5, 2.2, "#f5f5f5")
    elif name == "Oman":
        hbands(ctx, ["#f5f5f5", "#d31f26", "#2f8b3a"])
        d.rrect(ctx, 0, 0, 44, H, 0, fill="#d31f26", outline=None)
        d.line(ctx, [(12, 12), (32, 28)], "#f5f5f5", 3)
        d.line(ctx, [(32, 12), (12, 28)], "#f5f5f5", 3)
    elif name == "Qatar":
        d.source(ctx, "#8a1538")
        ctx.paint()
        serrated(ctx, 44, 9, "#f5f5f5")
    elif name == "Kuwait":
        hbands(ctx, ["#1f8a3c", "#f5f5f5", "#cf2a2a"])
        d.poly(ctx, [(0, 0), (44, H / 3), (44, H * 2 / 3), (0, H)], fill="#1d1d1d", outline=None)
    elif name == "Iraq":
        hbands(ctx, ["#ce1126", "#f5f5f5", "#1d1d1d"])
        for x in (W / 2 - 26, W / 2, W / 2 + 26):
            star(ctx, x, H / 2, 8, "#2f8b3a")
    elif name == "UnitedArabEmirates":
        hbands(ctx, ["#2f8b3a", "#f5f5f5", "#1d1d1d"])
        d.rrect(ctx, 0, 0, 42, H, 0, fill="#d31f26", outline=None)
    elif name == "Bahrain":
        d.source(ctx, "#ce1126")
        ctx.paint()
        serrated(ctx, 46, 5, "#f5f5f5")
    elif name == "India":
        hbands(ctx, ["#f39633", "#f5f5f5", "#2a8a3c"])
        wheel(ctx, W / 2, H / 2, 14, "#1f3f8a")
    elif name == "Pakistan":
        d.source(ctx, "#1d6b33")
        ctx.paint()
        d.rrect(ctx, 0, 0, 40, H, 0, fill="#f5f5f5", outline=None)
        crescent(ctx, 98, H / 2, 26, "#f5f5f5", "#1d6b33", dx=0.3)
        star(ctx, 112, 40, 9, "#f5f5f5")
    elif name == "Russia":
        hbands(ctx, ["#f5f5f5", "#1f4aa0", "#d52b1e"])
    elif name == "Turkey":
        d.source(ctx, "#e30a17")
        ctx.paint()
        crescent(ctx, 58, H / 2, 26, "#f5f5f5", "#e30a17", dx=0.26)
        star(ctx, 88, H / 2, 11, "#f5f5f5", rot=0)
    elif name == "Japan":
        d.source(ctx, "#f6f6f2")
        ctx.paint()
        disc(ctx, W / 2, H / 2, 30, "#c8102e")
    elif name == "Germany":
        hbands(ctx, ["#1d1d1d", "#dd0000", "#ffce00"])
    elif name == "UnitedKingdom":
        union(ctx)
    else:
        raise ValueError(name)


def flag_painter(name):
    def paint(ctx, w, h):
        ctx.save()
        d.rrect_path(ctx, 2, 2, w - 4, h - 4, 5)
        ctx.clip()
        ctx.translate(2, 2)
        ctx.scale((w - 4) / FW, (h - 4) / FH)
        paint_flag(ctx, name)
        ctx.restore()
        # A soft fold shade over the cloth, then the outline.
        ctx.save()
        d.rrect_path(ctx, 2, 2, w - 4, h - 4, 5)
        ctx.clip()
        d.rect(ctx, 2, 2, w, (h - 4) * 0.18, (1, 1, 1, 0.10))
        d.rect(ctx, 2, h * 0.78, w, h, (0, 0, 0, 0.08))
        ctx.restore()
        d.rrect(ctx, 2, 2, w - 4, h - 4, 5, outline=d.INK, width=2.5)
    return paint


# Emblems: one symbol per country in a round seal, drawn in one colour so a cover tint shows under it.
EMBLEMS = {
    "Alanan": "wheat", "Artaguana": "tower", "Bost": "bear", "Denber": "eye", "Ezireta": "wave",
    "Partakna": "mountains", "Jorboma": "wheat", "Talis": "leaf", "Dosavor": "sun", "Yerova": "key",
    "Nasut": "ship", "Chavi": "sun",
}


def emblem(ctx, kind, cx, cy, r, colour):
    if kind == "wheat":
        d.line(ctx, [(cx, cy + r * 0.7), (cx, cy - r * 0.6)], colour, r * 0.09)
        for i in range(4):
            y = cy - r * 0.45 + i * r * 0.28
            for s in (-1, 1):
                d.ellipse(ctx, cx + s * r * 0.17, y, r * 0.12, r * 0.2, fill=colour, outline=None)
    elif kind == "tower":
        d.poly(ctx, [(cx - r * 0.35, cy + r * 0.6), (cx - r * 0.25, cy - r * 0.35), (cx + r * 0.25, cy - r * 0.35),
                     (cx + r * 0.35, cy + r * 0.6)], fill=colour, outline=None)
        for i in range(3):
            d.rrect(ctx, cx - r * 0.32 + i * r * 0.25, cy - r * 0.62, r * 0.15, r * 0.3, 1, fill=colour, outline=None)
    elif kind == "bear":
        d.ellipse(ctx, cx, cy + r * 0.05, r * 0.42, r * 0.38, fill=colour, outline=None)
        for s in (-1, 1):
            d.ellipse(ctx, cx + s * r * 0.32, cy - r * 0.3, r * 0.14, r * 0.14, fill=colour, outline=None)
    elif kind == "eye":
        d.ellipse(ctx, cx, cy, r * 0.6, r * 0.32, fill=colour, outline=None)
        d.ellipse(ctx, cx, cy, r * 0.2, r * 0.2, fill=(0, 0, 0, 0), outline=None)
        ctx.save()
        ctx.set_operator(0)
        d.ellipse(ctx, cx, cy, r * 0.17, r * 0.17, fill="#000000", outline=None)
        ctx.restore()
    elif kind == "wave":
        for i in range(3):
            y = cy - r * 0.3 + i * r * 0.3
            pts = [(cx - r * 0.6 + k * r * 0.12, y + math.sin(k * 1.1) * r * 0.08) for k in range(11)]
            d.line(ctx, pts, colour, r * 0.1)
    elif kind == "mountains":
        d.poly(ctx, [(cx - r * 0.65, cy + r * 0.45), (cx - r * 0.2, cy - r * 0.45), (cx + r * 0.05, cy),
                     (cx + r * 0.3, cy - r * 0.3), (cx + r * 0.65, cy + r * 0.45)], fill=colour, outline=None)
    elif kind == "leaf":
        d.smooth(ctx, [(cx, cy - r * 0.6), (cx + r * 0.4, cy), (cx, cy + r * 0.6), (cx - r * 0.4, cy)],
                 fill=colour, outline=None)
    elif kind == "sun":
        d.ellipse(ctx, cx, cy, r * 0.3, r * 0.3, fill=colour, outline=None)
        for i in range(10):
            a = i * math.pi / 5
            d.line(ctx, [(cx + r * 0.4 * math.cos(a), cy + r * 0.4 * math.sin(a)),
                         (cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a))], colour, r * 0.08)
    elif kind == "key":
        d.ellipse(ctx, cx, cy - r * 0.3, r * 0.22, r * 0.22, fill=None, outline=colour, width=r * 0.1)
        d.line(ctx, [(cx, cy - r * 0.08), (cx, cy + r * 0.6)], colour, r * 0.1)
        d.line(ctx, [(cx, cy + r * 0.45), (cx + r * 0.2, cy + r * 0.45)], colour, r * 0.1)
    elif kind == "ship":
        d.poly(ctx, [(cx - r * 0.55, cy + r * 0.2), (cx + r * 0.55, cy + r * 0.2), (cx + r * 0.35, cy + r * 0.5),
                     (cx - r * 0.35, cy + r * 0.5)], fill=colour, outline=None)
        d.poly(ctx, [(cx - r * 0.05, cy - r * 0.6), (cx - r * 0.05, cy + r * 0.12), (cx - r * 0.45, cy + r * 0.12)],
               fill=colour, outline=None)
        d.poly(ctx, [(cx + r * 0.05, cy - r * 0.45), (cx + r * 0.05, cy + r * 0.12), (cx + r * 0.4, cy + r * 0.12)],
               fill=colour, outline=None)
    elif kind == "star":
        d.poly(ctx, d.star_points(cx, cy, r * 0.55, r * 0.23), fill=colour, outline=None)


def icon_painter(name, colour=GOLD):
    kind = EMBLEMS.get(name, "star")

    def paint(ctx, w, h):
        cx, cy, r = w / 2, h / 2, w / 2 - 4
        d.ellipse(ctx, cx, cy, r, r, fill=None, outline=colour, width=4)
        d.ellipse(ctx, cx, cy, r - 8, r - 8, fill=None, outline=colour, width=1.5)
        for i in range(16):
            a = i * math.pi / 8
            d.ellipse(ctx, cx + (r - 4) * math.cos(a), cy + (r - 4) * math.sin(a), 1.6, 1.6, fill=colour, outline=None)
        if name in SEA:
            # Real countries: the seal carries the flag's own main colours in a small shield.
            ctx.save()
            d.rrect_path(ctx, cx - r * 0.45, cy - r * 0.36, r * 0.9, r * 0.72, 6)
            ctx.clip()
            ctx.translate(cx - r * 0.45, cy - r * 0.36)
            ctx.scale(r * 0.9 / FW, r * 0.72 / FH)
            paint_flag(ctx, name)
            ctx.restore()
            d.rrect(ctx, cx - r * 0.45, cy - r * 0.36, r * 0.9, r * 0.72, 6, outline=colour, width=2.5)
        else:
            emblem(ctx, kind, cx, cy, r * 0.9, colour)
    return paint


def build():
    flags = Sheet("flags")
    for name in ALL:
        flags.draw(name, FW + 4, FH + 4, flag_painter(name))
    icons = Sheet("passport_icons")
    for name in ALL:
        icons.draw(name, 112, 112, icon_painter(name))
    return [flags, icons]
