"""Which hair sprites of the front look each profile figure of the booth's side window fits.

The side window finds the front look's hair among the part-sprite catalogue's hair sprites and takes, in the
look family's list, the first figure whose match list holds it (else the list's first figure). A hair sprite
that the look group's own looks wear goes to a figure of that group, so the profile keeps the group's skin;
among the group's figures the nearest hair colour wins, and two figures of one colour take turns by style.
Any other hair of the catalogue (crews, the face designer) goes to the family's first figure of the nearest
colour. The figures' hair colours are those drawn in tools/art/outside.py ("profile_<group>_<variant>").
"""

import re

# Look group numbers as the entrant record has them.
GROUP_NUMBER = {"YoungFemale": 0, "OldFemale": 1, "YoungBlackMale": 2, "YoungNormalMale": 3, "YoungFatMale": 4,
                "OldMale": 5}

FIGURE_HAIR = {(0, 0): "black", (0, 1): "blonde", (1, 0): "white", (1, 1): "white", (2, 0): "black",
               (2, 1): "black", (3, 0): "brown", (3, 1): "blonde", (4, 0): "black", (4, 1): "brown",
               (5, 0): "white", (5, 1): "white"}

# For a hair colour, the figures' colours in the order they stand in for it.
NEAREST = {"black": ["black", "brown", "blonde", "white"], "brown": ["brown", "black", "blonde", "white"],
           "red": ["brown", "blonde", "black", "white"], "blonde": ["blonde", "brown", "white", "black"],
           "white": ["white", "blonde", "brown", "black"]}

FAMILIES = ["NormalMaleList", "FatMaleList", "FemaleList"]


def figure_of(entry):
    m = re.fullmatch(r"sprites/sideview#profile_(\d+)_(\d+)_idle", entry["Sprite"])
    if not m or (int(m.group(1)), int(m.group(2))) not in FIGURE_HAIR:
        raise SystemExit(f"side window figure {entry['Sprite']}: no hair colour known for it")
    return int(m.group(1)), int(m.group(2))


def colour_of(hair_ref):
    colour = hair_ref.rsplit("_", 1)[-1]
    if colour not in NEAREST:
        raise SystemExit(f"hair sprite {hair_ref}: no colour in its name")
    return colour


def pick(figures, colour, turn):
    """The figure (index into the list) for a hair of that colour among `figures` [(index, colour)]."""
    for wanted in NEAREST[colour]:
        same = [i for i, c in figures if c == wanted]
        if same:
            return same[turn % len(same)]
    return None


def fill(side_view_data, catalogue_hairs, group_hairs):
    """Writes each figure's MatchSpriteList. catalogue_hairs: the catalogue's hair sprite ids in its order;
    group_hairs: {look group name: set of hair sprite ids its looks wear}."""
    for family in FAMILIES:
        entries = side_view_data[family]
        figures = [figure_of(e) for e in entries]
        lists = [[] for _ in entries]
        turns = {}
        for hair in catalogue_hairs:
            colour = colour_of(hair)
            groups = [GROUP_NUMBER[g] for g, worn in sorted(group_hairs.items()) if hair in worn]
            own = [(i, FIGURE_HAIR[f]) for i, f in enumerate(figures) if f[0] in groups]
            key = (tuple(i for i, _ in own), colour)
            chosen = pick(own, colour, turns.get(key, 0)) if own else None
            if chosen is None:
                chosen = pick([(i, FIGURE_HAIR[f]) for i, f in enumerate(figures)], colour, 0)
            else:
                turns[key] = turns.get(key, 0) + 1
            if chosen is not None:
                lists[chosen].append(hair)
        for entry, matches in zip(entries, lists):
            entry["MatchSpriteList"] = matches
    return side_view_data
