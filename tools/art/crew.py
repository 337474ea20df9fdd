"""The sea-border crews' generated look (sheet "crew"): light cloths per rank that the body generator tints,
the shirts worn under open cloths, the naval hats with a place for their badge, and the two hair masks.

Cloths and shirts are drawn on the male body canvas (origin at the bottom centre, people.py), hats and masks on
the head canvas (origin at the chin), so they line up with the face and body parts of the other sheets. The
small sheet "designer" holds the face designer's empty sprite.
Cloths are drawn in light greys: the generator multiplies them by a colour of the cloth's list.
"""

import cairo

from . import draw as d
from .people import BH, BUILD, BW, BX, BY, HH, HW, OX, OY, at, bp, bpts, pts, torso
from .sheet import Sheet

LIGHT = "#f4f4f2"

# Cloth: (open at the collar, so it needs a shirt; pockets; a sailor's collar; double-breasted buttons).
CLOTHS = {
    "jumper": dict(open=False, sailor=True),
    "deck": dict(open=True, pockets=True),
    "tunic": dict(open=True, buttons=2),
    "coat": dict(open=True, buttons=2, pockets=True, belt=True),
}
SHIRTS = {"white": ("#f2efe6", "#2a2a30"), "blue": ("#c9d8ea", "#1c2236")}
# Where the epaulettes and the arm badges sit on every cloth (pixels on the body canvas, from the bottom centre).
SHOULDER = (BUILD["male"]["shoulder"] - 42, BUILD["male"]["top"] - 22)
ARM = (BUILD["male"]["shoulder"] - 8, 200)
HAT_BADGE_Y = 246


def paint_cloth(cut):
    b = BUILD["male"]
    t, n = b["top"], b["neck"]

    def painter(ctx, w, h):
        shape = torso("male")
        d.smooth(ctx, shape, fill=LIGHT, width=4, tension=0.35)
        ctx.save()
        d.smooth_path(ctx, shape, tension=0.35)
        ctx.clip()
        d.rect(ctx, BX + b["shoulder"] * 0.45, 0, BW, BH, d.shade(LIGHT, 0.1))
        for sx in (-1, 1):
            d.line(ctx, bpts([(sx * (b["shoulder"] - 46), t - 40), (sx * (b["waist"] - 30), 0)]), d.shade(LIGHT, 0.25), 3)
        if cut.get("sailor"):
            d.poly(ctx, bpts([(-n - 60, t), (n + 60, t), (n + 40, t - 70), (0, t - 120), (-n - 40, t - 70)]),
                   fill=d.shade(LIGHT, 0.35), width=3)
            d.line(ctx, bpts([(-n - 44, t - 60), (0, t - 108), (n + 44, t - 60)]), "#ffffff", 4)
        if cut.get("pockets"):
            for sx in (-1, 1):
                d.rrect(ctx, *bp(sx * 70 - 30, 150), 60, 46, 4, fill=d.shade(LIGHT, 0.08), width=2.5)
        for i in range(4):
            for col in range(cut.get("buttons", 0)):
                x = (col - (cut["buttons"] - 1) / 2) * 44
                d.ellipse(ctx, *bp(x, t - 150 - i * 36), 5, 5, fill="#e2b84a", outline=None)
        if cut.get("belt"):
            d.rrect(ctx, *bp(-300, 46), 600, 16, 0, fill=d.shade(LIGHT, 0.45), outline=None)
        ctx.restore()
        d.smooth(ctx, shape, fill=None, width=4, tension=0.35)
        if cut.get("open"):
            # The collar opening shows the shirt drawn under the cloth.
            ctx.save()
            ctx.set_operator(cairo.OPERATOR_CLEAR)
            d.poly_path(ctx, bpts([(-n - 6, t + 6), (n + 6, t + 6), (0, t - 112)]))
            ctx.fill()
            ctx.restore()
            for sx in (-1, 1):
                d.poly(ctx, bpts([(sx * (n + 6), t + 4), (sx * (n + 40), t - 10), (sx * 26, t - 150), (0, t - 114)]),
                       fill=d.shade(LIGHT, 0.06), width=3)
    return painter


def paint_shirt(colour, tie):
    t, n = BUILD["male"]["top"], BUILD["male"]["neck"]

    def painter(ctx, w, h):
        d.poly(ctx, bpts([(-n - 14, t + 8), (n + 14, t + 8), (n + 4, t - 130), (-n - 4, t - 130)]), fill=colour, width=3)
        d.poly(ctx, bpts([(-9, t - 6), (9, t - 6), (14, t - 100), (0, t - 118), (-14, t - 100)]), fill=tie, width=2.5)
    return painter


def paint_naval_hat(style):
    def painter(ctx, w, h):
        if style == "crew":
            d.smooth(ctx, pts([(-92, 200), (-86, 236), (0, 250), (86, 236), (92, 200)]), fill="#f6f6f2", width=3.5)
            d.rrect(ctx, *at(-92, 214), 184, 20, 4, fill="#1c2236", width=3)
            return
        top = "#f6f6f2" if style == "officer" else "#1c2236"
        d.smooth(ctx, pts([(-112, 226), (-92, 264), (0, 280), (92, 264), (112, 226), (0, 214)]), fill=top, width=3.5)
        d.rrect(ctx, *at(-86, HAT_BADGE_Y + 16), 172, 32, 4, fill="#1c2236", width=3)
        d.poly(ctx, pts([(-80, 198), (80, 198), (60, 180), (-60, 180)]), fill="#141418", width=3)
        if style == "braid":
            d.line(ctx, pts([(-72, 202), (72, 202)]), "#e2b84a", 6)
            for sx in (-1, 1):
                d.line(ctx, pts([(sx * 30, 192), (sx * 70, 196)]), "#e2b84a", 4)
    return painter


def paint_hair_mask(with_hat):
    def painter(ctx, w, h):
        top = 212 if with_hat else 300
        d.poly(ctx, pts([(-120, 20), (-120, top), (120, top), (120, 20)]), fill="#ffffff", outline=None)
    return painter


def build():
    s = Sheet("crew")
    for name, cut in CLOTHS.items():
        s.draw(f"cloth_{name}", BW, BH, paint_cloth(cut), pivot=(BX, BY), trim_to_content=True)
    for name, (colour, tie) in SHIRTS.items():
        s.draw(f"shirt_{name}", BW, BH, paint_shirt(colour, tie), pivot=(BX, BY), trim_to_content=True)
    for style in ("crew", "officer", "braid"):
        s.draw(f"hat_{style}", HW, HH, paint_naval_hat(style), pivot=(OX, OY), trim_to_content=True)
    s.draw("hair_mask_hat", HW, HH, paint_hair_mask(True), pivot=(OX, OY), trim_to_content=True)
    s.draw("hair_mask_bare", HW, HH, paint_hair_mask(False), pivot=(OX, OY), trim_to_content=True)
    # The face designer's empty sprite: an element that shows nothing.
    designer = Sheet("designer")
    designer.draw("empty", 8, 8, lambda ctx, w, h: None)
    return [s, designer]
