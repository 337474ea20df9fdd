"""Designed faces: the world rig that draws a face record (src/editor/CharParentWorld3DRenderer), the
catalogue of part sprites per part type (CharacterSpriteDataContainer) and the list of every sprite a designed
face may use (CharSprites).

The face designer's world has its origin at the chin: head parts sit at (0, 0), a body at (0, -3.0) (bodies
have their pivot at the bottom centre and are 3.0 high to the neck). The rig puts its slots under an object 3.0
up, so a designed look stands on its feet at its root like every other look, its chin 3.0 up.
"""

import json
import os

# Part type: the sorting orders of its slots, back to front (as many slots as the face designer has,
# tools/face_designer_ui.py).
CHIN_Y = 3.0
SLOTS = {
    "Cloth": [2],
    "Face": [3, 5, 6, 7, 8],
    "Beard": [9, 9],
    "Hair": [10, 0],
    "Glasses": [11],
    "Hat": [12],
    "Other1": [13, 13, 13, 13, 13],
    "Other2": [14, 14, 14],
    "Other3": [15, 15],
}


def sheet_names(root, sheet):
    with open(os.path.join(root, "resources", "sprites", sheet + ".json")) as f:
        return [s["name"] for s in json.load(f)["sprites"]]


def part_sprites(root):
    """(part type, [(sheet#name, sex, look group)]) in the designer's order."""
    faces, hair = sheet_names(root, "faces"), sheet_names(root, "hair")
    insignia = sheet_names(root, "insignia")

    def pick(names, sheet, *prefixes, skip=()):
        return [f"{sheet}#{n}" for p in prefixes for n in names if n.startswith(p) and not any(s in n for s in skip)]

    def sex_of(ref):
        n = ref.split("#")[1]
        if "female" in n or n in ("eyes_lashes", "mouth_lips", "extra_earrings") or "_soft_" in n or "_heart_" in n:
            return "Female"
        if n.startswith("beard_") or "_male_" in n or "_fat_" in n:
            return "Male"
        return "None"

    def group_of(ref):
        n = ref.split("#")[1]
        if "_old_" in n or n.endswith("_white") and n.startswith(("hair_", "beard_")):
            return "OldFemale" if sex_of(ref) == "Female" else "OldMale"
        if "_fat_" in n or "_round_" in n or "neck_wide" in n:
            return "YoungFatMale"
        if n.endswith(("_dark", "_brown")) and n.startswith(("face_", "head_", "neck_")):
            return "YoungBlackMale"
        return "YoungFemale" if sex_of(ref) == "Female" else "YoungNormalMale"

    rows = {
        "Face": pick(faces, "faces", "face_", "head_", "eyes_", "brows_", "nose_", "mouth_", "neck_"),
        "Hair": pick(hair, "hair", "hair_"),
        "Beard": pick(hair, "hair", "beard_"),
        "Hat": pick(hair, "hair", "hat_") + pick(sheet_names(root, "crew"), "crew", "hat_"),
        "Glasses": pick(faces, "faces", "glasses_"),
        "Other1": pick(faces, "faces", "extra_"),
        "Cloth": pick(sheet_names(root, "bodies_male"), "bodies_male", "body_", skip=("_gun",)) +
                 pick(sheet_names(root, "bodies_female"), "bodies_female", "body_") +
                 pick(sheet_names(root, "bodies_fat"), "bodies_fat", "body_"),
        "Other2": pick(insignia, "insignia", "medal_", "honor_", "badge_"),
        "Other3": pick(insignia, "insignia", "epaulette_", "arm_badge"),
    }
    return [(t, [(r, sex_of(r), group_of(r)) for r in refs]) for t, refs in rows.items()]


def catalogue(root):
    return {"$asset": "CharacterSpriteDataContainer",
            "_partSprites": [{"Type": t, "SpriteDataList": [{"Sprite": {"$ref": "sprites/" + r}, "Sex": sex,
                                                               "AppearanceGroup": group} for r, sex, group in rows]}
                             for t, rows in part_sprites(root)]}


def char_sprites(root):
    refs = ["designer#empty"] + [r for _, rows in part_sprites(root) for r, _, _ in rows]
    return {"$asset": "CharSprites", "Sprites": [{"$ref": "sprites/" + r} for r in refs]}


def rig(name="DesignedFace"):
    groups, parts = [], []
    for t, orders in SLOTS.items():
        slots = []
        for i, order in enumerate(orders):
            slots.append({"Name": f"slot_{i}", "Active": False,
                          "Components": [{"$type": "SpriteRenderer", "_sortingLayerName": "Entrant",
                                          "_sortingOrder": order}]})
        groups.append({"Name": t, "Children": slots})
        parts.append({"Type": t, "UICharRendererElements": [
            {"Transform": {"$obj": f"slots/{t}/slot_{i}#Transform"}, "SR": {"$obj": f"slots/{t}/slot_{i}#SpriteRenderer"}}
            for i in range(len(orders))]})
    return {"$prefab": name,
            "Root": {"Name": name,
                     "Components": [{"$type": "SortingGroup", "_sortingLayerName": "Entrant"},
                                    {"$type": "CharParentWorld3DRenderer", "_charSprites": {"$ref": "data/editor/CharSprites"},
                                     "_charRendererParts": parts}],
                     "Children": [{"Name": "slots", "Transform": {"Position": [0, CHIN_Y, 0]}, "Children": groups}]}}
