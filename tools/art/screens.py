"""Pictures of the screens around the booth (sheet "screens"): the result paper and the family's status
marks, family portraits, booth-skin thumbnails, story covers, the menu and loading backgrounds, the newspaper's
front pictures and the day buttons of the story calendar.

Portraits and thumbnails are put together from sheets already written (faces, hair, bodies, booth), so this
module runs after them.
"""

import math
import os
import random

import cairo

from . import draw as d
from .preview import Sheets
from .sheet import Sheet

CREAM = "#f1ead6"


def place(ctx, sheets, ref, x, y, k, stretch=1.0):
    """Draws a written sprite with its pivot at canvas point (x, y), scaled by k (canvas pixels per unit / 100)
    and by `stretch` in x."""
    doc, image, s = sheets.sprite(ref)
    ppu = s.get("pixelsPerUnit", doc.get("pixelsPerUnit", 100))
    rx, ry, rw, rh = s["rect"]
    px, py = s.get("pivot", [0.5, 0.5])
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(stretch * k * 100 / ppu, k * 100 / ppu)
    ctx.translate(-px * rw, -(1 - py) * rh)
    ctx.rectangle(0, 0, rw, rh)
    ctx.clip()
    ctx.set_source_surface(image, -rx, -ry)
    ctx.get_source().set_filter(cairo.FILTER_GOOD)
    ctx.paint()
    ctx.restore()


FAMILY = {
    "Wife": ("female", ["faces#neck_fair", "bodies_female#body_female_blouse_pink", "faces#head_soft_fair",
                        "faces#eyes_lashes", "faces#brows_arched_brown", "faces#nose_small", "faces#mouth_smile",
                        "hair#hair_bob_brown"]),
    "Son": ("male", ["faces#neck_fair", "bodies_male#body_male_tshirt_yellow", "faces#head_oval_fair",
                     "faces#eyes_round", "faces#brows_straight_brown", "faces#nose_button", "faces#mouth_smile",
                     "hair#hair_quiff_brown"]),
    "Daughter": ("female", ["hair#hair_long_back_blonde", "faces#neck_fair", "bodies_female#body_female_dress_blue",
                            "faces#head_heart_fair", "faces#eyes_wide", "faces#brows_arched_blonde",
                            "faces#nose_small", "faces#mouth_smile", "hair#hair_long_blonde"]),
    "Mother": ("female", ["faces#neck_light", "bodies_female#body_female_shawl_grey", "faces#head_old_light",
                          "faces#extra_wrinkles", "faces#eyes_tired", "faces#brows_straight_white", "faces#nose_long",
                          "faces#mouth_thin", "hair#hair_bun_white", "faces#glasses_round"]),
}
NECK = {"male": 3.0, "female": 2.78}


def portrait(sheets, build, parts):
    def painter(ctx, w, h):
        d.ellipse(ctx, w / 2, h / 2, w / 2 - 4, h / 2 - 4, fill="#b9cfd6", outline=None)
        ctx.save()
        d.ellipse_path(ctx, w / 2, h / 2, w / 2 - 4, h / 2 - 4)
        ctx.clip()
        k = w / 420  # a 4.2-unit wide crop of the look: head and shoulders
        chin_y = h * 0.68
        for ref in parts:
            if ref.startswith("bodies_"):
                place(ctx, sheets, ref, w / 2, chin_y + NECK[build] * 100 * k, k)
            else:
                place(ctx, sheets, ref, w / 2, chin_y, k)
        ctx.restore()
        d.ellipse(ctx, w / 2, h / 2, w / 2 - 4, h / 2 - 4, fill=None, width=5)
    return painter


