"""Every paper kind in its two forms (sheet "papers"): the large open form on the desk ("<Kind>_open") and the
small closed form on the counter ("<Kind>_closed"); the passports per map place of the country and the common
passport (sheet "passports").

No words are printed on the papers: labels and values are the game's localized texts, placed on the rows the
paper shows. Each large form lists its rows in the sheet as "fields": name -> [x, y, w, h] in world units from
the sprite's pivot (its centre), y up, the rect's bottom-left corner first. Rows are drawn as faint lines; a
label goes at the row's leading end, the value after it.
"""

import math
import random

from . import draw as d
from . import flags
from .sheet import Sheet

PAPER = "#f1ead6"
PAPER2 = "#e7dfc6"
PRINT = "#8d8571"


class Layout:
    """Collects field rects in canvas pixels and hands them out in world units from the centre."""

    def __init__(self, w, h, ppu=100):
        self.w, self.h, self.ppu = w, h, ppu
        self.fields = {}

    def add(self, name, x, y, w, h):
        cx, cy = self.w / 2, self.h / 2
        self.fields[name] = [round((x - cx) / self.ppu, 3), round((cy - (y + h)) / self.ppu, 3),
                             round(w / self.ppu, 3), round(h / self.ppu, 3)]

    def extra(self):
        return {"fields": self.fields}


def sheet_base(ctx, w, h, colour=PAPER, radius=10):
    d.rrect(ctx, 6, 8, w - 10, h - 10, radius, fill=(0, 0, 0, 0.18), outline=None)
    d.rrect(ctx, 3, 3, w - 10, h - 10, radius, fill=colour, width=3)


def row(ctx, lay, name, x, y, w, h=34, colour=PRINT):
    """A field row: a faint baseline, a short label tick at the leading end."""
    d.line(ctx, [(x, y + h - 4), (x + w, y + h - 4)], d.alpha(colour, 0.55), 1.5)
    lay.add(name, x, y, w, h)


def header(ctx, x, y, w, h, colour, rng, emblem_kind=None, radius=6):
    d.rrect(ctx, x, y, w, h, radius, fill=colour, outline=None)
    d.guilloche(ctx, x, y, w, h, d.light(colour, 0.25), rng, waves=3, width=1.2)
    if emblem_kind:
        flags.emblem(ctx, emblem_kind, x + h * 0.62, y + h / 2, h * 0.42, d.light(colour, 0.6))


def photo_box(ctx, lay, x, y, w, h):
    d.rrect(ctx, x - 4, y - 4, w + 8, h + 8, 4, fill="#d9d2bf", outline=d.alpha(d.INK, 0.6), width=2)
    d.rrect(ctx, x, y, w, h, 2, fill="#c9d3d6", outline=d.alpha(d.INK, 0.5), width=1.5)
    # A faint silhouette, so an empty photo still reads as a photo place.
    d.clipped(ctx, lambda c: c.rectangle(x, y, w, h))
    d.ellipse(ctx, x + w / 2, y + h * 0.42, w * 0.22, h * 0.2, fill=(1, 1, 1, 0.35), outline=None)
    d.ellipse(ctx, x + w / 2, y + h * 1.0, w * 0.42, h * 0.32, fill=(1, 1, 1, 0.35), outline=None)
    ctx.restore()
    lay.add("photo", x, y, w, h)


def seal(ctx, cx, cy, r, colour, rng):
    d.ellipse(ctx, cx, cy, r, r, fill=None, outline=d.alpha(colour, 0.55), width=3)
    d.ellipse(ctx, cx, cy, r * 0.78, r * 0.78, fill=None, outline=d.alpha(colour, 0.45), width=1.5)
    for i in range(18):
        a = i * math.pi / 9 + rng.uniform(-0.05, 0.05)
        d.line(ctx, [(cx + r * 0.84 * math.cos(a), cy + r * 0.84 * math.sin(a)),
                     (cx + r * 0.95 * math.cos(a), cy + r * 0.95 * math.sin(a))], d.alpha(colour, 0.45), 2)
    d.poly(ctx, d.star_points(cx, cy, r * 0.45, r * 0.2), fill=d.alpha(colour, 0.4), outline=None)


