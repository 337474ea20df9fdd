"""Faces and bodies put together from parts (sheets "faces", "hair", "bodies_male", "bodies_fat",
"bodies_female", "insignia").

Every head part is drawn on one shared head canvas whose origin is the chin point; every body on a body canvas
whose origin is the bottom centre of the look. Sprites keep those origins as their pivots, so a look is
composed by placing its head parts at one point (the head object) and its body at the look's root:

    look root (0, 0)            body_<build>_<style>          (also hair_*_back behind it)
    head object (0, NECK_Y)     neck_<skin>, head_<shape>_<skin>, eyes_*, brows_*, nose_*, mouth_*, beard_*,
                                hair_*, glasses_*, hat_*, extra_*; face_<shape>_<skin> (a head with its
                                features in one picture, for the face designer)

Sorting orders inside a look, back to front: hair back 0, neck 1, body 2, head 3, extra skin marks 4, eyes 5,
brows 6, nose 7, mouth 8, beard 9, hair 10, glasses 11, hat 12, extras on top 13.
"""

import math
import random

from . import draw as d
from .sheet import Sheet

SKINS = {"light": "#f2d3b4", "fair": "#e6bd95", "tan": "#cf9a6c", "brown": "#a46f48", "dark": "#74492f"}
OLD_SKINS = {"light": "#efd6c0", "fair": "#e3c2a2", "tan": "#c99c76", "brown": "#9c7352", "dark": "#6e4d36"}
HAIR = {"black": "#2b2522", "brown": "#6b4428", "blonde": "#d8b25e", "white": "#dcd8d0", "red": "#a4472a"}
BROW = {"black": "#2b2522", "brown": "#5a3820", "blonde": "#a8843e", "white": "#b8b2a8"}

# Head canvas: origin (chin) at OX, OY; a head is about 170 wide and 215 from chin to crown.
HW, HH, OX, OY = 320, 400, 160, 300
# Body canvas: origin at the bottom centre.
BW, BH, BX, BY = 620, 440, 310, 436
NECK_Y = {"male": 300, "fat": 300, "female": 278}
# Face anchor points from the chin (units up): the beard and pipe fit points.
ANCHORS = {"chinBottom": [0, 0], "noseBottom": [0, 0.78], "lipCenter": [0, 0.44]}


def at(x, y):
    """Head canvas point from chin-relative coordinates (x right, y up, pixels)."""
    return (OX + x, OY - y)


def pts(seq):
    return [at(x, y) for x, y in seq]


# --- Heads ---------------------------------------------------------------------------------------------------
SHAPES = {
    # half widths from the chin upwards: (y, half width)
    "oval": [(0, 30), (30, 62), (80, 82), (140, 86), (190, 74), (222, 40), (230, 0)],
    "square": [(0, 46), (24, 74), (80, 88), (140, 88), (192, 80), (224, 46), (232, 0)],
    "long": [(0, 26), (36, 58), (96, 76), (160, 80), (210, 66), (240, 34), (246, 0)],
    "round": [(0, 44), (26, 84), (76, 100), (134, 98), (186, 84), (218, 48), (226, 0)],
    "soft": [(0, 24), (32, 56), (84, 74), (140, 78), (186, 68), (214, 38), (222, 0)],
    "heart": [(0, 18), (36, 52), (96, 76), (150, 82), (196, 70), (220, 38), (226, 0)],
}


def outline_of(shape):
    prof = SHAPES[shape]
    right = [(w, y) for y, w in prof]
    left = [(-w, y) for y, w in reversed(prof)][1:-1]
    return pts(right + left)


def paint_head(shape, skin):
    def painter(ctx, w, h):
        prof = SHAPES[shape]
        ear_x = max(wd for _, wd in prof) - 4
        for s in (-1, 1):
            d.ellipse(ctx, *at(s * (ear_x + 6), 118), 16, 26, fill=skin, width=3)
            d.ellipse(ctx, *at(s * (ear_x + 8), 118), 7, 14, fill=d.shade(skin, 0.18), outline=None)
        d.smooth(ctx, outline_of(shape), fill=skin, width=3.5)
        # Shade under the cheekbone on one side: the light comes from the upper left.
        ctx.save()
        d.smooth_path(ctx, outline_of(shape))
        ctx.clip()
        d.ellipse(ctx, *at(ear_x + 30, 90), 46, 110, fill=d.shade(skin, 0.1), outline=None)
        ctx.restore()
    return painter


def paint_neck(skin, wide):
    def painter(ctx, w, h):
        half = 44 if wide else 34
        d.poly(ctx, pts([(-half, 30), (half, 30), (half + 6, -80), (-half - 6, -80)]), fill=d.shade(skin, 0.08), width=3)
        d.rect(ctx, *at(-half, 20), 2 * half, 22, d.shade(skin, 0.22))
    return painter


