"""The square outside the booth (sheet "outside"): backdrop, office, fences, props, the walking figures with
their frames, cars, the war vehicle and tanks, bombs and explosions; the ships of the sea border (sheet
"sea"); the profile figures of the booth's side window (sheet "sideview").

Figures face right (mirror them to walk left) and have their pivot between the feet. Frames: walk_0..3 (one
step cycle), idle_0..2 (the idle variations), and for some figures up_0..3 / down_0..3, shoot_0..1, throw_0..2,
run_0..3, dead.
"""

import math
import random

from . import draw as d
from .sheet import Sheet

SKIN = ["#f2d3b4", "#e6bd95", "#cf9a6c", "#a46f48", "#74492f"]


class Look:
    def __init__(self, coat, trousers, skin, hair, hat=None, female=False, width=1.0, height=1.0, extra=None):
        self.coat, self.trousers, self.skin, self.hair = coat, trousers, skin, hair
        self.hat, self.female, self.width, self.height, self.extra = hat, female, width, height, extra


WALKERS = [
    Look("#6c7076", "#3a3d44", SKIN[0], "#6b4428", hat="cap"),
    Look("#7a5234", "#2e2c30", SKIN[2], "#2b2522"),
    Look("#a8443a", "#3a3d44", SKIN[1], "#d8b25e", female=True),
    Look("#2f3c5a", "#5a5248", SKIN[3], "#2b2522", hat="beanie"),
    Look("#4e7a52", "#3a3d44", SKIN[4], "#2b2522", width=1.15),
    Look("#7a5a9a", "#2e2c30", SKIN[0], "#dcd8d0", female=True),
    Look("#d9b44a", "#4a3e34", SKIN[2], "#6b4428", hat="fedora"),
    Look("#8a949e", "#2e2c30", SKIN[1], "#dcd8d0", width=1.05),
]
SOLDIER = Look("#5a6a3a", "#4a5a30", SKIN[2], "#2b2522", hat="helmet", extra="rifle")
BOSS = Look("#3a4a2e", "#2e3a24", SKIN[1], "#dcd8d0", hat="peaked", width=1.1, extra="medals")
TERRORIST = Look("#2e2c30", "#2e2c30", SKIN[2], "#2b2522", hat="balaclava")
INSPECTOR = Look("#4a5a3a", "#2e3a24", SKIN[1], "#6b4428", hat="peaked")
ERIC = Look("#8a6a3a", "#3a3d44", SKIN[0], "#a4472a", extra="backpack")


