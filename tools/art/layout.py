"""The booth screen's geometry in world units (100 sprite pixels per unit), shared by the sheets that must fit
together. The booth camera has orthographic size 5: the view is 10 units high, its bottom edge at y 0 and its
left edge at the booth pad's x; at 16:9 it is 17.78 units wide.
"""

PPU = 100
VIEW_H = 10.0

# Counter side: the booth wall picture, pivot at its bottom-left corner, placed at (booth pad x, 0). Its width
# is the counter side's width.
WALL_W = 8.0
# The booth window cut out of the wall (x0, y0, x1, y1 from the wall's bottom-left corner).
WINDOW = (1.0, 3.3, 7.4, 9.5)
# The counter top, where the small closed papers rest (their pivots at y 2.1).
COUNTER_TOP = (0.0, 0.9, 8.0, 3.3)

# Desk side: a 1-unit-wide strip stretched across the rest of the view; the desk top up to DESK_TOP, the
# booth's back wall above it.
DESK_TOP = 8.2


def px(units):
    return int(round(units * PPU))