# --- Features --------------------------------------------------------------------------------------------------
def paint_eyes(style):
    def painter(ctx, w, h):
        for s in (-1, 1):
            x, y = s * 34, 118
            if style == "dot":
                d.ellipse(ctx, *at(x, y), 7, 8, fill=d.INK, outline=None)
                d.ellipse(ctx, *at(x - 2, y + 3), 2, 2, fill="#ffffff", outline=None)
            elif style in ("round", "lashes", "tired", "wide"):
                rx, ry = (16, 11) if style != "wide" else (17, 14)
                d.ellipse(ctx, *at(x, y), rx, ry, fill="#fbf8f2", width=2.5)
                d.ellipse(ctx, *at(x + s * 2, y - 1), 7, 8, fill="#4a3426", outline=None)
                d.ellipse(ctx, *at(x + s * 2, y - 1), 3.5, 4, fill=d.INK, outline=None)
                d.ellipse(ctx, *at(x, y + 3), 2, 2, fill="#ffffff", outline=None)
                if style == "lashes":
                    for k in range(3):
                        a = math.pi * (0.25 + 0.25 * k)
                        px, py = at(x + s * 14 * math.cos(a) * 1.1, y + 10 * math.sin(a))
                        d.line(ctx, [(px, py), (px + s * 5, py - 6)], d.INK, 2.5)
                if style == "tired":
                    ctx.new_path()
                    cx, cy = at(x, y - 14)
                    ctx.arc(cx, cy - 4, 14, 0.2 * math.pi, 0.8 * math.pi)
                    d.source(ctx, (0.2, 0.1, 0.1, 0.35))
                    ctx.set_line_width(2.5)
                    ctx.stroke()
            elif style == "narrow":
                d.ellipse(ctx, *at(x, y), 15, 6, fill="#fbf8f2", width=2.5)
                d.ellipse(ctx, *at(x + s * 2, y), 5, 5, fill=d.INK, outline=None)
            elif style == "closed":
                ctx.new_path()
                cx, cy = at(x, y + 4)
                ctx.arc(cx, cy, 13, 0.15 * math.pi, 0.85 * math.pi)
                d.source(ctx, d.INK)
                ctx.set_line_width(3)
                ctx.stroke()
    return painter


def paint_brows(style, colour):
    def painter(ctx, w, h):
        for s in (-1, 1):
            if style == "straight":
                d.line(ctx, pts([(s * 18, 144), (s * 50, 146)]), colour, 7)
            elif style == "arched":
                d.line(ctx, pts([(s * 18, 142), (s * 34, 150), (s * 50, 144)]), colour, 5)
            elif style == "thick":
                d.poly(ctx, pts([(s * 16, 140), (s * 52, 146), (s * 50, 156), (s * 16, 150)]), fill=colour, outline=None)
            elif style == "angry":
                d.line(ctx, pts([(s * 16, 138), (s * 50, 152)]), colour, 7)
    return painter


def paint_nose(style):
    def painter(ctx, w, h):
        ink = (0.25, 0.12, 0.08, 0.55)
        shadow = (0.3, 0.12, 0.05, 0.16)
        if style == "button":
            d.ellipse(ctx, *at(0, 86), 12, 10, fill=shadow, outline=None)
            d.line(ctx, pts([(-8, 80), (0, 77), (8, 80)]), ink, 3)
        elif style == "long":
            d.poly(ctx, pts([(2, 122), (12, 82), (0, 76), (-6, 80)]), fill=shadow, outline=None)
            d.line(ctx, pts([(4, 120), (12, 82), (2, 76), (-8, 80)]), ink, 3)
        elif style == "wide":
            d.ellipse(ctx, *at(0, 86), 20, 12, fill=shadow, outline=None)
            d.line(ctx, pts([(-16, 84), (-8, 77), (8, 77), (16, 84)]), ink, 3)
        elif style == "hook":
            d.poly(ctx, pts([(0, 124), (18, 90), (10, 76), (-4, 80)]), fill=shadow, outline=None)
            d.line(ctx, pts([(2, 122), (18, 90), (10, 76), (-6, 80)]), ink, 3)
        elif style == "small":
            d.line(ctx, pts([(-5, 82), (0, 79), (5, 82)]), ink, 3)
    return painter


def paint_mouth(style):
    def painter(ctx, w, h):
        dark = "#6a2a24"
        if style == "neutral":
            d.line(ctx, pts([(-18, 46), (18, 46)]), d.INK, 3.5)
        elif style == "smile":
            d.line(ctx, pts([(-22, 50), (-10, 40), (10, 40), (22, 50)]), d.INK, 3.5)
        elif style == "frown":
            d.line(ctx, pts([(-20, 40), (-8, 48), (8, 48), (20, 40)]), d.INK, 3.5)
        elif style == "open":
            d.ellipse(ctx, *at(0, 44), 14, 10, fill=dark, width=3)
            d.ellipse(ctx, *at(0, 38), 8, 3, fill="#d86a6a", outline=None)
        elif style == "lips":
            d.smooth(ctx, pts([(-20, 46), (-8, 52), (0, 49), (8, 52), (20, 46), (8, 38), (-8, 38)]),
                     fill="#b84a4a", width=2.5)
            d.line(ctx, pts([(-18, 46), (18, 46)]), "#6a2424", 2)
        elif style == "thin":
            d.line(ctx, pts([(-14, 45), (14, 45)]), d.INK, 2.5)
        elif style == "grim":
            d.line(ctx, pts([(-20, 44), (20, 46)]), d.INK, 4)
            d.line(ctx, pts([(-24, 50), (-20, 44)]), d.INK, 2.5)
    return painter


