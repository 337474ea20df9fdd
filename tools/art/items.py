"""Things on the desk besides the entrant's papers: stamp marks (sheet "stamps"), money (sheet "money"), the
tools (sheet "tools": fingerprints, body and chip scanner pictures, calculator, passport modifier, printer,
cargo icons, signatures), letters and the reference book (sheet "letters") and story items (sheet "items").
Desk items come as pairs like the papers: "<Name>_open" (large, desk) and "<Name>_closed" (small, counter).
"""

import math
import random

from . import draw as d
from . import flags
from .papers import PAPER, PAPER2, PRINT, Layout, row, sheet_base, signature_line, seal
from .sheet import Sheet

RED = "#b8413a"
GREEN = "#3f7f45"


# --- Persian and Arabic words for the stamp marks -------------------------------------------------------------------
# Contextual forms (isolated, final, initial, medial) of the letters the marks use; right-joining letters have
# only the first two. Drawn left to right in visual order, so no shaping engine is needed.
FORMS = {
    "ا": ("\ufe8d", "\ufe8e"), "د": ("\ufea9", "\ufeaa"), "ر": ("\ufead", "\ufeae"), "ز": ("\ufeaf", "\ufeb0"),
    "و": ("\ufeed", "\ufeee"),
    "م": ("\ufee1", "\ufee2", "\ufee3", "\ufee4"), "ج": ("\ufe9d", "\ufe9e", "\ufe9f", "\ufea0"),
    "ن": ("\ufee5", "\ufee6", "\ufee7", "\ufee8"), "ع": ("\ufec9", "\ufeca", "\ufecb", "\ufecc"),
    "ق": ("\ufed5", "\ufed6", "\ufed7", "\ufed8"), "ب": ("\ufe8f", "\ufe90", "\ufe91", "\ufe92"),
    "ل": ("\ufedd", "\ufede", "\ufedf", "\ufee0"), "ف": ("\ufed1", "\ufed2", "\ufed3", "\ufed4"),
    "ض": ("\ufebd", "\ufebe", "\ufebf", "\ufec0"),
}


def shape_persian(word_text):
    out = []
    chars = list(word_text)
    for i, ch in enumerate(chars):
        if ch not in FORMS:
            out.append(ch)
            continue
        prev = chars[i - 1] if i > 0 else " "
        nxt = chars[i + 1] if i + 1 < len(chars) else " "
        joins_prev = prev in FORMS and len(FORMS[prev]) == 4
        joins_next = len(FORMS[ch]) == 4 and nxt in FORMS
        forms = FORMS[ch]
        if joins_prev and joins_next:
            out.append(forms[3])
        elif joins_prev:
            out.append(forms[1])
        elif joins_next:
            out.append(forms[2])
        else:
            out.append(forms[0])
    return "".join(reversed(out))


def paint_mark(colour, word, persian):
    def painter(ctx, w, h):
        rng = random.Random(word)
        ctx.push_group()
        d.rrect(ctx, 6, 6, w - 12, h - 12, 10, fill=None, outline=colour, width=6)
        d.rrect(ctx, 14, 14, w - 28, h - 28, 6, fill=None, outline=colour, width=2)
        size = h * 0.36 if not persian else h * 0.4
        family = "Noto Sans Arabic" if persian else "Noto Sans"
        text = shape_persian(word) if persian else word
        size = min(size, size * (w - 44) / d.text_width(ctx, text, size, family))  # fit inside the frame
        d.text(ctx, text, w / 2, h / 2 + size * (0.4 if persian else 0.36), size, colour, family=family)
        # Worn rubber: small gaps in the ink.
        ctx.set_operator(0)
        for _ in range(int(w * h / 700)):
            d.ellipse(ctx, rng.uniform(0, w), rng.uniform(0, h), rng.uniform(1, 3.5), rng.uniform(1, 2.5),
                      fill="#000000", outline=None)
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(0.88)
    return painter


def stamps():
    s = Sheet("stamps")
    s.draw("mark_approved", 180, 80, paint_mark(GREEN, "APPROVED", False))
    s.draw("mark_denied", 180, 80, paint_mark(RED, "DENIED", False))
    s.draw("mark_approved_fa", 180, 80, paint_mark(GREEN, "ورود مجاز", True))
    s.draw("mark_denied_fa", 180, 80, paint_mark(RED, "ورود ممنوع", True))
    s.draw("mark_approved_ar", 180, 80, paint_mark(GREEN, "مقبول", True))
    s.draw("mark_denied_ar", 180, 80, paint_mark(RED, "مرفوض", True))
    # The stamp faces seen under the bar's buttons (where the mark will print).
    s.draw("mark_area_approved", 180, 80, lambda c, w, h: d.rrect(c, 4, 4, w - 8, h - 8, 10,
                                                                 fill=d.alpha(GREEN, 0.25), outline=GREEN, width=3))
    s.draw("mark_area_denied", 180, 80, lambda c, w, h: d.rrect(c, 4, 4, w - 8, h - 8, 10,
                                                               fill=d.alpha(RED, 0.25), outline=RED, width=3))
    return s


