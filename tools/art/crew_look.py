"""The sea-border crews' generated look: one template holding every candidate part, with the face and body
generators that switch one fitting part of each kind on (src/booth/ApearanceGenerator, BodyGenerator), and the
constraints assets that say which requests a face, hair or beard fits.

Geometry follows the other looks (people.py): the root stands on the feet, the chin 3.0 up for men. The body
generator puts the body 3.84 below its anchor for men (scale 1) and 3.5 below it for women (scale 0.787), so
the anchor sits 3.84 up and a woman's shoulders end 2.70 up, where her head parts are placed.
"""

import random

from .looks import FEMALE_CUES
from .people import ANCHORS
from .crew import ARM, HAT_BADGE_Y, SHOULDER

NAME = "SeaBorderCrew"
MALE_HEAD_Y, FEMALE_HEAD_Y = 3.0, round(3.84 - 3.5 + 0.787 * 3.0, 2)
RANKS = ["Sailor", "Officer", "Captain", "Admiral"]
CONSTRAINTS = "data/booth/looks/"

# Sorting orders inside the crew look, back to front.
ORDER = {"hair_back": 0, "neck": 1, "shirt": 2, "cloth": 3, "insignia": 4, "epaulette": 5, "head": 6, "mark": 7,
         "eyes": 8, "brows": 9, "nose": 10, "mouth": 11, "beard": 12, "hair": 13, "glasses": 14, "extra": 15,
         "hat": 16, "hat_badge": 17}

# Which requests each constraints asset lets through (empty: any value).
CONSTRAINT_SETS = {
    "MaleMiddleWhite": dict(allowedGenders=["Male"], allowedAges=["Middle"], allowedSkinColors=["White"]),
    "MaleMiddleBlack": dict(allowedGenders=["Male"], allowedAges=["Middle"], allowedSkinColors=["Black"]),
    "MaleOldWhite": dict(allowedGenders=["Male"], allowedAges=["Old"], allowedSkinColors=["White"]),
    "MaleOldBlack": dict(allowedGenders=["Male"], allowedAges=["Old"], allowedSkinColors=["Black"]),
    "FemaleMiddle": dict(allowedGenders=["Female"], allowedAges=["Middle"]),
    "FemaleOld": dict(allowedGenders=["Female"], allowedAges=["Old"]),
    "Male": dict(allowedGenders=["Male"]),
    "Female": dict(allowedGenders=["Female"]),
}

# Faces: (constraints, head shapes, skins, eyes, mouths, how many), drawn with a fixed seed.
FACES = [
    ("MaleMiddleWhite", ["oval", "square", "long"], ["light", "fair", "tan"], ["round", "dot", "narrow", "wide"],
     ["neutral", "smile", "grim", "frown"], 9),
    ("MaleMiddleBlack", ["oval", "square", "long"], ["brown", "dark"], ["round", "dot", "wide"],
     ["neutral", "smile", "grim"], 5),
    ("MaleOldWhite", ["old"], ["light", "fair", "tan"], ["tired", "narrow"], ["thin", "frown", "neutral"], 4),
    ("MaleOldBlack", ["old"], ["brown", "dark"], ["tired", "narrow"], ["thin", "neutral"], 2),
    ("FemaleMiddle", ["soft", "heart"], ["light", "fair", "tan", "brown"], ["lashes"], ["lips"], 5),
    ("FemaleOld", ["old"], ["light", "fair", "tan"], ["lashes"], ["lips"], 3),
]
MALE_HAIR = {"Black": ["short", "side", "quiff", "buzz", "curly"], "Blonde": ["short", "side", "quiff"],
             "White": ["balding", "short", "side"]}
FEMALE_HAIR = ["bob", "bun", "long", "wavy"]
# Beards per colour: (style, join); "none" is the clean-shaven entry (an empty object).
BEARDS = [("full", "Bottom"), ("goatee", "Bottom"), ("stubble", "Bottom"), ("moustache", "Top"),
          ("handlebar", "Top"), ("none", "None"), ("none", "None")]
HAIR_SPRITE_COLOUR = {"Black": "black", "Blonde": "blonde", "White": "white"}