# --- Hair and beards ------------------------------------------------------------------------------------------
def hair_shape(style):
    """Outline points of a hairstyle (chin-relative), and whether it has a back part."""
    if style == "short":
        return [(-90, 130), (-92, 180), (-70, 222), (-20, 244), (40, 242), (80, 220), (94, 180), (92, 130),
                (80, 160), (60, 196), (-30, 200), (-70, 170)], False
    if style == "side":
        return [(-90, 124), (-94, 186), (-60, 234), (0, 248), (60, 240), (94, 196), (94, 126), (82, 170),
                (40, 204), (-60, 190), (-80, 160)], False
    if style == "balding":
        return [(-94, 110), (-96, 170), (-80, 192), (-70, 150), (-76, 116)], False  # mirrored when drawn
    if style == "curly":
        p = []
        for i in range(15):
            a = math.pi * (1.05 - 1.1 * i / 14)
            r = 112 + (10 if i % 2 else 0)
            p.append((r * math.cos(a), 120 + r * 0.98 * math.sin(a)))
        return p + [(70, 170), (0, 196), (-70, 170)], False
    if style == "buzz":
        return [(-88, 140), (-88, 186), (-60, 226), (0, 238), (60, 226), (88, 186), (88, 140), (74, 176),
                (0, 208), (-74, 176)], False
    if style == "quiff":
        return [(-88, 130), (-92, 190), (-50, 236), (20, 262), (86, 240), (96, 190), (92, 130), (80, 172),
                (30, 214), (-70, 184)], False
    if style == "bob":
        return [(-98, 40), (-104, 150), (-80, 214), (-20, 238), (40, 236), (86, 212), (104, 150), (98, 40),
                (74, 44), (80, 150), (40, 196), (-60, 190), (-80, 150), (-74, 44)], False
    if style == "bun":
        return [(-86, 120), (-90, 190), (-50, 230), (0, 240), (50, 230), (90, 190), (86, 120), (74, 170),
                (0, 202), (-74, 170)], False
    if style == "long":
        return [(-96, 60), (-102, 160), (-76, 220), (-10, 242), (50, 236), (92, 206), (102, 150), (96, 60),
                (74, 70), (80, 160), (30, 204), (-50, 200), (-80, 150), (-74, 70)], True
    if style == "wavy":
        return [(-100, 90), (-110, 170), (-80, 226), (-10, 246), (60, 238), (100, 200), (110, 140), (100, 90),
                (78, 100), (84, 160), (30, 206), (-60, 196), (-84, 150), (-78, 100)], True
    raise ValueError(style)


HAIR_STYLES = ["short", "side", "balding", "curly", "buzz", "quiff", "bob", "bun", "long", "wavy"]


def paint_hair(style, colour):
    def painter(ctx, w, h):
        shape, _ = hair_shape(style)
        if style == "balding":
            d.smooth(ctx, pts([(-x, y) for x, y in shape]), fill=colour, width=3.5)
        if style == "bun":
            d.ellipse(ctx, *at(0, 262), 40, 30, fill=colour, width=3)
        d.smooth(ctx, pts(shape), fill=colour, width=3.5)
        ctx.save()
        d.smooth_path(ctx, pts(shape))
        ctx.clip()
        for i in range(5):
            x = -60 + i * 30
            d.line(ctx, pts([(x, 236 - abs(x) * 0.3), (x + 14, 200 - abs(x) * 0.3)]), d.light(colour, 0.2), 3)
        ctx.restore()
    return painter


def paint_hair_back(style, colour):
    def painter(ctx, w, h):
        if style == "long":
            d.smooth(ctx, pts([(-98, 190), (-112, 60), (-120, -60), (-60, -90), (60, -90), (120, -60), (112, 60),
                               (98, 190)]), fill=d.shade(colour, 0.12), width=3.5)
        else:
            d.smooth(ctx, pts([(-102, 190), (-124, 80), (-118, -20), (-70, -40), (70, -40), (118, -20), (124, 80),
                               (102, 190)]), fill=d.shade(colour, 0.12), width=3.5)
    return painter


BEARDS = ["full", "goatee", "stubble", "moustache", "handlebar"]


def paint_beard(style, colour):
    def painter(ctx, w, h):
        if style == "full":
            d.smooth(ctx, pts([(-84, 130), (-80, 70), (-50, 10), (0, -14), (50, 10), (80, 70), (84, 130), (64, 100),
                               (30, 66), (0, 72), (-30, 66), (-64, 100)]), fill=colour, width=3)
            d.ellipse(ctx, *at(0, 46), 18, 8, fill="#6a2a24", outline=None)
        elif style == "goatee":
            d.smooth(ctx, pts([(-20, 36), (20, 36), (18, 6), (0, -8), (-18, 6)]), fill=colour, width=3)
            d.smooth(ctx, pts([(-30, 56), (0, 64), (30, 56), (24, 50), (0, 56), (-24, 50)]), fill=colour, width=2.5)
        elif style == "stubble":
            rng = random.Random(colour)
            ctx.save()
            d.smooth_path(ctx, pts([(-80, 110), (-74, 60), (-40, 10), (0, 0), (40, 10), (74, 60), (80, 110),
                                    (50, 80), (0, 70), (-50, 80)]))
            ctx.clip()
            for _ in range(260):
                x, y = rng.uniform(-80, 80), rng.uniform(0, 110)
                d.ellipse(ctx, *at(x, y), 1.4, 1.4, fill=d.alpha(colour, 0.55), outline=None)
            ctx.restore()
        elif style == "moustache":
            d.smooth(ctx, pts([(-32, 52), (-10, 64), (0, 60), (10, 64), (32, 52), (16, 54), (0, 56), (-16, 54)]),
                     fill=colour, width=2.5)
        elif style == "handlebar":
            d.smooth(ctx, pts([(-44, 66), (-30, 54), (-10, 64), (0, 60), (10, 64), (30, 54), (44, 66), (36, 56),
                               (16, 52), (0, 56), (-16, 52), (-36, 56)]), fill=colour, width=2.5)
    return painter


