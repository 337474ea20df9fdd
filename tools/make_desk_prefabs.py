#!/usr/bin/env python3
"""Writes the paper prefabs of the booth desk into resources/prefabs/desk/papers/: for every paper kind a small
closed form (counter) and a large open form (desk), named "<Kind>_closed" and "<Kind>_opened". The large forms
carry their document view, wired to text elements placed on the rows the paper sheets list ("fields" in the
sprite sheets, world units from the sprite's centre, bottom-left corner first): one left-to-right set and one
right-to-left set under "Ltr" and "Rtl". Run from the repository root after the sprite sheets change.
"""

import json
import os

# What a run writes, relative to the repository root (tools/check_generators.py compares it).
OUTPUTS = [
    "resources/prefabs/desk/papers/*.json",
    "resources/prefabs/desk/Desk.json",
    "resources/data/desk/FingerprintPrints.json",
    "resources/data/desk/XRayBackPictures.json",
    "resources/data/desk/XRayFrontPictures.json",
    "resources/data/desk/anim/XRay*Capture.json",
]

ROOT = "resources"
OUT = "prefabs/desk/papers"
INK = [0.17, 0.17, 0.2, 1]
TITLE_INK = [1, 1, 1, 1]


def sheet(name):
    with open(os.path.join(ROOT, "sprites", name + ".json")) as f:
        return {s["name"]: s for s in json.load(f)["sprites"]}


SHEETS = {"papers": sheet("papers"), "passports": sheet("passports"), "tools": sheet("tools")}


def sprite_info(sheet_name, sprite):
    s = SHEETS[sheet_name][sprite]
    ppu = s.get("pixelsPerUnit", 100)
    return [s["rect"][2] / ppu, s["rect"][3] / ppu], s.get("fields", {})


def obj(ref):
    return {"$obj": ref}


def text_node(name, box, rtl, size=None, align=None, wrap=False, colour=INK, order=2, extra=None, fit=False,
              layer="Papers"):
    x, y, w, h = box
    font = size if size else round(min(h * 0.62, 0.3), 3)
    settings = {"text": "", "fontSize": font, "color": colour, "size": [w, h],
                "horizontal": align or ("Right" if rtl else "Left"), "vertical": "Middle",
                "wordWrap": wrap, "richText": False}
    if fit:
        # A value longer than its row (a long name, a code) shrinks to fit instead of running off the paper.
        settings.update({"autoSize": True, "minFontSize": round(font * 0.6, 3), "maxFontSize": font})
    if rtl:
        settings["direction"] = "RightToLeft"
    comps = [{"$type": "WorldTextRenderer", "_sortingLayerName": layer, "_sortingOrder": order,
              "_settings": settings}]
    if extra:
        comps += extra
    return {"Name": name, "Transform": {"Position": [round(x + w / 2, 3), round(y + h / 2, 3), 0]},
            "Components": comps}


def label_node(name, box, rtl, key="", order=2, colour=INK, size=None, align=None):
    node = text_node(name, box, rtl, size=size, align=align, colour=colour, order=order)
    node["Components"].append({"$type": "TextView", "_key": key, "_overrideAlignment": True})
    return node


def sprite_node(name, box, sprite=None, order=1, active=True):
    x, y, w, h = box
    comp = {"$type": "SpriteRenderer", "_sortingLayerName": "Papers", "_sortingOrder": order}
    if sprite:
        comp["_sprite"] = {"$ref": sprite}
    node = {"Name": name, "Transform": {"Position": [round(x + w / 2, 3), round(y + h / 2, 3), 0]},
            "Components": [comp]}
    if not active:
        node["Active"] = False
    return node


def sets(fields, values, label_fields=(), multiline=()):
    """The two element sets: one text per value field, one localized label per label field."""
    out = []
    for rtl, set_name in ((False, "Ltr"), (True, "Rtl")):
        children = []
        for f in values:
            children.append(text_node(f, fields[f], rtl, wrap=f in multiline,
                                      size=0.2 if f in multiline else None, fit=f not in multiline))
        for f, key in label_fields:
            children.append(label_node(f, fields[f], rtl, key))
        out.append({"Name": set_name, "Children": children})
    return out


def view_text(f):
    return {"Ltr": obj(f"Ltr/{f}#WorldTextRenderer"), "Rtl": obj(f"Rtl/{f}#WorldTextRenderer")}


def title(fields, key):
    return label_node("Title", fields["title"], False, key, colour=TITLE_INK, size=0.24, align="Center")


def form(name, tag, sprite, size, components, children=(), order=0):
    comps = [{"$type": "SortingGroup", "_sortingLayerName": "Papers"},
             {"$type": "SpriteRenderer", "_sprite": {"$ref": sprite}, "_sortingLayerName": "Papers",
              "_sortingOrder": order},
             {"$type": "BoxCollider2D", "_size": [round(size[0], 3), round(size[1], 3)]}] + components
    return {"$prefab": name, "Root": {"Name": name, "Tag": tag, "Components": comps, "Children": list(children)}}


def closed(kind, sheet_name, sprite, doc_type, tag="draggable", extra=()):
    size, _ = sprite_info(sheet_name, sprite)
    comps = [{"$type": "ItemComponent", "ItemName": kind, "Type": "MainDocuments", "PersistentType": "NoPersistent"},
             {"$type": "MainDocumentItem", "_documentType": doc_type},
             {"$type": "DraggableSound", "SoundType": "Paper"}] + list(extra)
    return form(f"{kind}_closed", tag, f"sprites/{sheet_name}#{sprite}", size, comps)


def save(doc):
    path = os.path.join(ROOT, OUT, doc["$prefab"] + ".json")
    with open(path, "w") as f:
        json.dump(doc, f, indent=2, ensure_ascii=False)
        f.write("\n")


# Desk forms wait here until their counter twin is written: both then get the paper's tutorial hint.
_waiting_desk_forms = {}
HINT = [1, 0.84, 0.2, 1]


def add_tutorial_hint(doc, doc_type):
    """The ring the tutorial steps pulse on a paper (hidden until a step shows it). Both forms carry a
    MainDocumentItem, so the steps find either form of a paper by its kind."""
    root = doc["Root"]
    size = next(c["_size"] for c in root["Components"] if c["$type"] == "BoxCollider2D")
    root["Children"].append({"Name": "TutorialHint", "Active": False, "Components": [{
        "$type": "SpriteRenderer", "_sprite": {"$ref": "sprites/ui#frame"}, "_sortingLayerName": "Papers",
        "_sortingOrder": 20, "_color": HINT, "_drawMode": "Sliced",
        "_size": [round(size[0] + 0.25, 3), round(size[1] + 0.25, 3)]}]})
    item = next((c for c in root["Components"] if c["$type"] == "MainDocumentItem"), None)
    if item is None:
        item = {"$type": "MainDocumentItem", "_documentType": doc_type}
        root["Components"].append(item)
    item.update({"HasTutorialObjectd": True, "TutorialParent": obj("TutorialHint"),
                 "FadingTutorialSRList": [obj("TutorialHint#SpriteRenderer")]})


def write(doc):
    name = doc["$prefab"]
    if name.endswith("_opened"):
        _waiting_desk_forms[name[:-len("_opened")]] = doc
        return
    if name.endswith("_closed"):
        doc_type = next(c["_documentType"] for c in doc["Root"]["Components"] if c["$type"] == "MainDocumentItem")
        add_tutorial_hint(doc, doc_type)
        desk_form = _waiting_desk_forms.pop(name[:-len("_closed")], None)
        if desk_form:
            add_tutorial_hint(desk_form, doc_type)
            save(desk_form)
    save(doc)


def photo(fields):
    x, y, w, h = fields["photo"]
    return {"Name": "Photo", "Transform": {"Position": [round(x + w / 2, 3), round(y + h / 2, 3), 0]},
            "Components": [{"$type": "SpriteMask", "_size": [w, h]}],
            "Children": [{"Name": "Root", "Transform": photo_root(h)}]}


def photo_root(h):
    """Where a look sits in a photo box `h` high: head and shoulders. The looks stand on their feet at their
    origin with the chin 3.0 up; the box shows look heights 2.2 .. 5.8 (chest to above the hair)."""
    scale = round(h / 3.6, 3)
    return {"Position": [0, round(-4.0 * scale, 3), 0], "Scale": [scale, scale, 1]}


def picture():
    return {"PictureRoot": obj("Photo/Root"), "GroupLooks": {"$ref": "data/booth/AppearanceGroupTemplates"},
            "CustomLooks": {"$ref": "data/booth/CustomEntrantAppearanceList"},
            "StoryEditorFace": {"$ref": "prefabs/art/looks/designed/DesignedFace"}}


