#!/usr/bin/python3
"""Draws the game's sprite sheets into resources/sprites/: the booth, the square outside, every paper, stamps,
money, tools, the interface, flags, and the parts that faces and bodies are put together from.

Each sheet is a PNG and a JSON list of its sprites (rect, pivot, pixels per unit, 9-slice borders; see
src/engine/render/SpriteAtlas.h). Fixed seeds: a run writes the same files again. The output is committed; the
build does not run this. Needs pycairo (Debian python3-cairo; run with the system python3).

    tools/make_sprites.py [--out resources/sprites] [--only booth,flags]
"""

import argparse
import concurrent.futures
import os
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import booth, crew, flags, items, outside, papers, people, screens, ui  # noqa: E402

# What a run writes, relative to the repository root (tools/check_generators.py compares it).
OUTPUTS = ["resources/sprites/*.png", "resources/sprites/*.json"]


def write_sheets(module, folder, only):
    """Builds a module's sheets and writes those asked for; returns one report line per sheet."""
    lines = []
    for sheet in module.build():
        if only and sheet.name not in only:
            continue
        start = time.time()
        w, h = sheet.write(folder)
        lines.append(f"{sheet.name}: {len(sheet.sprites)} sprites, {w}x{h}, {time.time() - start:.2f} s")
    return lines


def write_module(name, folder, only):
    return write_sheets(MODULES[name], folder, only)


MODULES = {"booth": booth, "outside": outside, "papers": papers, "items": items, "ui": ui, "flags": flags,
           "people": people, "crew": crew}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(root, "resources", "sprites"))
    parser.add_argument("--only", default="", help="comma-separated sheet names to write")
    args = parser.parse_args()
    only = {s for s in args.only.split(",") if s}
    os.makedirs(args.out, exist_ok=True)
    # The modules draw side by side; the screens put portraits and thumbnails together from sheets written
    # before them, so they come last.
    with concurrent.futures.ProcessPoolExecutor() as pool:
        jobs = [pool.submit(write_module, name, args.out, only) for name in MODULES]
        for job in jobs:
            print("\n".join(job.result()))
    later = screens.Module()
    later.folder = args.out
    print("\n".join(write_sheets(later, args.out, only)))


if __name__ == "__main__":
    main()