# --- Money ---------------------------------------------------------------------------------------------------
def paint_note(value, colour, big):
    def painter(ctx, w, h):
        rng = random.Random(value)
        d.rrect(ctx, 5, 7, w - 8, h - 8, 6, fill=(0, 0, 0, 0.18), outline=None)
        d.rrect(ctx, 3, 3, w - 8, h - 8, 6, fill=d.light(colour, 0.55), width=3 if big else 2)
        inset = 12 if big else 5
        d.rrect(ctx, inset, inset, w - 8 - 2 * inset + 3, h - 8 - 2 * inset + 3, 4, fill=None,
                outline=d.alpha(colour, 0.8), width=2 if big else 1.2)
        d.guilloche(ctx, inset, inset, w - 2 * inset - 5, h - 2 * inset - 5, d.alpha(colour, 0.35), rng,
                    waves=5 if big else 3, width=1)
        r = (h - 8) * 0.32
        d.ellipse(ctx, w * 0.64, h / 2, r, r, fill=d.light(colour, 0.3), outline=d.alpha(colour, 0.9), width=2)
        flags.emblem(ctx, "wheat", w * 0.64, h / 2, r * 0.9, d.alpha(colour, 0.9))
        size = (h - 8) * (0.36 if big else 0.5)
        d.text(ctx, str(value), inset + size * 0.2, inset + size * 0.95, size, d.shade(colour, 0.3), align=0)
        if big:
            d.text(ctx, str(value), w - inset - 10, h - inset - 10, size * 0.6, d.shade(colour, 0.3), align=1)
    return painter


def paint_bundle(big):
    def painter(ctx, w, h):
        colour = "#4e7a52"
        n = 5
        for i in range(n):
            y = 6 + (n - 1 - i) * (5 if big else 2)
            d.rrect(ctx, 4 + i, y, w - 14, h - 10 - (n - 1) * (5 if big else 2), 5,
                    fill=d.light(colour, 0.45 + 0.04 * i), width=2)
        top = 6
        d.guilloche(ctx, 14, top + 8, w - 34, h - 40, d.alpha(colour, 0.3), random.Random(3), waves=3)
        d.rrect(ctx, w * 0.38, 2, w * 0.16, h - 4, 3, fill="#d9b44a", width=2)
    return painter


def money():
    s = Sheet("money")
    for value, colour in ((1, "#8a7a4a"), (10, "#5a8a5e"), (100, "#8a5a7a")):
        s.draw(f"Money{value}_open", 240, 120, paint_note(value, colour, True))
        s.draw(f"Money{value}_closed", 96, 50, paint_note(value, colour, False))
    s.draw("MoneyBundle_open", 250, 140, paint_bundle(True))
    s.draw("MoneyBundle_closed", 100, 60, paint_bundle(False))

    def coin(ctx, w, h):
        d.ellipse(ctx, w / 2, h / 2, w / 2 - 4, h / 2 - 4, fill="#e2b84a", width=3)
        d.ellipse(ctx, w / 2, h / 2, w / 2 - 14, h / 2 - 14, fill=None, outline="#b88a2a", width=3)
        d.poly(ctx, d.star_points(w / 2, h / 2, w * 0.2, w * 0.09), fill="#b88a2a", outline=None)
    s.draw("coin", 80, 80, coin)
    return s


# --- Tools ---------------------------------------------------------------------------------------------------
def paint_print(seed):
    """A thumbprint: concentric ridges of a loop, whorl or arch, slightly broken."""
    def painter(ctx, w, h):
        rng = random.Random(seed)
        kind = seed % 3
        cx, cy = w / 2 + rng.uniform(-6, 6), h * 0.52 + rng.uniform(-6, 6)
        d.clipped(ctx, lambda c: d.ellipse_path(c, w / 2, h / 2, w / 2 - 6, h / 2 - 4))
        d.source(ctx, (0.18, 0.16, 0.2, 0.85))
        for k in range(1, 12):
            r = k * (w / 24)
            ctx.new_path()
            steps = 60
            for i in range(steps + 1):
                a = 2 * math.pi * i / steps
                if kind == 0:  # whorl
                    rr = r * (1 + 0.08 * math.sin(3 * a + seed))
                    x, y = cx + rr * math.cos(a), cy + rr * 1.25 * math.sin(a)
                elif kind == 1:  # loop
                    rr = r
                    x, y = cx + rr * math.cos(a) * (1.0 + 0.4 * max(0, math.sin(a))), cy + rr * 1.3 * math.sin(a) - r * 0.4
                else:  # arch
                    x = cx - w / 2 + w * i / steps
                    y = cy + r * 1.2 - (h * 0.25) * math.sin(math.pi * i / steps) * (1 - k / 14)
                if i == 0:
                    ctx.move_to(x, y)
                else:
                    ctx.line_to(x, y)
            ctx.set_line_width(2.6)
            ctx.set_dash([rng.uniform(14, 40), rng.uniform(2, 5)], rng.uniform(0, 20))
            ctx.stroke()
        ctx.set_dash([])
        ctx.restore()
    return painter


def paint_fingerprint_sheet(kind, lay):
    def painter(ctx, w, h):
        sheet_base(ctx, w, h, PAPER)
        d.rrect(ctx, 12, 12, w - 30, 40, 5, fill="#4a5a6a", outline=None)
        lay.add("title", 60, 12, w - 100, 40)
        if kind == "empty":
            for i in range(2):
                x = 30 + i * (w - 40) / 2
                d.rrect(ctx, x, 70, (w - 40) / 2 - 30, 150, 8, fill="#f6f2e6", outline=d.alpha(d.INK, 0.5), width=2)
                lay.add(f"print{i + 1}", x, 70, (w - 40) / 2 - 30, 150)
            row(ctx, lay, "name", 30, h - 70, w - 70)
        else:
            d.rrect(ctx, 30, 70, 130, 160, 8, fill="#f6f2e6", outline=d.alpha(d.INK, 0.5), width=2)
            lay.add("print", 35, 75, 120, 150)
            row(ctx, lay, "name", 176, 76, w - 214)
            row(ctx, lay, "alias", 176, 130, w - 214)
            seal(ctx, w - 70, h - 66, 34, "#4a5a6a", random.Random(5))
    return painter


def paint_xray_frame(ctx, w, h):
    d.rrect(ctx, 3, 3, w - 8, h - 8, 6, fill="#e8e8e4", width=3)
    d.rrect(ctx, 14, 14, w - 30, h - 30, 3, fill="#11202a", width=2)