def watermark(ctx, x, y, w, h, colour, kind):
    ctx.save()
    ctx.push_group()
    flags.emblem(ctx, kind, x + w / 2, y + h / 2, min(w, h) * 0.42, colour)
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(0.10)
    ctx.restore()


def signature_line(ctx, lay, x, y, w, name="signature"):
    d.line(ctx, [(x, y + 46), (x + w, y + 46)], d.alpha(PRINT, 0.8), 1.5)
    lay.add(name, x, y, w, 48)


# Kinds: size in pixels (100 per unit), theme colour, emblem.
KINDS = {
    "IdCard": (400, 250, "#4f7a9a", "wheat"),
    "EntryTicket": (340, 180, "#b2763b", "star"),
    "EntryPermit": (360, 460, "#6d5a8e", "key"),
    "WorkPass": (340, 420, "#5c8a5a", "tower"),
    "IdentitySupplement": (300, 400, "#8a6a4a", "eye"),
    "VaccineCard": (380, 240, "#3f8c8a", "leaf"),
    "DiplomaticAuthorization": (360, 480, "#8a3b3b", "star"),
    "ShippingBill": (400, 500, "#3d6a8a", "ship"),
    "ShipEntryPermit": (340, 420, "#2f6f6a", "ship"),
    "VesselSafetyCertificate": (340, 440, "#a0553a", "wave"),
    "SoldierTempVisa": (340, 240, "#5a6a3a", "star"),
}


