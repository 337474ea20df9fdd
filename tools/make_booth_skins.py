#!/usr/bin/env python3
"""Writes the booth-skin catalogue: one definition per skin (resources/data/economy/skins/), one per theme
(resources/data/economy/skins/themes/), their products in the shipped items catalogue
(resources/data/economy/ItemInfo.json) and the wallet prefab's groups (resources/prefabs/economy/PlayerInventory.json).
Run from the repository root; the output is deterministic."""

import json
import os

# What a run writes, relative to the repository root (tools/check_generators.py compares it).
OUTPUTS = [
    "resources/data/economy/skins/*.json",
    "resources/data/economy/skins/themes/*.json",
    "resources/data/economy/ItemInfo.json",
    "resources/prefabs/economy/PlayerInventory.json",
]

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")

THEMES = [
    # theme, code, price of one skin
    ("Default", "theme_default", 0),
    ("Lux", "theme_lux", 150),
    ("Japanese", "theme_japanese", 200),
    ("Christmas", "theme_christmas", 250),
]

# skin type, object, hideable, stamp look (stamp skins), name key suffix, earned by ads
SKINS = {
    "Default": [
        ("Def_RightDeskBG", "RightDesk_BG", False, None, "desk"),
        ("Def_Stamp", "Stamp", False, "Default", "stamp"),
        ("Def_LeftDesk", "LeftDesk", False, None, "left_desk"),
        ("Def_Microphone", "Microphone", False, None, "microphone"),
        ("Def_DateDigitalDevice", "Date_DigitalDevice", False, None, "date_display"),
        ("Def_WeightDigitalDevice", "Weight_DigitalDevice", False, None, "weight_display"),
        ("Def_Flag", "Flag", True, None, "flag"),
        ("Def_Fax", "Fax", True, None, "fax"),
        ("Def_Glass", "Glass", False, None, "glass"),
        ("Def_Wall", "Wall", False, None, "wall"),
        ("Def_Clock", "Clock", False, None, "clock"),
        ("Def_Panel", "Panel", True, None, "panel"),
        ("Def_HeightChart", "HeightChart", True, None, "height_chart"),
        ("Def_Lamp", "Lamp", True, None, "lamp"),
    ],
    "Lux": [
        ("Lux_RightDeskBG", "RightDesk_BG", False, None, "desk"),
        ("Lux_Stamp", "Stamp", False, "Lux", "stamp"),
        ("Lux_LeftDesk", "LeftDesk", False, None, "left_desk"),
        ("Lux_Microphone", "Microphone", False, None, "microphone"),
        ("Lux_DateDigitalDevice", "Date_DigitalDevice", False, None, "date_display"),
        ("Lux_Glass", "Glass", False, None, "glass"),
        ("Lux_Wall", "Wall", False, None, "wall"),
        ("Lux_Clock", "Clock", False, None, "clock"),
        ("Lux_Lamp", "Lamp", True, None, "lamp"),
    ],
    "Japanese": [
        ("Jap_RightDeskBG_BlueSea", "RightDesk_BG", False, None, "desk"),
        ("Jap_Stamp", "Stamp", False, "Japanese", "stamp"),
        ("Jap_LeftDesk_BlueSea", "LeftDesk", False, None, "left_desk"),
        ("Jap_Microphone", "Microphone", False, None, "microphone"),
        ("Jap_DateDigitalDevice", "Date_DigitalDevice", False, None, "date_display"),
        ("Jap_Glass", "Glass", False, None, "glass"),
        ("Jap_Wall_Red", "Wall", False, None, "wall"),
        ("Jap_Clock", "Clock", False, None, "clock"),
        ("Jap_Lamp", "Lamp", True, None, "lamp"),
    ],
    "Christmas": [
        ("Chr_RightDeskBG_01", "RightDesk_BG", False, None, "desk"),
        ("Chr_Stamp_01", "Stamp", False, "Chr_01", "stamp"),
        ("Chr_LeftDesk_01", "LeftDesk", False, None, "left_desk"),
        ("Chr_Microphone_Papa", "Microphone", False, None, "microphone"),
        ("Chr_Glass_01", "Glass", False, None, "glass"),
        ("Chr_Wall_01", "Wall", False, None, "wall"),
        ("Chr_Lamp_01", "Lamp", True, None, "lamp"),
        ("Chr_Panel_Tree", "Panel", True, None, "garland"),
    ],
}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def skin_code(skin_type):
    return "skin_" + skin_type.lower()


def main():
    products = []
    groups = []
    next_id = 1
    for theme, theme_code, price in THEMES:
        lower = theme.lower()
        write(os.path.join(RES, "data/economy/skins/themes", theme + ".json"), {
            "$asset": "BoothThemeData", "ID": theme_code, "Theme": theme,
            "NameKey": f"SkinChooser/theme/{lower}/name",
            "DescriptionKey": f"SkinChooser/theme/{lower}/name"})
        items = []
        for skin_type, obj, hideable, stamp, key in SKINS[theme]:
            asset = {"$asset": "BoothSkin", "ID": skin_code(skin_type), "Theme": theme, "SkinType": skin_type,
                     "ObjType": obj, "Hideable": hideable, "StampType": stamp or "Default",
                     "NameKey": f"SkinChooser/object/{key}",
                     "DescriptionKey": f"SkinChooser/object/{key}", "CoinPrice": 1000,
                     "CanObtainedByAds": False}
            write(os.path.join(RES, "data/economy/skins", skin_type + ".json"), asset)
            products.append({"id": str(next_id), "game_id": "4", "name": skin_type, "description": "",
                             "price": "0", "code": skin_code(skin_type), "versions": "1", "created_at": "",
                             "updated_at": "", "coin_price": str(price), "game_title": "Varkona"})
            next_id += 1
            items.append({"Skin": {"$ref": "data/economy/skins/" + skin_type}, "SkinType": skin_type})
        groups.append({"Theme": theme, "ThemeData": {"$ref": "data/economy/skins/themes/" + theme},
                       "BoothSkinItems": items})

    info_path = os.path.join(RES, "data/economy/ItemInfo.json")
    with open(info_path, encoding="utf-8") as f:
        info = json.load(f)
    info["result"]["products"] = products
    info["total_count"] = len(products) + len(info["result"]["system_rewards"])
    write(info_path, info)

    write(os.path.join(RES, "prefabs/economy/PlayerInventory.json"), {
        "$prefab": "PlayerInventory",
        "Root": {"Name": "PlayerInventory", "Components": [{
            "$type": "PlayerInventory",
            "BoothSkinItemGroups": groups,
            "_boothSkinItemGroupsLoadingHelper": groups,
            "_coinValueChanedEvent": {"$ref": "data/economy/CoinValueChanged"},
            "_defaultItemsInfo": "data/economy/ItemInfo"}]}})


if __name__ == "__main__":
    main()