def paint_xray_body(group, back):
    """Body scanner picture: a blue-white silhouette with the skeleton of the look group."""
    female = group in (0, 1)
    fat = group == 4
    old = group in (1, 5)

    def painter(ctx, w, h):
        d.source(ctx, "#102532")
        ctx.paint()
        for y in range(0, h, 6):
            d.rect(ctx, 0, y, w, 2, (1, 1, 1, 0.025))
        glow = (0.55, 0.85, 1.0, 0.22)
        bone = (0.85, 0.95, 1.0, 0.85)
        cx = w / 2
        sw = w * (0.36 if fat else 0.3 if not female else 0.27)
        # Flesh outline.
        d.ellipse(ctx, cx, h * 0.13, w * 0.1, h * 0.08, fill=glow, outline=None)
        d.smooth(ctx, [(cx - sw, h * 0.27), (cx + sw, h * 0.27), (cx + sw * 0.9, h * 0.55), (cx + sw * 0.55, h * 0.62),
                       (cx + sw * 0.5, h * 0.97), (cx - sw * 0.5, h * 0.97), (cx - sw * 0.55, h * 0.62), (cx - sw * 0.9, h * 0.55)],
                 fill=glow, outline=None)
        for s in (-1, 1):
            d.line(ctx, [(cx + s * sw, h * 0.28), (cx + s * (sw + w * 0.06), h * 0.6)], glow, w * 0.08)
        # Skull, spine, ribs, pelvis, limbs.
        d.ellipse(ctx, cx, h * 0.12, w * 0.07, h * 0.06, fill=None, outline=bone, width=3)
        if not back:
            for s in (-1, 1):
                d.ellipse(ctx, cx + s * w * 0.028, h * 0.12, w * 0.018, h * 0.014, fill=bone, outline=None)
        d.line(ctx, [(cx, h * 0.2), (cx, h * 0.6)], bone, 5)
        for i in range(6):
            y = h * (0.3 + i * 0.04)
            rw = sw * (0.8 - i * 0.04)
            ctx.new_path()
            ctx.move_to(cx - rw, y + 8)
            ctx.curve_to(cx - rw * 0.6, y - 6, cx - 6, y - 4, cx, y)
            ctx.curve_to(cx + 6, y - 4, cx + rw * 0.6, y - 6, cx + rw, y + 8)
            d.source(ctx, bone)
            ctx.set_line_width(2.5)
            ctx.stroke()
        d.smooth(ctx, [(cx - sw * 0.55, h * 0.6), (cx + sw * 0.55, h * 0.6), (cx + sw * 0.35, h * 0.68),
                       (cx - sw * 0.35, h * 0.68)], fill=None, outline=bone, width=3)
        for s in (-1, 1):
            d.line(ctx, [(cx + s * sw * 0.25, h * 0.68), (cx + s * sw * 0.3, h * 0.96)], bone, 4)
            d.line(ctx, [(cx + s * sw * 0.95, h * 0.29), (cx + s * (sw + w * 0.05), h * 0.58)], bone, 3.5)
            d.line(ctx, [(cx + s * sw * 0.2, h * 0.27), (cx + s * sw * 0.95, h * 0.29)], bone, 3)
        if old:
            d.ellipse(ctx, cx + sw * 0.3, h * 0.52, 6, 6, fill=(1, 1, 1, 0.3), outline=None)
    return painter


def paint_overlay(kind):
    def painter(ctx, w, h):
        c = (0.95, 0.98, 1.0, 0.92)
        if kind.startswith("gun"):
            n = int(kind[-1])
            length = w * (0.5 + 0.15 * n)
            d.poly(ctx, [(w * 0.1, h * 0.35), (w * 0.1 + length, h * 0.35), (w * 0.1 + length, h * 0.5), (w * 0.4, h * 0.5),
                         (w * 0.38, h * 0.85), (w * 0.18, h * 0.85), (w * 0.2, h * 0.5), (w * 0.1, h * 0.5)], fill=c, outline=None)
        elif kind == "knife":
            d.poly(ctx, [(w * 0.1, h * 0.45), (w * 0.45, h * 0.45), (w * 0.92, h * 0.5), (w * 0.45, h * 0.58), (w * 0.1, h * 0.58)],
                   fill=c, outline=None)
        elif kind.startswith("pills"):
            rng = random.Random(kind)
            for _ in range(9 if kind == "pills1pills2" else 6):
                x, y = rng.uniform(w * 0.2, w * 0.8), rng.uniform(h * 0.2, h * 0.8)
                if kind == "pills1" or (kind == "pills1pills2" and x < w / 2):
                    d.rrect(ctx, x - 10, y - 5, 20, 10, 5, fill=c, outline=None)
                else:
                    d.ellipse(ctx, x, y, 7, 7, fill=c, outline=None)
        elif kind == "goldbag":
            d.smooth(ctx, [(w * 0.5, h * 0.15), (w * 0.8, h * 0.55), (w * 0.7, h * 0.9), (w * 0.3, h * 0.9), (w * 0.2, h * 0.55)],
                     fill=c, outline=None)
            d.line(ctx, [(w * 0.38, h * 0.28), (w * 0.62, h * 0.28)], "#102532", 4)
        elif kind == "implant":
            d.rrect(ctx, w * 0.3, h * 0.25, w * 0.4, h * 0.5, 8, fill=c, outline=None)
            for i in range(3):
                d.line(ctx, [(w * 0.7, h * (0.35 + i * 0.12)), (w * 0.9, h * (0.35 + i * 0.12))], c, 3)
        elif kind == "toy":
            d.ellipse(ctx, w * 0.5, h * 0.3, w * 0.16, w * 0.16, fill=c, outline=None)
            for s in (-1, 1):
                d.ellipse(ctx, w * (0.5 + s * 0.14), h * 0.16, w * 0.07, w * 0.07, fill=c, outline=None)
            d.ellipse(ctx, w * 0.5, h * 0.66, w * 0.22, h * 0.24, fill=c, outline=None)
        elif kind == "chip":
            d.rrect(ctx, w * 0.32, h * 0.32, w * 0.36, h * 0.36, 4, fill=(0.4, 1.0, 0.6, 0.95), outline=None)
            for i in range(4):
                for s in (-1, 1):
                    y = h * (0.36 + i * 0.08)
                    d.line(ctx, [(w * 0.5 + s * w * 0.18, y), (w * 0.5 + s * w * 0.28, y)], (0.4, 1.0, 0.6, 0.95), 2)
    return painter