def passport(location):
    kind = f"Passport_{location}"
    size, fields = sprite_info("passports", f"{kind}_open")
    common = location == "Common"
    values = ["name", "sex", "state", "birth", "expiration", "code"]
    element_sets = sets(fields, values)
    # The birth row's label sits just above its value; the country label heads the left page.
    for rtl, s in zip((False, True), element_sets):
        bx, by, bw, bh = fields["birth"]
        s["Children"].append(label_node("birth_label", [bx, by + bh - 0.04, bw, 0.14], rtl, "document/passport/dob",
                                        size=0.1))
        s["Children"].append(label_node("country", fields["country"], rtl, "countries/bottom_left/name", size=0.2))
    children = element_sets + [
        title(fields, "document/passport/title"),
        photo(fields),
        *stamp_place_nodes(fields["stamp_place"]),
        {"Name": "ModifierBg", "Active": False,
         "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": "sprites/tools#modifier_slot"},
                         "_sortingLayerName": "Papers", "_sortingOrder": -1}]},
    ]
    view = {"$type": "PassportView", "BgMesh": obj("ModifierBg"), "_countryLocation": "None" if common else location,
            "_passportIsCommon": common, "_sets": {"LtrRoot": obj("Ltr"), "RtlRoot": obj("Rtl")},
            "_birthLabel": {"Ltr": obj("Ltr/birth_label#TextView"), "Rtl": obj("Rtl/birth_label#TextView")},
            "_countryLabels": [obj("Ltr/country#TextView"), obj("Rtl/country#TextView")],
            "_picture": picture()}
    for f in values:
        view["_" + f] = view_text(f)
    components = [view]
    if common:
        children.append(sprite_node("IconTop", fields["icon_top"], order=2))
        view["_coverSpriteRenderer"] = obj("#SpriteRenderer")
        view["_topIcon"] = obj("IconTop#SpriteRenderer")
        # The country logo at the title band's right end: one object per logo, the flag view shows the one of
        # the build and story.
        tx, ty, tw, th = fields["title"]
        logos = {}
        for member, name, sprite in (("_logo", "Logo", "logo_plain"), ("_perfaOldLogo", "LogoOld", "logo_old"),
                                     ("_perfaNewLogo", "LogoNew", "logo_new"),
                                     ("_perfaRistovaLogo", "LogoStory", "logo_story"),
                                     ("_perfaKelvoraCountryLogo", "LogoSea", "logo_sea")):
            node = sprite_node(name, [tx + tw, ty, 0.3, th], f"sprites/papers#{sprite}", order=2, active=False)
            node["Transform"]["Scale"] = [0.5, 0.5, 1]
            children.append(node)
            logos[member] = obj(name)
        components.append({"$type": "CountryFlagView", **logos})
    stamp = {"$type": "PassportStamp", "_stampSpriteRenderer": obj("StampMark#SpriteRenderer"),
             "_renderer": obj("StampPlace#SpriteRenderer")}
    write(form(f"{kind}_opened", "passport", f"sprites/passports#{kind}_open", size, components + [stamp],
               children))
    extra = []
    if common:
        extra = [{"$type": "ClosedCommonPassportView", "_coverSpriteRenderer": obj("#SpriteRenderer")}]
    write(closed(kind, "passports", f"{kind}_closed", "Passport", tag="passport", extra=extra))


def simple(kind, sprite, doc_type, view_type, values, multiline=(), extra_view=None, extra_children=(),
           title_key=None, sheet_name="papers"):
    size, fields = sprite_info(sheet_name, f"{sprite}_open")
    children = sets(fields, values, multiline=multiline) + [title(fields, title_key)] + list(extra_children)
    view = {"$type": view_type, "_sets": {"LtrRoot": obj("Ltr"), "RtlRoot": obj("Rtl")}}
    for f in values:
        view["_" + camel(f)] = view_text(f)
    if extra_view:
        view.update(extra_view)
    write(form(f"{kind}_opened", "draggable", f"sprites/{sheet_name}#{sprite}_open", size, [view], children))
    write(closed(kind, sheet_name, f"{sprite}_closed", doc_type))
    return fields


def camel(field):
    parts = field.split("_")
    return parts[0] + "".join(p.title() for p in parts[1:])


def stamp_place_nodes(rect):
    """The invisible place a verdict mark prints on, and the mark itself (shown once printed)."""
    sx, sy, sw, sh = rect
    return [{"Name": "StampPlace", "Transform": {"Position": [round(sx + sw / 2, 3), round(sy + sh / 2, 3), 0]},
             "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": "sprites/booth#pixel"},
                             "_color": [1, 1, 1, 0], "_drawMode": "Sliced", "_size": [sw, sh],
                             "_sortingLayerName": "Papers", "_sortingOrder": 1}]},
            sprite_node("StampMark", rect, "sprites/stamps#mark_approved", order=3, active=False)]


def fixed(kind, sprite, doc_type, view_type, pairs, title_key, stamp_place=None):
    """Views with a fixed direction flag: a plain element and a right-to-left element per value. A paper
    that is its bearer's only one (`stamp_place`, a rect) takes the verdict mark as a passport does."""
    size, fields = sprite_info("papers", f"{sprite}_open")
    children = [title(fields, title_key)]
    view = {"$type": view_type, "_isRtl": False}
    for field, member, multiline in pairs:
        children.append(text_node(field, fields[field], False, wrap=multiline, size=0.2 if multiline else None))
        children.append(text_node(field + "_rtl", fields[field], True, wrap=multiline,
                                  size=0.2 if multiline else None))
        view.update(member(field))
    components = [view]
    tag = "draggable"
    if stamp_place:
        tag = "passport"
        children += stamp_place_nodes(stamp_place)
        components.append({"$type": "PassportStamp", "_stampSpriteRenderer": obj("StampMark#SpriteRenderer"),
                           "_renderer": obj("StampPlace#SpriteRenderer")})
    write(form(f"{kind}_opened", tag, f"sprites/papers#{sprite}_open", size, components, children))
    write(closed(kind, "papers", f"{sprite}_closed", doc_type))