CLOTHS = [
    # name, ranks, needs a shirt, has arm badges, colours
    ("jumper", ["Sailor"], False, True, [[1, 1, 1, 1], [0.78, 0.86, 0.96, 1], [0.62, 0.66, 0.72, 1]]),
    ("deck", ["Sailor", "Officer"], True, True, [[0.36, 0.44, 0.62, 1], [0.55, 0.6, 0.5, 1], [0.8, 0.8, 0.78, 1]]),
    ("tunic", ["Officer", "Captain", "Admiral"], True, False, [[0.2, 0.25, 0.42, 1], [0.95, 0.95, 0.93, 1],
                                                               [0.18, 0.18, 0.22, 1]]),
    ("coat", ["Captain", "Admiral"], True, False, [[0.16, 0.2, 0.36, 1], [0.22, 0.22, 0.26, 1]]),
]
HATS = [("crew", ["Sailor"]), ("officer", ["Officer", "Captain"]), ("braid", ["Captain", "Admiral"])]
HAT_BADGES = [(0, ["Officer"]), (1, ["Officer", "Captain"]), (2, ["Captain", "Admiral"])]
EPAULETTES = [("officer", ["Officer"]), ("captain", ["Captain"]), ("admiral", ["Admiral"])]


def sr(sprite, order, color=None):
    c = {"$type": "SpriteRenderer", "_sortingLayerName": "Entrant", "_sortingOrder": order}
    if sprite:
        c["_sprite"] = {"$ref": "sprites/" + sprite}
    if color:
        c["_color"] = color
    return c


def node(name, position=None, components=None, children=None, active=True, scale=None):
    out = {"Name": name}
    t = {}
    if position is not None:
        t["Position"] = [round(v, 3) for v in position]
    if scale is not None:
        t["Scale"] = scale
    if t:
        out["Transform"] = t
    if not active:
        out["Active"] = False
    if components:
        out["Components"] = components
    if children:
        out["Children"] = children
    return out


def part(name, sprite, order, position=None):
    return node(name, position or [0, 0, 0], [sr(sprite, order)])


def obj(path):
    return {"$obj": path}


def constraints(name):
    return {"ConstraintsData": {"$ref": CONSTRAINTS + name}}


def faces():
    rng = random.Random(NAME + ":faces")
    out, entries = [], []
    for cons, shapes, skins, eyes, mouths, count in FACES:
        female = cons.startswith("Female")
        old = "Old" in cons
        for i in range(count):
            shape, skin = rng.choice(shapes), skins[i % len(skins)]
            brow = "white" if old else rng.choice(["black", "brown"])
            parts = [part("neck", f"faces#neck_{skin}", ORDER["neck"]),
                     part("head", f"faces#head_{shape}_{skin}", ORDER["head"]),
                     part("eyes", "faces#eyes_" + rng.choice(eyes), ORDER["eyes"]),
                     part("brows", f"faces#brows_{rng.choice(['straight', 'arched', 'thick'])}_{brow}", ORDER["brows"]),
                     part("nose", "faces#nose_" + rng.choice(["small", "button"] if female else
                                                             ["long", "button", "wide", "hook"]), ORDER["nose"]),
                     part("mouth", "faces#mouth_" + rng.choice(mouths), ORDER["mouth"])]
            if old:
                parts.append(part("wrinkles", "faces#extra_wrinkles", ORDER["mark"]))
            if female:
                parts.append(part("earrings", FEMALE_CUES["extra"], ORDER["extra"]))
            parts += [node(k, [ANCHORS[k][0], ANCHORS[k][1], 0]) for k in ("chinBottom", "noseBottom", "lipCenter")]
            name = f"face_{cons}_{i}"
            out.append(node(name, [0, FEMALE_HEAD_Y if female else MALE_HEAD_Y, 0], children=parts, active=False))
            entries.append({"obj": obj(f"faces/{name}"), "noseBottom": obj(f"faces/{name}/noseBottom#Transform"),
                            "chinBottom": obj(f"faces/{name}/chinBottom#Transform"),
                            "lipCenter": obj(f"faces/{name}/lipCenter#Transform"), "constraints": constraints(cons)})
    return out, entries


def hairs():
    out, entries = [], []
    rows = [(c, s, "Male") for c, styles in MALE_HAIR.items() for s in styles] + [("Black", s, "Female") for s in FEMALE_HAIR]
    for colour, style, sex in rows:
        c = HAIR_SPRITE_COLOUR[colour]
        parts = [part("hair", f"hair#hair_{style}_{c}", ORDER["hair"])]
        if style in ("long", "wavy"):
            parts.append(part("hair_back", f"hair#hair_{style}_back_{c}", ORDER["hair_back"]))
        name = f"hair_{style}_{c}_{sex.lower()}"
        out.append(node(name, [0, FEMALE_HEAD_Y if sex == "Female" else MALE_HEAD_Y, 0], children=parts, active=False))
        entries.append({"obj": obj(f"hairs/{name}"), "color": colour, "constraints": constraints(sex)})
    return out, entries


