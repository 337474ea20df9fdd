"""The booth (sheet "booth" and one sheet per booth skin with the same sprite names): the wall with the
window, the counter under it (the left desk), the view behind the entrant, the desk strip, the back-wall props, the stamp bar, the gun box.

Skins: "booth" (Default), "booth_lux" (Lux), "booth_japanese" (Japanese), "booth_chr" (the Chr_ skins).
"""

import math
import random

from . import draw as d
from . import layout as L
from .sheet import Sheet

SKINS = {
    "booth": dict(wall="#6f7f73", wall2="#627266", frame="#4b5860", counter="#a3aaae", counter_front="#5f6a71",
                  wood="#9a6a45", wood2="#8c5f3d", wood_front="#6e4a31", back="#7a8a7d", trim="#586659",
                  metal="#3f6b72", accent="#c8a24a", lamp="#e9d9a0"),
    "booth_lux": dict(wall="#5b4438", wall2="#4e3a30", frame="#2f2a2a", counter="#c9b48a", counter_front="#7a5a3c",
                      wood="#6e3f2b", wood2="#633826", wood_front="#48281c", back="#6a4d3f", trim="#b08d47",
                      metal="#2f2a2a", accent="#e0bb57", lamp="#ffe2a0", style="lux"),
    "booth_japanese": dict(wall="#d9cfb6", wall2="#cbbfa2", frame="#5c3a2a", counter="#b89368",
                           counter_front="#6b4530", wood="#c79a63", wood2="#ba8d58", wood_front="#7e5535",
                           back="#e3d9c0", trim="#8a2f2a", metal="#8a2f2a", accent="#d6463a", lamp="#ffd7a8",
                           style="japanese"),
    "booth_chr": dict(wall="#2f5a44", wall2="#284e3b", frame="#7a2424", counter="#d8d2c4", counter_front="#7a2424",
                      wood="#8a5a3a", wood2="#7e5234", wood_front="#5c3a24", back="#35644c", trim="#c9a23e",
                      metal="#a32f2f", accent="#f1d36a", lamp="#fff0b8", style="chr"),
}

W = L.px(L.WALL_W)
H = L.px(L.VIEW_H)


def wy(y_units):
    """Canvas y (down) of a world height on a full-height canvas."""
    return H - L.px(y_units)