def paint_calculator(ctx, w, h):
    d.rrect(ctx, 8, 10, w - 12, h - 12, 16, fill=(0, 0, 0, 0.2), outline=None)
    d.rrect(ctx, 4, 4, w - 12, h - 12, 16, fill="#3c4148", width=3)
    d.rrect(ctx, 18, 18, w - 40, 64, 6, fill="#9fb59a", width=3)
    d.rect(ctx, 22, 22, w - 48, 10, (0, 0, 0, 0.08))


def paint_key(colour, label=None):
    def painter(ctx, w, h):
        d.rrect(ctx, 3, 5, w - 6, h - 6, 8, fill=d.shade(colour, 0.4), outline=None)
        d.rrect(ctx, 3, 2, w - 6, h - 8, 8, fill=colour, width=2.5)
        if label:
            d.text(ctx, label, w / 2, h / 2 + 8, 24, "#f4f1e8")
    return painter


def paint_modifier(part):
    def painter(ctx, w, h):
        if part == "body":
            d.rrect(ctx, 4, 4, w - 8, h - 8, 14, fill="#4a525c", width=4)
            d.rrect(ctx, 24, 24, w - 48, h - 48, 8, fill="#2c3138", width=3)
            for i in range(3):
                d.ellipse(ctx, w - 40, 40 + i * 30, 8, 8, fill="#7a8088", width=2)
        elif part == "slot":
            d.rrect(ctx, 4, 4, w - 8, h - 8, 10, fill="#1c2026", width=3)
            d.rrect(ctx, 14, 14, w - 28, h - 28, 6, fill=None, outline="#5a6470", width=2)
        elif part == "lid":
            d.rrect(ctx, 4, 4, w - 8, h - 8, 14, fill="#5a636e", width=4)
            d.rrect(ctx, w / 2 - 60, h / 2 - 10, 120, 20, 8, fill="#3a4048", width=3)
        elif part in ("light_on", "light_off"):
            c = "#5fd35a" if part == "light_on" else "#3a4a3a"
            d.ellipse(ctx, w / 2, h / 2, w / 2 - 4, h / 2 - 4, fill=c, width=3)
            if part == "light_on":
                d.radial_glow(ctx, w / 2, h / 2, w / 2, "#a8ff9a", 0.5)
    return painter


def paint_printer(ctx, w, h):
    d.rrect(ctx, 4, 4, w - 8, h - 8, 10, fill="#50565e", width=4)
    d.rrect(ctx, 20, h / 2 - 8, w - 40, 16, 6, fill="#15181c", width=3)
    d.ellipse(ctx, w - 30, 20, 7, 7, fill="#d9a83c", width=2)


CARGO = {
    "food": "#c9873a", "fuel": "#3a3d44", "clothing": "#6a5aa0", "mineral": "#8a7a6a", "medicine": "#d9dcd8",
    "radioactive": "#e0c640", "military": "#5d6b3a", "technology": "#2f6b4f", "chemicals": "#4a8fb0",
    "appliances": "#e6e8ea", "industrial": "#7d8894",
}