# --- Glasses, hats, extras ------------------------------------------------------------------------------------
def paint_glasses(style):
    def painter(ctx, w, h):
        frame = "#2b2522" if style != "gold" else "#b88a2a"
        for s in (-1, 1):
            if style == "round" or style == "gold":
                d.ellipse(ctx, *at(s * 34, 118), 22, 20, fill=(0.8, 0.9, 1, 0.2), outline=frame, width=4)
            elif style == "square":
                d.rrect(ctx, *at(s * 34 - 24, 136), 48, 34, 6, fill=(0.8, 0.9, 1, 0.2), outline=frame, width=4)
            elif style == "sun":
                d.rrect(ctx, *at(s * 34 - 24, 134), 48, 30, 10, fill="#1c1c22", outline=frame, width=3)
        d.line(ctx, pts([(-12, 122), (12, 122)]), frame, 4)
        for s in (-1, 1):
            d.line(ctx, pts([(s * 56, 124), (s * 86, 128)]), frame, 4)
    return painter


HATS = ["cap", "fedora", "beanie", "helmet", "peaked", "peaked_gold", "sailor", "beret", "headscarf", "hood"]


def paint_hat(style):
    def painter(ctx, w, h):
        if style == "cap":
            d.smooth(ctx, pts([(-96, 196), (-80, 236), (0, 258), (80, 240), (96, 200)]), fill="#6a6257", width=3.5)
            d.poly(ctx, pts([(-98, 196), (110, 200), (120, 186), (-96, 184)]), fill="#5a5248", width=3.5)
        elif style == "fedora":
            d.ellipse(ctx, *at(0, 212), 140, 22, fill="#4a3e34", width=3.5)
            d.smooth(ctx, pts([(-82, 214), (-76, 270), (-20, 290), (0, 278), (20, 290), (76, 270), (82, 214)]),
                     fill="#5a4a3e", width=3.5)
            d.poly(ctx, pts([(-80, 214), (80, 214), (80, 232), (-80, 232)]), fill="#2a2420", width=2.5)
        elif style == "beanie":
            d.smooth(ctx, pts([(-94, 190), (-84, 250), (0, 282), (84, 250), (94, 190)]), fill="#a03a32", width=3.5)
            d.rrect(ctx, *at(-98, 206), 196, 30, 8, fill="#8a2f28", width=3)
        elif style == "helmet":
            d.smooth(ctx, pts([(-104, 176), (-96, 240), (-40, 284), (40, 284), (96, 240), (104, 176)]),
                     fill="#5a6a3a", width=3.5)
            d.rrect(ctx, *at(-110, 184), 220, 18, 6, fill="#4a5a30", width=3)
        elif style in ("peaked", "peaked_gold", "sailor"):
            top = {"peaked": "#4a5a3a", "peaked_gold": "#2a3550", "sailor": "#f2f2ee"}[style]
            band = {"peaked": "#2a2a24", "peaked_gold": "#1c2236", "sailor": "#1c2236"}[style]
            d.smooth(ctx, pts([(-110, 226), (-90, 262), (0, 276), (90, 262), (110, 226), (0, 214)]), fill=top, width=3.5)
            d.rrect(ctx, *at(-86, 230), 172, 32, 4, fill=band, width=3)
            d.poly(ctx, pts([(-80, 198), (80, 198), (60, 180), (-60, 180)]), fill="#1c1c20", width=3)
            if style == "peaked_gold":
                d.line(ctx, pts([(-70, 200), (70, 200)]), "#e2b84a", 5)
        elif style == "beret":
            d.smooth(ctx, pts([(-96, 204), (-110, 240), (-40, 272), (60, 268), (104, 236), (90, 204)]),
                     fill="#3a5a8a", width=3.5)
        elif style == "headscarf":
            d.smooth(ctx, pts([(-104, 60), (-112, 170), (-80, 236), (0, 262), (80, 236), (112, 170), (104, 60),
                               (84, 40), (86, 150), (50, 206), (-50, 206), (-86, 150), (-84, 40)]), fill="#7a5a9a", width=3.5)
        elif style == "hood":
            d.smooth(ctx, pts([(-112, 30), (-118, 170), (-80, 246), (0, 270), (80, 246), (118, 170), (112, 30),
                               (92, 20), (96, 150), (50, 212), (-50, 212), (-96, 150), (-92, 20)]), fill="#54585e", width=3.5)
    return painter


EXTRAS = ["wrinkles", "scar", "tattoo", "earrings", "pipe", "cigarette", "mask", "eyepatch", "blush", "mole",
          "cyborg", "bandage"]