def paint_wall(p, rng):
    x0, y0, x1, y1 = L.WINDOW
    wx0, wx1 = L.px(x0), L.px(x1)
    wtop, wbot = wy(y1), wy(y0)

    def painter(ctx, w, h):
        d.source(ctx, p["wall"])
        ctx.paint()
        # Wall panels with seams and rivets.
        for i in range(5):
            x = i * 200
            d.rect(ctx, x, 0, 100, h, p["wall2"])
        for x in range(0, w + 1, 200):
            d.line(ctx, [(x, 0), (x, h)], d.shade(p["wall"], 0.35), 2)
        style = p.get("style")
        if style == "lux":  # a quiet wallpaper of small gold lozenges
            for y in range(30, h, 60):
                for x in range((y // 60) % 2 * 30, w, 60):
                    d.poly(ctx, [(x, y - 8), (x + 6, y), (x, y + 8), (x - 6, y)], fill=d.alpha(p["accent"], 0.35),
                           outline=None)
        elif style == "japanese":  # paper panels in a wooden lattice
            for x in range(0, w, 100):
                d.line(ctx, [(x, 0), (x, h)], p["frame"], 6)
            for y in range(0, h, 120):
                d.line(ctx, [(0, y), (w, y)], p["frame"], 4)
        elif style == "chr":  # stripes of a festive wallpaper
            for x in range(50, w, 100):
                d.line(ctx, [(x, 0), (x, h)], d.alpha(p["accent"], 0.3), 10)
        for x in range(20, w, 100):
            for y in (20, 980):
                d.ellipse(ctx, x, y, 4, 4, fill=d.light(p["wall"], 0.2), outline=d.shade(p["wall"], 0.4), width=1.5)
        # The frame around the window, then the hole.
        d.rrect(ctx, wx0 - 34, wtop - 30, wx1 - wx0 + 68, wbot - wtop + 44, 18, fill=p["frame"], width=4)
        d.rrect(ctx, wx0 - 18, wtop - 14, wx1 - wx0 + 36, wbot - wtop + 20, 12, fill=d.light(p["frame"], 0.18),
                outline=None)
        ctx.save()
        ctx.set_operator(0)  # clear
        d.rrect_path(ctx, wx0, wtop, wx1 - wx0, wbot - wtop, 8)
        ctx.fill()
        ctx.restore()
        d.rrect(ctx, wx0, wtop, wx1 - wx0, wbot - wtop, 8, fill=None, outline=d.INK, width=4)
        # The counter side ends at the dividing line: a post.
        d.rrect(ctx, w - 22, -10, 40, h + 20, 0, fill=p["frame"], width=4)
    return painter


def paint_counter(p):
    """The counter under the window (the left desk), on the wall's canvas so the two line up; the wall's
    dividing post is drawn again where the counter covers it."""
    x0, _, x1, _ = L.WINDOW
    wx0, wx1 = L.px(x0), L.px(x1)

    def painter(ctx, w, h):
        # Top surface, the slot under the glass, the front edge.
        ct = wy(L.COUNTER_TOP[3])
        cf = wy(L.COUNTER_TOP[1])
        d.rrect(ctx, -10, ct, w + 20, cf - ct, 0, fill=p["counter"], width=4)
        d.rect(ctx, 0, ct + 8, w, 10, d.light(p["counter"], 0.25))
        d.rrect(ctx, wx0 + 60, ct - 6, wx1 - wx0 - 120, 16, 6, fill="#1f1c22", width=3)
        for i in range(6):
            y = ct + 40 + i * 38
            d.line(ctx, [(0, y), (w, y)], d.shade(p["counter"], 0.08), 2)
        d.rrect(ctx, -10, cf, w + 20, h - cf + 10, 0, fill=p["counter_front"], width=4)
        d.rect(ctx, 0, cf + 50, w, h, d.shade(p["counter_front"], 0.25))
        d.line(ctx, [(0, cf), (w, cf)], d.INK, 5)
        ctx.save()
        ctx.rectangle(0, ct - 10, w, h)
        ctx.clip()
        d.rrect(ctx, w - 22, -10, 40, h + 20, 0, fill=p["frame"], width=4)
        ctx.restore()
    return painter


def paint_window_view(ctx, w, h):
    """What the inspector sees behind the entrant: the wall of the checkpoint hall."""
    d.vgrad(ctx, 0, 0, w, h, "#a9c3cc", "#c9d8d6")
    d.rect(ctx, 0, h * 0.36, w, h, "#8f9e9a")
    d.rect(ctx, 0, h * 0.36, w, 18, "#7f8e8a")
    for x in range(40, w, 150):
        d.rrect(ctx, x, h * 0.08, 90, h * 0.22, 4, fill="#b9d2d8", outline="#6f7f7d", width=3)
        d.line(ctx, [(x + 45, h * 0.08), (x + 45, h * 0.3)], "#6f7f7d", 2)
    for x in range(0, w, 120):
        d.line(ctx, [(x, h * 0.36 + 18), (x, h)], "#85948f", 2)
    d.rect(ctx, 0, h * 0.86, w, h, "#6c7a77")
    # A rope barrier of the queue.
    for x in range(30, w, 200):
        d.rrect(ctx, x, h * 0.62, 14, h * 0.3, 4, fill="#9a8a5a", outline="#4a4032", width=2)
    for x in range(37, w - 200, 200):
        pts = [(x + t * 2, h * 0.64 + 26 * math.sin(math.pi * t / 100)) for t in range(0, 101, 10)]
        d.line(ctx, pts, "#8a2f2a", 6)


def paint_glass(ctx, w, h):
    d.source(ctx, (0.75, 0.88, 0.95, 0.08))
    ctx.paint()
    for (x, width) in ((90, 70), (200, 24), (430, 50)):
        d.poly(ctx, [(x, 0), (x + width, 0), (x + width - 240, h), (x - 240, h)], fill=(1, 1, 1, 0.10), outline=None)


def paint_desk_strip(p):
    top = wy(L.DESK_TOP)

    def painter(ctx, w, h):
        # Back wall.
        d.rect(ctx, 0, 0, w, top, p["back"])
        d.rect(ctx, 0, top - 70, w, 70, d.shade(p["back"], 0.12))
        d.rect(ctx, 0, top - 78, w, 12, p["trim"])
        d.line(ctx, [(0, top - 78), (w, top - 78)], d.INK, 2)
        # Desk top: planks.
        rng = random.Random(7)
        y = top
        while y < h - 60:
            ph = rng.randint(84, 110)
            c = p["wood"] if rng.random() < 0.5 else p["wood2"]
            d.rect(ctx, 0, y, w, ph, c)
            d.line(ctx, [(0, y), (w, y)], d.shade(c, 0.35), 3)
            d.rect(ctx, 0, y + 6, w, 5, d.light(c, 0.12))
            y += ph
        d.rect(ctx, 0, h - 60, w, 60, p["wood_front"])
        d.line(ctx, [(0, h - 60), (w, h - 60)], d.INK, 4)
        d.line(ctx, [(0, top), (w, top)], d.INK, 4)
        d.rect(ctx, 0, top + 2, w, 26, (0, 0, 0, 0.18))
    return painter


def paint_clock(p):
    def painter(ctx, w, h):
        cx, cy, r = w / 2, h / 2, w / 2 - 6
        d.ellipse(ctx, cx + 4, cy + 6, r, r, fill=(0, 0, 0, 0.2), outline=None)
        d.ellipse(ctx, cx, cy, r, r, fill=p["frame"], width=4)
        d.ellipse(ctx, cx, cy, r - 14, r - 14, fill="#f3eedf", width=3)
        for i in range(12):
            a = i * math.pi / 6
            r0, r1 = (r - 40, r - 22) if i % 3 == 0 else (r - 30, r - 22)
            d.line(ctx, [(cx + r0 * math.sin(a), cy - r0 * math.cos(a)), (cx + r1 * math.sin(a), cy - r1 * math.cos(a))],
                   d.INK, 6 if i % 3 == 0 else 3)
        # The working hours 8 to 18 as a coloured arc.
        ctx.new_path()
        ctx.arc(cx, cy, r - 52, -math.pi / 2 + 8 * math.pi / 6, -math.pi / 2 + 18 * math.pi / 6)
        d.source(ctx, d.alpha(p["accent"], 0.55))
        ctx.set_line_width(10)
        ctx.stroke()
    return painter


def paint_hand(length, width, colour):
    def painter(ctx, w, h):
        cx = w / 2
        d.poly(ctx, [(cx - width / 2, h - 14), (cx, 4), (cx + width / 2, h - 14), (cx, h - 4)], fill=colour, width=2)
    return painter


def paint_stamp_bar(p):
    def painter(ctx, w, h):
        d.rrect(ctx, 6, 50, w - 12, 70, 14, fill=p["metal"], width=4)
        d.rect(ctx, 20, 60, w - 40, 10, d.light(p["metal"], 0.25))
        for x in (150, 370):
            d.rrect(ctx, x - 16, 112, 32, 50, 4, fill=d.shade(p["metal"], 0.3), width=3)
        for x in range(40, w - 20, 60):
            d.ellipse(ctx, x, 105, 4, 4, fill=d.light(p["metal"], 0.3), outline=None)
    return painter


def paint_stamp_handle(p):
    def painter(ctx, w, h):
        d.rrect(ctx, 8, 30, w - 16, h - 60, 22, fill=p["accent"], width=4)
        for i in range(4):
            y = 56 + i * 22
            d.line(ctx, [(24, y), (w - 24, y)], d.shade(p["accent"], 0.35), 4)
    return painter


def paint_stamp_body(colour, p):
    def painter(ctx, w, h):
        d.rrect(ctx, 18, 4, w - 36, h - 40, 10, fill=p["metal"], width=4)
        d.rect(ctx, 28, 12, w - 56, 8, d.light(p["metal"], 0.2))
        d.rrect(ctx, 6, h - 46, w - 12, 40, 6, fill=colour, width=4)
        d.rect(ctx, 14, h - 40, w - 28, 8, d.light(colour, 0.25))
    return painter


def paint_stamp_top(colour):
    def painter(ctx, w, h):
        d.rrect(ctx, w / 2 - 14, h - 24, 28, 22, 4, fill="#3a3a40", width=3)
        d.ellipse(ctx, w / 2, h / 2 - 6, w / 2 - 6, h / 2 - 12, fill=colour, width=4)
        d.ellipse(ctx, w / 2 - 12, h / 2 - 14, 12, 6, fill=(1, 1, 1, 0.35), outline=None)
    return painter


def paint_gun_box(open_):
    def painter(ctx, w, h):
        d.rrect(ctx, 6, 20, w - 12, h - 26, 8, fill="#5c4a3a", width=4)
        d.rrect(ctx, 20, 34, w - 40, h - 54, 6, fill="#3b2f26" if open_ else "#6c5744", width=3)
        if open_:
            d.rrect(ctx, 26, 40, w - 52, h - 66, 4, fill="#7a2a2a", outline=None)
        else:
            d.rrect(ctx, w / 2 - 22, 8, 44, 24, 6, fill="#9a9a9a", width=3)
            d.line(ctx, [(30, h / 2), (w - 30, h / 2)], d.shade("#6c5744", 0.3), 3)
    return painter


def paint_gun(ctx, w, h):
    d.poly(ctx, [(10, 30), (w - 10, 30), (w - 10, 58), (88, 58), (80, 74), (64, 74), (58, 58), (10, 58)],
           fill="#3a3d44", width=4)
    d.poly(ctx, [(20, 56), (58, 56), (62, h - 8), (30, h - 8)], fill="#5a3d2c", width=4)
    d.line(ctx, [(16, 40), (w - 20, 40)], "#6a6e78", 3)
    d.ellipse(ctx, 70, 64, 7, 6, fill=None, outline=d.INK, width=3)


def paint_blood(seed):
    def painter(ctx, w, h):
        rng = random.Random(seed)
        c = (0.55, 0.05, 0.07, 0.92)
        for _ in range(14):
            x, y = rng.uniform(w * 0.2, w * 0.8), rng.uniform(h * 0.2, h * 0.8)
            r = rng.uniform(20, 70)
            d.ellipse(ctx, x, y, r, r * rng.uniform(0.7, 1.1), fill=c, outline=None)
        for _ in range(30):
            a = rng.uniform(0, 2 * math.pi)
            dist = rng.uniform(w * 0.2, w * 0.48)
            r = rng.uniform(4, 14)
            d.ellipse(ctx, w / 2 + dist * math.cos(a), h / 2 + dist * math.sin(a), r, r, fill=c, outline=None)
        for _ in range(6):
            x = rng.uniform(w * 0.25, w * 0.75)
            y = rng.uniform(h * 0.4, h * 0.6)
            d.rrect(ctx, x, y, rng.uniform(8, 14), rng.uniform(60, 160), 6, fill=c, outline=None)
    return painter


def paint_side_window(p):
    def painter(ctx, w, h):
        d.rrect(ctx, 4, 4, w - 8, h - 8, 12, fill=p["frame"], width=4)
        ctx.save()
        ctx.set_operator(0)
        d.rrect_path(ctx, 22, 22, w - 44, h - 44, 6)
        ctx.fill()
        ctx.restore()
        d.rrect(ctx, 22, 22, w - 44, h - 44, 6, fill=None, width=3)
    return painter


def paint_side_view(ctx, w, h):
    d.vgrad(ctx, 0, 0, w, h, "#b7cfd6", "#d8e2dc")
    d.rect(ctx, 0, h * 0.72, w, h, "#a9a58f")
    d.rect(ctx, 0, h * 0.72, w, 6, "#8e8a76")
    for x in range(10, w, 70):
        d.rrect(ctx, x, h * 0.25, 40, h * 0.47, 3, fill="#9fb1b1", outline="#7a8a8a", width=2)


def paint_lamp(on, p):
    def painter(ctx, w, h):
        d.rrect(ctx, w / 2 - 30, 6, 60, 16, 4, fill=p["frame"], width=3)
        d.line(ctx, [(w / 2, 20), (w / 2, 34)], d.INK, 4)
        d.poly(ctx, [(w / 2 - 26, 34), (w / 2 + 26, 34), (w / 2 + 44, h - 26), (w / 2 - 44, h - 26)],
               fill=p["metal"], width=4)
        bulb = p["lamp"] if on else "#8f8a7a"
        d.ellipse(ctx, w / 2, h - 22, 22, 14, fill=bulb, width=3)
        if on:
            d.ellipse(ctx, w / 2 - 6, h - 26, 7, 4, fill=(1, 1, 1, 0.7), outline=None)
    return painter


def paint_glow(colour):
    def painter(ctx, w, h):
        d.radial_glow(ctx, w / 2, h / 2, w / 2, colour, 0.55)
    return painter


def paint_light_cone(colour):
    def painter(ctx, w, h):
        import cairo
        g = cairo.LinearGradient(0, 0, 0, h)
        c = d.rgba(colour)
        g.add_color_stop_rgba(0, c[0], c[1], c[2], 0.35)
        g.add_color_stop_rgba(1, c[0], c[1], c[2], 0.0)
        d.poly_path(ctx, [(w / 2 - 40, 0), (w / 2 + 40, 0), (w, h), (0, h)])
        ctx.set_source(g)
        ctx.fill()
    return painter


def paint_microphone(p):
    def painter(ctx, w, h):
        d.ellipse(ctx, w / 2, h - 16, w / 2 - 6, 12, fill="#2f3036", width=3)
        d.line(ctx, [(w / 2, h - 22), (w / 2, h * 0.45)], d.INK, 9)
        d.line(ctx, [(w / 2, h - 22), (w / 2, h * 0.45)], "#6a6e78", 5)
        d.line(ctx, [(w / 2, h * 0.45), (w / 2 + 14, h * 0.3)], d.INK, 9)
        d.line(ctx, [(w / 2, h * 0.45), (w / 2 + 14, h * 0.3)], "#6a6e78", 5)
        d.rrect(ctx, w / 2 - 10, 10, 44, 70, 20, fill="#3a3d44", width=4)
        for i in range(5):
            d.line(ctx, [(w / 2 - 4, 22 + i * 11), (w / 2 + 28, 22 + i * 11)], "#7a808c", 2)
        d.ellipse(ctx, w / 2 + 12, 92, 6, 6, fill="#d23a32", outline=d.INK, width=2)
    return painter


def paint_date_plate(p):
    def painter(ctx, w, h):
        d.rrect(ctx, 4, 4, w - 8, h - 8, 8, fill=d.shade(p["frame"], 0.1), width=4)
        d.rrect(ctx, 14, 12, w - 28, h - 24, 4, fill="#e9e2cf", width=2)
        for x in (12, w - 12):
            d.ellipse(ctx, x, h / 2, 4, 4, fill=p["accent"], outline=None)
    return painter


def paint_cover(ctx, w, h):
    d.source(ctx, "#2c2a33")
    ctx.paint()
    for y in range(0, h, 60):
        d.rect(ctx, 0, y, w, 30, "#34323c")
    d.line(ctx, [(0, 6), (w, 6)], "#c8a24a", 6)


def paint_pixel(ctx, w, h):
    d.source(ctx, "#ffffff")
    ctx.paint()


def paint_door(left):
    def painter(ctx, w, h):
        d.rrect(ctx, 2, 2, w - 4, h - 4, 4, fill="#59646c", width=4)
        for y in range(30, h, 60):
            d.line(ctx, [(12, y), (w - 12, y)], "#4a545b", 6)
        x = w - 20 if left else 20
        d.rrect(ctx, x - 8, h / 2 - 40, 16, 80, 6, fill="#c8a24a", width=3)
    return painter


def paint_notice_board(ctx, w, h):
    """A cork board with pinned notes (no words: faint lines) on the booth's back wall."""
    rng = random.Random(3)
    d.rrect(ctx, 4, 4, w - 8, h - 8, 6, fill="#6a4a30", width=4)
    d.rrect(ctx, 16, 16, w - 32, h - 32, 3, fill="#c69a62", outline=None)
    for _ in range(60):
        d.ellipse(ctx, rng.uniform(20, w - 20), rng.uniform(20, h - 20), 2, 2, fill=(0.4, 0.25, 0.1, 0.3), outline=None)
    for i, c in enumerate(("#f4f1e8", "#f3e3a0", "#e8c2c0", "#cfe0e8")):
        x, y = 30 + i * (w - 60) / 4 + rng.uniform(-4, 4), rng.uniform(26, 40)
        nw, nh = (w - 80) / 4, h - 80 - rng.uniform(0, 20)
        ctx.save()
        ctx.translate(x + nw / 2, y + nh / 2)
        ctx.rotate(rng.uniform(-0.08, 0.08))
        d.rrect(ctx, -nw / 2, -nh / 2, nw, nh, 2, fill=c, width=2)
        for k in range(4):
            d.line(ctx, [(-nw / 2 + 8, -nh / 2 + 18 + k * 12), (nw / 2 - 8, -nh / 2 + 18 + k * 12)], (0.3, 0.3, 0.3, 0.35), 2)
        d.ellipse(ctx, 0, -nh / 2 + 6, 5, 5, fill="#c0392b", width=1.5)
        ctx.restore()


def paint_poster(seed):
    def painter(ctx, w, h):
        rng = random.Random(seed)
        d.rrect(ctx, 4, 4, w - 8, h - 8, 3, fill="#e8dfc4", width=3)
        colour = ("#b8413a", "#2f4f86")[seed % 2]
        d.rect(ctx, 14, 14, w - 28, h * 0.5, colour)
        if seed % 2 == 0:  # a raised hand
            d.rrect(ctx, w / 2 - 12, 30, 24, h * 0.36, 10, fill="#f4f1e8", outline=None)
        else:  # an eye over the border wall
            d.ellipse(ctx, w / 2, h * 0.28, 30, 16, fill="#f4f1e8", outline=None)
            d.ellipse(ctx, w / 2, h * 0.28, 9, 9, fill=colour, outline=None)
        for k in range(3):
            d.rect(ctx, 18, h * 0.62 + k * 14, w - 36 - rng.uniform(0, 30), 6, (0.2, 0.2, 0.2, 0.5))
        flags_star = d.star_points(w / 2, h - 26, 12, 5)
        d.poly(ctx, flags_star, fill=colour, outline=None)
    return painter


def paint_shelf(ctx, w, h):
    d.rrect(ctx, 2, h - 20, w - 4, 16, 2, fill="#6a4a30", width=3)
    rng = random.Random(8)
    x = 10
    while x < w - 30:
        bw = rng.randint(16, 26)
        bh = rng.randint(int(h * 0.55), h - 28)
        d.rrect(ctx, x, h - 20 - bh, bw, bh, 2, fill=rng.choice(["#3f5f8a", "#8a3b32", "#5a7a4a", "#b88a3a"]), width=2.5)
        d.rect(ctx, x + 3, h - 20 - bh + 10, bw - 6, 6, (1, 1, 1, 0.4))
        x += bw + 2
    d.rrect(ctx, x, h - 40, 30, 20, 2, fill="#f4f1e8", width=2)


def paint_garland(ctx, w, h):
    """A fir garland with coloured lamps, hung along the top of the booth (the festive skins)."""
    rng = random.Random(12)
    pts = [(x, 20 + 26 * math.sin(math.pi * (x % 400) / 400)) for x in range(0, w + 1, 10)]
    d.line(ctx, pts, "#2f5a34", 22)
    for x, y in pts[::2]:
        d.ellipse(ctx, x + rng.uniform(-4, 4), y + rng.uniform(-6, 6), 9, 6, fill="#3f7a44", outline=None)
    colours = ["#e0403a", "#f3d34a", "#4a8ad2", "#5fd35a"]
    for i, (x, y) in enumerate(pts[4::8]):
        d.line(ctx, [(x, y), (x, y + 14)], d.INK, 2)
        d.ellipse(ctx, x, y + 20, 7, 9, fill=colours[i % 4], width=2)


def paint_crosshair(ctx, w, h):
    cx, cy = w / 2, h / 2
    for width, colour in ((7, (0, 0, 0, 0.6)), (3, "#e8403a")):
        d.ellipse(ctx, cx, cy, w / 2 - 10, h / 2 - 10, fill=None, outline=colour, width=width)
        for a in range(4):
            ang = a * math.pi / 2
            d.line(ctx, [(cx + 14 * math.cos(ang), cy + 14 * math.sin(ang)), (cx + (w / 2 - 2) * math.cos(ang),
                                                                             cy + (h / 2 - 2) * math.sin(ang))], colour, width)
    d.ellipse(ctx, cx, cy, 3, 3, fill="#e8403a", outline=None)


def paint_hands_gun(ctx, w, h):
    """The gunman's two hands round a pistol, seen from the front, rising over the counter."""
    skin = "#e6bd95"
    d.rrect(ctx, w / 2 - 70, h - 90, 50, 90, 20, fill="#7a5234", width=3)
    d.rrect(ctx, w / 2 + 20, h - 90, 50, 90, 20, fill="#7a5234", width=3)
    d.rrect(ctx, w / 2 - 26, 20, 52, 70, 10, fill="#2e3036", width=3)
    d.ellipse(ctx, w / 2, 40, 14, 14, fill="#101014", outline="#6a6e78", width=3)
    d.smooth(ctx, [(w / 2 - 70, h - 90), (w / 2 - 60, 70), (w / 2 - 20, 60), (w / 2 - 10, 110), (w / 2 - 30, h - 80)],
             fill=skin, width=3)
    d.smooth(ctx, [(w / 2 + 70, h - 90), (w / 2 + 60, 70), (w / 2 + 20, 60), (w / 2 + 10, 110), (w / 2 + 30, h - 80)],
             fill=skin, width=3)


def build_skin(name):
    p = SKINS[name]
    rng = random.Random(name)
    s = Sheet(name)
    x0, y0, x1, y1 = L.WINDOW
    s.draw("wall", W, H, paint_wall(p, rng), pivot=(0, H))
    s.draw("counter", W, H, paint_counter(p), pivot=(0, H))
    s.draw("desk_side", 100, H, paint_desk_strip(p), pivot=(50, H))
    s.draw("clock", 170, 170, paint_clock(p))
    s.draw("clock_hand_hour", 24, 56, paint_hand(56, 16, d.INK), pivot=(12, 48))
    s.draw("clock_hand_minute", 20, 76, paint_hand(76, 12, "#3a3d44"), pivot=(10, 68))
    s.draw("stamp_bar", 520, 170, paint_stamp_bar(p))
    s.draw("stamp_handle", 90, 170, paint_stamp_handle(p))
    s.draw("stamp_deny", 160, 130, paint_stamp_body("#b8413a", p), pivot=(80, 130))
    s.draw("stamp_approve", 160, 130, paint_stamp_body("#4e8a4f", p), pivot=(80, 130))
    s.draw("stamp_deny_top", 110, 70, paint_stamp_top("#b8413a"), pivot=(55, 70))
    s.draw("stamp_approve_top", 110, 70, paint_stamp_top("#4e8a4f"), pivot=(55, 70))
    s.draw("side_window", 220, 160, paint_side_window(p))
    s.draw("lamp_on", 100, 110, paint_lamp(True, p), pivot=(50, 0))
    s.draw("lamp_off", 100, 110, paint_lamp(False, p), pivot=(50, 0))
    s.draw("lamp_glow", 260, 260, paint_glow(p["lamp"]))
    s.draw("light_cone", 300, 420, paint_light_cone(p["lamp"]), pivot=(150, 0))
    s.draw("microphone", 90, 170, paint_microphone(p), pivot=(45, 170))
    s.draw("date_plate", 260, 64, paint_date_plate(p))
    if name == "booth_chr":
        s.draw("garland", 800, 70, paint_garland, pivot=(0, 0))
    if name == "booth":
        s.draw("window_view", L.px(x1 - x0) + 20, L.px(y1 - y0) + 20, paint_window_view, pivot=(0, L.px(y1 - y0) + 20))
        # Flat pictures are stored at lower resolutions (their own pixels per unit), the same world size.
        gw, gh = L.px(x1 - x0), L.px(y1 - y0)
        s.draw("window_glass", gw, gh, paint_glass, pivot=(0, gh), res=0.5)
        s.draw("window_mask", gw, gh, paint_pixel, pivot=(0, gh), res=0.1)
        s.draw("side_window_view", 180, 120, paint_side_view)
        s.draw("side_window_dark", 180, 120, lambda c, w, h: (d.source(c, "#14131a"), c.paint()))
        s.draw("cover", 200, H, paint_cover, pivot=(100, H), res=0.25)
        s.draw("pixel", 8, 8, paint_pixel)
        s.draw("notice_board", 300, 170, paint_notice_board)
        s.draw("poster_0", 110, 150, paint_poster(0))
        s.draw("poster_1", 110, 150, paint_poster(1))
        s.draw("shelf", 200, 120, paint_shelf, pivot=(100, 120))
        s.draw("gun_box", 240, 130, paint_gun_box(False))
        s.draw("gun_box_open", 240, 130, paint_gun_box(True))
        s.draw("gun", 160, 110, paint_gun)
        s.draw("crosshair", 90, 90, paint_crosshair)
        s.draw("hands_gun", 200, 220, paint_hands_gun, pivot=(100, 220))
        dw, dh = L.px((x1 - x0) / 2), L.px(y1 - y0)
        s.draw("scanner_door_left", dw, dh, paint_door(True), pivot=(0, dh), res=0.5)
        s.draw("scanner_door_right", dw, dh, paint_door(False), pivot=(dw, dh), res=0.5)
        for i in range(3):
            s.draw(f"blood_{i}", 520, 520, paint_blood(i), res=0.5)
    return s


def build():
    return [build_skin(n) for n in SKINS]