def beards():
    out, entries = [], []
    for colour in ("Black", "Blonde", "White"):
        for i, (style, join) in enumerate(BEARDS):
            name = f"beard_{style}_{HAIR_SPRITE_COLOUR[colour]}_{i}"
            kids = [node("top", [0, ANCHORS["noseBottom"][1], 0]), node("bottom", [0, 0, 0])]
            if style != "none":
                kids.insert(0, part("beard", f"hair#beard_{style}_{HAIR_SPRITE_COLOUR[colour]}", ORDER["beard"]))
            out.append(node(name, [0, MALE_HEAD_Y, 0], children=kids, active=False))
            entries.append({"obj": obj(f"beards/{name}"), "color": colour, "JoinPos": join,
                            "top": obj(f"beards/{name}/top#Transform"), "bottom": obj(f"beards/{name}/bottom#Transform"),
                            "constraints": constraints("Male")})
    return out, entries


def accessories():
    glasses, glass_entries = [], []
    for style, sex, ranks in (("round", "Male", ["Officer", "Captain", "Admiral"]), ("square", "Male", ["Captain", "Admiral"]),
                              ("gold", "Male", ["Admiral"]), ("round", "Female", ["Officer", "Captain"]),
                              ("square", "Female", ["Sailor", "Officer"])):
        name = f"glasses_{style}_{sex.lower()}"
        y = FEMALE_HEAD_Y if sex == "Female" else MALE_HEAD_Y
        glasses.append(node(name, [0, y, 0], [sr(f"faces#glasses_{style}", ORDER["glasses"])], active=False))
        glass_entries.append({"obj": obj(f"glasses/{name}"), "gender": sex, "ranks": ranks})
    lip = ANCHORS["lipCenter"][1]
    pipes = [node("pipe", [0, MALE_HEAD_Y + lip, 0],
                  children=[part("pipe", "faces#extra_pipe", ORDER["extra"], [0, -lip, 0])], active=False)]
    pipe_entries = [{"obj": obj("pipes/pipe"), "gender": "Male", "ranks": ["Captain", "Admiral"]}]
    return glasses, glass_entries, pipes, pipe_entries