def main():
    os.makedirs(os.path.join(ROOT, OUT), exist_ok=True)
    for location in ("BottomLeft", "TopLeft", "BottomMiddle", "TopMiddle", "BottomRight", "TopRight", "Common"):
        passport(location)

    # ID card: the country label on its own row.
    size, fields = sprite_info("papers", "IdCard_open")
    element_sets = sets(fields, ["name", "height", "weight"], label_fields=[("country", "countries/bottom_left/name")])
    view = {"$type": "IdCardView", "_sets": {"LtrRoot": obj("Ltr"), "RtlRoot": obj("Rtl")},
            "_name": view_text("name"), "_height": view_text("height"), "_weight": view_text("weight"),
            "_countryLabels": [obj("Ltr/country#TextView"), obj("Rtl/country#TextView")], "_picture": picture()}
    write(form("IdCard_opened", "draggable", "sprites/papers#IdCard_open", size, [view],
               element_sets + [title(fields, "document/id_card/title"), photo(fields)]))
    write(closed("IdCard", "papers", "IdCard_closed", "IdCard"))

    simple("EntryPermit", "EntryPermit", "EntryPermit", "EntryPermitView",
           ["name", "purpose", "traveled_countries", "expiration", "code"], multiline=("traveled_countries",),
           title_key="document/entry_permit/title")
    simple("WorkPass", "WorkPass", "WorkPass", "WorkPassView", ["name", "field", "expiration"],
           extra_view={"_hasNewElements": True}, title_key="document/work_pass/title")
    size, fields = sprite_info("papers", "IdentitySupplement_open")
    thumbs = [sprite_node("thumbprint", fields["thumbprint"], "sprites/tools#print_0", order=2)]
    supplement_sets = sets(fields, ["height", "weight", "expiration"])
    for s in supplement_sets:
        s["Children"] += thumbs
    view = {"$type": "IdentitySupplementView", "_hasNewElements": True,
            "_sets": {"LtrRoot": obj("Ltr"), "RtlRoot": obj("Rtl")}, "_height": view_text("height"),
            "_weight": view_text("weight"), "_expiration": view_text("expiration"),
            "_thumbLtr": obj("Ltr/thumbprint#SpriteRenderer"), "_thumbRtl": obj("Rtl/thumbprint#SpriteRenderer"),
            "_thumbSprites": [f"sprites/tools#print_{i}" for i in range(8)]}
    write(form("IdentitySupplement_opened", "draggable", "sprites/papers#IdentitySupplement_open", size, [view],
               supplement_sets + [title(fields, "document/identity_supplement/title")]))
    write(closed("IdentitySupplement", "papers", "IdentitySupplement_closed", "IdentitySupplement"))
    simple("VaccineCard", "VaccineCard", "VaccineCard", "VaccineCardView", ["vaccine", "expiration", "name", "code"],
           title_key="document/vaccine_card/title")

    def text_pair(member):
        return lambda f: {member: {"Ltr": obj(f"{f}#WorldTextRenderer"), "Rtl": obj(f"{f}_rtl#WorldTextRenderer")}}

    def single(member):
        return lambda f: {member: obj(f"{f}#WorldTextRenderer"), member.replace("_plain", "_rtl"):
                          obj(f"{f}_rtl#WorldTextRenderer")}

    fixed("DiplomaticAuthorization", "DiplomaticAuthorization", "DiplomaticAuthorization",
          "DiplomaticAuthorizationView", [("name", text_pair("_name"), False), ("countries", text_pair("_countries"), True),
                                          ("code", text_pair("_code"), False)], "document/diplomatic_authorization/title")
    fixed("EntryTicket", "EntryTicket", "EntryTicket", "EntryTicketView", [("valid_on", single("_plainDate"), False)],
          "document/entry_ticket/title")
    fixed("SoldierTempVisa", "SoldierTempVisa", "SoldierTempVisa", "SoldierTempVisaView",
          [("name", single("_plainName"), False)], "document/soldier_temp_visa/title",
          # the lower half, over the seal, wider than a mark: the visa, the soldier's only paper, takes the verdict
          stamp_place=[-0.55, -1.12, 2.2, 1.0])

    for kind, key in (("ShipEntryPermit", "document/ship_entry_permit/title"),
                      ("VesselSafetyCertificate", "document/vessel_safety/title")):
        size, fields = sprite_info("papers", f"{kind}_open")
        view_type = "ShipEntryPermitView" if kind == "ShipEntryPermit" else "VesselSafteyView"
        children = [title(fields, key), text_node("ship_code", fields["ship_code"], False, align="Center")]
        write(form(f"{kind}_opened", "draggable", f"sprites/papers#{kind}_open", size,
                   [{"$type": view_type, "_shipCode": obj("ship_code#WorldTextRenderer")}], children))
        write(closed(kind, "papers", f"{kind}_closed", kind))

    size, fields = sprite_info("papers", "ShippingBill_open")
    children = [title(fields, "document/shipping_bill/title")]
    for f in ("source", "destination", "source_region", "destination_region", "code"):
        children.append(text_node(f, fields[f], False, size=0.18))
    for f in ("source_flag", "destination_flag", "captain_signature"):
        children.append(sprite_node(f, fields[f], order=2))
    for i in (1, 2, 3):
        children.append(sprite_node(f"cargo{i}_icon", fields[f"cargo{i}_icon"], order=2))
        children.append(text_node(f"cargo{i}_name", fields[f"cargo{i}_name"], False, size=0.2))
        children.append(text_node(f"cargo{i}_number", fields[f"cargo{i}_number"], False, size=0.2, align="Right"))
    view = {"$type": "ShippingBillView",
            "_cargoIcons": [obj(f"cargo{i}_icon#SpriteRenderer") for i in (1, 2, 3)],
            "_cargoNames": [obj(f"cargo{i}_name#WorldTextRenderer") for i in (1, 2, 3)],
            "_cargoNumbers": [obj(f"cargo{i}_number#WorldTextRenderer") for i in (1, 2, 3)],
            "_source": obj("source#WorldTextRenderer"), "_destination": obj("destination#WorldTextRenderer"),
            "_sourceRegion": obj("source_region#WorldTextRenderer"),
            "_destinationRegion": obj("destination_region#WorldTextRenderer"),
            "_sourceFlag": obj("source_flag#SpriteRenderer"), "_destinationFlag": obj("destination_flag#SpriteRenderer"),
            "_countriesFlagData": {"$ref": "data/booth/CountriesFlagData"}, "_code": obj("code#WorldTextRenderer"),
            "_captainSignature": obj("captain_signature#SpriteRenderer"),
            "_signatureSprites": [f"sprites/tools#signature_{i}" for i in range(5)]}
    write(form("ShippingBill_opened", "draggable", "sprites/papers#ShippingBill_open", size, [view], children))
    write(closed("ShippingBill", "papers", "ShippingBill_closed", "ShippingBill"))

    # The forged passport shows its designer content only.
    size, fields = sprite_info("passports", "FakePassport_open")
    write(form("FakePassport_opened", "passport", "sprites/passports#FakePassport_open", size, [],
               [title(fields, "document/passport/title")]))
    write(closed("FakePassport", "passports", "FakePassport_closed", "FakePassport", tag="passport"))

    # The temporary passport: a paler common passport with a stamp place and no record.
    size, fields = sprite_info("passports", "Passport_Common_open")
    children = [label_node("Title", fields["title"], False, "document/temp_passport/title", colour=TITLE_INK,
                           size=0.22, align="Center"),
                *stamp_place_nodes(fields["stamp_place"])]
    doc = form("TempPassport_opened", "passport", "sprites/passports#Passport_Common_open", size,
               [{"$type": "PassportStamp", "_stampSpriteRenderer": obj("StampMark#SpriteRenderer"),
                 "_renderer": obj("StampPlace#SpriteRenderer")}], children)
    doc["Root"]["Components"][1]["_color"] = [0.85, 0.9, 0.8, 1]
    write(doc)
    doc = closed("TempPassport", "passports", "Passport_Common_closed", "Passport", tag="passport")
    doc["Root"]["Components"][1]["_color"] = [0.85, 0.9, 0.8, 1]
    write(doc)


if __name__ == "__main__":
    main()


def stamp_bar():
    """The stamp bar: handle, bar, the deny and approve buttons with their marks under them, the sounds."""
    stamp_layer = 9

    def sound(name, data):
        return {"Name": name, "Components": [{"$type": "AudioSource", "_playOnAwake": False},
                                             {"$type": "SoundObject", "_soundData": {"$ref": data}}]}

    def button(colour, x):
        side = "Reject" if colour == "red" else "Approve"
        body = "stamp_deny" if colour == "red" else "stamp_approve"
        return {"Name": f"{colour}_button", "Layer": stamp_layer, "Transform": {"Position": [x, 0, -0.1]},
                # The press area covers the body (-0.55 to 0.75) and the knob above it (to 1.45): a player
                # presses either.
                "Components": [{"$type": "BoxCollider2D", "_size": [1.6, 2.0], "_offset": [0, 0.45]}],
                "Children": [
                    {"Name": f"{side}Btn", "Transform": {"Position": [0, -0.55, 0]},
                     "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": f"sprites/booth#{body}"},
                                     "_sortingLayerName": "Foreground", "_sortingOrder": 2}]},
                    {"Name": f"{side}TopBtn", "Transform": {"Position": [0, 0.75, 0]},
                     "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": f"sprites/booth#{body}_top"},
                                     "_sortingLayerName": "Foreground", "_sortingOrder": 3}]},
                ]}

    def mark(colour, x):
        sprite = "mark_denied" if colour == "red" else "mark_approved"
        return {"Name": f"{colour}_mark", "Transform": {"Position": [x, -1.35, 0]},
                "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": f"sprites/stamps#{sprite}"},
                                "_color": [1, 1, 1, 0.3], "_sortingLayerName": "Foreground", "_sortingOrder": 1}]}

    def here(path):
        return obj("Stamp/" + path)

    skin = {"StampType": "Default", "RejectBtn": here("red_button/RejectBtn"),
            "RejectTopBtn": here("red_button/RejectTopBtn"), "ApproveBtn": here("green_button/ApproveBtn"),
            "ApproveTopBtn": here("green_button/ApproveTopBtn"), "MinY_Btn": -0.95, "MaxY_Btn": -0.55,
            "MinY_TopBtn": 0.35, "MaxY_TopBtn": 0.75}
    return {"Name": "Stamp", "Transform": {"Position": [18.2, 7, -1]},
            "Components": [{"$type": "Stamp", "StampAnimObjectsList": [skin],
                            "red_stamp_bound_sr": here("red_mark#SpriteRenderer"),
                            "green_stamp_bound_sr": here("green_mark#SpriteRenderer"),
                            "DeniedPerfaImage": {"$ref": "sprites/stamps#mark_denied_fa"},
                            "ApprovedPerfaImage": {"$ref": "sprites/stamps#mark_approved_fa"},
                            "DeniedArabicImage": {"$ref": "sprites/stamps#mark_denied_ar"},
                            "ApprovedArabicImage": {"$ref": "sprites/stamps#mark_approved_ar"},
                            "DeniedImage": {"$ref": "sprites/stamps#mark_denied"},
                            "ApprovedImage": {"$ref": "sprites/stamps#mark_approved"},
                            "stamp1_pad_x": 0.45, "expand_x": 5.4,
                            "_passportVerificationType": {"$ref": "data/booth/PassportVerificationData"},
                            "stamp1_anim_time_1": 0.4, "stamp1_anim_time_2": 0.12, "stamp1_anim_time_3": 0.16,
                            "delay_stamp": 0.12,
                            "_stampOpenSound": here("Sounds/Open#SoundObject"),
                            "_stampCloseSound": here("Sounds/Close#SoundObject"),
                            "_stampPressedSound": here("Sounds/Pressed#SoundObject"),
                            "_stampUpSound": here("Sounds/Up#SoundObject")}],
            "Children": [
                {"Name": "stamp1", "Layer": stamp_layer, "Transform": {"Position": [-0.45, 0, 0]},
                 "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": "sprites/booth#stamp_handle"},
                                 "_sortingLayerName": "Foreground"},
                                {"$type": "BoxCollider2D", "_size": [0.9, 1.7]}]},
                {"Name": "Bar", "Transform": {"Position": [2.6, 0, 0]},
                 "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": "sprites/booth#stamp_bar"},
                                 "_sortingLayerName": "Foreground"}]},
                button("red", 1.4), button("green", 3.8), mark("red", 1.4), mark("green", 3.8),
                {"Name": "Sounds", "Children": [sound("Open", "data/sound/SlideOpen"),
                                                sound("Close", "data/sound/SlideClose"),
                                                sound("Pressed", "data/sound/StampThud"),
                                                sound("Up", "data/sound/StampUp")]},
            ]}


