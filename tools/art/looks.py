"""Looks put together from the part sprites: ten per look group and one per custom look.

A recipe is a body, a head height and a list of (sprite, sorting order) pairs for the head; see people.py for
the shared origins. Group looks are drawn from each group's part pools with a fixed seed; custom looks start
from the group their name suggests and take the parts their character needs (uniforms, lab coats, tattoos...).
"""

import random
import re

from .people import NECK_Y

GROUPS = ["YoungFemale", "OldFemale", "YoungBlackMale", "YoungNormalMale", "YoungFatMale", "OldMale"]
LOOKS_PER_GROUP = 10

# Sorting orders inside a look (back to front).
ORDER = {"hair_back": 0, "neck": 1, "body": 2, "head": 3, "mark": 4, "eyes": 5, "brows": 6, "nose": 7,
         "mouth": 8, "beard": 9, "hair": 10, "glasses": 11, "hat": 12, "extra": 13}
MARKS = {"wrinkles", "blush", "mole", "scar", "tattoo"}

# What tells a woman from a man at the booth's size, whatever the hair or hat: every woman has these parts and
# no man has any of them (tests/booth/LookSexCuesTest.cpp checks the written looks).
FEMALE_CUES = {"eyes": "faces#eyes_lashes", "mouth": "faces#mouth_lips", "extra": "faces#extra_earrings"}
FEMALE_GROUPS = {"YoungFemale", "OldFemale"}

POOLS = {
    "YoungFemale": dict(build="female", heads=["soft", "heart"], skins=["light", "fair", "tan", "brown"],
                        eyes=["lashes"], brows=["arched", "straight"], noses=["small", "button"],
                        mouths=["lips"], hair=["long", "bob", "bun", "wavy"],
                        colours=["black", "brown", "blonde", "red"], beards=[], glasses=0.2, hats=["headscarf", "beret"],
                        hat_chance=0.15, bodies=["blouse_white", "blouse_pink", "dress_red", "dress_blue", "sweater_teal",
                                                  "coat_brown"], extras=["blush", "mole"], always=["earrings"]),
    "OldFemale": dict(build="female", heads=["old"], skins=["light", "fair", "tan", "brown"],
                      eyes=["lashes"], brows=["straight", "arched"], noses=["small", "long", "button"],
                      mouths=["lips"], hair=["bun", "bob", "wavy"], colours=["white"], beards=[],
                      glasses=0.5, hats=["headscarf"], hat_chance=0.25,
                      bodies=["cardigan_purple", "shawl_grey", "coat_brown", "blouse_white"], extras=["blush"],
                      always=["wrinkles", "earrings"]),
    "YoungBlackMale": dict(build="male", heads=["oval", "square", "long"], skins=["brown", "dark"],
                           eyes=["round", "dot", "wide"], brows=["thick", "straight"], noses=["wide", "button"],
                           mouths=["neutral", "smile", "grim"], hair=["buzz", "curly", "short"], colours=["black"],
                           beards=["full", "goatee", "stubble", "moustache"], beard_chance=0.5, glasses=0.15,
                           hats=["cap", "beanie"], hat_chance=0.2,
                           bodies=["shirt_blue", "sweater_green", "jacket_black", "hoodie_grey", "tshirt_yellow",
                                   "suit_navy"], extras=["scar"]),
    "YoungNormalMale": dict(build="male", heads=["oval", "square", "long"], skins=["light", "fair", "tan"],
                            eyes=["round", "dot", "narrow", "wide"], brows=["straight", "thick", "arched", "angry"],
                            noses=["long", "button", "hook", "wide"], mouths=["neutral", "smile", "frown", "grim"],
                            hair=["short", "side", "quiff", "buzz", "curly"], colours=["black", "brown", "blonde", "red"],
                            beards=["stubble", "moustache", "goatee", "full", "handlebar"], beard_chance=0.45,
                            glasses=0.2, hats=["cap", "fedora", "beanie"], hat_chance=0.2,
                            bodies=["suit_grey", "suit_navy", "shirt_white", "shirt_blue", "sweater_red", "jacket_brown",
                                    "coat_grey", "hoodie_grey", "tshirt_yellow"], extras=["scar", "mole", "cigarette"]),
    "YoungFatMale": dict(build="fat", heads=["round"], skins=["light", "fair", "tan", "brown"],
                         eyes=["dot", "narrow", "round"], brows=["thick", "straight"], noses=["button", "wide"],
                         mouths=["smile", "open", "neutral"], hair=["short", "balding", "side", "buzz"],
                         colours=["black", "brown", "blonde"], beards=["moustache", "stubble", "full"], beard_chance=0.5,
                         glasses=0.25, hats=["cap"], hat_chance=0.15,
                         bodies=["suit_grey", "shirt_white", "sweater_brown", "jacket_green", "coat_navy", "tshirt_red"],
                         extras=["mole"]),
    "OldMale": dict(build="male", heads=["old"], skins=["light", "fair", "tan", "brown"],
                    eyes=["tired", "narrow", "round"], brows=["thick", "straight"], noses=["long", "hook", "wide"],
                    mouths=["thin", "frown", "neutral"], hair=["balding", "short", "side"], colours=["white"],
                    beards=["full", "moustache", "handlebar", "goatee"], beard_chance=0.6, glasses=0.45,
                    hats=["fedora", "cap"], hat_chance=0.25,
                    bodies=["coat_grey", "suit_grey", "jacket_brown", "sweater_green", "shirt_white"],
                    extras=["wrinkles", "pipe"], always=["wrinkles"]),
}