def figure(ctx, look, frame, pose, cx, base, scale):
    """Draws one figure facing right. pose: walk, idle, up, down, shoot, throw, run, dead."""
    ctx.save()
    ctx.translate(cx, base)
    ctx.scale(scale, scale)
    lw = 2.6
    if pose == "dead":
        ctx.rotate(-math.pi / 2)
    t = frame / 4 * 2 * math.pi
    swing = {"walk": 0.45, "run": 0.8, "up": 0.35, "down": 0.35}.get(pose, 0.0)
    legs = math.sin(t) * swing
    bob = abs(math.sin(t)) * (3 if pose == "run" else 1.5) if swing else 0
    w = 26 * look.width
    hh = 100 * look.height
    hip = 48
    ctx.translate(0, -bob)
    lean = 0.18 if pose == "run" else 0
    # Legs.
    for s, phase in ((1, legs), (-1, -legs)):
        ctx.save()
        ctx.translate(0, -hip)
        ctx.rotate(phase)
        d.rrect(ctx, -7, 0, 14, hip - 2, 6, fill=d.shade(look.trousers, 0.15 if s < 0 else 0), width=lw)
        d.rrect(ctx, -8, hip - 8, 20, 9, 4, fill="#2a2420", width=lw)
        ctx.restore()
    ctx.rotate(lean)
    # Arm behind.
    arm = -legs * 0.9
    if pose in ("shoot",):
        arm = -1.4
    ctx.save()
    ctx.translate(0, -hh * 0.78)
    ctx.rotate(arm if pose != "throw" else (-2.4 + frame * 1.2))
    d.rrect(ctx, -6, 0, 12, 38, 6, fill=d.shade(look.coat, 0.2), width=lw)
    ctx.restore()
    # Body.
    if look.extra == "backpack":
        d.rrect(ctx, -w - 10, -hh * 0.82, 18, 34, 6, fill="#5a4a3a", width=lw)
    if look.female:
        d.poly(ctx, [(-w * 0.8, -hh * 0.82), (w * 0.8, -hh * 0.82), (w * 1.1, -hip + 6), (-w * 1.1, -hip + 6)],
               fill=look.coat, width=lw)
    else:
        d.rrect(ctx, -w, -hh * 0.84, 2 * w, hh * 0.84 - hip + 10, 9, fill=look.coat, width=lw)
    if look.extra == "medals":
        for i in range(3):
            d.rrect(ctx, -w * 0.3 + i * 7, -hh * 0.7, 5, 4, 1, fill=["#b8413a", "#e2b84a", "#3f7f45"][i], outline=None)
    # Head.
    hy = -hh * 0.84 - 17
    d.ellipse(ctx, 2, hy, 17, 18, fill=look.skin, width=lw)
    if look.hat == "balaclava":
        d.ellipse(ctx, 2, hy, 18, 19, fill="#2e2c30", width=lw)
        d.rrect(ctx, 4, hy - 7, 14, 7, 3, fill=look.skin, outline=None)
    else:
        d.ellipse(ctx, 10, hy - 2, 2.4, 2.6, fill=d.INK, outline=None)
        if look.female:
            d.smooth(ctx, [(-16, hy + 14), (-20, hy - 6), (-6, hy - 20), (14, hy - 18), (18, hy - 8), (-2, hy - 10),
                           (-6, hy + 12)], fill=look.hair, width=lw)
        else:
            d.smooth(ctx, [(-16, hy + 2), (-14, hy - 14), (4, hy - 20), (18, hy - 12), (-2, hy - 10)],
                     fill=look.hair, width=lw)
    if look.hat == "cap":
        d.poly(ctx, [(-17, hy - 8), (-12, hy - 20), (12, hy - 20), (18, hy - 10), (28, hy - 8)], fill="#6a6257", width=lw)
    elif look.hat == "beanie":
        d.smooth(ctx, [(-18, hy - 4), (-12, hy - 22), (10, hy - 24), (20, hy - 4)], fill="#a03a32", width=lw)
    elif look.hat == "fedora":
        d.rrect(ctx, -24, hy - 12, 50, 6, 3, fill="#4a3e34", width=lw)
        d.rrect(ctx, -14, hy - 28, 30, 18, 5, fill="#5a4a3e", width=lw)
    elif look.hat == "helmet":
        d.smooth(ctx, [(-20, hy - 2), (-16, hy - 22), (8, hy - 26), (22, hy - 6)], fill="#5a6a3a", width=lw)
    elif look.hat == "peaked":
        d.rrect(ctx, -16, hy - 24, 34, 14, 4, fill=look.coat, width=lw)
        d.poly(ctx, [(10, hy - 12), (28, hy - 10), (16, hy - 8)], fill="#1c1c20", width=lw)
    # Arm in front, and what it holds.
    ctx.save()
    ctx.translate(2, -hh * 0.78)
    a = legs * 0.9
    if pose == "shoot":
        a = -1.5
    elif pose == "throw":
        a = -2.6 + frame * 1.3
    elif pose == "idle" and frame == 1:
        a = -0.6
    ctx.rotate(a)
    d.rrect(ctx, -6, 0, 12, 38, 6, fill=look.coat, width=lw)
    d.ellipse(ctx, 0, 40, 6, 6, fill=look.skin, width=lw)
    if look.extra == "rifle" and pose in ("shoot", "idle", "walk", "up", "down"):
        d.rrect(ctx, -4, 28, 8, 52, 3, fill="#2e2c30", width=lw)
    if pose == "throw" and frame < 2:
        d.ellipse(ctx, 0, 46, 8, 8, fill="#2f3238", width=lw)
    ctx.restore()
    if look.extra == "rifle" and pose == "shoot" and frame == 1:
        d.poly(ctx, [(62, -hh * 0.8), (80, -hh * 0.84), (70, -hh * 0.76)], fill="#f3d77a", outline=None)
    ctx.restore()