def desk_stamp():
    path = os.path.join(ROOT, "prefabs/desk/Desk.json")
    with open(path) as f:
        desk = json.load(f)
    children = [c for c in desk["Root"]["Children"] if c.get("Name") != "Stamp"]
    children.append(stamp_bar())
    desk["Root"]["Children"] = children
    comps = desk["Root"]["Components"]
    for c in comps:
        if c["$type"] == "Stamp":
            comps.remove(c)
    # The stamp bar's buttons are found through the booth camera.
    bar = children[-1]["Components"][0]
    bar["_booth_pad_x"] = obj("BoothPadPoint")
    bar["_camera"] = obj("BoothCamera#Camera")
    with open(path, "w") as f:
        json.dump(desk, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    desk_stamp()


def calculator():
    """The pocket calculator lying on the desk's lower right: display, digit, operator and edit keys."""
    def here(path):
        return obj("Calculator/" + path)

    def key(name, label, x, y, call, sprite="calculator_key", arg=None):
        action = {"$obj": "Calculator#Calculator", "Method": call}
        if arg is not None:
            action["Arg"] = arg
        press = [action]
        size = [1.06, 0.46] if sprite == "calculator_key_wide" else [0.5, 0.46]
        return {"Name": name, "Transform": {"Position": [x, y, -0.01]},
                "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": f"sprites/tools#{sprite}"},
                                "_sortingLayerName": "Desk", "_sortingOrder": 6},
                               {"$type": "BoxCollider2D", "_size": size},
                               {"$type": "CalculatorButton", "_event": press}],
                "Children": [text_node("Label", [-0.25, -0.2, 0.5, 0.4], False, size=0.26, align="Center",
                                       colour=[0.95, 0.95, 0.95, 1], order=7, layer="Desk")]}

    rows = [["7", "8", "9", "/"], ["4", "5", "6", "*"], ["1", "2", "3", "-"], ["0", ".", "=", "+"]]
    keys = []
    for r, row in enumerate(rows):
        for c, label in enumerate(row):
            x, y = -0.9 + 0.6 * c, 0.6 - 0.55 * r
            op = label in "+-*/="
            name = {"/": "Divide", "*": "Multiply", "-": "Minus", "+": "Plus", "=": "Equals", ".": "Point"}.get(
                label, "Key" + label)
            if label == "=":
                k = key(name, label, x, y, "CalculateFinal", "calculator_key_op")
            else:
                k = key(name, label, x, y, "AddCharacter", "calculator_key_op" if op else "calculator_key", label)
            k["Children"][0]["Components"][0]["_settings"]["text"] = label
            keys.append(k)
    for name, label, x, call in (("Clear", "C", -0.6, "Clear"), ("Back", "<", 0.6, "Backspace")):
        k = key(name, label, x, -1.6, call, "calculator_key_wide")
        k["Children"][0]["Components"][0]["_settings"]["text"] = label
        keys.append(k)
    # The calculator lies on the desk under every paper: its digits are on the desk's layer with it.
    display = [text_node("Expression", [-1.1, 1.35, 2.2, 0.3], False, size=0.2, align="Right", order=7, layer="Desk"),
               text_node("Result", [-1.1, 1.0, 2.2, 0.36], False, size=0.3, align="Right", order=7, layer="Desk")]
    # Far enough from the right edge that the gun box's tab (an interface button there) leaves its keys free.
    return {"Name": "Calculator", "Transform": {"Position": [15.75, 2.3, 0.5], "Scale": [0.8, 0.8, 1]},
            "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": "sprites/tools#calculator"},
                            "_sortingLayerName": "Desk", "_sortingOrder": 5},
                           {"$type": "Calculator", "expressionText": here("Display/Expression#WorldTextRenderer"),
                            "resultText": here("Display/Result#WorldTextRenderer")},
                           {"$type": "CalculatorInteraction", "cam": obj("BoothCamera#Camera"), "dragThreshold": 20}],
            "Children": [{"Name": "Display", "Children": display}, {"Name": "Keys", "Children": keys}]}


