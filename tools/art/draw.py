"""Drawing helpers for the flat look: filled shapes with one dark outline, a shade and a highlight tone.

Colours are "#rrggbb" or "#rrggbbaa" strings or (r, g, b[, a]) tuples of 0..1 floats.
"""

import math

import cairo

INK = "#2a2522"  # the one outline colour of the whole game
LINE = 3.0  # outline width at 100 pixels per unit


def rgba(c):
    if isinstance(c, str):
        c = c.lstrip("#")
        v = [int(c[i:i + 2], 16) / 255 for i in range(0, len(c), 2)]
        return tuple(v) if len(v) == 4 else (v[0], v[1], v[2], 1.0)
    return tuple(c) if len(c) == 4 else (c[0], c[1], c[2], 1.0)


def mix(a, b, t):
    a, b = rgba(a), rgba(b)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def shade(c, t=0.22):
    """Darker tone of c (towards a cool dark, not black, so shadows stay coloured)."""
    return mix(c, "#1e1a28", t)


def light(c, t=0.25):
    return mix(c, "#fffaf0", t)


def alpha(c, a):
    r, g, b, _ = rgba(c)
    return (r, g, b, a)


def source(ctx, c):
    ctx.set_source_rgba(*rgba(c))


def rect(ctx, x, y, w, h, colour):
    """A plain filled rectangle, no outline."""
    source(ctx, colour)
    ctx.rectangle(x, y, w, h)
    ctx.fill()


def rrect_path(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse_path(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def poly_path(ctx, pts, close=True):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()


def smooth_path(ctx, pts, close=True, tension=0.5):
    """Catmull-Rom curve through the points (a soft outline for hair, faces, clothes)."""
    n = len(pts)
    if n < 3:
        poly_path(ctx, pts, close)
        return
    ctx.move_to(*pts[0])
    count = n if close else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[0]
        p1 = pts[i % n]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if close:
        ctx.close_path()


def paint(ctx, path, fill=None, outline=INK, width=LINE):
    """Runs path(ctx), fills it and strokes it. The stroke is centred on the edge, as in every sprite."""
    ctx.new_path()
    path(ctx)
    if fill is not None:
        source(ctx, fill)
        if outline is not None:
            ctx.fill_preserve()
        else:
            ctx.fill()
    if outline is not None:
        source(ctx, outline)
        ctx.set_line_width(width)
        ctx.stroke()
    ctx.new_path()


def rrect(ctx, x, y, w, h, r, fill=None, outline=INK, width=LINE):
    paint(ctx, lambda c: rrect_path(c, x, y, w, h, r), fill, outline, width)


def ellipse(ctx, cx, cy, rx, ry, fill=None, outline=INK, width=LINE):
    paint(ctx, lambda c: ellipse_path(c, cx, cy, rx, ry), fill, outline, width)


def poly(ctx, pts, fill=None, outline=INK, width=LINE, close=True):
    paint(ctx, lambda c: poly_path(c, pts, close), fill, outline, width)


def smooth(ctx, pts, fill=None, outline=INK, width=LINE, close=True, tension=0.5):
    paint(ctx, lambda c: smooth_path(c, pts, close, tension), fill, outline, width)


def line(ctx, pts, colour=INK, width=LINE):
    ctx.new_path()
    poly_path(ctx, pts, close=False)
    source(ctx, colour)
    ctx.set_line_width(width)
    ctx.stroke()


def clipped(ctx, path):
    """Context manager-like helper: ctx.save(), clip to path; caller must ctx.restore()."""
    ctx.save()
    ctx.new_path()
    path(ctx)
    ctx.clip()


def vgrad(ctx, x, y, w, h, top, bottom):
    g = cairo.LinearGradient(0, y, 0, y + h)
    g.add_color_stop_rgba(0, *rgba(top))
    g.add_color_stop_rgba(1, *rgba(bottom))
    ctx.rectangle(x, y, w, h)
    ctx.set_source(g)
    ctx.fill()


def radial_glow(ctx, cx, cy, r, colour, a0=0.6):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    c = rgba(colour)
    g.add_color_stop_rgba(0, c[0], c[1], c[2], a0)
    g.add_color_stop_rgba(1, c[0], c[1], c[2], 0)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill()


def text(ctx, s, x, y, size, colour=INK, family="Noto Sans", bold=True, align=0.5, italic=False):
    """Latin text centred (align 0.5) on x with its baseline at y."""
    ctx.select_font_face(family, cairo.FONT_SLANT_ITALIC if italic else cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ext = ctx.text_extents(s)
    ctx.move_to(x - ext.x_advance * align, y)
    source(ctx, colour)
    ctx.show_text(s)
    ctx.new_path()


def text_width(ctx, s, size, family="Noto Sans", bold=True):
    ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    return ctx.text_extents(s).x_advance


def star_points(cx, cy, r_out, r_in, n=5, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def guilloche(ctx, x, y, w, h, colour, rng, waves=6, width=1.0):
    """The fine wavy security lines printed on papers."""
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    source(ctx, colour)
    ctx.set_line_width(width)
    phase = rng.uniform(0, math.pi)
    freq = rng.uniform(1.5, 3.0)
    for k in range(waves):
        base = y + h * (k + 0.5) / waves
        amp = h / waves * 0.9
        ctx.new_path()
        steps = max(8, int(w / 4))
        for i in range(steps + 1):
            px = x + w * i / steps
            py = base + amp * math.sin(phase + k * 0.7 + freq * 2 * math.pi * i / steps)
            if i == 0:
                ctx.move_to(px, py)
            else:
                ctx.line_to(px, py)
        ctx.stroke()
    ctx.restore()
