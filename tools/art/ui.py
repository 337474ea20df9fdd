"""The interface (sheet "ui"): 9-slice buttons and panels, speech bubbles, toggles and bars, icons, the
newspaper page, the result paper, the splash logo. Sizes are canvas units (1 unit = 1 sprite pixel at the
interface's reference scale).
"""

import math

from . import draw as d
from . import flags
from .sheet import Sheet

BLUE = "#3f5f8a"
GREEN = "#4e8a4f"
RED = "#b8413a"
GREY = "#6a7079"
GOLD = "#d9a83c"
CREAM = "#f1ead6"
DARK = "#2c2a33"


def paint_button(colour, pressed=False):
    def painter(ctx, w, h):
        off = 4 if pressed else 0
        d.rrect(ctx, 3, 7, w - 6, h - 10, 18, fill=d.shade(colour, 0.45), outline=None)
        d.rrect(ctx, 3, 3 + off, w - 6, h - 12, 18, fill=colour, width=3)
        d.rrect(ctx, 12, 9 + off, w - 24, 12, 6, fill=d.light(colour, 0.25), outline=None)
    return painter


def paint_panel(fill, edge, radius=22):
    def painter(ctx, w, h):
        d.rrect(ctx, 5, 8, w - 8, h - 10, radius, fill=(0, 0, 0, 0.25), outline=None)
        d.rrect(ctx, 3, 3, w - 8, h - 10, radius, fill=fill, outline=d.INK, width=3)
        d.rrect(ctx, 12, 12, w - 26, h - 28, radius - 8, fill=None, outline=edge, width=2)
    return painter


def paint_bubble_part(part, fill, tail):
    """Speech-bubble pieces: caps of 31 x 55 and a stretchable centre; the tail sits on the speaker's cap."""
    def painter(ctx, w, h):
        r = 24
        if part == "center":
            d.rect(ctx, 0, 3, w, h - 6, fill)
            d.line(ctx, [(0, 3), (w, 3)], d.INK, 3)
            d.line(ctx, [(0, h - 3), (w, h - 3)], d.INK, 3)
            return
        left = part == "left"
        ctx.save()
        if not left:
            ctx.translate(w, 0)
            ctx.scale(-1, 1)
        # The cap: a rounded end from the left edge to the join on the right.
        ctx.new_path()
        ctx.move_to(w + 1, 3)
        ctx.line_to(r + 3, 3)
        ctx.arc_negative(r + 3, r + 3, r, -math.pi / 2, math.pi)
        ctx.line_to(3, h - r - 3)
        ctx.arc_negative(r + 3, h - r - 3, r, math.pi, math.pi / 2)
        ctx.line_to(w + 1, h - 3)
        d.source(ctx, fill)
        ctx.fill_preserve()
        d.source(ctx, d.INK)
        ctx.set_line_width(3)
        ctx.stroke()
        if tail:
            d.poly(ctx, [(8, h - 18), (0, h - 1), (22, h - 6)], fill=fill, outline=None)
            d.line(ctx, [(6, h - 14), (0, h - 1), (20, h - 4)], d.INK, 3)
        ctx.restore()
    return painter


def paint_bubble(fill, tail_left):
    def painter(ctx, w, h):
        d.rrect(ctx, 3, 3, w - 6, h - 8, 24, fill=fill, width=3)
        x = 10 if tail_left else w - 10
        k = 1 if tail_left else -1
        d.poly(ctx, [(x, h - 20), (x - 8 * k, h - 1), (x + 18 * k, h - 8)], fill=fill, outline=None)
        d.line(ctx, [(x - 2 * k, h - 15), (x - 8 * k, h - 1), (x + 18 * k, h - 6)], d.INK, 3)
    return painter