def desk_part(node):
    path = os.path.join(ROOT, "prefabs/desk/Desk.json")
    with open(path) as f:
        desk = json.load(f)
    children = [c for c in desk["Root"]["Children"] if c.get("Name") != node["Name"]]
    children.append(node)
    desk["Root"]["Children"] = children
    with open(path, "w") as f:
        json.dump(desk, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    desk_part(calculator())


def sound_node(name, data):
    return {"Name": name, "Components": [{"$type": "AudioSource", "_playOnAwake": False},
                                         {"$type": "SoundObject", "_soundData": {"$ref": data}}]}


def tool_form(name, sprite, closed, components=(), children=(), tag="draggable"):
    size, _ = sprite_info("tools", sprite)
    comps = [{"$type": "SortingGroup", "_sortingLayerName": "Papers"},
             {"$type": "SpriteRenderer", "_sprite": {"$ref": f"sprites/tools#{sprite}"}, "_sortingLayerName": "Papers"},
             {"$type": "BoxCollider2D", "_size": [round(size[0], 3), round(size[1], 3)]}] + list(components)
    if closed:
        comps.append({"$type": "DraggableSound", "SoundType": "Paper"})
    return {"Name": name, "Tag": tag, "Transform": {"Position": [-50, -50, 0]}, "Components": comps,
            "Children": list(children)}


def fingerprint():
    """The fingerprint tool: its three paper pairs parked off screen, the print list and the sounds."""
    def here(path):
        return obj("Fingerprint/" + path)

    _, sheet_fields = sprite_info("tools", "FingerprintSheet_open")
    _, target_fields = sprite_info("tools", "FingerprintTarget_open")
    target_sets = sets(target_fields, ["name", "alias"])
    target_children = target_sets + [
        title(target_fields, "other_paper/fingerprint_papers/target_paper/title"),
        sprite_node("print", target_fields["print"], "sprites/tools#print_0", order=2)]
    target_view = {"$type": "TargetFingerprint", "_printSpriteRenderer": here("FingerprintTarget_opened/print#SpriteRenderer"),
                   "_hasNewElements": True,
                   "_sets": {"LtrRoot": here("FingerprintTarget_opened/Ltr"), "RtlRoot": here("FingerprintTarget_opened/Rtl")},
                   "_name": {"Ltr": here("FingerprintTarget_opened/Ltr/name#WorldTextRenderer"),
                             "Rtl": here("FingerprintTarget_opened/Rtl/name#WorldTextRenderer")},
                   "_alias": {"Ltr": here("FingerprintTarget_opened/Ltr/alias#WorldTextRenderer"),
                              "Rtl": here("FingerprintTarget_opened/Rtl/alias#WorldTextRenderer")}}
    forms = [
        tool_form("FingerprintSheet_closed", "FingerprintSheet_closed", True,
                  [{"$type": "ItemComponent", "ItemName": "EmptyFingerprintPaper", "Type": "EmptyFingerprint",
                    "PersistentType": "NoPersistent"}, {"$type": "EmptyFingerprintItem"}]),
        tool_form("FingerprintSheet_opened", "FingerprintSheet_open", False, [],
                  [title(sheet_fields, "other_paper/fingerprint_papers/empty_paper/title")]),
        tool_form("FingerprintTarget_closed", "FingerprintTarget_closed", True),
        tool_form("FingerprintTarget_opened", "FingerprintTarget_open", False, [target_view], target_children),
        tool_form("Fingerprint_closed", "Fingerprint_closed", True),
        tool_form("Fingerprint_opened", "Fingerprint_open", False, [],
                  [sprite_node("print", [-0.5, -0.65, 1.0, 1.3], "sprites/tools#print_0", order=2)]),
    ]
    system = {"$type": "FingerprintSystem",
              "_itemsChangedGameEvent": {"$ref": "data/desk/events/ItemsChanged"},
              "_fingerprintBtnRect": obj("ToolButtons/FingerprintButton#RectTransform"),
              "_emptyPaperLarge": here("FingerprintSheet_opened"), "_emptyPaperSmall": here("FingerprintSheet_closed"),
              "_printLarge": here("Fingerprint_opened"), "_printSmall": here("Fingerprint_closed"),
              "_targetPaperLarge": here("FingerprintTarget_opened"),
              "_targetPaperSmall": here("FingerprintTarget_closed"),
              "_invisiblePoint": obj("Points/InvisiblePoint"), "_boothPad": obj("BoothPadPoint"),
              "_printList": {"$ref": "data/desk/FingerprintPrints"},
              "_targetFingerprint": here("FingerprintTarget_opened#TargetFingerprint"),
              "_printSpriteRenderer": here("Fingerprint_opened/print#SpriteRenderer"),
              "_whooshSound": here("Sounds/Whoosh#SoundObject"), "_printSound": here("Sounds/Print#SoundObject"),
              "_activeSound": here("Sounds/Active#SoundObject"), "_uiSound": here("Sounds/Interface#SoundObject")}
    sounds = {"Name": "Sounds", "Children": [sound_node("Whoosh", "data/sound/Whoosh"),
                                             sound_node("Print", "data/sound/Printer"),
                                             sound_node("Active", "data/sound/SlideOpen"),
                                             sound_node("Interface", "data/sound/SlideClose")]}
    with open(os.path.join(ROOT, "data/desk/FingerprintPrints.json"), "w") as f:
        json.dump({"$asset": "SpriteDataList",
                   "Sprites": [{"Sprite": {"$ref": f"sprites/tools#print_{i}"}} for i in range(8)]}, f, indent=2)
        f.write("\n")
    return {"Name": "Fingerprint", "Components": [system], "Children": forms + [sounds]}


def tool_button(name, icon, y, target):
    """A tool's button at the right screen edge, parked just beyond it until the tool shows it."""
    return {"Name": name,
            "Components": [{"$type": "RectTransform", "_anchorMin": [1, 0.5], "_anchorMax": [1, 0.5],
                            "_pivot": [1, 0.5], "_anchoredPosition": [97, y], "_sizeDelta": [90, 90]},
                           {"$type": "Image", "sprite": "sprites/ui#button_round"},
                           {"$type": "Button", "onClick": [target]}],
            "Children": [{"Name": "Icon",
                          "Components": [{"$type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [1, 1],
                                          "_sizeDelta": [-24, -24]},
                                         {"$type": "Image", "sprite": f"sprites/ui#{icon}",
                                          "raycastTarget": False}]}]}


def tool_buttons():
    return {"Name": "ToolButtons", "Components": [{"$type": "RectTransform"}, {"$type": "Canvas"}],
            "Children": [tool_button("FingerprintButton", "icon_fingerprint", 120,
                                     {"$obj": "Fingerprint#FingerprintSystem", "Method": "OperateFingerprintSystem"})]}


if __name__ == "__main__":
    desk_part(fingerprint())
    desk_part(tool_buttons())


def passport_modifier():
    """The passport modifier under the desk's lower middle; switched on by the day manager on its days."""
    def here(path):
        return obj("PassportModifier/" + path)

    device = {"Name": "Device", "Transform": {"Position": [0, -8.28, 0]},
              "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": "sprites/tools#modifier_body"},
                              "_sortingLayerName": "Desk", "_sortingOrder": 8}],
              "Children": [
                  {"Name": "Slot", "Transform": {"Position": [0, 0.25, -0.01]},
                   "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": "sprites/tools#modifier_slot"},
                                   "_sortingLayerName": "Desk", "_sortingOrder": 9}]},
                  {"Name": "DeviceButton", "Transform": {"Position": [1.55, 1.05, -0.02]},
                   "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": "sprites/tools#modifier_light_on"},
                                   "_sortingLayerName": "Desk", "_sortingOrder": 10},
                                  {"$type": "BoxCollider2D", "_size": [0.5, 0.5]},
                                  {"$type": "Button", "onClick": [{"$obj": "PassportModifier#PassportModifierSystem",
                                                                   "Method": "OnDeviceClick"}]}]}]}
    return {"Name": "PassportModifier", "Active": False, "Transform": {"Position": [12.6, 3.5, 0.3]},
            "Components": [{"$type": "PassportModifierSystem", "_bgSpriteRenderer": here("Device#SpriteRenderer"),
                            "_device": here("Device"), "_slot": here("Device/Slot"), "_stamp": obj("Stamp#Stamp"),
                            "_maxUsableCount": 2, "_xShakeValue": 0.15, "_shakeTime": 0.4}],
            "Children": [device]}


def wire_modifier():
    path = os.path.join(ROOT, "prefabs/desk/Desk.json")
    with open(path) as f:
        desk = json.load(f)
    for c in desk["Root"]["Components"]:
        if c["$type"] == "DragManager":
            c["_passportModifierSystem"] = obj("PassportModifier#PassportModifierSystem")
    for child in desk["Root"]["Children"]:
        if child["Name"] == "Stamp":
            child["Components"][0]["_passportModifierSystem"] = obj("PassportModifier#PassportModifierSystem")
    with open(path, "w") as f:
        json.dump(desk, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    desk_part(passport_modifier())
    wire_modifier()


def picture_form(name, sprite, size, components=(), children=()):
    """A scanner picture's form; the large form's sprite is the entrant's body picture, given at print time."""
    comps = [{"$type": "SortingGroup", "_sortingLayerName": "Papers"},
             {"$type": "SpriteRenderer", "_sortingLayerName": "Papers"},
             {"$type": "BoxCollider2D", "_size": [round(size[0], 3), round(size[1], 3)]}] + list(components)
    if sprite:
        comps[1]["_sprite"] = {"$ref": f"sprites/tools#{sprite}"}
    if name.endswith("closed"):
        comps.append({"$type": "DraggableSound", "SoundType": "Paper"})
    return {"Name": name, "Tag": "draggable", "Transform": {"Position": [-50, -50, 0]}, "Components": comps,
            "Children": list(children)}


def overlay(name, sprite, pos):
    return {"Name": name, "Active": False, "Transform": {"Position": [pos[0], pos[1], 0]},
            "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": f"sprites/tools#{sprite}"},
                            "_sortingLayerName": "Papers", "_sortingOrder": 2}]}


def spawn_point(name, things, pos):
    return {"Name": name, "Children": [overlay(n, s, pos) for n, s in things]}


def capture_controller(path):
    """The capture in the booth: the doors come down over the entrant, the flash fires, the picture is made."""
    def door(name):
        return {"path": name, "component": "Transform", "property": "localPosition.y",
                "curve": {"keys": [{"time": 0, "value": 9}, {"time": 0.5, "value": 0}, {"time": 1.6, "value": 0},
                                   {"time": 2.1, "value": 9}]}}
    flash = {"path": "WhiteFlash", "component": "SpriteRenderer", "property": "color.a",
             "curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.8, "value": 0}, {"time": 0.9, "value": 1},
                                {"time": 1.3, "value": 0}]}}
    idle = {"name": "Idle", "clip": {"name": "idle", "length": 0.1, "properties": [
        {"path": n, "component": "Transform", "property": "localPosition.y",
         "curve": {"keys": [{"time": 0, "value": 9}, {"time": 0.1, "value": 9}]}} for n in ("DoorLeft", "DoorRight")]},
        "transitions": []}
    capture = {"name": "Capture", "clip": {"name": "capture", "length": 2.1,
                                           "properties": [door("DoorLeft"), door("DoorRight"), flash],
                                           "events": [{"time": 0.3, "functionName": "PlayCurtainSound"},
                                                      {"time": 0.75, "functionName": "PlayFlashSound"},
                                                      {"time": 1.2, "functionName": path}]},
               "transitions": [{"destination": "Idle", "hasExitTime": True, "exitTime": 1}]}
    return {"$asset": "AnimatorController", "parameters": [{"name": "Capture", "type": "Trigger"}],
            "defaultState": "Idle", "states": [idle, capture],
            "anyStateTransitions": [{"destination": "Capture",
                                     "conditions": [{"mode": "If", "parameter": "Capture"}]}]}