class Recipe:
    def __init__(self, name, group, body, head, back=None):
        self.name, self.group = name, group
        self.body = body  # "bodies_<build>#body_<build>_<style>"
        self.back = back  # hair back part or None
        self.head = head  # list of (kind, sprite reference)
        self.neck_y = NECK_Y[POOLS[group]["build"]] / 100

    def layers(self):
        """(object name, sprite, sorting order, under the head object) in drawing order."""
        out = []
        if self.back:
            out.append(("hair_back", self.back, ORDER["hair_back"], True))
        out.append(("body", self.body, ORDER["body"], False))
        for kind, ref in self.head:
            order = ORDER["mark"] if kind == "extra" and ref.split("_")[-1] in MARKS else ORDER[kind]
            out.append((kind, ref, order, True))
        return sorted(out, key=lambda x: x[2])


def draw_recipe(name, group, rng, **force):
    p = POOLS[group]
    build = p["build"]
    skin = force.get("skin") or rng.choice(p["skins"])
    shape = force.get("head") or rng.choice(p["heads"])
    colour = force.get("colour") or rng.choice(p["colours"])
    hair = force.get("hair", rng.choice(p["hair"]))
    body = force.get("body") or rng.choice(p["bodies"])
    neck = f"faces#neck_wide_{skin}" if build == "fat" else f"faces#neck_{skin}"
    brow_colour = colour if colour in ("black", "brown", "blonde", "white") else "brown"
    head = [("neck", neck), ("head", f"faces#head_{shape}_{skin}"),
            ("eyes", "faces#eyes_" + (force.get("eyes") or rng.choice(p["eyes"]))),
            ("brows", f"faces#brows_{force.get('brows') or rng.choice(p['brows'])}_{brow_colour}"),
            ("nose", "faces#nose_" + (force.get("nose") or rng.choice(p["noses"]))),
            ("mouth", "faces#mouth_" + (force.get("mouth") or rng.choice(p["mouths"])))]
    back = None
    if hair:
        head.append(("hair", f"hair#hair_{hair}_{colour}"))
        if hair in ("long", "wavy"):
            back = f"hair#hair_{hair}_back_{colour}"
    beard = force.get("beard")
    if beard is None and p["beards"] and rng.random() < p.get("beard_chance", 0):
        beard = rng.choice(p["beards"])
    if beard:
        head.append(("beard", f"hair#beard_{beard}_{colour}"))
    glasses = force.get("glasses")
    if glasses is None and rng.random() < p["glasses"]:
        glasses = rng.choice(["round", "square"])
    if glasses:
        head.append(("glasses", f"faces#glasses_{glasses}"))
    hat = force.get("hat")
    if hat is None and rng.random() < p["hat_chance"]:
        hat = rng.choice(p["hats"])
    if hat:
        head.append(("hat", f"hair#hat_{hat}"))
    extras = list(p.get("always", [])) + list(force.get("extras", []))
    if not force.get("plain") and rng.random() < 0.3 and p["extras"]:
        e = rng.choice(p["extras"])
        if e not in extras:
            extras.append(e)
    for e in extras:
        head.append(("extra", f"faces#extra_{e}"))
    recipe = Recipe(name, group, f"bodies_{build}#body_{build}_{body}", head, back)
    check_sex_cues(recipe)
    return recipe


def check_sex_cues(recipe):
    """A woman's look carries every female cue and a man's none: a forced part or a pool change that blurs the
    difference stops here."""
    parts = set(ref for _, ref in recipe.head)
    cues = set(FEMALE_CUES.values())
    if recipe.group in FEMALE_GROUPS and not cues <= parts:
        raise SystemExit(f"look {recipe.name}: a woman without {sorted(cues - parts)}")
    if recipe.group not in FEMALE_GROUPS and cues & parts:
        raise SystemExit(f"look {recipe.name}: a man with {sorted(cues & parts)}")