def paint_extra(kind):
    def painter(ctx, w, h):
        ink = (0.3, 0.15, 0.1, 0.4)
        if kind == "wrinkles":
            for s in (-1, 1):
                d.line(ctx, pts([(s * 52, 126), (s * 62, 112)]), ink, 2.5)
                d.line(ctx, pts([(s * 30, 72), (s * 40, 54)]), ink, 2.5)
            for i in range(3):
                d.line(ctx, pts([(-36, 168 + i * 12), (36, 168 + i * 12)]), ink, 2.5)
        elif kind == "scar":
            d.line(ctx, pts([(30, 150), (50, 80)]), "#a0403a", 4)
            for i in range(4):
                y = 140 - i * 18
                x = 33 + i * 5
                d.line(ctx, pts([(x - 8, y - 3), (x + 8, y + 3)]), "#a0403a", 2.5)
        elif kind == "tattoo":
            for s, y in ((1, 90), (1, 70)):
                d.poly(ctx, d.star_points(*at(56, y), 10, 4), fill=(0.15, 0.25, 0.45, 0.75), outline=None)
            d.line(ctx, pts([(-60, 60), (-46, 90), (-60, 120)]), (0.15, 0.25, 0.45, 0.75), 4)
        elif kind == "earrings":
            for s in (-1, 1):
                d.ellipse(ctx, *at(s * 92, 92), 6, 6, fill="#e2b84a", width=2)
        elif kind == "pipe":
            # Placed at the lip centre by the look (its pivot is the head origin like every head part).
            d.line(ctx, pts([(10, 40), (60, 26)]), "#4a2e20", 8)
            d.rrect(ctx, *at(52, 50), 24, 34, 4, fill="#6a4028", width=3)
        elif kind == "cigarette":
            d.line(ctx, pts([(12, 42), (56, 36)]), "#f2f2ee", 6)
            d.line(ctx, pts([(50, 37), (56, 36)]), "#d05a2a", 6)
        elif kind == "mask":
            d.smooth(ctx, pts([(-80, 110), (-70, 40), (0, 6), (70, 40), (80, 110), (0, 104)]), fill="#cfe3ec", width=3)
            for y in (84, 64, 44):
                d.line(ctx, pts([(-50, y), (50, y)]), (0.4, 0.55, 0.6, 0.6), 2.5)
            for s in (-1, 1):
                d.line(ctx, pts([(s * 78, 104), (s * 96, 122)]), "#f2f2f2", 3)
        elif kind == "eyepatch":
            d.line(ctx, pts([(-90, 150), (90, 100)]), d.INK, 4)
            d.ellipse(ctx, *at(-34, 118), 22, 18, fill="#1c1c20", width=2.5)
        elif kind == "blush":
            for s in (-1, 1):
                d.ellipse(ctx, *at(s * 52, 80), 16, 9, fill=(0.9, 0.35, 0.35, 0.3), outline=None)
        elif kind == "mole":
            d.ellipse(ctx, *at(36, 66), 4, 4, fill="#4a2a1a", outline=None)
        elif kind == "cyborg":
            d.rrect(ctx, *at(14, 150), 62, 60, 8, fill="#8a949e", width=3)
            d.ellipse(ctx, *at(38, 118), 12, 12, fill="#e0403a", width=2.5)
            d.ellipse(ctx, *at(38, 118), 5, 5, fill="#ffd0c0", outline=None)
            for i in range(3):
                d.ellipse(ctx, *at(22 + i * 20, 96), 3, 3, fill="#4a525a", outline=None)
        elif kind == "bandage":
            d.rrect(ctx, *at(-96, 200), 192, 30, 8, fill="#f2efe6", width=3)
            d.ellipse(ctx, *at(40, 186), 8, 6, fill=(0.7, 0.1, 0.1, 0.6), outline=None)
    return painter


# --- Bodies ---------------------------------------------------------------------------------------------------
BUILD = {
    "male": dict(shoulder=172, waist=160, top=300, neck=36),
    "fat": dict(shoulder=206, waist=222, top=300, neck=46),
    "female": dict(shoulder=146, waist=136, top=278, neck=30),
}


def bp(x, y):
    """Body canvas point from the look's bottom centre (x right, y up)."""
    return (BX + x, BY - y)


def bpts(seq):
    return [bp(x, y) for x, y in seq]


def torso(build):
    b = BUILD[build]
    s, wst, t = b["shoulder"], b["waist"], b["top"]
    return bpts([(-wst, 0), (-s - 8, 150), (-s, t - 50), (-s + 40, t - 10), (-b["neck"] - 30, t), (b["neck"] + 30, t),
                 (s - 40, t - 10), (s, t - 50), (s + 8, 150), (wst, 0)])


STYLES = {
    "male": ["suit_grey", "suit_navy", "shirt_white", "shirt_blue", "sweater_green", "sweater_red", "jacket_brown",
             "jacket_black", "coat_grey", "tshirt_yellow", "hoodie_grey", "labcoat", "vest_worker", "rebel",
             "uniform_soldier", "uniform_officer", "uniform_general", "uniform_sailor", "uniform_captain",
             "uniform_admiral", "prisoner", "jacket_brown_gun"],
    "fat": ["suit_grey", "shirt_white", "sweater_brown", "jacket_green", "coat_navy", "tshirt_red", "uniform_officer"],
    "female": ["blouse_white", "blouse_pink", "dress_red", "dress_blue", "cardigan_purple", "coat_brown",
               "sweater_teal", "labcoat", "uniform_officer", "shawl_grey"],
}
COLOURS = {
    "grey": "#6c7076", "navy": "#2f3c5a", "white": "#eeeae0", "blue": "#8fb0d6", "green": "#4e7a52", "red": "#a8443a",
    "brown": "#7a5234", "black": "#2e2c30", "yellow": "#d9b44a", "pink": "#e0a0a8", "purple": "#7a5a9a",
    "teal": "#3f8c8a",
}