def write_data(rel, doc):
    with open(os.path.join(ROOT, rel + ".json"), "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


def scanner_booth(name, system, produce):
    """A scanner's doors, flash and sounds at the entrant's place in the booth, with its animator."""
    def here(path):
        return obj(f"{name}/{path}")

    doors = [{"Name": n, "Transform": {"Position": [x, 9, 0]},
              "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": f"sprites/booth#scanner_door_{side}"},
                              "_sortingLayerName": "Foreground", "_sortingOrder": 5}]}
             for n, x, side in (("DoorLeft", -1.6, "left"), ("DoorRight", 1.6, "right"))]
    flash = {"Name": "WhiteFlash", "Transform": {"Position": [0, 0, 0], "Scale": [640, 620, 1]},
             "Components": [{"$type": "SpriteRenderer", "_sprite": {"$ref": "sprites/booth#pixel"},
                             "_color": [1, 1, 1, 0], "_sortingLayerName": "Foreground", "_sortingOrder": 6}]}
    sounds = {"Name": "Sounds", "Children": [sound_node("Active", "data/sound/SlideOpen"),
                                             sound_node("Interface", "data/sound/SlideClose"),
                                             sound_node("Curtain", "data/sound/Whoosh"),
                                             sound_node("Flash", "data/sound/Printer"),
                                             sound_node("FlashCharging", "data/sound/SlideOpen")]}
    system.update({"_animatorController": {"$ref": f"data/desk/anim/{produce}"},
                   "_animator": here("#Animator"), "DoorLeft": here("DoorLeft"), "DoorRight": here("DoorRight"),
                   "WhiteFlashSR": here("WhiteFlash#SpriteRenderer"),
                   "_activeSound": here("Sounds/Active#SoundObject"), "_uiSound": here("Sounds/Interface#SoundObject"),
                   "_curtainSound": here("Sounds/Curtain#SoundObject"), "_flashSound": here("Sounds/Flash#SoundObject"),
                   "_flashChargingSound": here("Sounds/FlashCharging#SoundObject")})
    return {"Name": name, "Transform": {"Position": [4.2, 5.6, 0]},
            "Components": [system, {"$type": "Animator"}], "Children": doors + [flash, sounds]}


def scanners():
    """The body scanner and the chip scanner: booth doors and flash, their buttons' targets and the two
    printed pictures, parked off screen until a scan prints them."""
    size, _ = sprite_info("tools", "xray_front_0")
    small, _ = sprite_info("tools", "XRay_closed")
    for kind in ("front", "back"):
        write_data(f"data/desk/XRay{kind.capitalize()}Pictures",
                   {"$asset": "SpriteDataList", "Sprites": [{"Sprite": {"$ref": f"sprites/tools#xray_{kind}_{i}"}}
                                                            for i in range(6)]})
    write_data("data/desk/anim/XRayCapture", capture_controller("ProduceXRayImage"))
    write_data("data/desk/anim/XRayChipCapture", capture_controller("ProduceXRayImageForChip"))

    weapons = [("Gun1", "xray_gun1"), ("Gun2", "xray_gun2"), ("Gun3", "xray_gun3"), ("Knife", "xray_knife")]
    carried = [("GoldBag", "xray_goldbag"), ("Gun1", "xray_gun1"), ("Gun2", "xray_gun2"), ("Gun3", "xray_gun3"),
               ("Pills1", "xray_pills1"), ("Pills2", "xray_pills2"), ("Pills1Pills2", "xray_pills1pills2"),
               ("Knife", "xray_knife")]
    body = "XRayImage/Printer/XRay_opened"
    large = picture_form("XRay_opened", None, size,
                         [{"$type": "PaperTap", "onTap": [{"$obj": "XRayImage#XRayImage",
                                                           "Method": "ChangeXRayImageView"}]}],
                         [spawn_point("Weapons", weapons, (0.1, 0.2)),
                          spawn_point("Implants", [("Implant", "xray_implant")], (0.05, 0.9)),
                          spawn_point("Carried", carried, (0.1, -0.3)),
                          overlay("Toy", "xray_toy", (0.45, 0.1))])
    image = {"$type": "XRayImage", "_itemsChangedGameEvent": {"$ref": "data/desk/events/ItemsChanged"},
             "_invisiblePoint": obj("Points/InvisiblePoint"), "_topDeskPoint": obj("XRayImage/Printer"),
             "_large": obj(body + "#SpriteRenderer"), "_small": obj("XRayImage/XRay_closed"),
             "_printSound": obj("XRayImage/Print#SoundObject"),
             "_weaponSpawnPointTransform": obj(body + "/Weapons"),
             "_implantSpawnPointTransform": obj(body + "/Implants"),
             "_customSpawnPointTransform": obj(body + "/Carried"),
             "_customThings": [{"Type": n, "Obj": obj(f"{body}/Carried/{n}")} for n, _ in carried],
             "_toy": obj(body + "/Toy")}
    image_node = {"Name": "XRayImage", "Components": [image],
                  "Children": [picture_form("XRay_closed", "XRay_closed", small),
                               {"Name": "Printer", "Transform": {"Position": [14.8, 4.9, 0]},
                                "Children": [large]},
                               sound_node("Print", "data/sound/Printer")]}

    chip_body = "XRayChipImage/Printer/XRayChip_opened"
    chip_large = picture_form("XRayChip_opened", None, size, [],
                              [spawn_point("Chips", [("Chip", "xray_chip")], (0.05, 1.2))])
    chip_image = {"$type": "XRayImageForChip", "_itemsChangedGameEvent": {"$ref": "data/desk/events/ItemsChanged"},
                  "_invisiblePoint": obj("Points/InvisiblePoint"), "_topDeskPoint": obj("XRayChipImage/Printer"),
                  "_large": obj(chip_body + "#SpriteRenderer"), "_small": obj("XRayChipImage/XRayChip_closed"),
                  "_printSound": obj("XRayChipImage/Print#SoundObject"),
                  "_chipSpawnPointTransform": obj(chip_body + "/Chips")}
    chip_image_node = {"Name": "XRayChipImage", "Components": [chip_image],
                       "Children": [picture_form("XRayChip_closed", "XRay_closed", small),
                                    {"Name": "Printer", "Transform": {"Position": [11.6, 4.9, 0]},
                                     "Children": [chip_large]},
                                    sound_node("Print", "data/sound/Printer")]}

    body_system = {"$type": "XRaySystem", "_xRayButtonRect": obj("ToolButtons/XRayButton#RectTransform"),
                   "_xRayImage": obj("XRayImage#XRayImage"),
                   "_xrayFrontSpriteList": {"$ref": "data/desk/XRayFrontPictures"},
                   "_xrayBackSpriteList": {"$ref": "data/desk/XRayBackPictures"}}
    chip_system = {"$type": "XRaySystemForChip", "_xRayButtonForChipnRect": obj("ToolButtons/XRayChipButton#RectTransform"),
                   "_xRayImageForChip": obj("XRayChipImage#XRayImageForChip"),
                   "_xrayForChipFrontSpriteList": {"$ref": "data/desk/XRayFrontPictures"}}
    return [scanner_booth("XRay", body_system, "XRayCapture"), image_node,
            scanner_booth("XRayChip", chip_system, "XRayChipCapture"), chip_image_node]


def tool_buttons_with_scanners():
    node = tool_buttons()
    node["Children"] += [
        tool_button("XRayButton", "icon_xray", 0, {"$obj": "XRay#XRaySystem", "Method": "OperateXRaySystem"}),
        tool_button("XRayChipButton", "icon_chip", -120,
                    {"$obj": "XRayChip#XRaySystemForChip", "Method": "OperateXRaySystemForChip"})]
    return node


if __name__ == "__main__":
    for part in scanners():
        desk_part(part)
    desk_part(tool_buttons_with_scanners())


def book_text(name, box, size=0.17, align="Left", wrap=True, key=None, rich=False, rtl_aware=True,
              fit_down_to=None):
    x, y, w, h = box
    settings = {"text": "", "fontSize": size, "color": INK, "size": [w, h], "horizontal": align,
                "vertical": "Top", "wordWrap": wrap, "richText": rich}
    if fit_down_to:
        # A long text shrinks to fit its page instead of running off the book.
        settings.update({"autoSize": True, "minFontSize": fit_down_to, "maxFontSize": size})
    comps = [{"$type": "WorldTextRenderer", "_sortingLayerName": "Papers", "_sortingOrder": 2, "_settings": settings}]
    if key:
        comps.append({"$type": "TextView", "_key": key})
    return {"Name": name, "Transform": {"Position": [round(x + w / 2, 3), round(y + h / 2, 3), 0]},
            "Components": comps}