def body():
    """The body (moved and scaled by the generator) with its cloths, shirts and insignia."""
    u = 1 / 100
    ex, ey = SHOULDER[0] * u, SHOULDER[1] * u
    ax, ay = ARM[0] * u, ARM[1] * u
    kids, cloth_entries = [], []
    for name in ("white", "blue"):
        kids.append(node(f"shirt_{name}", [0, 0, 0], [sr(f"crew#shirt_{name}", ORDER["shirt"])], active=False))
    for name, ranks, shirt, arm, colours in CLOTHS:
        parts = [node("epaulette_right_point", [ex, ey, 0]), node("epaulette_left_point", [-ex, ey, 0])]
        if arm:
            parts += [node("arm_badge_right", [ax, ay, 0], [sr("insignia#arm_badge", ORDER["insignia"])], active=False),
                      node("arm_badge_left", [-ax, ay, 0], [sr("insignia#arm_badge", ORDER["insignia"])], active=False)]
        path = f"body_anchor/body/cloth_{name}"
        kids.append(node(f"cloth_{name}", [0, 0, 0], [sr(f"crew#cloth_{name}", ORDER["cloth"])], parts, active=False))
        entry = {"obj": obj(path), "ranks": ranks, "needShirft": shirt,
                 "rightEpaulettePoint": obj(path + "/epaulette_right_point#Transform"),
                 "leftEpaulettePoint": obj(path + "/epaulette_left_point#Transform"), "hasArmBadge": arm,
                 "colors": colours}
        if arm:
            entry["rightArmBadgeObj"] = obj(path + "/arm_badge_right")
            entry["leftArmBadgeObj"] = obj(path + "/arm_badge_left")
        cloth_entries.append(entry)
    kids.append(node("flag", [-0.78, 2.12, 0], [sr(None, ORDER["insignia"])], active=False, scale=[0.3, 0.3, 1]))
    kids.append(node("badge", [0.8, 2.1, 0], [sr("insignia#badge_0", ORDER["insignia"])], active=False,
                     scale=[0.7, 0.7, 1]))
    for i in range(4):
        kids.append(node(f"honor_{i}", [-0.78 + (i % 2) * 0.46, 1.74 - (i // 2) * 0.2, 0],
                         [sr(f"insignia#honor_{i}", ORDER["insignia"])], active=False))
    for i in range(3):
        kids.append(node(f"medal_{i}", [-1.0 + i * 0.38, 1.5, 0], [sr(f"insignia#medal_{i}", ORDER["insignia"])],
                         active=False))
    for side in ("right", "left"):
        kids.append(node(f"epaulette_{side}", [0, 0, 0], [sr(None, ORDER["epaulette"])], active=False))
    return node("body_anchor", [0, 3.84, 0], children=[node("body", [0, -3.84, 0], children=kids)]), cloth_entries


def hats():
    out, entries = [], []
    for style, ranks in HATS:
        name = f"hat_{style}"
        out.append(node(name, [0, MALE_HEAD_Y, 0], [sr(f"crew#hat_{style}", ORDER["hat"])],
                        [node("badge", [0, HAT_BADGE_Y / 100, 0], [sr("insignia#hat_badge_0", ORDER["hat_badge"])],
                              active=False)], active=False))
        entries.append({"obj": obj(f"hats/{name}"), "hatBadgeSR": obj(f"hats/{name}/badge#SpriteRenderer"), "ranks": ranks})
    return out, entries


def hair_mask(name, sprite):
    mask = {"$type": "SpriteMask", "_sprite": {"$ref": "sprites/crew#" + sprite}, "_customRange": True,
            "_back": {"layer": "Entrant", "order": ORDER["hair"] - 1}, "_front": {"layer": "Entrant", "order": ORDER["hair"]}}
    return node(name, [0, MALE_HEAD_Y, 0], [mask], active=False)


def template():
    face_objs, face_entries = faces()
    hair_objs, hair_entries = hairs()
    beard_objs, beard_entries = beards()
    glass_objs, glass_entries, pipe_objs, pipe_entries = accessories()
    body_obj, cloth_entries = body()
    hat_objs, hat_entries = hats()
    b = "body_anchor/body/"
    generator = {"$type": "ApearanceGenerator", "_bodyGenerator": obj("#BodyGenerator"), "faces": face_entries,
                 "hairs": hair_entries, "beards": beard_entries, "glasses": glass_entries, "pipes": pipe_entries}
    body_gen = {"$type": "BodyGenerator", "_clothes": cloth_entries,
                "_shirts": [obj(b + "shirt_white"), obj(b + "shirt_blue")], "_hats": hat_entries,
                "_epaulettes": [{"rightSprite": {"$ref": f"sprites/insignia#epaulette_{r}_right"},
                                 "leftSprite": {"$ref": f"sprites/insignia#epaulette_{r}_left"}, "ranks": ranks}
                                for r, ranks in EPAULETTES],
                "_honors": [obj(b + f"honor_{i}") for i in range(4)], "_medals": [obj(b + f"medal_{i}") for i in range(3)],
                "_badgeSprites": [{"$ref": f"sprites/insignia#badge_{i}"} for i in range(3)],
                "_hatBadges": [{"sprite": {"$ref": f"sprites/insignia#hat_badge_{i}"}, "ranks": ranks}
                               for i, ranks in HAT_BADGES],
                "_bodyTR": obj(b.rstrip("/") + "#Transform"), "_badge": obj(b + "badge"),
                "_countryFlagSR": obj(b + "flag#SpriteRenderer"),
                "_rightEpaulettesSR": obj(b + "epaulette_right#SpriteRenderer"),
                "_leftEpaulettesSR": obj(b + "epaulette_left#SpriteRenderer"),
                "_hairMaskWithoutHat": obj("hair_mask_bare"), "_hairMaskWithHat": obj("hair_mask_hat"),
                # Women's head parts sit lower than the men's hats: they go bare-headed.
                "_maleHasHatPossibility": 0.45, "_femaleHasHatPossibility": 0}
    children = [body_obj, node("faces", children=face_objs), node("hairs", children=hair_objs),
                node("beards", children=beard_objs), node("glasses", children=glass_objs),
                node("pipes", children=pipe_objs), node("hats", children=hat_objs),
                hair_mask("hair_mask_bare", "hair_mask_bare"), hair_mask("hair_mask_hat", "hair_mask_hat")]
    return {"$prefab": NAME,
            "Root": {"Name": NAME, "Components": [{"$type": "SortingGroup", "_sortingLayerName": "Entrant"}, generator,
                                                   body_gen],
                     "Children": children}}


def constraint_assets():
    return {name: dict({"$asset": "ApearanceConstraintsData"}, **values) for name, values in CONSTRAINT_SETS.items()}


def sprite_names(doc):
    """Every sprite the template names, for the writer's check."""
    found = []

    def walk(x):
        if isinstance(x, dict):
            ref = x.get("$ref", "")
            if ref.startswith("sprites/"):
                found.append(ref[len("sprites/"):])
            for v in x.values():
                walk(v)
        elif isinstance(x, list):
            for v in x:
                walk(v)
    walk(doc)
    return found

