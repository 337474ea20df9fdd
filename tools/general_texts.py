"""The twelve general text tables (resources/localization/General_<code>.json): the language codes in table
order, and writing texts into every table by key (a key present gets its new text, a new key is appended)."""

import json
import os

LOCALIZATION = "resources/localization"
LANGS = ["en", "ar", "ru", "de", "es", "ja", "pl", "fr", "pt", "id", "vi", "fa"]


def texts(*values):
    """One text per language, in the order of LANGS."""
    assert len(values) == len(LANGS), values[0]
    return dict(zip(LANGS, values))


def write_general_texts(lines):
    """lines: key -> {language code: text}."""
    for lang in LANGS:
        path = os.path.join(LOCALIZATION, f"General_{lang}.json")
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        table = doc["LocalizationTexts"]
        have = {t["Key"]: t for t in table}
        for key, words in lines.items():
            if key in have:
                have[key]["Text"] = words[lang]
            else:
                table.append({"Key": key, "Text": words[lang]})
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f, indent=4, ensure_ascii=False)
            f.write("\n")