def status_icon(kind):
    """White marks, tinted by the screen with the member's state colour."""
    def painter(ctx, w, h):
        c = "#ffffff"
        cx, cy = w / 2, h / 2
        if kind == "hunger":
            d.poly(ctx, [(cx - 16, cy - 22), (cx - 16, cy + 22)], fill=None, outline=c, width=6)
            for x in (-24, -16, -8):
                d.line(ctx, [(cx + x, cy - 24), (cx + x, cy - 8)], c, 4)
            d.smooth(ctx, [(cx + 12, cy - 24), (cx + 22, cy - 8), (cx + 16, cy + 2), (cx + 16, cy + 24), (cx + 10, cy + 2)],
                     fill=c, outline=None)
        elif kind == "cold":
            for i in range(3):
                a = i * math.pi / 3
                d.line(ctx, [(cx - 24 * math.cos(a), cy - 24 * math.sin(a)), (cx + 24 * math.cos(a), cy + 24 * math.sin(a))],
                       c, 5)
            d.ellipse(ctx, cx, cy, 6, 6, fill=c, outline=None)
        elif kind == "sick":
            d.rrect(ctx, cx - 8, cy - 26, 16, 40, 8, fill=None, outline=c, width=5)
            d.ellipse(ctx, cx, cy + 18, 11, 11, fill=c, outline=None)
        elif kind == "dead":
            d.rrect(ctx, cx - 5, cy - 26, 10, 52, 2, fill=c, outline=None)
            d.rrect(ctx, cx - 18, cy - 14, 36, 10, 2, fill=c, outline=None)
        elif kind == "abroad":
            d.poly(ctx, [(cx - 26, cy + 4), (cx + 22, cy - 14), (cx + 28, cy - 6), (cx - 18, cy + 14)], fill=c, outline=None)
            d.poly(ctx, [(cx - 2, cy - 4), (cx + 8, cy - 26), (cx + 14, cy - 22), (cx + 8, cy)], fill=c, outline=None)
            d.poly(ctx, [(cx - 4, cy + 6), (cx + 4, cy + 24), (cx + 10, cy + 20), (cx + 8, cy + 2)], fill=c, outline=None)
    return painter


def paint_result_paper(ctx, w, h):
    d.rrect(ctx, 6, 10, w - 8, h - 10, 12, fill=(0, 0, 0, 0.25), outline=None)
    d.rrect(ctx, 3, 3, w - 8, h - 10, 12, fill="#f3eddc", width=3)
    d.rrect(ctx, 14, 14, w - 30, h - 32, 6, fill=None, outline=d.alpha("#8d8571", 0.5), width=2)


def skin_thumb(sheets, sheet):
    def painter(ctx, w, h):
        d.rrect(ctx, 2, 2, w - 4, h - 4, 10, fill="#2c2a33", outline=None)
        ctx.save()
        d.rrect_path(ctx, 6, 6, w - 12, h - 12, 8)
        ctx.clip()
        k = (h - 12) / 1000
        # The counter side and a stretch of desk, as the booth shows them.
        place(ctx, sheets, f"{sheet}#desk_side", 6 + 800 * k + 600 * k, h - 6, k, stretch=12)
        place(ctx, sheets, "booth#window_view", 6 + 90 * k, h - 6 - 320 * k, k)
        place(ctx, sheets, f"{sheet}#wall", 6, h - 6, k)
        place(ctx, sheets, f"{sheet}#counter", 6, h - 6, k)
        place(ctx, sheets, f"{sheet}#clock", 6 + 1300 * k, h - 6 - 900 * k, k)
        place(ctx, sheets, f"{sheet}#stamp_bar", 6 + 1500 * k, h - 6 - 700 * k, k)
        ctx.restore()
        d.rrect(ctx, 4, 4, w - 8, h - 8, 9, fill=None, width=4)
    return painter