def paint_large(kind, rng, lay):
    w, h, colour, emb = KINDS[kind]

    def painter(ctx, _w, _h):
        sheet_base(ctx, w, h, PAPER if kind != "SoldierTempVisa" else "#e8e6d2")
        d.guilloche(ctx, 10, 60, w - 24, h - 76, d.alpha(colour, 0.10), rng, waves=max(4, h // 40), width=1)
        watermark(ctx, 10, 60, w - 24, h - 76, colour, emb)
        header(ctx, 12, 12, w - 30, 46, colour, rng, emb)
        x0, x1 = 28, w - 34
        if kind == "IdCard":
            photo_box(ctx, lay, 26, 74, 110, 140)
            row(ctx, lay, "name", 150, 76, x1 - 150)
            row(ctx, lay, "height", 150, 118, (x1 - 150) / 2 - 6)
            row(ctx, lay, "weight", 150 + (x1 - 150) / 2 + 6, 118, (x1 - 150) / 2 - 6)
            row(ctx, lay, "country", 150, 160, x1 - 150)
            d.rrect(ctx, 150, 204, x1 - 150, 14, 3, fill=d.alpha(colour, 0.25), outline=None)
            lay.add("title", 80, 14, w - 120, 42)
        elif kind == "EntryTicket":
            for i in range(9):
                d.ellipse(ctx, 3, 22 + i * 18, 5, 5, fill="#00000000", outline=None)
            d.line(ctx, [(w - 90, 62), (w - 90, h - 16)], d.alpha(PRINT, 0.8), 2)
            ctx.set_dash([6, 6])
            d.line(ctx, [(w - 90, 62), (w - 90, h - 16)], d.alpha(PRINT, 0.8), 2)
            ctx.set_dash([])
            row(ctx, lay, "valid_on", x0, 92, w - 140, 40)
            lay.add("title", 80, 14, w - 120, 42)
            seal(ctx, w - 52, 112, 28, colour, rng)
        elif kind == "EntryPermit":
            lay.add("title", 80, 14, w - 120, 42)
            row(ctx, lay, "name", x0, 78, x1 - x0)
            row(ctx, lay, "purpose", x0, 122, x1 - x0)
            row(ctx, lay, "duration", x0, 166, x1 - x0)
            d.rrect(ctx, x0, 212, x1 - x0, 100, 6, fill=d.alpha(colour, 0.08), outline=d.alpha(colour, 0.4), width=1.5)
            lay.add("traveled_countries", x0 + 6, 216, x1 - x0 - 12, 92)
            row(ctx, lay, "expiration", x0, 326, x1 - x0)
            row(ctx, lay, "code", x0, 370, x1 - x0 - 90)
            seal(ctx, w - 70, h - 62, 36, colour, rng)
        elif kind == "WorkPass":
            lay.add("title", 80, 14, w - 120, 42)
            photo_frame = False
            row(ctx, lay, "name", x0, 86, x1 - x0)
            row(ctx, lay, "field", x0, 136, x1 - x0)
            row(ctx, lay, "expiration", x0, 186, x1 - x0)
            d.rrect(ctx, x0, 236, x1 - x0, 80, 6, fill=d.alpha(colour, 0.08), outline=d.alpha(colour, 0.35), width=1.5)
            lay.add("note", x0 + 6, 240, x1 - x0 - 12, 72)
            signature_line(ctx, lay, x0, 330, 150)
            seal(ctx, w - 76, h - 66, 38, colour, rng)
            del photo_frame
        elif kind == "IdentitySupplement":
            lay.add("title", 80, 14, w - 120, 42)
            row(ctx, lay, "height", x0, 76, x1 - x0)
            row(ctx, lay, "weight", x0, 118, x1 - x0)
            row(ctx, lay, "expiration", x0, 160, x1 - x0)
            d.rrect(ctx, x0, 206, 110, 140, 6, fill="#e9e3d2", outline=d.alpha(d.INK, 0.5), width=2)
            lay.add("thumbprint", x0 + 5, 211, 100, 130)
            d.rrect(ctx, x0 + 124, 206, x1 - x0 - 124, 140, 6, fill=d.alpha(colour, 0.08),
                    outline=d.alpha(colour, 0.35), width=1.5)
            lay.add("description", x0 + 130, 210, x1 - x0 - 136, 132)
        elif kind == "VaccineCard":
            lay.add("title", 80, 14, w - 120, 42)
            row(ctx, lay, "name", x0, 72, x1 - x0)
            row(ctx, lay, "vaccine", x0, 112, (x1 - x0) * 0.55)
            row(ctx, lay, "expiration", x0, 152, (x1 - x0) * 0.55)
            row(ctx, lay, "code", x0, 192, (x1 - x0) * 0.55)
            # A syringe badge.
            cx, cy = w - 80, 150
            d.ellipse(ctx, cx, cy, 44, 44, fill=d.alpha(colour, 0.15), outline=d.alpha(colour, 0.6), width=2)
            ctx.save()
            ctx.translate(cx, cy)
            ctx.rotate(-math.pi / 4)
            d.rrect(ctx, -30, -8, 44, 16, 3, fill="#f7f7f2", width=2)
            d.line(ctx, [(14, 0), (30, 0)], d.INK, 2)
            d.rrect(ctx, -40, -10, 10, 20, 2, fill=colour, width=2)
            ctx.restore()
        elif kind == "DiplomaticAuthorization":
            lay.add("title", 80, 14, w - 120, 42)
            row(ctx, lay, "name", x0, 80, x1 - x0)
            d.rrect(ctx, x0, 128, x1 - x0, 190, 6, fill=d.alpha(colour, 0.07), outline=d.alpha(colour, 0.4), width=1.5)
            lay.add("countries", x0 + 6, 132, x1 - x0 - 12, 182)
            row(ctx, lay, "code", x0, 332, x1 - x0 - 100)
            signature_line(ctx, lay, x0, 380, 150)
            # Ribbon and seal.
            cx, cy = w - 74, h - 70
            d.poly(ctx, [(cx - 16, cy), (cx - 30, cy + 60), (cx - 14, cy + 50), (cx - 4, cy + 64), (cx, cy)],
                   fill="#b8413a", width=2)
            d.poly(ctx, [(cx + 16, cy), (cx + 30, cy + 60), (cx + 14, cy + 50), (cx + 4, cy + 64), (cx, cy)],
                   fill="#b8413a", width=2)
            d.ellipse(ctx, cx, cy, 34, 34, fill="#d9a83c", width=3)
            d.poly(ctx, d.star_points(cx, cy, 20, 9), fill="#f3d77a", outline=None)
        elif kind == "ShippingBill":
            lay.add("title", 80, 14, w - 120, 42)
            half = (x1 - x0) / 2 - 8
            d.rrect(ctx, x0, 70, 64, 42, 3, fill="#ddd6c2", outline=d.alpha(d.INK, 0.5), width=1.5)
            lay.add("source_flag", x0, 70, 64, 42)
            row(ctx, lay, "source", x0 + 72, 72, half - 72, 40)
            d.rrect(ctx, x0 + half + 16, 70, 64, 42, 3, fill="#ddd6c2", outline=d.alpha(d.INK, 0.5), width=1.5)
            lay.add("destination_flag", x0 + half + 16, 70, 64, 42)
            row(ctx, lay, "destination", x0 + half + 88, 72, half - 72, 40)
            row(ctx, lay, "source_region", x0, 118, half)
            row(ctx, lay, "destination_region", x0 + half + 16, 118, half)
            for i in range(3):
                y = 170 + i * 62
                d.rrect(ctx, x0, y, x1 - x0, 54, 5, fill=d.alpha(colour, 0.07), outline=d.alpha(colour, 0.35), width=1.5)
                d.rrect(ctx, x0 + 6, y + 5, 44, 44, 4, fill="#ece6d4", outline=d.alpha(d.INK, 0.35), width=1)
                lay.add(f"cargo{i + 1}_icon", x0 + 6, y + 5, 44, 44)
                lay.add(f"cargo{i + 1}_name", x0 + 58, y + 8, x1 - x0 - 140, 38)
                lay.add(f"cargo{i + 1}_number", x1 - 76, y + 8, 70, 38)
            row(ctx, lay, "code", x0, 366, x1 - x0 - 130)
            signature_line(ctx, lay, x0, 412, 170, "captain_signature")
            seal(ctx, w - 72, h - 66, 36, colour, rng)
        elif kind in ("ShipEntryPermit", "VesselSafetyCertificate"):
            lay.add("title", 80, 14, w - 120, 42)
            cx, cy = w / 2, 170
            if kind == "ShipEntryPermit":
                d.ellipse(ctx, cx, cy, 70, 70, fill=d.alpha(colour, 0.10), outline=d.alpha(colour, 0.5), width=2)
                d.line(ctx, [(cx, cy - 48), (cx, cy + 44)], d.alpha(colour, 0.7), 8)
                d.line(ctx, [(cx - 26, cy - 26), (cx + 26, cy - 26)], d.alpha(colour, 0.7), 8)
                ctx.new_path()
                ctx.arc(cx, cy + 4, 40, 0.15 * math.pi, 0.85 * math.pi)
                d.source(ctx, d.alpha(colour, 0.7))
                ctx.set_line_width(8)
                ctx.stroke()
                d.ellipse(ctx, cx, cy - 56, 10, 10, fill=None, outline=d.alpha(colour, 0.7), width=6)
            else:
                d.ellipse(ctx, cx, cy, 66, 66, fill=None, outline="#d2553a", width=26)
                for i in range(4):
                    a = i * math.pi / 2 + math.pi / 4
                    d.line(ctx, [(cx + 53 * math.cos(a), cy + 53 * math.sin(a)), (cx + 79 * math.cos(a), cy + 79 * math.sin(a))],
                           "#f3efe6", 12)
                d.ellipse(ctx, cx, cy, 79, 79, fill=None, outline=d.alpha(d.INK, 0.7), width=2)
                d.ellipse(ctx, cx, cy, 53, 53, fill=None, outline=d.alpha(d.INK, 0.7), width=2)
            row(ctx, lay, "ship_code", x0, 268, x1 - x0, 44)
            row(ctx, lay, "country", x0, 320, x1 - x0)
            signature_line(ctx, lay, x0, h - 76, 140)
            seal(ctx, w - 70, h - 60, 34, colour, rng)
        elif kind == "SoldierTempVisa":
            lay.add("title", 80, 14, w - 120, 42)
            row(ctx, lay, "name", x0, 86, x1 - x0, 40)
            d.rrect(ctx, x0, 148, 150, 56, 4, fill=d.alpha(colour, 0.15), outline=d.alpha(colour, 0.5), width=1.5)
            for i in range(3):
                d.poly(ctx, [(x0 + 20 + i * 44, 160), (x0 + 40 + i * 44, 176), (x0 + 20 + i * 44, 192)],
                       fill=d.alpha(colour, 0.6), outline=None)
            seal(ctx, w - 70, h - 64, 34, colour, rng)
    return w, h, painter


def paint_small(kind, rng):
    w, h, colour, emb = KINDS[kind]
    sw, sh = max(110, int(w * 0.36)), max(80, int(h * 0.36))

    def painter(ctx, _w, _h):
        sheet_base(ctx, sw, sh, PAPER2, radius=6)
        d.rrect(ctx, 8, 8, sw - 22, 20, 3, fill=colour, outline=None)
        flags.emblem(ctx, emb, sw / 2 - 4, sh / 2 + 10, min(sw, sh) * 0.22, d.alpha(colour, 0.8))
        for i in range(2):
            y = sh - 26 + i * 9
            if y < sh - 12:
                d.line(ctx, [(14, y), (sw - 22, y)], d.alpha(PRINT, 0.6), 2)
        # A folded corner.
        d.poly(ctx, [(sw - 7 - 18, sh - 7), (sw - 7, sh - 7 - 18), (sw - 7, sh - 7)], fill=PAPER, width=2)
    return sw, sh, painter


# Passports by the map place of their country: cover colour, page tint, emblem of the home country there.
PLACES = {
    "BottomLeft": ("#2f4f86", "#e9ecef", "wheat"),
    "TopLeft": ("#27747f", "#e6efe9", "wave"),
    "BottomMiddle": ("#5a3b75", "#eee8f0", "eye"),
    "TopMiddle": ("#8c2a24", "#f2e8e2", "tower"),
    "BottomRight": ("#7f5a24", "#f1ead8", "mountains"),
    "TopRight": ("#2e6b3f", "#e7efe4", "bear"),
    "Common": ("#e8e8e8", "#eceae4", None),
}
PW, PH = 560, 360  # open passport: 5.6 x 3.6 units
CW, CH = 110, 150  # closed passport: 1.1 x 1.5 units


def paint_passport_open(place, rng, lay, fake=False):
    cover, page, emb = PLACES[place]
    accent = cover if place != "Common" else "#55606a"

    def painter(ctx, w, h):
        # The cover shows around the pages.
        d.rrect(ctx, 8, 10, w - 12, h - 12, 16, fill=(0, 0, 0, 0.2), outline=None)
        d.rrect(ctx, 4, 4, w - 12, h - 12, 16, fill=cover if place != "Common" else "#d6d6d6", width=3)
        for side in (0, 1):
            x = 16 + side * (w / 2 - 10)
            d.rrect(ctx, x, 14, w / 2 - 18, h - 32, 8, fill=page, width=2.5)
            d.guilloche(ctx, x + 4, 18, w / 2 - 26, h - 40, d.alpha(accent, 0.12), rng, waves=9, width=1)
        d.line(ctx, [(w / 2 - 2, 14), (w / 2 - 2, h - 18)], d.alpha(d.INK, 0.5), 2)
        if emb:
            watermark(ctx, w / 2 + 10, 40, w / 2 - 40, h - 80, accent, emb)
        # Left page: the holder.
        lx = 30
        d.rrect(ctx, lx - 6, 22, w / 2 - 40, 30, 4, fill=d.alpha(accent, 0.85), outline=None)
        lay.add("country", lx, 22, w / 2 - 52, 30)
        photo_box(ctx, lay, lx, 66, 112, 144)
        rx = lx + 126
        rw = w / 2 - 22 - rx
        row(ctx, lay, "sex", rx, 66, rw)
        row(ctx, lay, "birth", rx, 112, rw)
        row(ctx, lay, "state", rx, 158, rw)
        row(ctx, lay, "name", lx, 222, w / 2 - 22 - lx, 38)
        row(ctx, lay, "expiration", lx, 268, (w / 2 - 22 - lx) * 0.55)
        row(ctx, lay, "code", lx + (w / 2 - 22 - lx) * 0.58, 268, (w / 2 - 22 - lx) * 0.42)
        # Machine-readable strip.
        for i in range(2):
            y = 314 + i * 10
            for k in range(30):
                if rng.random() < 0.8:
                    d.rrect(ctx, lx + k * 7.6, y, 5, 6, 1, fill=d.alpha(d.INK, 0.35), outline=None)
        # Right page: the stamp place.
        sx, sy, sw, sh = w / 2 + 24, 70, w / 2 - 58, 190
        ctx.set_dash([8, 6])
        d.rrect(ctx, sx, sy, sw, sh, 10, fill=d.alpha(accent, 0.05), outline=d.alpha(accent, 0.55), width=2)
        ctx.set_dash([])
        lay.add("stamp_place", sx, sy, sw, sh)
        d.rrect(ctx, w / 2 + 24, 22, w / 2 - 58, 30, 4, fill=d.alpha(accent, 0.85), outline=None)
        lay.add("title", w / 2 + 30, 22, w / 2 - 70, 30)
        if place == "Common":
            lay.add("icon_top", w / 2 + 24 + (w / 2 - 58) / 2 - 30, 270, 60, 60)
        if fake:
            # A cheap copy: a smudge, a crooked photo corner, ink blots.
            for _ in range(5):
                d.ellipse(ctx, rng.uniform(40, w - 40), rng.uniform(40, h - 40), rng.uniform(6, 16), rng.uniform(4, 10),
                          fill=(0.2, 0.2, 0.25, 0.25), outline=None)
            d.poly(ctx, [(lx - 4, 62), (lx + 24, 62), (lx - 4, 90)], fill="#c9b98a", width=1.5)
    return painter


def paint_passport_closed(place, rng, fake=False):
    cover, _, emb = PLACES[place]

    def painter(ctx, w, h):
        d.rrect(ctx, 7, 9, w - 10, h - 10, 10, fill=(0, 0, 0, 0.2), outline=None)
        d.rrect(ctx, 3, 3, w - 10, h - 10, 10, fill=cover, width=3)
        d.rect(ctx, 10, 6, 8, h - 16, d.shade(cover, 0.2) if place != "Common" else "#c8c8c8")
        gold = "#e2c05a" if place != "Common" else "#bdbdbd"
        d.rrect(ctx, 24, 16, w - 44, h - 36, 6, fill=None, outline=d.alpha(gold, 0.8), width=2)
        if emb:
            flags.emblem(ctx, emb, w / 2 + 6, h / 2 - 4, 30, gold)
        d.rrect(ctx, 34, h - 40, w - 64, 8, 3, fill=d.alpha(gold, 0.8), outline=None)
        if fake:
            d.ellipse(ctx, w * 0.7, h * 0.3, 14, 9, fill=(0.1, 0.1, 0.1, 0.25), outline=None)
    return painter


def build():
    papers = Sheet("papers")
    for kind in KINDS:
        rng = random.Random(kind)
        lay = Layout(*KINDS[kind][:2])
        w, h, painter = paint_large(kind, rng, lay)
        papers.draw(f"{kind}_open", w, h, painter, extra=lay.extra())
        sw, sh, small = paint_small(kind, rng)
        papers.draw(f"{kind}_closed", sw, sh, small)
    passports = Sheet("passports")
    for place in PLACES:
        rng = random.Random(place)
        lay = Layout(PW, PH)
        passports.draw(f"Passport_{place}_open", PW, PH, paint_passport_open(place, rng, lay), extra=lay.extra())
        passports.draw(f"Passport_{place}_closed", CW, CH, paint_passport_closed(place, rng))
    # The small country logos of the booth papers: one plain, four for the Persian-language market's stories.
    for name, colour, kind in (("plain", "#2f4f86", "wheat"), ("old", "#3f8c8a", "leaf"), ("new", "#8a3b3b", "star"),
                               ("story", "#5a3b75", "tower"), ("sea", "#3d6a8a", "ship")):
        def logo(c, w, h, colour=colour, kind=kind):
            d.ellipse(c, w / 2, h / 2, w / 2 - 3, h / 2 - 3, fill=d.alpha(colour, 0.15), outline=d.alpha(colour, 0.8),
                      width=2.5)
            flags.emblem(c, kind, w / 2, h / 2, w * 0.38, d.alpha(colour, 0.85))
        papers.draw(f"logo_{name}", 60, 60, logo)
    # The masks the holder's picture is drawn inside (same size as the photo rows).
    passports.draw("photo_mask", 112, 144, lambda c, w, h: (d.source(c, "#ffffff"), c.paint()), res=0.25)
    papers.draw("IdCard_photo_mask", 110, 140, lambda c, w, h: (d.source(c, "#ffffff"), c.paint()), res=0.25)
    rng = random.Random("fake")
    lay = Layout(PW, PH)
    passports.draw("FakePassport_open", PW, PH, paint_passport_open("BottomLeft", rng, lay, fake=True),
                   extra=lay.extra())
    passports.draw("FakePassport_closed", CW, CH, paint_passport_closed("BottomLeft", rng, fake=True))
    return [papers, passports]