def paint_cargo(kind):
    def painter(ctx, w, h):
        c = CARGO[kind]
        if kind == "fuel":
            d.rrect(ctx, 18, 10, w - 36, h - 20, 10, fill="#c0392b", width=3)
            d.line(ctx, [(18, h * 0.35), (w - 18, h * 0.35)], d.INK, 3)
            d.line(ctx, [(18, h * 0.65), (w - 18, h * 0.65)], d.INK, 3)
        elif kind == "food":
            d.rrect(ctx, 8, 18, w - 16, h - 26, 6, fill=c, width=3)
            d.line(ctx, [(8, 34), (w - 8, 34)], d.INK, 2)
            d.ellipse(ctx, w / 2, h * 0.62, 12, 10, fill="#d24a3a", width=2)
        elif kind == "clothing":
            d.poly(ctx, [(w * 0.3, 10), (w * 0.7, 10), (w - 8, 28), (w - 18, 44), (w * 0.75, 38), (w * 0.75, h - 8),
                         (w * 0.25, h - 8), (w * 0.25, 38), (18, 44), (8, 28)], fill=c, width=3)
        elif kind == "mineral":
            d.poly(ctx, [(10, h - 10), (w * 0.3, 20), (w * 0.55, 40), (w * 0.75, 14), (w - 10, h - 10)], fill=c, width=3)
        elif kind == "medicine":
            d.rrect(ctx, 10, 14, w - 20, h - 24, 8, fill="#f2f2ee", width=3)
            d.source(ctx, "#c0392b")
            ctx.rectangle(w / 2 - 6, h / 2 - 18, 12, 36)
            ctx.rectangle(w / 2 - 18, h / 2 - 6, 36, 12)
            ctx.fill()
        elif kind == "military":
            # An olive crate with a rifle stencilled on its lid.
            d.rrect(ctx, 6, 16, w - 12, h - 28, 4, fill=c, width=3)
            d.line(ctx, [(6, 30), (w - 6, 30)], d.INK, 2)
            d.poly(ctx, [(14, 50), (50, 46), (50, 42), (66, 42), (66, 47), (58, 49), (40, 54), (34, 62), (28, 62),
                         (30, 54), (14, 56)], fill="#2a2e22", width=1.5)
        elif kind == "technology":
            # A microchip with its legs.
            for i in range(4):
                y = 22 + i * 12
                d.line(ctx, [(10, y), (w - 10, y)], "#c9a43a", 3)
                x = 22 + i * 12
                d.line(ctx, [(x, 10), (x, h - 10)], "#c9a43a", 3)
            d.rrect(ctx, 18, 18, w - 36, h - 36, 4, fill=c, width=3)
            d.rrect(ctx, 30, 30, w - 60, h - 60, 2, fill="#1c3a2b", width=1.5)
        elif kind == "chemicals":
            # A flask with a liquid.
            d.poly(ctx, [(32, 8), (48, 8), (48, 30), (w - 10, h - 10), (10, h - 10), (32, 30)], fill="#eef3f5", width=3)
            d.poly(ctx, [(22, 50), (58, 50), (w - 12, h - 12), (12, h - 12)], fill=c, outline=None)
            d.line(ctx, [(28, 8), (52, 8)], d.INK, 3)
        elif kind == "appliances":
            # A refrigerator with two doors.
            d.rrect(ctx, 20, 6, w - 40, h - 12, 5, fill=c, width=3)
            d.line(ctx, [(20, 32), (w - 20, 32)], d.INK, 2)
            d.line(ctx, [(w - 28, 14), (w - 28, 26)], d.INK, 3)
            d.line(ctx, [(w - 28, 40), (w - 28, 56)], d.INK, 3)
        elif kind == "industrial":
            # Three steel girders stacked.
            for i, y in enumerate((h - 24, h - 40, h - 56)):
                x0 = 10 + (i % 2) * 6
                d.rrect(ctx, x0, y, w - 26, 12, 2, fill=c, width=2.5)
                d.line(ctx, [(x0 + 4, y + 6), (x0 + w - 30, y + 6)], d.shade(c, 0.3), 2)
        elif kind == "radioactive":
            d.ellipse(ctx, w / 2, h / 2, w / 2 - 6, h / 2 - 6, fill=c, width=3)
            for i in range(3):
                a = -math.pi / 2 + i * 2 * math.pi / 3
                ctx.new_path()
                ctx.move_to(w / 2, h / 2)
                ctx.arc(w / 2, h / 2, w * 0.36, a - 0.5, a + 0.5)
                ctx.close_path()
                d.source(ctx, d.INK)
                ctx.fill()
            d.ellipse(ctx, w / 2, h / 2, 7, 7, fill=c, outline=None)
            d.ellipse(ctx, w / 2, h / 2, 5, 5, fill=d.INK, outline=None)
    return painter


def paint_signature(seed):
    def painter(ctx, w, h):
        rng = random.Random(seed)
        ctx.new_path()
        x, y = 10, h * 0.6
        ctx.move_to(x, y)
        while x < w - 20:
            nx = x + rng.uniform(10, 28)
            ctx.curve_to(x + 4, y - rng.uniform(10, 30), nx - 4, y + rng.uniform(-10, 22), nx, h * rng.uniform(0.4, 0.75))
            x, y = nx, h * 0.6
        d.source(ctx, "#24346a")
        ctx.set_line_width(2.2)
        ctx.stroke()
        d.line(ctx, [(w * 0.2, h * 0.8), (w * 0.8, h * 0.76)], "#24346a", 1.6)
    return painter


def tools():
    s = Sheet("tools")
    for i in range(8):
        s.draw(f"print_{i}", 100, 130, paint_print(i))
    for kind in ("empty", "target"):
        lay = Layout(360, 300)
        name = "FingerprintSheet" if kind == "empty" else "FingerprintTarget"
        s.draw(f"{name}_open", 360, 300, paint_fingerprint_sheet(kind, lay), extra=lay.extra())

        def small(c, w, h, kind=kind):
            sheet_base(c, w, h, PAPER2, 6)
            d.rrect(c, 8, 8, w - 22, 14, 3, fill="#4a5a6a", outline=None)
            d.rrect(c, 16, 30, 36, 46, 4, fill=None, outline=d.alpha(d.INK, 0.5), width=1.5)
        s.draw(f"{name}_closed", 120, 100, small)
    s.draw("Fingerprint_open", 160, 200, lambda c, w, h: (sheet_base(c, w, h, "#f6f2e6"), None))
    s.draw("Fingerprint_closed", 70, 86, lambda c, w, h: (sheet_base(c, w, h, "#f6f2e6", 5), None))
    # Body scanner and chip scanner pictures: frames and per-group bodies.
    s.draw("XRay_open", 300, 420, paint_xray_frame)
    s.draw("XRay_closed", 100, 140, paint_xray_frame)
    for g in range(6):
        s.draw(f"xray_front_{g}", 270, 390, paint_xray_body(g, False), res=0.8)
        s.draw(f"xray_back_{g}", 270, 390, paint_xray_body(g, True), res=0.8)
    for kind in ("gun1", "gun2", "gun3", "knife", "pills1", "pills2", "pills1pills2", "goldbag", "implant", "toy", "chip"):
        s.draw(f"xray_{kind}", 110, 80, paint_overlay(kind))
    s.draw("calculator", 260, 380, paint_calculator)
    s.draw("calculator_key", 50, 46, paint_key("#6a7079"))
    s.draw("calculator_key_op", 50, 46, paint_key("#c07a3a"))
    s.draw("calculator_key_wide", 106, 46, paint_key("#6a7079"))
    for part, size in (("body", (380, 280)), ("slot", (300, 190)), ("lid", (380, 120)), ("light_on", (34, 34)),
                       ("light_off", (34, 34))):
        s.draw(f"modifier_{part}", size[0], size[1], paint_modifier(part))
    s.draw("printer", 340, 80, paint_printer)
    for kind in CARGO:
        s.draw(f"cargo_{kind}", 80, 80, paint_cargo(kind))
    for i in range(5):
        s.draw(f"signature_{i}", 180, 60, paint_signature(i))
    return s