def paint_body(build, style):
    b = BUILD[build]
    t = b["top"]
    gun = style.endswith("_gun")
    style = style[:-4] if gun else style
    kind, _, colour_name = style.partition("_")

    def painter(ctx, w, h):
        shape = torso(build)
        if kind == "uniform":
            base = {"soldier": "#5a6a3a", "officer": "#4a5a3a", "general": "#3a4a2e", "sailor": "#f0efe8",
                    "captain": "#1f2a44", "admiral": "#1a2238"}[colour_name]
        elif kind == "labcoat":
            base = "#f2f2ee"
        elif kind == "vest":
            base = "#d9822a"
        elif kind == "rebel":
            base = "#6a6a4a"
        elif kind == "prisoner":
            base = "#d9762a"
        else:
            base = COLOURS[colour_name]
        d.smooth(ctx, shape, fill=base, width=4, tension=0.35)
        ctx.save()
        d.smooth_path(ctx, shape, tension=0.35)
        ctx.clip()
        # Shade on the right side and under the arms.
        d.rect(ctx, BX + b["shoulder"] * 0.45, 0, BW, BH, d.shade(base, 0.12))
        for sx in (-1, 1):
            d.line(ctx, bpts([(sx * (b["shoulder"] - 46), t - 40), (sx * (b["waist"] - 30), 0)]), d.shade(base, 0.3), 3)
        n = b["neck"]
        if kind in ("suit", "jacket", "coat") or (kind == "uniform" and colour_name != "sailor"):
            shirt = "#f2efe6" if kind != "uniform" else d.light(base, 0.25)
            d.poly(ctx, bpts([(-n - 8, t + 4), (n + 8, t + 4), (0, t - 110)]), fill=shirt, width=3)
            if kind == "suit" or (kind == "uniform" and colour_name in ("officer", "general", "captain", "admiral")):
                tie = "#8a2f2a" if kind == "suit" else "#2a2a24"
                d.poly(ctx, bpts([(-9, t - 8), (9, t - 8), (14, t - 100), (0, t - 118), (-14, t - 100)]), fill=tie, width=2.5)
            for sx in (-1, 1):
                d.poly(ctx, bpts([(sx * (n + 6), t + 4), (sx * (n + 40), t - 10), (sx * 26, t - 150), (0, t - 118)]),
                       fill=d.shade(base, 0.08), width=3)
            for i in range(3):
                d.ellipse(ctx, *bp(0, t - 150 - i * 40), 5, 5, fill=d.shade(base, 0.45), outline=None)
        elif kind in ("shirt", "blouse"):
            for sx in (-1, 1):
                d.poly(ctx, bpts([(sx * (n + 4), t + 4), (sx * (n + 30), t - 16), (sx * 4, t - 40)]), fill=d.light(base, 0.2), width=3)
            d.line(ctx, bpts([(0, t - 40), (0, 0)]), d.shade(base, 0.2), 2.5)
            for i in range(4):
                d.ellipse(ctx, *bp(0, t - 60 - i * 50), 4, 4, fill=d.shade(base, 0.35), outline=None)
        elif kind in ("sweater", "cardigan", "tshirt", "hoodie", "dress", "shawl"):
            d.smooth(ctx, bpts([(-n - 18, t + 2), (0, t - 34), (n + 18, t + 2)]), fill=None, outline=d.shade(base, 0.35),
                     width=10, close=False)
            if kind == "sweater":
                for y in (40, 56):
                    d.line(ctx, bpts([(-300, y), (300, y)]), d.shade(base, 0.2), 4)
            if kind == "cardigan":
                d.line(ctx, bpts([(0, t - 30), (0, 0)]), d.shade(base, 0.4), 3)
                for i in range(4):
                    d.ellipse(ctx, *bp(10, t - 70 - i * 44), 5, 5, fill="#e2c05a", outline=None)
            if kind == "hoodie":
                d.smooth(ctx, bpts([(-n - 40, t + 6), (-n - 50, t - 40), (0, t - 70), (n + 50, t - 40), (n + 40, t + 6)]),
                         fill=None, outline=d.shade(base, 0.3), width=6, close=False)
                for sx in (-1, 1):
                    d.line(ctx, bpts([(sx * 16, t - 60), (sx * 18, t - 130)]), "#eeeae0", 4)
            if kind == "dress":
                d.rrect(ctx, *bp(-b["waist"], 80), 2 * b["waist"], 18, 0, fill=d.shade(base, 0.25), outline=None)
            if kind == "shawl":
                d.poly(ctx, bpts([(-b["shoulder"] - 20, t - 60), (0, t - 40), (b["shoulder"] + 20, t - 60),
                                  (0, t - 200)]), fill=d.light(base, 0.2), width=3)
        elif kind == "labcoat":
            d.poly(ctx, bpts([(-n - 8, t + 4), (n + 8, t + 4), (0, t - 90)]), fill="#8fb0d6", width=3)
            for sx in (-1, 1):
                d.poly(ctx, bpts([(sx * (n + 6), t + 4), (sx * (n + 40), t - 10), (sx * 20, t - 170), (0, t - 90)]),
                       fill="#e6e6e0", width=3)
            d.rrect(ctx, *bp(b["shoulder"] * 0.4, 150), 50, 40, 4, fill="#e6e6e0", width=2.5)
            d.line(ctx, bpts([(b["shoulder"] * 0.4 + 12, 140), (b["shoulder"] * 0.4 + 12, 110)]), "#3f5f8a", 4)
        elif kind == "vest":
            d.smooth(ctx, bpts([(-n - 18, t + 2), (0, t - 34), (n + 18, t + 2)]), fill=None, outline="#5a4a3a", width=10,
                     close=False)
            for y in (120, 70):
                d.line(ctx, bpts([(-300, y), (300, y)]), "#e8e8d8", 12)
        elif kind == "rebel":
            rng = random.Random(style)
            for _ in range(24):
                x, y = rng.uniform(-250, 250), rng.uniform(0, t)
                d.ellipse(ctx, *bp(x, y), rng.uniform(16, 34), rng.uniform(10, 22),
                          fill=rng.choice(["#4a4a30", "#7a6a4a", "#5a5a3a"]), outline=None)
            d.line(ctx, bpts([(-b["shoulder"] + 40, t - 10), (b["waist"] - 20, 10)]), "#3a2a1a", 14)
        elif kind == "prisoner":
            for y in range(20, t, 44):
                d.line(ctx, bpts([(-300, y), (300, y)]), "#b85a1a", 8)
        if kind == "uniform":
            if colour_name == "sailor":
                d.poly(ctx, bpts([(-n - 60, t), (n + 60, t), (n + 40, t - 70), (0, t - 120), (-n - 40, t - 70)]),
                       fill="#2a3a6a", width=3)
                d.line(ctx, bpts([(-n - 44, t - 60), (0, t - 108), (n + 44, t - 60)]), "#f0efe8", 4)
                d.poly(ctx, bpts([(-12, t - 112), (12, t - 112), (0, t - 150)]), fill="#b8413a", width=2)
            else:
                for sx in (-1, 1):
                    d.rrect(ctx, *bp(sx * 70 - 30, 150), 60, 46, 4, fill=d.shade(base, 0.1), width=2.5)
                if colour_name in ("general", "admiral"):
                    for i in range(3):
                        d.rrect(ctx, *bp(-130 + i * 24, 210), 18, 12, 2, fill=["#b8413a", "#3f7f45", "#e2b84a"][i],
                                outline=None)
                if colour_name == "captain":
                    for i in range(4):
                        d.line(ctx, bpts([(-b["shoulder"] + 10, 40 + i * 10), (-b["shoulder"] + 60, 40 + i * 10)]),
                               "#e2b84a", 4)
        ctx.restore()
        d.smooth(ctx, shape, fill=None, width=4, tension=0.35)
        if gun:  # the right arm raised across the chest, the pistol pointing at the inspector
            sx = b["shoulder"] - 30
            d.smooth(ctx, bpts([(sx, t - 40), (sx + 20, t - 120), (40, t - 150), (10, t - 120), (sx - 50, t - 60)]),
                     fill=d.shade(base, 0.05), width=4)
            d.ellipse(ctx, *bp(20, t - 132), 22, 20, fill="#e6bd95", width=3)
            d.rrect(ctx, *bp(-30, t - 104), 44, 36, 6, fill="#2e3036", width=3)
            d.ellipse(ctx, *bp(-8, t - 122), 10, 10, fill="#101014", outline="#6a6e78", width=2.5)
    return painter