def book_sprite(name, sprite, pos, order=2, active=True, z=0.0, collider=None, call=None):
    comps = [{"$type": "SpriteRenderer", "_sprite": {"$ref": sprite}, "_sortingLayerName": "Papers",
              "_sortingOrder": order}]
    if collider:
        comps.append({"$type": "BoxCollider2D", "_size": collider})
    if call:
        comps.append({"$type": "RefBookButton", "ClickEvent": [call]})
    node = {"Name": name, "Transform": {"Position": [pos[0], pos[1], z]}, "Components": comps}
    if not active:
        node["Active"] = False
    return node


BOOK_COUNTRIES = [("BottomLeft", "alanan", "Alanan"), ("TopLeft", "ezireta", "Ezireta"),
                  ("BottomMiddle", "denber", "Denber"), ("TopMiddle", "artaguana", "Artaguana"),
                  ("BottomRight", "partakna", "Partakna"), ("TopRight", "bost", "Bost")]
LOCATION_KEYS = {"BottomLeft": "bottom_left", "TopLeft": "top_left", "BottomMiddle": "bottom_middle",
                 "TopMiddle": "top_middle", "BottomRight": "bottom_right", "TopRight": "top_right"}


# The main story's regulations (by their day, from 1) that are news of one day only and stay out of the book
# after it: no new rule, a notice, or a rule said again.
RISTOVA_ONE_DAY_REGULATIONS = {12, 14, 16, 19, 20, 26, 27, 28, 29}
# Regulations a later one replaces (by their days): from the later one's day on, the book leaves the old out.
RISTOVA_REPLACED_REGULATIONS = {4: 5, 10: 18, 13: 22, 21: 22, 15: 24}


def refbook_rules():
    """Rules per day: the regulations in force, the newest marked new on its day."""
    stories = []
    for story, count, days in (("Ristova", 29, 30), ("TessuqeVirus", 4, 20)):
        one_day = RISTOVA_ONE_DAY_REGULATIONS if story == "Ristova" else set()
        replaced = RISTOVA_REPLACED_REGULATIONS if story == "Ristova" else {}
        days_list = []
        for d in range(days):
            n = min(d + 1, count)
            in_force = [i for i in range(n)
                        if i == d or (i + 1 not in one_day and replaced.get(i + 1, days + 1) > d + 1)]
            rules = [{"MainStoryNameInside": "Common", "Key": f"regulation/{story}/day{i + 1:02d}",
                      "IsNew": i == d} for i in in_force]
            days_list.append({"Rules": rules, "KeysValue": "", "DayNumber": d})
        stories.append({"MainStoryName": story, "List": days_list})
    return stories


def refbook():
    """The reference book: a small closed book on the counter, the open book on the desk with its pages
    (rules, map, countries, and the pages of certain days), bookmarks, arrows and the notice icon."""
    large_path = "RefBook/RefBook_opened"

    def here(path):
        return obj(f"{large_path}/{path}")

    book = obj(f"{large_path}#RefBook")
    size, fields = sprite_info_sheet("letters", "RefBook_open")
    small_size, _ = sprite_info_sheet("letters", "RefBook_closed")
    left, right = fields["page1"], fields["page2"]

    def page_title(key, box):
        x, y, w, h = box
        return book_text("Title", [x, y + h - 0.4, w, 0.4], size=0.2, align="Center", wrap=False, key=key)

    rules_page = {"Name": "Rules", "Children": [
        {"Name": "FirstRules", "Children": [
            book_text("Left", [left[0], left[1], left[2], left[3] - 0.45], size=0.15, rich=True, fit_down_to=0.07),
            book_text("Right", [right[0], right[1], right[2], right[3] - 0.45], size=0.15, rich=True,
                      fit_down_to=0.07)]},
        page_title("document/ref_book_page/rules/title", left),
        book_sprite("NextRulePage", "sprites/letters#page_next", (2.7, -1.75), order=3, active=False, z=0.01,
                    collider=[0.56, 0.56], call={"$obj": f"{large_path}#RefBook", "Method": "NextRulePageBtnClicked"})]}
    map_labels = []
    label_pos = {"BottomLeft": (-2.5, -1.0), "TopLeft": (-2.5, 0.9), "BottomMiddle": (-1.55, -1.0),
                 "TopMiddle": (-1.55, 0.9), "BottomRight": (-0.6, -1.0), "TopRight": (-0.6, 0.9)}
    for loc, (x, y) in label_pos.items():
        map_labels.append(book_text(f"Label{loc}", [x - 0.45, y - 0.15, 0.9, 0.3], size=0.13, align="Center", wrap=False))
    map_page = {"Name": "Map", "Components": [{"$type": "RefBookMap",
                                               "_mapDefault": here("Pages/Map/MapDefault"),
                                               "_mapTQPerfa": here("Pages/Map/MapTQ"),
                                               "_mapCWPerfa": here("Pages/Map/MapCW"),
                                               "_countryMapDataList": [
                                                   {"Location": loc, "UIText": here(f"Pages/Map/Label{loc}#WorldTextRenderer")}
                                                   for loc in label_pos]}],
                "Children": [book_sprite("MapDefault", "sprites/letters#map", (-1.55, 0), order=1),
                             book_sprite("MapTQ", "sprites/letters#map_virus", (-1.55, 0), order=1, active=False),
                             book_sprite("MapCW", "sprites/letters#map_story", (-1.55, 0), order=1, active=False),
                             page_title("document/ref_book_page/map/title", right)] + map_labels}
    country_nodes, country_data = [], []
    for i, (loc, lower, name) in enumerate(BOOK_COUNTRIES):
        box = left if i < 3 else right
        y = box[1] + box[3] - 0.55 - (i % 3) * 1.0
        node = {"Name": name, "Children": [
            book_text("Name", [box[0], y - 0.28, box[2], 0.28], size=0.16, wrap=False),
            book_text("Cities", [box[0] + 0.15, y - 1.0, box[2] - 0.15, 0.7], size=0.12)]}
        country_nodes.append(node)
        country_data.append({"Location": loc, "CountryNameKey": f"countries/{LOCATION_KEYS[loc]}/name",
                             "CitiesNameKey": f"document/ref_book_page/cities/{lower}",
                             "CountryName": here(f"Pages/Countries/{name}/Name#WorldTextRenderer"),
                             "StatesName": here(f"Pages/Countries/{name}/Cities#WorldTextRenderer")})
    countries_page = {"Name": "Countries",
                      "Components": [{"$type": "RefBookCountriesInfo", "_countryDataList": country_data}],
                      "Children": country_nodes}

    def day_page(name, key):
        return {"Name": name, "Children": [
            page_title(f"document/ref_book_page/{key}/title", left),
            book_text("Body", [left[0], left[1], left[2], left[3] - 0.5], size=0.15,
                      key=f"document/ref_book_page/{key}/body"),
            book_sprite("New", "sprites/letters#new_icon", (left[0] + left[2] - 0.2, left[1] + left[3] - 0.2),
                        order=4, active=False)]}

    pages = {"Name": "Pages", "Children": [rules_page, map_page, countries_page,
                                           day_page("Fingerprints", "fingerprints"),
                                           day_page("Vaccines", "vaccines")]}

    def bookmark(name, page, colour, x):
        def look(n, dy):
            return book_sprite(n, f"sprites/letters#bookmark_{colour}", (0, dy), order=3, z=0.01, collider=[0.44, 0.5],
                               call={"$obj": f"{large_path}/Bookmarks/{name}#RefBookBookmark", "Method": "Open"})
        return {"Name": name, "Transform": {"Position": [x, 1.95, 0]},
                "Components": [{"$type": "RefBookBookmark", "Name": name, "Page": here(f"Pages/{page}"),
                                "BlackBtn": here(f"Bookmarks/{name}/Black"),
                                "CurWhiteBtn": here(f"Bookmarks/{name}/CurWhite"),
                                "WhiteBtn": here(f"Bookmarks/{name}/White")}],
                "Children": [look("Black", -0.1), look("CurWhite", 0.05), look("White", 0)]}

    bookmarks = {"Name": "Bookmarks", "Children": [bookmark("Rules", "Rules", "red", 1.2),
                                                   bookmark("Map", "Map", "blue", 1.7),
                                                   bookmark("Countries", "Countries", "green", 2.2),
                                                   bookmark("Fingerprints", "Fingerprints", "yellow", 2.7),
                                                   bookmark("Vaccines", "Vaccines", "blue", 3.2)]}
    notice = {"Name": "RulesNotice", "Transform": {"Position": [1.2, 1.6, 0]},
              "Components": [{"$type": "RefBookNotifeIcon", "_rtlIcon": here("RulesNotice/Rtl"),
                              "_ltrIcon": here("RulesNotice/Ltr"), "_localRtlPadX": 2.7, "_localLtrPadX": 1.2}],
              "Children": [book_sprite("Ltr", "sprites/letters#new_icon", (0, 0), order=4),
                           book_sprite("Rtl", "sprites/letters#new_icon", (0, 0), order=4, active=False)]}

    def day_entry(story, pages_days):
        return {"MainStoryName": story, "List": [{"List": [
            {"Pages": [here(f"Pages/{p}")], "RelatedPageBtn": here(f"Bookmarks/{p}"),
             "NotifeIconList": [here(f"Pages/{p}/New")], "DayNumberActivation": d, "IsActiveOnlyAtOneDay": False}
            for p, d in pages_days]}]}

    entries = [day_entry("Ristova", [("Fingerprints", 5), ("Vaccines", 30)]),
               day_entry("TessuqeVirus", [("Vaccines", 0), ("Fingerprints", 5)])]
    refbook_comp = {"$type": "RefBook", "_refBookCountriesInfo": here("Pages/Countries#RefBookCountriesInfo"),
                    "_refBookRules": obj(f"{large_path}#RefBookRules"),
                    "_dayNumber": {"$ref": "data/core/DayNumber"}, "_pageRootTransform": here("Pages"),
                    "_destroyedPageRootTransform": obj("RefBook/DestroyedPages"),
                    "_prevPageButton": here("Prev"), "_nextPageButton": here("Next"),
                    "_topFullCollider": here("TopFullCollider"), "_handCursorTexture": "sprites/ui#icon_hint",
                    "_refBookBookmarkList": [here(f"Bookmarks/{n}#RefBookBookmark")
                                             for n in ("Rules", "Map", "Countries", "Fingerprints", "Vaccines")],
                    "_storyRefBookDayRelatedPagesList": entries,
                    "_refBookRulesNotifeIcon": here("RulesNotice"), "_firstPageRules": here("Pages/Rules"),
                    "_nextPageSound": here("PageSound#SoundObject")}
    rules_comp = {"$type": "RefBookRules", "_localizationSystem": {"$ref": "data/core/LocalizationSystem"},
                  "_leftPageText": here("Pages/Rules/FirstRules/Left#WorldTextRenderer"),
                  "_rightPageText": here("Pages/Rules/FirstRules/Right#WorldTextRenderer"),
                  "_storyRules2List": refbook_rules(), "_firstRulesParent": here("Pages/Rules/FirstRules"),
                  "GoToNextRulePageBtn": here("Pages/Rules/NextRulePage"),
                  "_dayNumber": {"$ref": "data/core/DayNumber"}}
    large = {"Name": "RefBook_opened", "Tag": "draggable", "Transform": {"Position": [-50, -50, 0]},
             "Components": [{"$type": "SortingGroup", "_sortingLayerName": "Papers"},
                            {"$type": "SpriteRenderer", "_sprite": {"$ref": "sprites/letters#RefBook_open"},
                             "_sortingLayerName": "Papers"},
                            {"$type": "BoxCollider2D", "_size": [round(size[0], 3), round(size[1], 3)]},
                            refbook_comp, rules_comp],
             "Children": [pages, bookmarks, notice,
                          book_sprite("Prev", "sprites/letters#page_prev", (-3.0, -1.9), order=3, z=0.01,
                                      collider=[0.56, 0.56], call={"$obj": f"{large_path}#RefBook", "Method": "GoToPreviousPage"}),
                          book_sprite("Next", "sprites/letters#page_next", (3.0, -1.9), order=3, z=0.01,
                                      collider=[0.56, 0.56], call={"$obj": f"{large_path}#RefBook", "Method": "GoToNextPage"}),
                          {"Name": "TopFullCollider", "Active": False, "Transform": {"Position": [0, 0, -0.01]},
                           "Components": [{"$type": "BoxCollider2D", "_size": [round(size[0], 3), round(size[1], 3)]}]},
                          sound_node("PageSound", "data/sound/Whoosh")]}
    small = {"Name": "RefBook_closed", "Tag": "draggable", "Transform": {"Position": [-50, -50, 0]},
             "Components": [{"$type": "SortingGroup", "_sortingLayerName": "Papers"},
                            {"$type": "SpriteRenderer", "_sprite": {"$ref": "sprites/letters#RefBook_closed"},
                             "_sortingLayerName": "Papers"},
                            {"$type": "BoxCollider2D", "_size": [round(small_size[0], 3), round(small_size[1], 3)]},
                            {"$type": "DraggableSound", "SoundType": "Paper"}]}
    controller = {"Name": "Controller", "Components": [{
        "$type": "RefBookController", "_dayNumberListWithoutRefBook": [],
        "_dayNumber": {"$ref": "data/core/DayNumber"}, "_invisiblePoint": obj("Points/InvisiblePoint"),
        "_closedRefBookPoint": obj("Points/RefBookInitialPoint"),
        "_itemsChangedEvent": {"$ref": "data/desk/events/ItemsChanged"},
        "_refBook": obj(large_path), "_smallRefBook": obj("RefBook/RefBook_closed")}]}
    # The controller comes last, so that the book is awake when the day's book is set up.
    return {"Name": "RefBook", "Transform": {"Position": [15, 4.5, 0]},
            "Children": [small, large, {"Name": "DestroyedPages", "Active": False}, controller]}