# --- Letters and the reference book -------------------------------------------------------------------------
def paint_letter(kind, lay):
    def painter(ctx, w, h):
        sheet_base(ctx, w, h, "#f5f1e4" if kind != "warning" else "#f6eeea")
        colour = {"regulation": "#3f5f8a", "warning": RED, "duty": "#3d6a8a", "wanted": "#4a4a4a"}[kind]
        d.rrect(ctx, 14, 14, w - 34, 52, 6, fill=colour, outline=None)
        flags.emblem(ctx, "wheat", 44, 40, 22, d.light(colour, 0.6))
        lay.add("title", 76, 16, w - 112, 48)
        if kind == "wanted":
            for i in range(3):
                x = 24 + i * (w - 48) / 3
                d.rrect(ctx, x + 6, 84, (w - 48) / 3 - 12, 150, 4, fill="#d8d4c8", outline=d.alpha(d.INK, 0.5), width=2)
                lay.add(f"face{i + 1}", x + 6, 84, (w - 48) / 3 - 12, 150)
                lay.add(f"face{i + 1}_name", x + 6, 240, (w - 48) / 3 - 12, 40)
            lay.add("body", 26, 300, w - 62, h - 340)
        else:
            lay.add("body", 26, 80, w - 62, h - (190 if kind == "regulation" else 120))
            for y in range(100, h - 110, 30):
                d.line(ctx, [(28, y), (w - 40, y)], d.alpha(PRINT, 0.12), 1)
        if kind == "regulation":
            lay.add("page_number", w / 2 - 40, h - 66, 80, 40)
            seal(ctx, w - 76, h - 96, 38, colour, random.Random(kind))
        if kind == "warning":
            lay.add("fine", 26, h - 88, w - 62, 50)
    return painter


def paint_book(open_, lay=None):
    def painter(ctx, w, h):
        cover = "#5a3b2a"
        if not open_:
            d.rrect(ctx, 7, 9, w - 10, h - 10, 8, fill=(0, 0, 0, 0.22), outline=None)
            d.rrect(ctx, 3, 3, w - 10, h - 10, 8, fill=cover, width=3)
            d.rect(ctx, 8, 6, 12, h - 16, d.shade(cover, 0.25))
            d.rrect(ctx, 30, 24, w - 54, 36, 4, fill="#d9b44a", width=2)
            flags.emblem(ctx, "wheat", w / 2 + 6, h * 0.6, 28, "#d9b44a")
            return
        d.rrect(ctx, 8, 12, w - 12, h - 14, 14, fill=(0, 0, 0, 0.22), outline=None)
        d.rrect(ctx, 4, 4, w - 12, h - 12, 14, fill=cover, width=3)
        for side in (0, 1):
            x = 18 + side * (w / 2 - 12)
            d.rrect(ctx, x, 16, w / 2 - 22, h - 40, 6, fill="#f3ecd9", width=2)
            lay.add(f"page{side + 1}", x + 14, 30, w / 2 - 50, h - 110)
            lay.add(f"page{side + 1}_number", x + (w / 2 - 22) / 2 - 30, h - 74, 60, 34)
        d.line(ctx, [(w / 2 - 2, 16), (w / 2 - 2, h - 24)], d.alpha(d.INK, 0.5), 3)
    return painter


def paint_bookmark(colour):
    def painter(ctx, w, h):
        d.poly(ctx, [(4, 4), (w - 4, 4), (w - 4, h - 4), (w / 2, h - 18), (4, h - 4)], fill=colour, width=2.5)
    return painter


MAP_COLOURS = {
    "map": {(0, 1): "#c9d6a8", (0, 0): "#d8c9a0", (1, 1): "#d6b4a8", (1, 0): "#c8b8d8", (2, 1): "#b8d4b0",
            (2, 0): "#e0c89a"},
    "map_virus": {(0, 1): "#b8d8c8", (0, 0): "#d0d8a8", (1, 1): "#c8c0d8", (1, 0): "#a8c8c0", (2, 1): "#d8c8b0",
                  (2, 0): "#c0d0a0"},
    "map_story": {(0, 1): "#d8b8a0", (0, 0): "#c0c8d8", (1, 1): "#e0d0a0", (1, 0): "#b8c8a8", (2, 1): "#d0b0c0",
                  (2, 0): "#c8d8b8"},
}


def map_painter(name):
    return lambda ctx, w, h: paint_map(ctx, w, h, MAP_COLOURS[name], 11 + len(name))


def paint_map(ctx, w, h, colours, seed):
    """The reference book's map: six countries, one per map place (top and bottom rows: left, middle, right)."""
    d.rrect(ctx, 3, 3, w - 6, h - 6, 6, fill="#cfe0e4", width=2.5)
    rng = random.Random(seed)
    for (cx, cy), c in colours.items():
        x0, x1 = 14 + cx * (w - 28) / 3, 14 + (cx + 1) * (w - 28) / 3
        y0, y1 = 14 + (1 - cy) * (h - 28) / 2, 14 + (2 - cy) * (h - 28) / 2
        pts = [(x0 + rng.uniform(0, 10), y0 + rng.uniform(0, 10)), ((x0 + x1) / 2, y0 + rng.uniform(-4, 8)),
               (x1 - rng.uniform(0, 10), y0 + rng.uniform(0, 10)), (x1 + rng.uniform(-6, 4), (y0 + y1) / 2),
               (x1 - rng.uniform(0, 10), y1 - rng.uniform(0, 10)), ((x0 + x1) / 2, y1 + rng.uniform(-8, 4)),
               (x0 + rng.uniform(0, 10), y1 - rng.uniform(0, 10)), (x0 + rng.uniform(-4, 6), (y0 + y1) / 2)]
        d.smooth(ctx, pts, fill=c, outline=d.alpha(d.INK, 0.7), width=2)
        for _ in range(2):
            px, py = rng.uniform(x0 + 20, x1 - 20), rng.uniform(y0 + 20, y1 - 20)
            d.ellipse(ctx, px, py, 4, 4, fill=d.INK, outline=None)