# --- Sea-border insignia ---------------------------------------------------------------------------------------
def paint_epaulette(rank, side):
    def painter(ctx, w, h):
        gold = "#e2b84a"
        d.rrect(ctx, 6, 8, w - 12, h - 16, 10, fill="#1f2a44", width=3)
        d.line(ctx, [(10, h - 14), (w - 10, h - 14)], gold, 5)
        for i in range({"officer": 1, "captain": 3, "admiral": 4}[rank]):
            x = (18 + i * 18) if side == "left" else (w - 18 - i * 18)
            d.line(ctx, [(x, 14), (x, h - 20)], gold, 4)
        if rank == "admiral":
            d.poly(ctx, d.star_points(w / 2, h / 2 - 4, 9, 4), fill=gold, outline=None)
    return painter


def paint_medal(colour, ribbon):
    def painter(ctx, w, h):
        d.poly(ctx, [(w / 2 - 10, 2), (w / 2 + 10, 2), (w / 2 + 6, h / 2), (w / 2 - 6, h / 2)], fill=ribbon, width=2)
        d.ellipse(ctx, w / 2, h - 14, 11, 11, fill=colour, width=2.5)
        d.poly(ctx, d.star_points(w / 2, h - 14, 6, 2.6), fill=d.light(colour, 0.5), outline=None)
    return painter


def paint_honor(colours):
    def painter(ctx, w, h):
        for i, c in enumerate(colours):
            d.rrect(ctx, 2 + i * (w - 4) / len(colours), 2, (w - 4) / len(colours), h - 4, 1, fill=c, width=1.5)
    return painter


def paint_badge(shape):
    def painter(ctx, w, h):
        gold = "#e2b84a"
        if shape == 0:
            d.poly(ctx, d.star_points(w / 2, h / 2, w / 2 - 4, w / 5), fill=gold, width=2.5)
        elif shape == 1:
            d.poly(ctx, [(w / 2, 4), (w - 6, h * 0.3), (w - 10, h - 8), (w / 2, h - 2), (10, h - 8), (6, h * 0.3)],
                   fill="#3f5f8a", width=2.5)
            d.poly(ctx, d.star_points(w / 2, h / 2, 8, 3.5), fill=gold, outline=None)
        else:
            d.ellipse(ctx, w / 2, h / 2, w / 2 - 4, h / 2 - 4, fill=gold, width=2.5)
            d.line(ctx, [(w / 2, 8), (w / 2, h - 8)], "#1f2a44", 3)
    return painter