def icon(kind):
    def painter(ctx, w, h):
        c = "#f4f1e8"
        cx, cy = w / 2, h / 2
        lw = 6
        if kind == "pause":
            d.rrect(ctx, cx - 16, cy - 20, 11, 40, 3, fill=c, width=2)
            d.rrect(ctx, cx + 5, cy - 20, 11, 40, 3, fill=c, width=2)
        elif kind == "play":
            d.poly(ctx, [(cx - 12, cy - 20), (cx + 18, cy), (cx - 12, cy + 20)], fill=c, width=2.5)
        elif kind == "settings":
            for i in range(8):
                a = i * math.pi / 4
                d.rrect(ctx, cx + 20 * math.cos(a) - 6, cy + 20 * math.sin(a) - 6, 12, 12, 2, fill=c, outline=None)
            d.ellipse(ctx, cx, cy, 18, 18, fill=c, width=2.5)
            d.ellipse(ctx, cx, cy, 7, 7, fill=DARK, outline=None)
        elif kind == "hint":
            d.ellipse(ctx, cx, cy - 6, 16, 16, fill="#f3d77a", width=2.5)
            d.rrect(ctx, cx - 8, cy + 8, 16, 14, 3, fill=c, width=2.5)
        elif kind == "skip":
            d.poly(ctx, [(cx - 20, cy - 16), (cx, cy), (cx - 20, cy + 16)], fill=c, width=2.5)
            d.poly(ctx, [(cx - 2, cy - 16), (cx + 18, cy), (cx - 2, cy + 16)], fill=c, width=2.5)
        elif kind == "next_person":
            d.ellipse(ctx, cx - 6, cy - 10, 9, 9, fill=c, width=2.5)
            d.smooth(ctx, [(cx - 20, cy + 20), (cx - 6, cy + 2), (cx + 8, cy + 20)], fill=c, width=2.5)
            d.poly(ctx, [(cx + 10, cy - 8), (cx + 22, cy + 2), (cx + 10, cy + 12)], fill="#f3d77a", width=2)
        elif kind.startswith("arrow_"):
            a = {"arrow_right": 0, "arrow_down": math.pi / 2, "arrow_left": math.pi, "arrow_up": -math.pi / 2}[kind]
            pts = [(-14, -18), (16, 0), (-14, 18), (-6, 0)]
            pts = [(cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)) for x, y in pts]
            d.poly(ctx, pts, fill=c, width=2.5)
        elif kind == "check":
            d.line(ctx, [(cx - 16, cy), (cx - 4, cy + 12), (cx + 18, cy - 14)], d.INK, lw + 4)
            d.line(ctx, [(cx - 16, cy), (cx - 4, cy + 12), (cx + 18, cy - 14)], "#7fd07f", lw)
        elif kind in ("cross", "close"):
            for s in (-1, 1):
                d.line(ctx, [(cx - 14, cy - 14 * s), (cx + 14, cy + 14 * s)], d.INK, lw + 4)
                d.line(ctx, [(cx - 14, cy - 14 * s), (cx + 14, cy + 14 * s)], c if kind == "close" else "#f07a6a", lw)
        elif kind in ("sound_on", "sound_off"):
            d.poly(ctx, [(cx - 20, cy - 8), (cx - 10, cy - 8), (cx + 2, cy - 20), (cx + 2, cy + 20), (cx - 10, cy + 8),
                         (cx - 20, cy + 8)], fill=c, width=2.5)
            if kind == "sound_on":
                for r in (10, 18):
                    ctx.new_path()
                    ctx.arc(cx + 4, cy, r, -0.8, 0.8)
                    d.source(ctx, c)
                    ctx.set_line_width(4)
                    ctx.stroke()
            else:
                d.line(ctx, [(cx + 8, cy - 8), (cx + 22, cy + 8)], "#f07a6a", 5)
                d.line(ctx, [(cx + 8, cy + 8), (cx + 22, cy - 8)], "#f07a6a", 5)
        elif kind in ("music_on", "music_off"):
            d.ellipse(ctx, cx - 10, cy + 14, 8, 6, fill=c, width=2)
            d.ellipse(ctx, cx + 12, cy + 10, 8, 6, fill=c, width=2)
            d.poly(ctx, [(cx - 4, cy + 14), (cx - 4, cy - 16), (cx + 18, cy - 20), (cx + 18, cy + 10)], fill=None,
                   outline=c, width=4)
            if kind == "music_off":
                d.line(ctx, [(cx - 20, cy - 20), (cx + 20, cy + 20)], "#f07a6a", 5)
        elif kind == "language":
            d.ellipse(ctx, cx, cy, 20, 20, fill=BLUE, width=2.5)
            d.ellipse(ctx, cx, cy, 8, 20, fill=None, outline=c, width=2)
            d.line(ctx, [(cx - 20, cy), (cx + 20, cy)], c, 2)
        elif kind == "star":
            d.poly(ctx, d.star_points(cx, cy + 2, 22, 10), fill="#f3c94a", width=2.5)
        elif kind == "star_empty":
            d.poly(ctx, d.star_points(cx, cy + 2, 22, 10), fill="#6a6470", width=2.5)
        elif kind == "lock":
            ctx.new_path()
            ctx.arc(cx, cy - 4, 11, math.pi, 0)
            d.source(ctx, d.INK)
            ctx.set_line_width(9)
            ctx.stroke()
            ctx.new_path()
            ctx.arc(cx, cy - 4, 11, math.pi, 0)
            d.source(ctx, "#b0b4ba")
            ctx.set_line_width(5)
            ctx.stroke()
            d.rrect(ctx, cx - 16, cy - 4, 32, 26, 4, fill=GOLD, width=2.5)
        elif kind == "back":
            d.poly(ctx, [(cx - 18, cy), (cx, cy - 16), (cx, cy - 6), (cx + 18, cy - 6), (cx + 18, cy + 6), (cx, cy + 6),
                         (cx, cy + 16)], fill=c, width=2.5)
        elif kind == "home":
            d.poly(ctx, [(cx - 20, cy), (cx, cy - 20), (cx + 20, cy), (cx + 14, cy), (cx + 14, cy + 18), (cx - 14, cy + 18),
                         (cx - 14, cy)], fill=c, width=2.5)
        elif kind == "share":
            for (x, y) in ((cx - 14, cy), (cx + 14, cy - 14), (cx + 14, cy + 14)):
                d.ellipse(ctx, x, y, 7, 7, fill=c, width=2)
            d.line(ctx, [(cx + 14, cy - 14), (cx - 14, cy), (cx + 14, cy + 14)], c, 3)
        elif kind == "mail":
            d.rrect(ctx, cx - 20, cy - 14, 40, 28, 3, fill=c, width=2.5)
            d.line(ctx, [(cx - 20, cy - 14), (cx, cy + 2), (cx + 20, cy - 14)], d.INK, 2.5)
        elif kind == "heart":
            d.smooth(ctx, [(cx, cy + 18), (cx - 20, cy), (cx - 14, cy - 16), (cx, cy - 8), (cx + 14, cy - 16), (cx + 20, cy)],
                     fill="#e0584a", width=2.5)
        elif kind == "coin":
            d.ellipse(ctx, cx, cy, 20, 20, fill="#e2b84a", width=2.5)
            d.poly(ctx, d.star_points(cx, cy, 9, 4), fill="#b88a2a", outline=None)
        elif kind == "calendar":
            d.rrect(ctx, cx - 18, cy - 14, 36, 32, 3, fill=c, width=2.5)
            d.rrect(ctx, cx - 18, cy - 14, 36, 9, 2, fill=RED, outline=None)
        elif kind == "clock":
            d.ellipse(ctx, cx, cy, 20, 20, fill=c, width=2.5)
            d.line(ctx, [(cx, cy), (cx, cy - 12)], d.INK, 3)
            d.line(ctx, [(cx, cy), (cx + 9, cy + 4)], d.INK, 3)
        elif kind == "info":
            d.ellipse(ctx, cx, cy, 20, 20, fill=BLUE, width=2.5)
            d.rrect(ctx, cx - 3, cy - 4, 6, 16, 2, fill=c, outline=None)
            d.ellipse(ctx, cx, cy - 11, 3.5, 3.5, fill=c, outline=None)
        elif kind == "trophy":
            d.poly(ctx, [(cx - 14, cy - 18), (cx + 14, cy - 18), (cx + 10, cy + 2), (cx - 10, cy + 2)], fill=GOLD, width=2.5)
            d.rrect(ctx, cx - 4, cy + 2, 8, 10, 1, fill=GOLD, width=2)
            d.rrect(ctx, cx - 12, cy + 12, 24, 7, 2, fill=GOLD, width=2)
        elif kind == "person":
            d.ellipse(ctx, cx, cy - 9, 10, 10, fill=c, width=2.5)
            d.smooth(ctx, [(cx - 18, cy + 20), (cx, cy - 2), (cx + 18, cy + 20)], fill=c, width=2.5)
        elif kind == "food":
            d.smooth(ctx, [(cx - 20, cy + 6), (cx - 14, cy - 10), (cx, cy - 14), (cx + 14, cy - 10), (cx + 20, cy + 6),
                           (cx, cy + 12)], fill="#c98a4a", width=2.5)
        elif kind == "heat":
            d.smooth(ctx, [(cx, cy - 20), (cx + 14, cy + 2), (cx + 8, cy + 18), (cx - 8, cy + 18), (cx - 14, cy + 2)],
                     fill="#f07a3a", width=2.5)
            d.smooth(ctx, [(cx, cy - 4), (cx + 6, cy + 8), (cx, cy + 16), (cx - 6, cy + 8)], fill="#f3d77a", outline=None)
        elif kind == "medicine":
            d.rrect(ctx, cx - 18, cy - 18, 36, 36, 6, fill=c, width=2.5)
            d.source(ctx, RED)
            ctx.rectangle(cx - 4, cy - 12, 8, 24)
            ctx.rectangle(cx - 12, cy - 4, 24, 8)
            ctx.fill()
        elif kind == "house":
            d.poly(ctx, [(cx - 20, cy - 2), (cx, cy - 20), (cx + 20, cy - 2)], fill=RED, width=2.5)
            d.rrect(ctx, cx - 14, cy - 2, 28, 20, 1, fill=c, width=2.5)
        elif kind == "xray":
            d.rrect(ctx, cx - 16, cy - 20, 32, 40, 4, fill="#1c3a4a", width=2.5)
            d.ellipse(ctx, cx, cy - 10, 5, 5, fill=None, outline="#bfe8ff", width=2)
            d.line(ctx, [(cx, cy - 4), (cx, cy + 14)], "#bfe8ff", 2)
            d.line(ctx, [(cx - 8, cy + 2), (cx + 8, cy + 2)], "#bfe8ff", 2)
        elif kind == "chip":
            d.rrect(ctx, cx - 14, cy - 14, 28, 28, 4, fill="#3a8a5a", width=2.5)
            for i in range(3):
                for s in (-1, 1):
                    y = cy - 8 + i * 8
                    d.line(ctx, [(cx + s * 14, y), (cx + s * 21, y)], c, 2.5)
        elif kind == "fingerprint":
            for r in (6, 11, 16):
                ctx.new_path()
                ctx.arc(cx, cy + 2, r, math.pi * 1.05, math.pi * 2.2)
                d.source(ctx, c)
                ctx.set_line_width(3)
                ctx.stroke()
        elif kind == "arrest":
            d.ellipse(ctx, cx - 10, cy, 10, 10, fill=None, outline=c, width=5)
            d.ellipse(ctx, cx + 10, cy, 10, 10, fill=None, outline=c, width=5)
        elif kind == "microphone":
            d.rrect(ctx, cx - 8, cy - 20, 16, 26, 8, fill=c, width=2.5)
            ctx.new_path()
            ctx.arc(cx, cy - 2, 13, 0, math.pi)
            d.source(ctx, c)
            ctx.set_line_width(3.5)
            ctx.stroke()
            d.line(ctx, [(cx, cy + 11), (cx, cy + 20)], c, 3.5)
        elif kind == "book":
            d.rrect(ctx, cx - 18, cy - 16, 36, 32, 3, fill="#8a5a3a", width=2.5)
            d.line(ctx, [(cx, cy - 16), (cx, cy + 16)], d.INK, 2.5)
        elif kind == "transcript":
            d.rrect(ctx, cx - 16, cy - 20, 32, 40, 3, fill=c, width=2.5)
            for i in range(4):
                d.line(ctx, [(cx - 9, cy - 10 + i * 8), (cx + 9, cy - 10 + i * 8)], GREY, 2.5)
        elif kind == "rate":
            d.poly(ctx, d.star_points(cx, cy + 2, 22, 10), fill="#f3c94a", width=2.5)
        elif kind == "exit":
            d.rrect(ctx, cx - 18, cy - 20, 20, 40, 2, fill=c, width=2.5)
            d.poly(ctx, [(cx + 2, cy - 8), (cx + 12, cy - 8), (cx + 12, cy - 14), (cx + 22, cy), (cx + 12, cy + 14),
                         (cx + 12, cy + 8), (cx + 2, cy + 8)], fill="#f3d77a", width=2)
        elif kind == "ad":
            d.rrect(ctx, cx - 20, cy - 14, 40, 28, 4, fill=GOLD, width=2.5)
            d.poly(ctx, [(cx - 6, cy - 8), (cx + 8, cy), (cx - 6, cy + 8)], fill=c, outline=None)
    return painter