def letters():
    s = Sheet("letters")
    for kind, size in (("regulation", (380, 500)), ("warning", (360, 240)), ("duty", (360, 460)),
                       ("wanted", (380, 500))):
        lay = Layout(*size)
        name = {"regulation": "RegulationLetter", "warning": "WarningLetter", "duty": "DutySheet",
                "wanted": "WantedPage"}[kind]
        s.draw(f"{name}_open", size[0], size[1], paint_letter(kind, lay), extra=lay.extra())
        colour = {"regulation": "#3f5f8a", "warning": RED, "duty": "#3d6a8a", "wanted": "#4a4a4a"}[kind]

        def small(c, w, h, colour=colour):
            sheet_base(c, w, h, PAPER2, 6)
            d.rrect(c, 8, 8, w - 22, 16, 3, fill=colour, outline=None)
            for i in range(4):
                d.line(c, [(14, 36 + i * 12), (w - 24, 36 + i * 12)], d.alpha(PRINT, 0.5), 2)
        s.draw(f"{name}_closed", 110, 100, small)
    lay = Layout(660, 440)
    s.draw("RefBook_open", 660, 440, paint_book(True, lay), extra=lay.extra())
    s.draw("RefBook_closed", 150, 190, paint_book(False))
    for name, colour in (("red", "#b8413a"), ("blue", "#3f5f8a"), ("green", "#3f7f45"), ("yellow", "#d9a83c")):
        s.draw(f"bookmark_{name}", 44, 90, paint_bookmark(colour))
    for name in MAP_COLOURS:
        s.draw(name, 300, 220, map_painter(name))
    s.draw("new_icon", 40, 40, lambda c, w, h: (d.ellipse(c, w / 2, h / 2, w / 2 - 3, h / 2 - 3, fill=RED, width=2.5),
                                               d.text(c, "!", w / 2, h / 2 + 9, 26, "#ffffff")))

    def arrow(direction):
        def painter(c, w, h):
            d.ellipse(c, w / 2, h / 2, w / 2 - 3, h / 2 - 3, fill="#e4dcc4", width=2.5)
            k = 1 if direction == "next" else -1
            d.poly(c, [(w / 2 - 8 * k, h / 2 - 12), (w / 2 + 10 * k, h / 2), (w / 2 - 8 * k, h / 2 + 12)],
                   fill=d.INK, outline=None)
        return painter
    s.draw("page_next", 56, 56, arrow("next"))
    s.draw("page_prev", 56, 56, arrow("prev"))
    return s