def paint_cover(kind):
    def painter(ctx, w, h):
        rng = random.Random(kind)
        sky, ground, accent = {"Ristova": ("#9fb6c8", "#6f7a68", "#b8413a"),
                               "TessuqeVirus": ("#b8c8b0", "#5a6a5a", "#3f8c8a"),
                               "StraitofKelvora": ("#f0c890", "#3f6f8a", "#d9a83c"),
                               "Casual": ("#c8d8e0", "#8a8470", "#3f5f8a")}[kind]
        d.vgrad(ctx, 0, 0, w, h * 0.6, d.light(sky, 0.3), sky)
        if kind == "StraitofKelvora":
            d.ellipse(ctx, w * 0.7, h * 0.42, 40, 40, fill="#f7e0a0", outline=None)
            d.rect(ctx, 0, h * 0.55, w, h, ground)
            for _ in range(30):
                x, y = rng.uniform(0, w), rng.uniform(h * 0.58, h)
                d.line(ctx, [(x, y), (x + 16, y - 2), (x + 32, y)], (1, 1, 1, 0.3), 2)
            d.poly(ctx, [(w * 0.2, h * 0.62), (w * 0.62, h * 0.62), (w * 0.56, h * 0.7), (w * 0.26, h * 0.7)],
                   fill="#4a5a6a", width=3)
            for i in range(4):
                d.rrect(ctx, w * 0.26 + i * 22, h * 0.55, 20, 16, 1, fill=accent if i % 2 else "#c0392b", width=2)
        else:
            for i in range(10):
                x = i * w / 9 + rng.uniform(-10, 10)
                bh = rng.uniform(h * 0.1, h * 0.3)
                d.rect(ctx, x, h * 0.6 - bh, rng.uniform(40, 70), bh, d.shade(sky, 0.15))
            d.rect(ctx, 0, h * 0.6, w, h, ground)
            d.rrect(ctx, w * 0.35, h * 0.38, w * 0.3, h * 0.26, 4, fill="#cfc6ac", width=3)
            d.poly(ctx, [(w * 0.32, h * 0.4), (w * 0.5, h * 0.28), (w * 0.68, h * 0.4)], fill=accent, width=3)
            d.rrect(ctx, w * 0.42, h * 0.44, w * 0.16, h * 0.1, 2, fill="#9fc3d1", width=2.5)
            if kind == "TessuqeVirus":
                for _ in range(26):
                    x, y = rng.uniform(0, w), rng.uniform(0, h * 0.6)
                    r = rng.uniform(4, 9)
                    d.ellipse(ctx, x, y, r, r, fill=(0.25, 0.55, 0.5, 0.35), outline=None)
            if kind == "Ristova":
                for i in range(6):
                    x = w * 0.1 + i * w * 0.04
                    d.rrect(ctx, x, h * 0.7, 10, 30, 4, fill="#3a3d44", outline=None)
                    d.ellipse(ctx, x + 5, h * 0.69, 6, 6, fill="#3a3d44", outline=None)
        d.rrect(ctx, 3, 3, w - 6, h - 6, 10, fill=None, width=5)
    return painter


