#!/usr/bin/env python3
"""Records which of the game's functions run from exec to the first frame, for the release link's layout.

The release build links those functions next to each other (cmake/start_order.txt, lld's
--symbol-ordering-file), so a start touches about 2 MB of the game's code instead of faulting in pages all
over its 12 MB text. This runs the release binary under valgrind's callgrind twice, headless and (when a display
is given) in the window, both to their first frame on a fresh data folder, and writes the mangled names of
every function of the game's own binary that ran, one per line, sorted. A name the code no longer has is
skipped by the linker; a function added since is laid out with the rest, so a stale list costs a few pages,
never correctness. Run it again after big changes to what the start does (needs valgrind).

usage: tools/record_start_order.py [--build build/release] [--display :77]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "cmake", "start_order.txt")


def functions_run(binary, args, env):
    """Mangled names of the functions of `binary` that ran under callgrind with `args`."""
    with tempfile.TemporaryDirectory(prefix="varkona-order-") as tmp:
        out = os.path.join(tmp, "callgrind.out")
        data = os.path.join(tmp, "data")
        os.mkdir(data)
        cmd = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", "--demangle=no",
               "--compress-strings=no", "--compress-pos=no", binary, *args, "--data-dir", data]
        run = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            sys.exit(f"{' '.join(cmd)} failed ({run.returncode}):\n{run.stderr[-2000:]}")
        names, ours = set(), False
        real = os.path.realpath(binary)
        with open(out, encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith("ob="):
                    ours = os.path.realpath(line[3:].strip()) == real
                elif line.startswith("fn=") and ours:
                    # "name'2" is callgrind's mark of a recursion level; addresses have no name to order.
                    name = line[3:].strip().split("'")[0]
                    if re.match(r"^[A-Za-z_][\w.$]*$", name):
                        names.add(name)
        return names


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--display", help="an X display for the window start (e.g. a running Xvfb)")
    args = parser.parse_args()
    binary = os.path.join(args.build, "src", "app", "varkona")
    if not os.access(binary, os.X_OK):
        sys.exit(f"{binary} is missing: build the release preset first")

    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("SDL_VIDEODRIVER", None)
    names = functions_run(binary, ["--headless", "--frames", "1"], env)
    print(f"headless start: {len(names)} functions")
    if args.display:
        window = functions_run(binary, ["--frames", "1"], dict(env, DISPLAY=args.display))
        print(f"window start: {len(window)} functions, {len(window - names)} not in the headless start")
        names |= window
    with open(OUT + ".tmp", "w", encoding="utf-8") as f:
        f.write("".join(f"{n}\n" for n in sorted(names)))
    os.replace(OUT + ".tmp", OUT)
    print(f"wrote {os.path.relpath(OUT, ROOT)}: {len(names)} functions")
    return 0


if __name__ == "__main__":
    sys.exit(main())