ICONS = ["pause", "play", "settings", "hint", "skip", "next_person", "arrow_up", "arrow_down", "arrow_left",
         "arrow_right", "check", "cross", "close", "sound_on", "sound_off", "music_on", "music_off", "language",
         "star", "star_empty", "lock", "back", "home", "share", "mail", "heart", "coin", "calendar", "clock",
         "info", "trophy", "person", "food", "heat", "medicine", "house", "xray", "chip", "fingerprint", "arrest",
         "microphone", "book", "transcript", "rate", "exit", "ad"]


def paint_checkbox(on):
    def painter(ctx, w, h):
        d.rrect(ctx, 4, 4, w - 8, h - 8, 8, fill=CREAM, width=3)
        if on:
            d.line(ctx, [(14, h / 2), (w / 2 - 2, h - 16), (w - 12, 14)], GREEN, 7)
    return painter


def paint_toggle(on):
    def painter(ctx, w, h):
        d.rrect(ctx, 3, 3, w - 6, h - 6, h / 2 - 3, fill=GREEN if on else "#8a8f96", width=3)
        x = w - h / 2 if on else h / 2
        d.ellipse(ctx, x, h / 2, h / 2 - 8, h / 2 - 8, fill=CREAM, width=3)
    return painter


def paint_bar(fill):
    def painter(ctx, w, h):
        d.rrect(ctx, 2, 2, w - 4, h - 4, h / 2 - 2, fill=fill, width=3 if fill == "#3a3840" else 0.01)
        if fill != "#3a3840":
            d.rrect(ctx, 8, 6, w - 16, 5, 2, fill=(1, 1, 1, 0.3), outline=None)
    return painter