def group_looks():
    out = []
    for group in GROUPS:
        rng = random.Random(group)
        for i in range(LOOKS_PER_GROUP):
            out.append(draw_recipe(f"{group}_{i}", group, rng))
    return out


# Custom looks: (name pattern, group, forced parts), the first match wins.
CUSTOM_RULES = [
    (r"Cyborg", "YoungNormalMale", dict(extras=["cyborg"], body="jacket_black")),
    (r"Soldier|GunKeeper", "YoungNormalMale", dict(body="uniform_soldier", hat="helmet", beard="", glasses="")),
    (r"Officer", "YoungNormalMale", dict(body="uniform_officer", hat="peaked", beard="moustache", glasses="")),
    (r"^Boss$|MilitaryRetired", "OldMale", dict(body="uniform_general", hat="peaked_gold", beard="moustache", glasses="")),
    (r"TerroristA", "YoungNormalMale", dict(body="jacket_black", hat="hood", beard="full", colour="black", glasses="sun")),
    (r"Terrorist", "YoungBlackMale", dict(body="rebel", hat="beanie", beard="stubble", extras=["scar"], mouth="grim")),
    (r"Rebel", "YoungBlackMale", dict(body="rebel", hat="beanie", beard="stubble")),
    (r"Wanted.*Tatto|Tatto", "YoungNormalMale", dict(extras=["tattoo", "scar"], body="tshirt_yellow", hair="buzz")),
    (r"Wanted", "YoungNormalMale", dict(extras=["scar"], body="hoodie_grey", beard="stubble")),
    (r"Western", "YoungNormalMale", dict(hat="fedora", beard="handlebar", body="jacket_brown", mouth="grim")),
    (r"Scientist|Researcher", "YoungNormalMale", dict(body="labcoat", glasses="round")),
    (r"OldDoctor", "OldMale", dict(body="labcoat", glasses="gold")),
    (r"Professor", "OldMale", dict(body="suit_grey", glasses="round", beard="goatee")),
    (r"Businessman|Lawyer|Parliament", "YoungNormalMale", dict(body="suit_navy", hair="side", beard="", hat="")),
    (r"Reporter|Notifier", "YoungNormalMale", dict(body="shirt_white", glasses="square", hat="")),
    (r"Thief", "YoungNormalMale", dict(body="hoodie_grey", hat="beanie", extras=["scar"])),
    (r"Poet|Artist", "YoungNormalMale", dict(body="sweater_red", hair="curly", beard="goatee", hat="beret")),
    (r"ManlikeWoman", "YoungFemale", dict(hair="bob", body="coat_brown")),
    (r"FatWoman", "YoungFemale", dict(body="sweater_teal", head="heart")),
    (r"OldWoman|OldWemon|LonelyWoman|Mother", "OldFemale", dict()),
    (r"ArtistWoman", "YoungFemale", dict(hat="beret", body="dress_red")),
    (r"BoutiqueWoman|WomanClips", "YoungFemale", dict(body="dress_blue")),
    (r"Woman|Girl|Bitch|Wife|Colleague", "YoungFemale", dict()),
    (r"Boy", "YoungNormalMale", dict(beard="", body="tshirt_yellow", hair="short")),
    (r"OldMan|Uncle|Father|Jerom", "OldMale", dict()),
    (r"^WithHair_WO", "OldMale", dict(hat="")),
    (r"^WithHair_Fat|Fat", "YoungFatMale", dict(hat="")),
    (r"^WithHair_W", "YoungNormalMale", dict(hat="")),
    (r"WithHat", "YoungNormalMale", dict(hat="fedora")),
    (r"BlackMan", "YoungBlackMale", dict(beard="full")),
    (r"Hungry|Food|Coupon", "YoungNormalMale", dict(body="coat_grey", mouth="frown")),
    (r"SillyMan", "YoungFatMale", dict(mouth="open", hat="cap", body="tshirt_red")),
    (r"PersonCanReceiveBomb", "YoungNormalMale", dict(body="coat_grey", hat="cap")),
    (r"Kopid|Virus|Vaccin|ZLP|LOP", "YoungNormalMale", dict(extras=["mask"])),
]


def custom_looks(names):
    out = []
    for name in names:
        rng = random.Random("custom:" + name)
        for pattern, group, force in CUSTOM_RULES:
            if re.search(pattern, name):
                break
        else:
            group, force = rng.choice(GROUPS), {}
        out.append(draw_recipe(name, group, rng, **force))
    return out
