#!/usr/bin/python3
"""Draws the game's sprite sheets into resources/sprites/: the booth, the square outside, every paper, stamps,
money, tools, the interface, flags, and the parts that faces and bodies are put together from.

Each sheet is a PNG and a JSON list of its sprites (rect, pivot, pixels per unit, 9-slice borders; see
src/engine/render/SpriteAtlas.h). Fixed seeds: a run writes the same files again. The output is committed; the
build does not run this. Needs pycairo (Debian python3-cairo; run with the system python3).

    tools/make_sprites.py [--out resources/sprites] [--only booth,flags]
"""

import argparse
import os
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import booth, flags, items, outside, papers, people, screens, ui  # noqa: E402


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(root, "resources", "sprites"))
    parser.add_argument("--only", default="", help="comma-separated sheet names to write")
    args = parser.parse_args()
    only = {s for s in args.only.split(",") if s}
    os.makedirs(args.out, exist_ok=True)
    # The screens put portraits and thumbnails together from sheets written before them.
    later = screens.Module()
    later.folder = args.out
    for module in [booth, outside, papers, items, ui, flags, people, later]:
        for sheet in module.build():
            if only and sheet.name not in only:
                continue
            start = time.time()
            w, h = sheet.write(args.out)
            print(f"{sheet.name}: {len(sheet.sprites)} sprites, {w}x{h}, {time.time() - start:.2f} s")


if __name__ == "__main__":
    main()
