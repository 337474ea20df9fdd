#!/usr/bin/python3
"""Writes the look prefabs put together from the part sprites into resources/prefabs/art/looks/:
groups/<Group>_<n>.json (ten per look group), custom/<CustomApearnceType>.json (one per custom look) and
generated/SeaBorderCrew.json (the sea-border crews' template of candidate parts, tools/art/crew_look.py) with
its constraints assets in resources/data/booth/looks/; designed/DesignedFace.json (the rig that draws a face
designed in the story editor) with the part-sprite catalogue and the face sprite list in resources/data/editor/
(tools/art/face_rig.py). It also writes which of the catalogue's hairs each profile figure of the booth's side
window fits, in resources/data/desk/sideview/SideViewData.json (tools/art/sideview_match.py).

A look's root carries a sorting group on the "Entrant" layer; its children are the body at the root and the
head object at the neck height with the head parts, each a sprite renderer at local (0, 0) with the sorting
order of its kind (tools/art/people.py). Run after tools/make_sprites.py; fixed seeds, so the output repeats.

    tools/make_looks.py [--out resources/prefabs/art/looks]
"""

import argparse
import glob
import json
import os
import re
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import crew_look, face_rig, looks, sideview_match  # noqa: E402

# What a run writes, relative to the repository root (tools/check_generators.py compares it).
OUTPUTS = ["resources/prefabs/art/looks/groups/*.json", "resources/prefabs/art/looks/custom/*.json",
           "resources/prefabs/art/looks/generated/*.json", "resources/data/booth/looks/*.json",
           "resources/prefabs/art/looks/designed/*.json", "resources/data/editor/CharSprites.json",
           "resources/data/editor/CharacterSpriteData.json", "resources/data/desk/sideview/SideViewData.json"]

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def custom_names():
    """The custom look names, read from the enumeration the day scripts store (None left out)."""
    found = glob.glob(os.path.join(ROOT, "src", "*", "CustomApearnceType.h"))
    if len(found) != 1:
        raise SystemExit(f"expected one src/*/CustomApearnceType.h, found {found}")
    path = found[0]
    with open(path) as f:
        text = f.read()
    body = text[text.index("enum class CustomApearnceType"):]
    body = body[:body.index("};")]
    names = [m.group(1) for m in re.finditer(r"^\s+(\w+)\s*=\s*-?\d+,", body, re.M)]
    if not names:
        raise SystemExit(f"no custom look names found in {path}")
    return [n for n in names if n != "None"]


def renderer(name, sprite, order, position=None):
    obj = {"Name": name,
           "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": "sprites/" + sprite},
                           "_sortingLayerName": "Entrant", "_sortingOrder": order}]}
    if position:
        obj["Transform"] = {"Position": position}
    return obj


def prefab(recipe):
    top, head = [], []
    for name, sprite, order, under_head in recipe.layers():
        (head if under_head else top).append(renderer("face" if name == "head" else name, sprite, order))
    top.append({"Name": "head", "Transform": {"Position": [0, recipe.neck_y, 0]}, "Children": head})
    return {"$prefab": recipe.name,
            "Root": {"Name": recipe.name,
                     "Components": [{"$type": "SortingGroup", "_sortingLayerName": "Entrant"}],
                     "Children": top}}


def write(path, doc, indent=2):
    text = json.dumps(doc, indent=indent) + "\n"
    folder = os.path.dirname(path)
    os.makedirs(folder, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=folder, suffix=".tmp")
    with os.fdopen(fd, "w") as f:
        f.write(text)
    os.replace(tmp, path)


def check_sprites(looks_and_sprites):
    """Every part a look names must be in the written sheets: a typo in a recipe stops here."""
    folder = os.path.join(ROOT, "resources", "sprites")
    known = {}
    for look, sprites in looks_and_sprites:
        for sprite in sprites:
            sheet, _, name = sprite.partition("#")
            if sheet not in known:
                with open(os.path.join(folder, sheet + ".json")) as f:
                    known[sheet] = {s["name"] for s in json.load(f)["sprites"]}
            if name not in known[sheet]:
                raise SystemExit(f"look {look}: no sprite {sprite}")


def write_side_view_matches(groups):
    """The side window's figures keep everything but their hair lists, which follow the catalogue."""
    path = os.path.join(ROOT, "resources", "data", "desk", "sideview", "SideViewData.json")
    with open(path) as f:
        doc = json.load(f)
    hairs = ["sprites/" + r for t, rows in face_rig.part_sprites(ROOT) if t == "Hair" for r, _, _ in rows]
    worn = {}
    for recipe in groups:
        group = recipe.name.rsplit("_", 1)[0]
        worn.setdefault(group, set()).update(
            "sprites/" + sprite for _, sprite, _, _ in recipe.layers() if sprite.startswith("hair#hair_"))
    write(path, sideview_match.fill(doc, hairs, worn), indent=1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "resources", "prefabs", "art", "looks"))
    args = parser.parse_args()
    groups = looks.group_looks()
    custom = looks.custom_looks(custom_names())
    crew = crew_look.template()
    check_sprites([(r.name, [sprite for _, sprite, _, _ in r.layers()]) for r in groups + custom] +
                  [(crew_look.NAME, crew_look.sprite_names(crew))])
    for recipe in groups:
        write(os.path.join(args.out, "groups", recipe.name + ".json"), prefab(recipe))
    for recipe in custom:
        write(os.path.join(args.out, "custom", recipe.name + ".json"), prefab(recipe))
    write(os.path.join(args.out, "generated", crew_look.NAME + ".json"), crew)
    data = os.path.join(ROOT, "resources", "data", "booth", "looks")
    for name, asset in crew_look.constraint_assets().items():
        write(os.path.join(data, name + ".json"), asset)
    write(os.path.join(args.out, "designed", "DesignedFace.json"), face_rig.rig())
    editor = os.path.join(ROOT, "resources", "data", "editor")
    write(os.path.join(editor, "CharSprites.json"), face_rig.char_sprites(ROOT))
    write(os.path.join(editor, "CharacterSpriteData.json"), face_rig.catalogue(ROOT))
    write_side_view_matches(groups)
    print(f"{len(groups) + len(custom) + 2} looks in {args.out}")


if __name__ == "__main__":
    main()
