#!/usr/bin/env python3
"""Writes resources/prefabs/sections/SkinChooser.json: the decoration screen of the game scene.

One strip of cards per theme (787 units apart, in a masked viewport), the theme buttons over them, the buy
popup, the coin bar and the back and next buttons. The cards follow the skin catalogue of make_booth_skins.py.
Run from the repository root; the output is committed."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_booth_skins import SKINS, THEMES  # noqa: E402
from ui_nodes import node, obj, rect  # noqa: E402

OUTPUTS = ["resources/prefabs/sections/SkinChooser.json"]

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "prefabs", "sections",
                   "SkinChooser.json")

STRIP_W, STRIP_H = 787, 400
CARD_W, CARD_H, GAP = 145, 122, 10
COLUMNS = 5
INK = [0.16, 0.13, 0.1, 1]
WHITE = [1, 1, 1, 1]
PICTURES = {"Default": "skin_default", "Lux": "skin_lux", "Japanese": "skin_japanese", "Christmas": "skin_chr"}
# A card shows the object its skin dresses, drawn from the theme's booth sheet; an object the sheet has no
# picture of shows the theme's booth.
SHEETS = {"Default": "booth", "Lux": "booth_lux", "Japanese": "booth_japanese", "Christmas": "booth_chr"}
OBJECT_SPRITES = {"RightDesk_BG": "desk_side", "Stamp": "stamp_approve", "LeftDesk": "counter",
                  "Microphone": "microphone", "Date_DigitalDevice": "date_plate", "Glass": "side_window",
                  "Wall": "wall", "Clock": "clock", "Lamp": "lamp_on", "Panel": "notice_board"}
PICTURE_W, PICTURE_H = 104, 64
SPRITES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "sprites")
STRIPS = "Canvas/Viewport/Strips"


def text(value="", size=18, align="Center", color=INK):
    return {"$type": "UIText", "text": value, "fontSize": size, "horizontalAlignment": align,
            "verticalAlignment": "Middle", "wordWrap": True, "color": color, "raycastTarget": False}


def label(name, key, amin, amax, size=18, color=INK):
    return node(name, [rect(amin, amax), text("", size, color=color), {"$type": "TextView", "_key": key}])


def button(name, key, pos, size, method, sprite="button_primary", amin=(0.5, 0.5)):
    return node(name, [rect(amin, amin, pos, size), {"$type": "Image", "sprite": f"sprites/ui#{sprite}"},
                       {"$type": "Button", "onClick": [{"$obj": "#BoothSkinChooser", "Method": method}]}],
                [label("Label", key, (0, 0), (1, 1), 22, WHITE)])


def sheet_sizes(sheet):
    with open(os.path.join(SPRITES, sheet + ".json"), encoding="utf-8") as f:
        return {e["name"]: e["rect"][2:] for e in json.load(f)["sprites"]}


def picture(theme, obj_type):
    """The card's picture: the object's sprite fitted into the picture box, its shape kept."""
    name = OBJECT_SPRITES.get(obj_type)
    sizes = sheet_sizes(SHEETS[theme])
    if name not in sizes:
        return f"sprites/screens#{PICTURES[theme]}", (PICTURE_W, PICTURE_H)
    w, h = sizes[name]
    scale = min(PICTURE_W / w, PICTURE_H / h)
    return f"sprites/{SHEETS[theme]}#{name}", (round(w * scale), round(h * scale))


def card(theme, index, skin):
    skin_type = skin[0]
    path = f"{STRIPS}/{theme}/Content/{skin_type}"
    col, row = index % COLUMNS, index // COLUMNS
    x = -STRIP_W / 2 + GAP + CARD_W / 2 + col * (CARD_W + GAP) + 3
    y = STRIP_H / 2 - 10 - CARD_H / 2 - row * (CARD_H + GAP)
    sprite, size = picture(theme, skin[1])
    view = {"$type": "UIBoothSkinCard", "_skin": {"$ref": "data/economy/skins/" + skin_type},
            "_coinObj": obj(path + "/Coin"), "_choosenObj": obj(path + "/Chosen"),
            "_bottomText": obj(path + "/Bottom", "UIText"), "_uIImageParentObj": obj(path + "/Picture")}
    return node(skin_type, [rect(pos=(x, y), size=(CARD_W, CARD_H)),
                            {"$type": "Image", "sprite": "sprites/ui#button_grey"},
                            {"$type": "Button", "onClick": [{"$obj": path + "#UIBoothSkinCard", "Method": "Clicked"}]},
                            view], [
        # Everything stays clear of the card frame's thick lower edge.
        node("Picture", [rect(pos=(0, 24), size=size), {"$type": "Image", "sprite": sprite, "raycastTarget": False}]),
        label("Name", f"SkinChooser/object/{skin[4]}", (0, 0.33), (1, 0.47), 14),
        node("Chosen", [rect((1, 1), pos=(-14, -14), size=(24, 24)),
                        {"$type": "Image", "sprite": "sprites/ui#icon_check", "raycastTarget": False}], active=False),
        node("Coin", [rect((0, 0), pos=(18, 26), size=(18, 18)),
                      {"$type": "Image", "sprite": "sprites/ui#icon_coin", "raycastTarget": False}], active=False),
        node("Bottom", [rect((0, 0.12), (1, 0.30)), text("", 15)]),
    ])


def strip(index, theme):
    cards = [card(theme, i, s) for i, s in enumerate(SKINS[theme])]
    return node(theme, [rect((0, 0.5), pos=(index * STRIP_W + STRIP_W / 2, 0), size=(STRIP_W, STRIP_H))],
                [node("Content", [rect(size=(STRIP_W, STRIP_H))], cards)])


def theme_button(index, theme):
    lower = theme.lower()
    path = f"Canvas/ThemeRow/Theme{theme}"
    return node("Theme" + theme, [rect(pos=(-300 + index * 200, 0), size=(190, 50)),
                        {"$type": "Image", "sprite": "sprites/ui#" + ("button_gold" if index == 0 else "button_grey")},
                        {"$type": "Button", "onClick": [{"$obj": path + "#SkinChooserTopThemeBtn",
                                                         "Method": "BtnClicked"}]},
                        {"$type": "SkinChooserTopThemeBtn", "_theme": theme, "_bgNormalSprite": "sprites/ui#button_grey",
                         "_bgSelectedSprite": "sprites/ui#button_gold", "BgSR": obj(path, "Image"),
                         "Selected": index == 0}],
                [label("Label", f"SkinChooser/theme/{lower}/name", (0, 0), (1, 1), 20, WHITE)])


def main():
    themes = [t for t, _, _ in THEMES]
    popup = node("BuyPopup", [rect(size=(440, 380)), {"$type": "Image", "sprite": "sprites/ui#frame"}], [
        node("Title", [rect((0, 1), (1, 1), (0, -40), (-40, 50)), text("", 26)]),
        node("ItemHolder", [rect(pos=(0, 30), size=(112, 70))]),
        node("CoinIcon", [rect(pos=(-40, -70), size=(30, 30)),
                          {"$type": "Image", "sprite": "sprites/ui#icon_coin", "raycastTarget": False}]),
        node("Price", [rect(pos=(20, -70), size=(100, 40)), text("", 26, "Left")]),
        button("BuyButton", "SkinChooser/buy", (-90, -140), (160, 56), "BuyPopupBtnClicked", "button_green"),
        button("CloseButton", "UI/cancel", (90, -140), (160, 56), "CloseBuyPopup", "button_red"),
    ], active=False)
    coin_bar = node("CoinBar", [rect((1, 1), pos=(-120, -40), size=(200, 50)),
                                {"$type": "Image", "sprite": "sprites/ui#button_grey", "raycastTarget": False}], [
        node("Icon", [rect((0, 0.5), pos=(30, 0), size=(32, 32)),
                      {"$type": "Image", "sprite": "sprites/ui#icon_coin", "raycastTarget": False}]),
        node("Value", [rect((0.3, 0), (1, 1)), text("0", 26, "Left", WHITE)]),
    ])
    canvas = node("Canvas", [{"$type": "RectTransform"}, {"$type": "Canvas"}], [
        node("Background", [rect((0, 0), (1, 1)), {"$type": "Image", "color": [0.3, 0.33, 0.36, 1]}]),
        node("ThemeRow", [rect((0.5, 1), pos=(0, -50), size=(800, 60))],
             [theme_button(i, t) for i, t in enumerate(themes)]),
        node("Viewport", [rect(pos=(0, -20), size=(STRIP_W, STRIP_H)), {"$type": "RectMask2D"}],
             [node("Strips", [rect((0, 0.5), pos=(0, 0), size=(STRIP_W * len(themes), STRIP_H), pivot=(0, 0.5))],
                   [strip(i, t) for i, t in enumerate(themes)])]),
        button("BackButton", "UI/back", (110, 50), (180, 60), "BackBtnClicked", amin=(0, 0)),
        button("NextButton", "SkinChooser/next_day", (-110, 50), (180, 60), "NextBtnClicked", amin=(1, 0)),
        coin_bar,
        popup,
    ])
    chooser = {"$type": "BoothSkinChooser",
               "_themeFrames": [{"Theme": t, "ThemeData": {"$ref": "data/economy/skins/themes/" + t},
                                 "Root": obj(f"{STRIPS}/{t}"), "ContentRT": obj(f"{STRIPS}/{t}/Content", "RectTransform")}
                                for t in themes],
               "_backBtn": obj("Canvas/BackButton"), "_nextBtn": obj("Canvas/NextButton"),
               "_sceneLoader": obj("", "SceneLoader"), "_emptyScene": {"$ref": "data/shell/LoadingSceneData"},
               "_buyPopupObj": obj("Canvas/BuyPopup"), "_buyPopupTitle": obj("Canvas/BuyPopup/Title", "UIText"),
               "_buyPopupPrice": obj("Canvas/BuyPopup/Price", "UIText"),
               "_buyPopupItemParent": obj("Canvas/BuyPopup/ItemHolder", "RectTransform"),
               "_coinBarObj": obj("Canvas/CoinBar"), "_coinText": obj("Canvas/CoinBar/Value", "UIText"),
               "_moveTime": 0.2}
    doc = {"$prefab": "SkinChooser",
           "Root": {"Name": "SkinChooser", "Components": [chooser, {"$type": "SceneLoader"}], "Children": [canvas]}}
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