def paint_dot(colour):
    def painter(ctx, w, h):
        d.ellipse(ctx, w / 2, h / 2, w / 2 - 3, h / 2 - 3, fill=colour, width=2.5)
        d.ellipse(ctx, w / 2 - 4, h / 2 - 5, 4, 3, fill=(1, 1, 1, 0.4), outline=None)
    return painter


def paint_hand(ctx, w, h):
    """The tutorial's pointing hand."""
    skin = "#f2c9a0"
    d.rrect(ctx, 26, 4, 20, 56, 10, fill=skin, width=3)
    d.smooth(ctx, [(16, 50), (26, 40), (70, 44), (78, 66), (70, 96), (30, 100), (14, 80)], fill=skin, width=3)
    for x in (46, 58):
        d.rrect(ctx, x, 38, 14, 26, 7, fill=skin, width=2.5)
    d.rrect(ctx, 26, 96, 44, 20, 4, fill="#3f5f8a", width=3)


def paint_newspaper(ctx, w, h):
    d.rrect(ctx, 6, 8, w - 8, h - 8, 4, fill=(0, 0, 0, 0.25), outline=None)
    d.rrect(ctx, 3, 3, w - 8, h - 8, 4, fill="#ece6d6", width=3)
    d.line(ctx, [(30, 120), (w - 34, 120)], d.INK, 4)
    d.line(ctx, [(30, 128), (w - 34, 128)], d.INK, 1.5)
    d.rrect(ctx, 30, 150, w * 0.55, h * 0.38, 2, fill="#c9c4b4", outline=d.INK, width=2)
    for col in range(3):
        x = 30 + col * (w - 64) / 3
        for y in range(int(150 + h * 0.42), h - 40, 18):
            d.line(ctx, [(x + 6, y), (x + (w - 64) / 3 - 10, y)], (0.3, 0.3, 0.3, 0.25), 3)