def figure_painter(look, frame, pose, scale=1.0):
    def painter(ctx, w, h):
        if pose == "dead":  # lying on the ground, head to the left
            figure(ctx, look, frame, pose, w - 20, h / 2 + 4, scale)
        else:
            figure(ctx, look, frame, pose, w / 2, h - 6, scale)
    return painter


def add_figure(s, name, look, poses, size=(90, 150)):
    for pose, frames in poses:
        for f in range(frames):
            if pose == "dead":
                s.draw(f"{name}_dead", 170, 70, figure_painter(look, f, pose), pivot=(85, 62))
            else:
                s.draw(f"{name}_{pose}_{f}", size[0], size[1], figure_painter(look, f, pose),
                       pivot=(size[0] / 2, size[1] - 6))


def paint_backdrop(ctx, w, h):
    """The square, 20 x 4.6 units: sky, the town behind the wall, the border wall, the paved ground."""
    rng = random.Random(42)
    d.vgrad(ctx, 0, 0, w, h * 0.45, "#a9c7d4", "#d8e4de")
    for i in range(30):
        x = i * 72 + rng.uniform(-10, 10)
        bh = rng.uniform(60, 130)
        c = rng.choice(["#b7bfb8", "#aab3ad", "#c2c8c0"])
        d.rrect(ctx, x, h * 0.42 - bh, rng.uniform(50, 80), bh + 10, 0, fill=c, outline=None)
        for k in range(int(bh // 26)):
            d.rrect(ctx, x + 10, h * 0.42 - bh + 10 + k * 24, 10, 12, 1, fill="#98a4a4", outline=None)
    d.rect(ctx, 0, h * 0.40, w, h * 0.08, "#8e8a76")
    for x in range(0, int(w), 40):
        d.line(ctx, [(x, h * 0.40), (x, h * 0.48)], "#7c7866", 2)
    d.rect(ctx, 0, h * 0.48, w, h, "#b3ab93")
    for y in range(int(h * 0.52), int(h), 26):
        d.line(ctx, [(0, y), (w, y)], (0.4, 0.36, 0.3, 0.12), 2)
    for _ in range(160):
        x, y = rng.uniform(0, w), rng.uniform(h * 0.5, h)
        d.ellipse(ctx, x, y, rng.uniform(2, 5), rng.uniform(1, 3), fill=(0.35, 0.3, 0.25, 0.15), outline=None)
    # The road the cars use, near the bottom.
    d.rect(ctx, 0, h * 0.86, w, h, "#6f6c66")
    for x in range(0, int(w), 120):
        d.rrect(ctx, x + 20, h * 0.925, 60, 6, 2, fill="#e8e0c0", outline=None)


def paint_office(ctx, w, h):
    d.rrect(ctx, 10, 40, w - 20, h - 44, 4, fill="#cfc6ac", width=3.5)
    d.poly(ctx, [(0, 46), (w / 2, 4), (w, 46)], fill="#8a3b32", width=3.5)
    d.rrect(ctx, w * 0.58, h * 0.42, w * 0.26, h * 0.58 - 4, 3, fill="#5a4a3a", width=3)
    d.ellipse(ctx, w * 0.62, h * 0.72, 4, 4, fill="#d9b44a", outline=None)
    d.rrect(ctx, w * 0.14, h * 0.38, w * 0.34, h * 0.28, 3, fill="#9fc3d1", width=3)
    d.line(ctx, [(w * 0.31, h * 0.38), (w * 0.31, h * 0.66)], d.INK, 2.5)
    d.rrect(ctx, w * 0.2, 56, w * 0.6, 22, 3, fill="#2f4f86", width=2.5)


def paint_fence(ctx, w, h):
    for x in range(8, int(w), 32):
        d.rrect(ctx, x, 8, 8, h - 10, 2, fill="#7a7466", width=2)
    for y in (18, h * 0.55):
        d.line(ctx, [(0, y), (w, y)], "#5a564c", 4)
    for x in range(0, int(w), 16):
        d.line(ctx, [(x, 6), (x + 8, 14)], "#8a8a8a", 1.5)


def paint_tower(ctx, w, h):
    for s in (0, 1):
        d.line(ctx, [(w * 0.2 + s * w * 0.6, 60), (w * (0.1 + 0.8 * s), h - 4)], "#6a5a44", 8)
    d.line(ctx, [(w * 0.16, h * 0.5), (w * 0.84, h * 0.75)], "#6a5a44", 5)
    d.line(ctx, [(w * 0.84, h * 0.5), (w * 0.16, h * 0.75)], "#6a5a44", 5)
    d.rrect(ctx, 4, 36, w - 8, 40, 3, fill="#8a7a5a", width=3)
    d.poly(ctx, [(0, 38), (w / 2, 4), (w, 38)], fill="#5a4a36", width=3)
    d.rrect(ctx, w * 0.3, 44, w * 0.4, 16, 2, fill="#2a2a2e", outline=None)


def paint_tree(ctx, w, h):
    d.rrect(ctx, w / 2 - 10, h * 0.55, 20, h * 0.45 - 4, 4, fill="#6a4a30", width=3)
    for (x, y, r) in ((0.5, 0.3, 0.32), (0.3, 0.42, 0.24), (0.7, 0.42, 0.24)):
        d.ellipse(ctx, w * x, h * y, w * r, w * r, fill="#5a8a4a", width=3)
    d.ellipse(ctx, w * 0.42, h * 0.24, w * 0.1, w * 0.08, fill="#7aa86a", outline=None)


def paint_sandbags(ctx, w, h):
    for row in range(2):
        for i in range(5 - row):
            x = 6 + i * (w - 12) / 5 + row * (w - 12) / 10
            d.rrect(ctx, x, h - 24 - row * 18, (w - 12) / 5 - 2, 22, 10, fill="#c2b08a", width=2.5)


def paint_lamp_post(ctx, w, h):
    d.rrect(ctx, w / 2 - 4, 20, 8, h - 24, 2, fill="#3a3d44", width=2)
    d.rrect(ctx, w / 2 - 16, 8, 32, 16, 4, fill="#3a3d44", width=2.5)
    d.ellipse(ctx, w / 2, 26, 10, 5, fill="#f3e3a0", outline=None)


def paint_barrier(ctx, w, h):
    d.rrect(ctx, 6, h - 44, 20, 40, 3, fill="#5a5a60", width=2.5)
    d.rrect(ctx, 16, h - 40, w - 20, 12, 4, fill="#f2f2ee", width=2.5)
    for x in range(30, int(w) - 10, 36):
        d.rrect(ctx, x, h - 40, 16, 12, 0, fill="#c0392b", outline=None)


def paint_flagpole(ctx, w, h):
    d.rrect(ctx, w / 2 - 3, 8, 6, h - 12, 2, fill="#b0b4ba", width=2)
    d.ellipse(ctx, w / 2, 8, 6, 6, fill="#d9b44a", width=2)


def paint_car(body, kind="car"):
    def painter(ctx, w, h):
        if kind == "car":
            d.smooth(ctx, [(8, h - 24), (10, h * 0.5), (w * 0.28, h * 0.44), (w * 0.4, h * 0.12), (w * 0.74, h * 0.12),
                           (w * 0.86, h * 0.44), (w - 8, h * 0.5), (w - 6, h - 24)], fill=body, width=3.5, tension=0.2)
            d.poly(ctx, [(w * 0.43, h * 0.2), (w * 0.56, h * 0.2), (w * 0.56, h * 0.44), (w * 0.33, h * 0.44)],
                   fill="#b9d6e0", width=2.5)
            d.poly(ctx, [(w * 0.6, h * 0.2), (w * 0.72, h * 0.2), (w * 0.82, h * 0.44), (w * 0.6, h * 0.44)],
                   fill="#b9d6e0", width=2.5)
            d.rrect(ctx, w - 22, h * 0.54, 14, 10, 3, fill="#f3e3a0", width=2)
        elif kind == "boss":
            d.rrect(ctx, 6, h * 0.42, w - 12, h * 0.42, 12, fill=body, width=3.5)
            d.rrect(ctx, w * 0.22, h * 0.14, w * 0.56, h * 0.32, 10, fill=body, width=3.5)
            for x in (0.26, 0.52):
                d.rrect(ctx, w * x, h * 0.2, w * 0.22, h * 0.22, 4, fill="#2a3a48", width=2.5)
            d.rrect(ctx, w - 26, h * 0.5, 16, 10, 3, fill="#f3e3a0", width=2)
            d.line(ctx, [(w * 0.12, h * 0.42), (w * 0.12, h * 0.1)], d.INK, 2)
            d.rrect(ctx, w * 0.12, h * 0.08, 24, 14, 1, fill="#2f4f86", width=1.5)
        elif kind == "truck":
            d.rrect(ctx, 6, h * 0.18, w * 0.64, h * 0.6, 6, fill=body, width=3.5)
            for x in range(20, int(w * 0.64), 34):
                d.line(ctx, [(x, h * 0.22), (x, h * 0.74)], d.shade(body, 0.25), 3)
            d.poly(ctx, [(w * 0.7, h * 0.78), (w * 0.7, h * 0.3), (w * 0.86, h * 0.3), (w - 6, h * 0.52), (w - 6, h * 0.78)],
                   fill=body, width=3.5)
            d.poly(ctx, [(w * 0.74, h * 0.36), (w * 0.85, h * 0.36), (w * 0.93, h * 0.52), (w * 0.74, h * 0.52)],
                   fill="#b9d6e0", width=2.5)
        elif kind == "tank":
            d.rrect(ctx, 10, h * 0.62, w - 20, h * 0.34, h * 0.17, fill="#3a3d34", width=3.5)
            for x in range(30, int(w) - 20, 36):
                d.ellipse(ctx, x, h * 0.79, 12, 12, fill="#6a6e60", width=2.5)
            d.poly(ctx, [(20, h * 0.62), (w * 0.15, h * 0.4), (w * 0.85, h * 0.4), (w - 20, h * 0.62)], fill=body, width=3.5)
            d.rrect(ctx, w * 0.3, h * 0.18, w * 0.36, h * 0.24, 10, fill=body, width=3.5)
            d.rrect(ctx, w * 0.64, h * 0.24, w * 0.34, 12, 4, fill=d.shade(body, 0.2), width=3)
            return
        for x in (0.22, 0.78):
            d.ellipse(ctx, w * x, h - 18, 16, 16, fill="#2a2a2e", width=3)
            d.ellipse(ctx, w * x, h - 18, 7, 7, fill="#9a9aa0", outline=None)
    return painter


def paint_explosion(frame):
    def painter(ctx, w, h):
        rng = random.Random(frame)
        k = (frame + 1) / 6
        cx, cy = w / 2, h * 0.6
        if frame < 5:
            for i in range(9):
                a = i * 2 * math.pi / 9 + rng.uniform(-0.2, 0.2)
                r = w * 0.28 * k + rng.uniform(0, 14)
                d.ellipse(ctx, cx + r * math.cos(a) * 0.7, cy + r * math.sin(a) * 0.6, w * 0.16 * k + 8, w * 0.16 * k + 8,
                          fill="#f39633" if frame < 3 else "#8a8078", outline=None)
            d.ellipse(ctx, cx, cy, w * 0.25 * k + 10, w * 0.22 * k + 10, fill="#f3d77a" if frame < 3 else "#aaa39a",
                      outline=None)
            if frame < 2:
                d.ellipse(ctx, cx, cy, w * 0.12, w * 0.1, fill="#ffffff", outline=None)
        else:
            for i in range(7):
                d.ellipse(ctx, cx + rng.uniform(-w * 0.3, w * 0.3), cy - rng.uniform(0, h * 0.4), rng.uniform(14, 28),
                          rng.uniform(14, 28), fill=(0.5, 0.48, 0.46, 0.6), outline=None)
    return painter


def paint_ship(cat):
    cargo = {"food": "#c9873a", "fuel": "#c0392b", "clothing": "#6a5aa0", "mineral": "#8a7a6a",
             "medicine": "#e6e6e0", "radioactive": "#e0c640"}[cat]

    def painter(ctx, w, h):
        d.poly(ctx, [(10, h * 0.55), (w - 6, h * 0.55), (w - 40, h - 8), (40, h - 8)], fill="#4a5a6a", width=3.5)
        d.rect(ctx, 30, h - 22, w - 80, 8, "#b8413a")
        if cat == "fuel":
            for x in (0.2, 0.42):
                d.ellipse(ctx, w * x, h * 0.46, w * 0.09, h * 0.14, fill=cargo, width=3)
        else:
            for i in range(5):
                for j in range(2):
                    c = cargo if (i + j) % 2 == 0 else d.shade(cargo, 0.2)
                    d.rrect(ctx, 30 + i * w * 0.11, h * 0.55 - (j + 1) * h * 0.13, w * 0.1, h * 0.12, 2, fill=c, width=2)
        d.rrect(ctx, w * 0.72, h * 0.22, w * 0.16, h * 0.33, 3, fill="#e8e4d8", width=3)
        for x in (0.74, 0.8):
            d.rrect(ctx, w * x, h * 0.28, w * 0.04, h * 0.07, 1, fill="#2a3a48", outline=None)
        d.rrect(ctx, w * 0.8, h * 0.06, 10, h * 0.18, 2, fill="#3a3d44", width=2)
    return painter


def paint_sea(ctx, w, h):
    d.vgrad(ctx, 0, 0, w, h, "#5a8aa8", "#3f6f8a")
    rng = random.Random(9)
    for _ in range(60):
        x, y = rng.uniform(0, w), rng.uniform(6, h - 6)
        d.line(ctx, [(x, y), (x + 20, y - 3), (x + 40, y)], (1, 1, 1, 0.25), 2)


def paint_dock(ctx, w, h):
    d.rrect(ctx, 0, 10, w, h - 20, 0, fill="#8a6a4a", width=3)
    for x in range(0, int(w), 40):
        d.line(ctx, [(x, 10), (x, h - 10)], "#6a4a30", 2)
    for x in range(20, int(w), 120):
        d.rrect(ctx, x, h - 18, 16, 18, 3, fill="#5a4030", width=2)


def build():
    s = Sheet("outside")
    s.draw("backdrop", 2000, 460, paint_backdrop, pivot=(0, 460), res=0.75)
    s.draw("office", 300, 260, paint_office, pivot=(150, 260))
    s.draw("fence", 200, 90, paint_fence, pivot=(0, 90))
    s.draw("watchtower", 140, 320, paint_tower, pivot=(70, 320))
    s.draw("tree", 160, 240, paint_tree, pivot=(80, 240))
    s.draw("sandbags", 160, 60, paint_sandbags, pivot=(80, 60))
    s.draw("lamp_post", 40, 220, paint_lamp_post, pivot=(20, 220))
    s.draw("barrier", 220, 60, paint_barrier, pivot=(16, 60))
    s.draw("flagpole", 20, 300, paint_flagpole, pivot=(10, 300))
    for i, look in enumerate(WALKERS):
        add_figure(s, f"walker_{i}", look, [("walk", 4), ("idle", 3), ("run", 4), ("dead", 1)])
    add_figure(s, "soldier", SOLDIER, [("walk", 4), ("up", 4), ("down", 4), ("idle", 3), ("shoot", 2), ("dead", 1)])
    add_figure(s, "boss", BOSS, [("walk", 4), ("idle", 3)])
    add_figure(s, "terrorist", TERRORIST, [("walk", 4), ("idle", 1), ("throw", 3), ("run", 4), ("dead", 1)])
    add_figure(s, "inspector", INSPECTOR, [("walk", 4), ("idle", 1)])
    add_figure(s, "eric", ERIC, [("walk", 4), ("idle", 1), ("run", 4)])
    for i, c in enumerate(("#2f5a8a", "#a8443a", "#d9b44a", "#5a6a5a")):
        s.draw(f"car_{i}", 260, 110, paint_car(c), pivot=(130, 102))
    s.draw("boss_car", 300, 120, paint_car("#1c1c22", "boss"), pivot=(150, 112))
    s.draw("truck", 340, 160, paint_car("#5a6a3a", "truck"), pivot=(170, 152))
    s.draw("tank", 360, 180, paint_car("#5a6a3a", "tank"), pivot=(180, 176))
    s.draw("bomb", 36, 36, lambda c, w, h: d.ellipse(c, w / 2, h / 2, w / 2 - 4, h / 2 - 4, fill="#2f3238", width=2.5))
    s.draw("tank_shell", 40, 16, lambda c, w, h: d.rrect(c, 2, 2, w - 4, h - 4, 6, fill="#c9a23e", width=2))
    for f in range(6):
        s.draw(f"explosion_{f}", 200, 200, paint_explosion(f), pivot=(100, 170))
    s.draw("panel_frame", 128, 64, lambda c, w, h: (d.rrect(c, 3, 3, w - 6, h - 6, 10, fill=None, outline="#3a3840",
                                                            width=8)), border=[20, 20, 20, 20])

    sea = Sheet("sea")
    for cat in ("food", "fuel", "clothing", "mineral", "medicine", "radioactive"):
        sea.draw(f"ship_{cat}", 420, 180, paint_ship(cat), pivot=(210, 172))
    sea.draw("water", 400, 160, paint_sea, pivot=(0, 160))
    sea.draw("dock", 400, 80, paint_dock, pivot=(0, 80))

    side = Sheet("sideview")
    # Profile figures of the booth's side window, per look group: YoungFemale 0, OldFemale 1, YoungBlackMale 2,
    # YoungNormalMale 3, YoungFatMale 4, OldMale 5; two looks each, and the soldier who comes to arrest.
    groups = {
        0: [Look("#a8443a", "#3a3d44", SKIN[1], "#2b2522", female=True), Look("#3f8c8a", "#2e2c30", SKIN[0], "#d8b25e", female=True)],
        1: [Look("#7a5a9a", "#2e2c30", SKIN[0], "#dcd8d0", female=True), Look("#7a5234", "#3a3d44", SKIN[2], "#dcd8d0", female=True)],
        2: [Look("#4e7a52", "#3a3d44", SKIN[4], "#2b2522"), Look("#2f3c5a", "#5a5248", SKIN[3], "#2b2522")],
        3: [Look("#6c7076", "#3a3d44", SKIN[0], "#6b4428"), Look("#7a5234", "#2e2c30", SKIN[1], "#d8b25e")],
        4: [Look("#8a949e", "#2e2c30", SKIN[1], "#2b2522", width=1.3), Look("#a8443a", "#3a3d44", SKIN[2], "#6b4428", width=1.3)],
        5: [Look("#5a5248", "#2e2c30", SKIN[0], "#dcd8d0"), Look("#2f3c5a", "#3a3d44", SKIN[3], "#dcd8d0", hat="fedora")],
    }
    for g, looks in groups.items():
        for v, look in enumerate(looks):
            for f in range(4):
                side.draw(f"profile_{g}_{v}_walk_{f}", 110, 170, figure_painter(look, f, "walk", 1.45), pivot=(55, 164))
            side.draw(f"profile_{g}_{v}_idle", 110, 170, figure_painter(look, 0, "idle", 1.45), pivot=(55, 164))
    for f in range(4):
        side.draw(f"profile_soldier_walk_{f}", 110, 170, figure_painter(SOLDIER, f, "walk", 1.45), pivot=(55, 164))
    side.draw("profile_soldier_idle", 110, 170, figure_painter(SOLDIER, 0, "idle", 1.45), pivot=(55, 164))
    return [s, sea, side]