def paint_menu_background(ctx, w, h):
    """The main menu: the checkpoint at dusk, the booth lit."""
    rng = random.Random(5)
    d.vgrad(ctx, 0, 0, w, h * 0.62, "#3a4a6a", "#d89a6a")
    for i in range(26):
        x = i * w / 25 + rng.uniform(-8, 8)
        bh = rng.uniform(h * 0.06, h * 0.2)
        d.rect(ctx, x, h * 0.62 - bh, rng.uniform(30, 60), bh, "#4a4a5a")
        for k in range(int(bh // 24)):
            if rng.random() < 0.4:
                d.rect(ctx, x + 8, h * 0.62 - bh + 8 + k * 22, 8, 10, "#f3d77a")
    d.rect(ctx, 0, h * 0.62, w, h, "#5a5648")
    d.rect(ctx, 0, h * 0.6, w, h * 0.04, "#6e6a5c")
    for x in range(0, w, 60):
        d.line(ctx, [(x, h * 0.6), (x, h * 0.64)], "#4a463a", 2)
    bx, by = w * 0.56, h * 0.34
    d.radial_glow(ctx, bx + 120, by + 140, 260, "#ffd890", 0.35)
    d.rrect(ctx, bx, by + 40, 240, 200, 6, fill="#cfc6ac", width=4)
    d.poly(ctx, [(bx - 20, by + 46), (bx + 120, by - 20), (bx + 260, by + 46)], fill="#8a3b32", width=4)
    d.rrect(ctx, bx + 30, by + 90, 110, 80, 4, fill="#f3d77a", width=4)
    d.rrect(ctx, bx + 160, by + 100, 56, 140, 3, fill="#5a4a3a", width=3)
    d.rect(ctx, w * 0.08, h * 0.7, w * 0.4, 12, "#f2f2ee")
    for x in range(int(w * 0.08), int(w * 0.48), 50):
        d.rect(ctx, x, h * 0.7, 25, 12, "#c0392b")
    d.rrect(ctx, w * 0.06, h * 0.66, 16, 50, 3, fill="#5a5a60", width=3)
    for i in range(7):
        x = w * 0.12 + i * 40
        d.rrect(ctx, x, h * 0.74, 16, 40, 6, fill="#2a2a34", outline=None)
        d.ellipse(ctx, x + 8, h * 0.73, 9, 9, fill="#2a2a34", outline=None)


def paint_loading(ctx, w, h):
    d.vgrad(ctx, 0, 0, w, h, "#2c2a33", "#1c1a22")
    for i in range(40):
        rng = random.Random(i)
        d.ellipse(ctx, rng.uniform(0, w), rng.uniform(0, h * 0.5), 1.5, 1.5, fill=(1, 1, 1, 0.5), outline=None)
    d.ellipse(ctx, w * 0.8, h * 0.2, 40, 40, fill="#e8e2cf", outline=None)
    d.ellipse(ctx, w * 0.8 + 14, h * 0.2 - 8, 36, 36, fill="#25232c", outline=None)
    d.rect(ctx, 0, h * 0.78, w, h, "#15141a")
    d.rrect(ctx, w * 0.4, h * 0.6, w * 0.2, h * 0.18, 3, fill="#25232c", outline=None)
    d.rrect(ctx, w * 0.44, h * 0.64, w * 0.05, h * 0.06, 2, fill="#f3d77a", outline=None)


def paint_news_picture(seed):
    """A grey newspaper photograph: a scene of the day, printed in halftone."""
    def painter(ctx, w, h):
        rng = random.Random(seed)
        d.rect(ctx, 0, 0, w, h, "#d8d4c8")
        d.rect(ctx, 0, h * 0.62, w, h, "#a8a498")
        kind = seed % 6
        ink = "#4a4844"
        if kind == 0:  # a crowd at the border
            for _ in range(22):
                x, y = rng.uniform(0, w), rng.uniform(h * 0.55, h * 0.9)
                d.ellipse(ctx, x, y - 26, 9, 10, fill=ink, outline=None)
                d.rrect(ctx, x - 11, y - 16, 22, 34, 6, fill=ink, outline=None)
        elif kind == 1:  # a tank
            d.rrect(ctx, w * 0.2, h * 0.6, w * 0.6, h * 0.16, 14, fill=ink, outline=None)
            d.rrect(ctx, w * 0.32, h * 0.46, w * 0.3, h * 0.16, 10, fill=ink, outline=None)
            d.rect(ctx, w * 0.6, h * 0.5, w * 0.32, 8, ink)
        elif kind == 2:  # a speaker at a lectern
            d.ellipse(ctx, w * 0.5, h * 0.3, 20, 22, fill=ink, outline=None)
            d.rrect(ctx, w * 0.4, h * 0.36, w * 0.2, h * 0.3, 10, fill=ink, outline=None)
            d.poly(ctx, [(w * 0.36, h * 0.56), (w * 0.64, h * 0.56), (w * 0.6, h * 0.95), (w * 0.4, h * 0.95)],
                   fill="#6a6660", outline=None)
        elif kind == 3:  # smoke over the town
            for i in range(8):
                d.rect(ctx, i * w / 8, h * 0.62 - rng.uniform(20, 60), w / 10, 80, "#7a7870")
            for _ in range(10):
                d.ellipse(ctx, w * 0.5 + rng.uniform(-60, 60), h * 0.3 + rng.uniform(-40, 30), rng.uniform(20, 40),
                          rng.uniform(16, 30), fill=(0.3, 0.3, 0.3, 0.5), outline=None)
        elif kind == 4:  # a hospital ward
            for i in range(3):
                d.rrect(ctx, w * 0.08 + i * w * 0.3, h * 0.6, w * 0.24, h * 0.12, 4, fill=ink, outline=None)
                d.rect(ctx, w * 0.08 + i * w * 0.3, h * 0.5, 6, h * 0.22, ink)
        else:  # a ship in the strait
            d.poly(ctx, [(w * 0.15, h * 0.55), (w * 0.85, h * 0.55), (w * 0.75, h * 0.7), (w * 0.25, h * 0.7)], fill=ink,
                   outline=None)
            d.rect(ctx, w * 0.6, h * 0.36, w * 0.12, h * 0.2, ink)
        # Halftone dots over the whole picture.
        for y in range(0, h, 6):
            for x in range((y // 6) % 2 * 3, w, 6):
                d.ellipse(ctx, x, y, 0.9, 0.9, fill=(1, 1, 1, 0.18), outline=None)
        d.rrect(ctx, 1, 1, w - 2, h - 2, 0, fill=None, outline="#4a4844", width=2)
    return painter


def day_button(state):
    def painter(ctx, w, h):
        fill = {"done": "#e8e2cf", "current": "#f3d77a", "locked": "#8a8694"}[state]
        d.rrect(ctx, 4, 8, w - 8, h - 10, 12, fill=d.shade(fill, 0.4), outline=None)
        d.rrect(ctx, 4, 4, w - 8, h - 12, 12, fill=fill, width=3)
        d.rrect(ctx, 4, 4, w - 8, 20, 10, fill="#b8413a", outline=None)
        d.line(ctx, [(4, 24), (w - 4, 24)], d.INK, 3)
        for x in (w * 0.3, w * 0.7):
            d.rrect(ctx, x - 4, 0, 8, 16, 3, fill="#6a6e78", width=2)
        # The marks sit in the lower right corner, clear of the day's number in the middle.
        if state == "done":
            d.line(ctx, [(w * 0.7, h * 0.8), (w * 0.78, h * 0.87), (w * 0.92, h * 0.7)], "#3f7f45", 5)
        if state == "locked":
            d.rrect(ctx, w * 0.8 - 8, h * 0.78, 16, 12, 3, fill="#d9a83c", width=2)
            ctx.new_path()
            ctx.arc(w * 0.8, h * 0.78, 5, math.pi, 0)
            d.source(ctx, d.INK)
            ctx.set_line_width(3)
            ctx.stroke()
    return painter


def paint_news_mark(kind):
    """The reader's marks on the newspaper: a red ring, a red underline, a handwritten note (no words)."""
    def painter(ctx, w, h):
        rng = random.Random(kind)
        red = (0.75, 0.15, 0.12, 0.9)
        if kind == "circle":
            ctx.new_path()
            for i in range(80):
                a = 2 * math.pi * i / 70 - 0.3
                r = 1 + 0.04 * math.sin(5 * a)
                x, y = w / 2 + (w / 2 - 10) * r * math.cos(a), h / 2 + (h / 2 - 10) * r * math.sin(a)
                ctx.line_to(x, y)
            d.source(ctx, red)
            ctx.set_line_width(5)
            ctx.stroke()
        elif kind == "underline":
            d.line(ctx, [(6, h * 0.5), (w * 0.5, h * 0.4), (w - 6, h * 0.55)], red, 6)
            d.line(ctx, [(20, h * 0.8), (w * 0.6, h * 0.7), (w - 30, h * 0.78)], red, 4)
        else:
            x, y = 10, 26
            ctx.new_path()
            while y < h - 10:
                ctx.move_to(x, y)
                while x < w - 20:
                    nx = x + rng.uniform(10, 22)
                    ctx.curve_to(x + 3, y - 12, nx - 3, y + 8, nx, y)
                    x = nx
                x, y = 10 + rng.uniform(0, 20), y + 26
            d.source(ctx, (0.15, 0.2, 0.45, 0.9))
            ctx.set_line_width(2.4)
            ctx.stroke()
    return painter


def build_screens(folder):
    sheets = Sheets(folder)
    s = Sheet("screens")
    s.draw("result_paper", 160, 160, paint_result_paper, border=[48, 52, 48, 44])
    for kind in ("hunger", "cold", "sick", "dead", "abroad"):
        s.draw(f"status_{kind}", 64, 64, status_icon(kind))
    for name, (build, parts) in FAMILY.items():
        s.draw(f"family_{name}", 180, 180, portrait(sheets, build, parts))
    for sheet in ("booth", "booth_lux", "booth_japanese", "booth_chr"):
        s.draw(f"skin_{sheet.replace('booth_', '') if sheet != 'booth' else 'default'}", 320, 200,
               skin_thumb(sheets, sheet))
    for kind in ("Ristova", "TessuqeVirus", "StraitofKelvora", "Casual"):
        s.draw(f"cover_{kind}", 400, 260, paint_cover(kind))
    s.draw("menu_background", 1280, 720, paint_menu_background, res=0.75)
    s.draw("loading_background", 1280, 720, paint_loading, res=0.5)
    for i in range(6):
        s.draw(f"news_picture_{i}", 360, 240, paint_news_picture(i))
    s.draw("news_circle", 240, 120, paint_news_mark("circle"))
    s.draw("news_underline", 240, 60, paint_news_mark("underline"))
    s.draw("news_note", 240, 120, paint_news_mark("note"))
    for state in ("done", "current", "locked"):
        s.draw(f"day_{state}", 96, 96, day_button(state))
    return s


class Module:
    """Builds after the sheets it reads have been written into the output folder."""

    def __init__(self):
        self.folder = None

    def build(self):
        folder = self.folder or os.path.join(os.path.dirname(__file__), "..", "..", "resources", "sprites")
        return [build_screens(folder)]
