#!/usr/bin/env python3
"""Writes the generated lines of the twelve general text tables: the tutorial's step instructions and the
answers to declared discrepancies with the reasons of a denial. Run from the repository root; running it again
rewrites the same files. The lines themselves live in make_tutorial_prefab.py and make_declaration_chats.py."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from general_texts import write_general_texts  # noqa: E402
import make_declaration_chats  # noqa: E402
import make_tutorial_prefab  # noqa: E402

OUTPUTS = ["resources/localization/General_*.json"]


def main():
    lines = dict(make_tutorial_prefab.instruction_texts())
    lines.update(make_declaration_chats.text_lines())
    write_general_texts(lines)


if __name__ == "__main__":
    main()