def paint_logo(ctx, w, h):
    """The splash's product mark: a booth under a round stamp, and the name."""
    cx, cy = w / 2, h * 0.42
    d.ellipse(ctx, cx, cy, h * 0.36, h * 0.36, fill="#2f4f86", width=6)
    d.ellipse(ctx, cx, cy, h * 0.3, h * 0.3, fill=None, outline="#e2c05a", width=4)
    d.rrect(ctx, cx - 60, cy - 40, 120, 110, 8, fill="#e9e2cf", width=5)
    d.poly(ctx, [(cx - 80, cy - 40), (cx, cy - 90), (cx + 80, cy - 40)], fill=RED, width=5)
    d.rrect(ctx, cx - 38, cy - 20, 76, 50, 4, fill="#9fc3d1", width=4)
    d.rrect(ctx, cx - 70, cy + 62, 140, 14, 3, fill="#8a5a3a", width=4)
    d.text(ctx, "VARKONA", cx, h * 0.94, h * 0.14, d.INK)


def build():
    s = Sheet("ui")
    for name, colour in (("primary", BLUE), ("green", GREEN), ("red", RED), ("grey", GREY), ("gold", GOLD)):
        s.draw(f"button_{name}", 96, 96, paint_button(colour), border=[30, 34, 30, 30])
        s.draw(f"button_{name}_pressed", 96, 96, paint_button(colour, True), border=[30, 34, 30, 30])
    s.draw("button_round", 96, 96, lambda c, w, h: (d.ellipse(c, w / 2, h / 2 + 3, w / 2 - 4, h / 2 - 6,
                                                            fill=d.shade(BLUE, 0.45), outline=None),
                                                  d.ellipse(c, w / 2, h / 2 - 1, w / 2 - 4, h / 2 - 6, fill=BLUE, width=3)))
    s.draw("panel", 128, 128, paint_panel(CREAM, d.alpha("#8d8571", 0.6)), border=[44, 46, 44, 40])
    s.draw("panel_dark", 128, 128, paint_panel("#36343e", d.alpha("#8a8694", 0.6)), border=[44, 46, 44, 40])
    s.draw("panel_blue", 128, 128, paint_panel("#2f4a6e", d.alpha("#9fb6d6", 0.5)), border=[44, 46, 44, 40])
    s.draw("title_bar", 128, 64, lambda c, w, h: (d.rrect(c, 3, 3, w - 6, h - 6, 14, fill=RED, width=3),
                                                d.rrect(c, 12, 10, w - 24, 8, 4, fill=d.light(RED, 0.25), outline=None)),
           border=[30, 24, 30, 24])
    s.draw("frame", 96, 96, lambda c, w, h: d.rrect(c, 4, 4, w - 8, h - 8, 12, fill=None, outline=GOLD, width=6),
           border=[24, 24, 24, 24])
    s.draw("white", 16, 16, lambda c, w, h: (d.source(c, "#ffffff"), c.paint()), border=[4, 4, 4, 4])
    # One world unit of white, for backdrops scaled in world units.
    s.draw("white_unit", 100, 100, lambda c, w, h: (d.source(c, "#ffffff"), c.paint()), res=0.12)
    s.draw("rounded", 64, 64, lambda c, w, h: d.rrect(c, 0, 0, w, h, 20, fill="#ffffff", outline=None),
           border=[24, 24, 24, 24])
    # Speech bubbles: the entrant's (left, light) and the inspector's (right, blue-white).
    for who, fill, tail_left in (("entrant", "#fbf6e8", True), ("inspector", "#dce8f4", False)):
        s.draw(f"bubble_{who}_left", 31, 55, paint_bubble_part("left", fill, tail_left))
        s.draw(f"bubble_{who}_center", 16, 55, paint_bubble_part("center", fill, False), border=[2, 8, 2, 8])
        s.draw(f"bubble_{who}_right", 31, 55, paint_bubble_part("right", fill, not tail_left))
        s.draw(f"bubble_{who}", 96, 72, paint_bubble(fill, tail_left), border=[34, 34, 34, 30])
    s.draw("bubble_option", 96, 72, paint_bubble("#f3e3b0", True), border=[34, 34, 34, 30])
    for name in ICONS:
        s.draw(f"icon_{name}", 64, 64, icon(name))
    s.draw("checkbox_on", 56, 56, paint_checkbox(True))
    s.draw("checkbox_off", 56, 56, paint_checkbox(False))
    s.draw("toggle_on", 96, 52, paint_toggle(True))
    s.draw("toggle_off", 96, 52, paint_toggle(False))
    s.draw("bar_back", 64, 28, paint_bar("#3a3840"), border=[14, 12, 14, 12])
    for name, colour in (("green", "#5fb35a"), ("yellow", "#e2c04a"), ("red", "#d2553a"), ("blue", "#4a8ad2")):
        s.draw(f"bar_fill_{name}", 64, 28, paint_bar(colour), border=[14, 12, 14, 12])
        s.draw(f"dot_{name}", 36, 36, paint_dot(colour))
    # A white one, for pieces tinted to their own colour (the colour-code game's pegs).
    s.draw("dot_white", 36, 36, paint_dot("#f4f4f2"))
    s.draw("slider_handle", 52, 52, lambda c, w, h: d.ellipse(c, w / 2, h / 2, w / 2 - 4, h / 2 - 4, fill=CREAM, width=3))
    s.draw("tutorial_hand", 96, 120, paint_hand, pivot=(36, 4))
    s.draw("tutorial_arrow", 64, 96, lambda c, w, h: d.poly(c, [(w / 2, h - 4), (w - 4, h * 0.55), (w * 0.66, h * 0.55),
                                                                (w * 0.66, 4), (w * 0.34, 4), (w * 0.34, h * 0.55),
                                                                (4, h * 0.55)], fill="#f3c94a", width=3),
           pivot=(32, 96))
    s.draw("newspaper_page", 720, 960, paint_newspaper, res=0.75)
    s.draw("logo", 520, 440, paint_logo)
    s.draw("cursor_hand", 48, 48, lambda c, w, h: (c.scale(0.4, 0.4), paint_hand(c, 96, 120)), pivot=(14, 2))
    s.draw("shadow", 64, 64, lambda c, w, h: d.radial_glow(c, w / 2, h / 2, w / 2, "#000000", 0.5))
    return [s]