# --- Story items ----------------------------------------------------------------------------------------------
def item_painter(kind):
    def painter(ctx, w, h):
        k = min(w, h) / 100
        ctx.save()
        ctx.translate(w / 2, h / 2)
        ctx.scale(k, k)
        lw = 3 / max(k, 0.4)

        def P(fn, *a, **kw):
            kw.setdefault("width", lw)
            fn(ctx, *a, **kw)
        if kind == "gift":
            P(d.rrect, -38, -22, 76, 58, 4, fill="#c0392b")
            P(d.rrect, -42, -34, 84, 16, 3, fill="#d24a3a")
            P(d.rrect, -7, -34, 14, 70, 0, fill="#e2b84a")
            P(d.ellipse, -12, -40, 12, 8, fill="#e2b84a")
            P(d.ellipse, 12, -40, 12, 8, fill="#e2b84a")
        elif kind == "toy":
            P(d.ellipse, 0, 16, 28, 26, fill="#c98a4a")
            P(d.ellipse, 0, -20, 22, 20, fill="#c98a4a")
            for s in (-1, 1):
                P(d.ellipse, s * 18, -36, 9, 9, fill="#c98a4a")
            P(d.ellipse, -7, -22, 3, 3, fill=d.INK, outline=None)
            P(d.ellipse, 7, -22, 3, 3, fill=d.INK, outline=None)
        elif kind == "bottle":
            P(d.rrect, -16, -10, 32, 52, 8, fill="#4a7a5a")
            P(d.rrect, -7, -40, 14, 32, 3, fill="#4a7a5a")
            P(d.rrect, -14, 6, 28, 18, 2, fill="#efe6cf")
        elif kind == "photo":
            P(d.rrect, -40, -30, 80, 60, 3, fill="#f4f1e8")
            P(d.rrect, -32, -22, 64, 44, 2, fill="#8fb0c0")
            P(d.poly, [(-32, 22), (-10, -4), (6, 12), (18, 2), (32, 22)], fill="#5a7a5a", outline=None)
        elif kind == "letter":
            P(d.rrect, -42, -28, 84, 56, 3, fill="#efe6cf")
            P(d.poly, [(-42, -28), (0, 4), (42, -28)], fill=None)
        elif kind == "coupon":
            P(d.rrect, -44, -22, 88, 44, 4, fill="#e7c65a")
            ctx.set_dash([4, 4])
            P(d.rrect, -38, -16, 76, 32, 3, fill=None)
            ctx.set_dash([])
            P(d.ellipse, 22, 0, 9, 9, fill="#c0392b")
        elif kind == "key":
            P(d.ellipse, -22, 0, 16, 16, fill="#d9b44a")
            P(d.ellipse, -22, 0, 6, 6, fill="#f4f1e8")
            P(d.rrect, -8, -5, 50, 10, 3, fill="#d9b44a")
            P(d.rrect, 28, 4, 6, 10, 1, fill="#d9b44a")
            P(d.rrect, 18, 4, 6, 8, 1, fill="#d9b44a")
        elif kind == "watch":
            P(d.rrect, -12, -44, 24, 88, 6, fill="#5a3b2a")
            P(d.ellipse, 0, 0, 24, 24, fill="#d9b44a")
            P(d.ellipse, 0, 0, 18, 18, fill="#f4f1e8")
            d.line(ctx, [(0, 0), (0, -12)], d.INK, lw)
            d.line(ctx, [(0, 0), (9, 4)], d.INK, lw)
        elif kind == "ring":
            P(d.ellipse, 0, 8, 24, 22, fill=None, width=lw * 3)
            d.ellipse(ctx, 0, 8, 24, 22, fill=None, outline="#e2b84a", width=lw * 1.8)
            P(d.poly, [(-10, -16), (0, -30), (10, -16), (0, -10)], fill="#9fd8f0")
        elif kind == "book":
            P(d.rrect, -30, -40, 60, 80, 4, fill="#3f5f8a")
            P(d.rrect, -22, -28, 44, 12, 2, fill="#e2b84a")
        elif kind == "bread":
            P(d.smooth, [(-44, 10), (-36, -18), (0, -28), (36, -18), (44, 10), (0, 24)], fill="#c98a4a")
            for x in (-18, 0, 18):
                d.line(ctx, [(x - 6, -14), (x + 6, -2)], d.shade("#c98a4a", 0.4), lw)
        elif kind == "medicine":
            P(d.rrect, -20, -30, 40, 64, 6, fill="#f2f2ee")
            P(d.rrect, -22, -40, 44, 14, 4, fill="#c0392b")
            d.source(ctx, "#c0392b")
            ctx.rectangle(-4, -10, 8, 26)
            ctx.rectangle(-13, -1, 26, 8)
            ctx.fill()
        elif kind == "phone":
            P(d.rrect, -22, -42, 44, 84, 8, fill="#2f3238")
            P(d.rrect, -16, -32, 32, 58, 3, fill="#6a9ab0")
        elif kind == "ticket":
            P(d.rrect, -44, -20, 88, 40, 4, fill="#e8c2a0")
            ctx.set_dash([3, 4])
            d.line(ctx, [(20, -20), (20, 20)], d.INK, lw)
            ctx.set_dash([])
        elif kind == "bomb":
            P(d.ellipse, 0, 8, 32, 32, fill="#2f3238")
            P(d.rrect, -8, -32, 16, 14, 2, fill="#6a6e78")
            d.line(ctx, [(0, -32), (10, -44), (20, -40)], "#c9a23e", lw * 1.3)
            P(d.ellipse, 22, -42, 5, 5, fill="#f39633", outline=None)
            P(d.ellipse, -12, -4, 8, 6, fill=(1, 1, 1, 0.25), outline=None)
        elif kind == "console":
            P(d.rrect, -44, -28, 88, 56, 12, fill="#6a5aa0")
            P(d.rrect, -22, -20, 44, 32, 3, fill="#9fb59a")
            P(d.ellipse, -33, 4, 6, 6, fill=d.INK, outline=None)
            P(d.ellipse, 33, 0, 5, 5, fill="#c0392b", outline=None)
            P(d.ellipse, 33, 12, 5, 5, fill="#3f7f45", outline=None)
        elif kind == "board":
            P(d.rrect, -44, -44, 88, 88, 6, fill="#c9a26a")
            for r in (36, 24, 12):
                d.rrect(ctx, -r, -r, 2 * r, 2 * r, 0, fill=None, outline=d.INK, width=lw)
            d.line(ctx, [(0, -36), (0, -12)], d.INK, lw)
            d.line(ctx, [(0, 12), (0, 36)], d.INK, lw)
            d.line(ctx, [(-36, 0), (-12, 0)], d.INK, lw)
            d.line(ctx, [(12, 0), (36, 0)], d.INK, lw)
        elif kind == "adcard":
            P(d.rrect, -44, -28, 88, 56, 6, fill="#f4f1e8")
            P(d.rrect, -38, -22, 30, 44, 4, fill="#e2b84a")
            for i in range(3):
                d.line(ctx, [(0, -12 + i * 12), (36, -12 + i * 12)], d.alpha(PRINT, 0.8), lw)
        elif kind == "piece_white":
            P(d.ellipse, 0, 0, 40, 40, fill="#f1ece0")
            P(d.ellipse, 0, 0, 26, 26, fill=None, width=lw * 0.7)
        elif kind == "piece_black":
            P(d.ellipse, 0, 0, 40, 40, fill="#34302c")
            d.ellipse(ctx, 0, 0, 26, 26, fill=None, outline="#6a625a", width=lw * 0.7)
        ctx.restore()
    return painter


ITEM_KINDS = ["gift", "toy", "bottle", "photo", "letter", "coupon", "key", "watch", "ring", "book", "bread",
              "medicine", "phone", "ticket", "bomb", "console", "board", "adcard"]


def items():
    s = Sheet("items")
    for kind in ITEM_KINDS:
        s.draw(f"{kind}_open", 200, 200, item_painter(kind))
        s.draw(f"{kind}_closed", 80, 80, item_painter(kind))
    s.draw("piece_white", 60, 60, item_painter("piece_white"))
    s.draw("piece_black", 60, 60, item_painter("piece_black"))
    return s


def build():
    return [stamps(), money(), tools(), letters(), items()]