def sprite_info_sheet(sheet_name, sprite):
    if sheet_name not in SHEETS:
        SHEETS[sheet_name] = sheet(sheet_name)
    return sprite_info(sheet_name, sprite)


def wire_refbook():
    path = os.path.join(ROOT, "prefabs/desk/Desk.json")
    with open(path) as f:
        desk = json.load(f)
    for c in desk["Root"]["Components"]:
        if c["$type"] == "DragManager":
            c["_closedRefBook"] = obj("RefBook/RefBook_closed")
        if c["$type"] == "DocPositionChecker":
            c["_refBookDoc"] = {"RightObj": obj("RefBook/RefBook_opened"), "LeftObj": obj("RefBook/RefBook_closed")}
    with open(path, "w") as f:
        json.dump(desk, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    desk_part(refbook())
    wire_refbook()


# The booth's themed looks (the skin renderer in the booth section switches them): each theme's copy of the
# wall, the counter on it and the desk side on its own sheet, a cover over the stamp bar, and a stamping set for every stamp look.
SKIN_SHEETS = [("Lux", "booth_lux"), ("Japanese", "booth_japanese"), ("Christmas", "booth_chr")]
STAMP_LOOKS = ["Lux", "Japanese", "Chr_01", "Chr_02", "Chr_03", "Chr_04"]


def booth_skin_looks():
    path = os.path.join(ROOT, "prefabs/desk/Desk.json")
    with open(path) as f:
        desk = json.load(f)
    suffixes = tuple("_" + theme for theme, _ in SKIN_SHEETS)
    children = []
    def with_theme_copies(child):
        children.append(child)
        sprite = child["Components"][0]["_sprite"]["$ref"].split("#")[1]
        for theme, sheet in SKIN_SHEETS:
            look = json.loads(json.dumps(child))
            look["Name"] = child["Name"] + "_" + theme
            look["Components"][0]["_sprite"] = {"$ref": f"sprites/{sheet}#{sprite}"}
            children.append(look)

    for child in desk["Root"]["Children"]:
        if child.get("Name", "").endswith(suffixes) or child.get("Name") == "Counter":
            continue
        if child.get("Name") in ("Wall", "DeskSide"):
            with_theme_copies(child)
        else:
            children.append(child)
        if child.get("Name") == "Wall":
            # The counter under the window (the left desk) lies on the wall, drawn right after it.
            counter = json.loads(json.dumps(child))
            counter["Name"] = "Counter"
            counter["Components"][0]["_sprite"] = {"$ref": "sprites/booth#counter"}
            with_theme_copies(counter)
    desk["Root"]["Children"] = children
    stamp = next(c for c in children if c.get("Name") == "Stamp")
    bar = next(c for c in stamp["Children"] if c.get("Name") == "Bar")
    bar["Children"] = [{"Name": theme, "Components": [{"$type": "SpriteRenderer",
                                                       "_sprite": {"$ref": f"sprites/{sheet}#stamp_bar"},
                                                       "_sortingLayerName": "Foreground", "_sortingOrder": 1}]}
                       for theme, sheet in SKIN_SHEETS]
    looks = stamp["Components"][0]["StampAnimObjectsList"]
    default = next(s for s in looks if s["StampType"] == "Default")
    stamp["Components"][0]["StampAnimObjectsList"] = [default] + [dict(default, StampType=t) for t in STAMP_LOOKS]
    with open(path, "w") as f:
        json.dump(desk, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    booth_skin_looks()