def paint_face(shape, skin, eyes, brows, mouth):
    """A whole face in one picture (head, eyes, brows, nose, mouth): the face designer's first element of a
    new face, so a new face starts as a face rather than a bare head."""
    layers = [paint_head(shape, skin), paint_eyes(eyes), paint_brows(brows, BROW["black" if skin in
              (SKINS["brown"], SKINS["dark"]) else "brown"]), paint_nose("button"), paint_mouth(mouth)]

    def painter(ctx, w, h):
        for layer in layers:
            ctx.save()
            layer(ctx, w, h)
            ctx.restore()
    return painter


def build():
    faces = Sheet("faces")
    origin = (OX, OY)
    for shape in SHAPES:
        for skin, colour in SKINS.items():
            faces.draw(f"head_{shape}_{skin}", HW, HH, paint_head(shape, colour), pivot=origin, trim_to_content=True)
    for skin, colour in SKINS.items():
        faces.draw(f"face_oval_{skin}", HW, HH, paint_face("oval", colour, "round", "straight", "neutral"),
                   pivot=origin, trim_to_content=True)
        faces.draw(f"face_heart_{skin}", HW, HH, paint_face("heart", colour, "lashes", "arched", "lips"),
                   pivot=origin, trim_to_content=True)
    for skin, colour in OLD_SKINS.items():
        faces.draw(f"head_old_{skin}", HW, HH, paint_head("oval", colour), pivot=origin, trim_to_content=True)
    for skin, colour in SKINS.items():
        faces.draw(f"neck_{skin}", HW, HH, paint_neck(colour, False), pivot=origin, trim_to_content=True)
        faces.draw(f"neck_wide_{skin}", HW, HH, paint_neck(colour, True), pivot=origin, trim_to_content=True)
    for style in ("dot", "round", "lashes", "tired", "wide", "narrow", "closed"):
        faces.draw(f"eyes_{style}", HW, HH, paint_eyes(style), pivot=origin, trim_to_content=True)
    for style in ("straight", "arched", "thick", "angry"):
        for colour, c in BROW.items():
            faces.draw(f"brows_{style}_{colour}", HW, HH, paint_brows(style, c), pivot=origin, trim_to_content=True)
    for style in ("button", "long", "wide", "hook", "small"):
        faces.draw(f"nose_{style}", HW, HH, paint_nose(style), pivot=origin, trim_to_content=True)
    for style in ("neutral", "smile", "frown", "open", "lips", "thin", "grim"):
        faces.draw(f"mouth_{style}", HW, HH, paint_mouth(style), pivot=origin, trim_to_content=True)
    for style in ("round", "square", "sun", "gold"):
        faces.draw(f"glasses_{style}", HW, HH, paint_glasses(style), pivot=origin, trim_to_content=True)
    for kind in EXTRAS:
        faces.draw(f"extra_{kind}", HW, HH, paint_extra(kind), pivot=origin, trim_to_content=True)
    hair = Sheet("hair")
    for style in HAIR_STYLES:
        for colour, c in HAIR.items():
            hair.draw(f"hair_{style}_{colour}", HW, HH, paint_hair(style, c), pivot=origin, trim_to_content=True)
            if hair_shape(style)[1]:
                hair.draw(f"hair_{style}_back_{colour}", HW, HH, paint_hair_back(style, c), pivot=origin,
                          trim_to_content=True)
    for style in BEARDS:
        for colour in ("black", "brown", "blonde", "white", "red"):
            hair.draw(f"beard_{style}_{colour}", HW, HH, paint_beard(style, HAIR[colour]), pivot=origin,
                      trim_to_content=True)
    for style in HATS:
        hair.draw(f"hat_{style}", HW, HH, paint_hat(style), pivot=origin, trim_to_content=True)
    sheets = [faces, hair]
    for build_name, styles in STYLES.items():
        s = Sheet(f"bodies_{build_name}")
        for style in styles:
            s.draw(f"body_{build_name}_{style}", BW, BH, paint_body(build_name, style), pivot=(BX, BY),
                   trim_to_content=True)
        sheets.append(s)
    ins = Sheet("insignia")
    for rank in ("officer", "captain", "admiral"):
        for side in ("left", "right"):
            ins.draw(f"epaulette_{rank}_{side}", 80, 40, paint_epaulette(rank, side))
    for i, (c, r) in enumerate((("#e2b84a", "#b8413a"), ("#c0c4ca", "#3f5f8a"), ("#c98a4a", "#3f7f45"))):
        ins.draw(f"medal_{i}", 34, 60, paint_medal(c, r))
    for i, cs in enumerate((("#b8413a", "#f2f2ee", "#3f5f8a"), ("#3f7f45", "#e2b84a", "#3f7f45"),
                            ("#2f3c5a", "#b8413a", "#2f3c5a"), ("#e2b84a", "#2f3c5a", "#e2b84a"))):
        ins.draw(f"honor_{i}", 44, 16, paint_honor(cs))
    for i in range(3):
        ins.draw(f"badge_{i}", 40, 44, paint_badge(i))
        ins.draw(f"hat_badge_{i}", 34, 34, paint_badge((i + 1) % 3))
    ins.draw("arm_badge", 36, 44, paint_badge(1))
    sheets.append(ins)
    return sheets
