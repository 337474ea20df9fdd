#!/usr/bin/env python3
"""Start-up of the game beside its floors, in paired runs.

Window: `varkona --frames 1` against varkona_floor_window (an SDL window, a GL 3.3 context, two fonts, one
frame), under a display (DISPLAY, or a virtual one this script starts with --xvfb). Headless:
`varkona --headless --frames 1` against varkona_floor_headless (an empty main linked to the same libraries).
Each round runs both programs of a pair back to back, in alternating order; the figures are medians of the
per-round ratios of wall time and of peak resident memory.

usage: bench/startup/startup.py [--build build/release] [--rounds 21] [--xvfb :77]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TARGETS = {"window": (1.2, 1.3), "headless": (1.3, 1.5)}


def run(cmd, env):
    """Wall seconds and peak resident MiB of one run of cmd."""
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    err = proc.stderr.read().decode(errors="replace")
    proc.stderr.close()
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"{cmd[0]} failed ({code}):\n{err}")
    return wall, usage.ru_maxrss / 1024.0


def pair(name, game, floor, env, rounds):
    # One unmeasured run of each warms the page cache and the font cache.
    run(game, env)
    run(floor, env)
    walls, mems, rows = [], [], []
    for i in range(rounds):
        order = [(game, "game"), (floor, "floor")]
        if i % 2:
            order.reverse()
        got = {}
        for cmd, who in order:
            got[who] = run(cmd, env)
        (gw, gm), (fw, fm) = got["game"], got["floor"]
        walls.append(gw / fw)
        mems.append(gm / fm)
        rows.append((gw, gm, fw, fm))
    med = lambda k: statistics.median(r[k] for r in rows)
    wall_ratio, mem_ratio = statistics.median(walls), statistics.median(mems)
    wall_target, mem_target = TARGETS[name]
    print(f"{name:9s} now {med(0) * 1000:7.1f} ms {med(1):6.1f} MiB | floor {med(2) * 1000:7.1f} ms "
          f"{med(3):6.1f} MiB | ratio {wall_ratio:4.2f}x wall (target <= {wall_target}x), "
          f"{mem_ratio:4.2f}x memory" + (f" (target <= {mem_target}x)" if mem_target else ""))
    ok = wall_ratio <= wall_target and (mem_target is None or mem_ratio <= mem_target)
    return ok


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(source, "build", "release"))
    parser.add_argument("--rounds", type=int, default=21)
    parser.add_argument("--xvfb", metavar="DISPLAY", help="start a virtual display here for the window pair")
    parser.add_argument("--only", choices=["window", "headless"])
    args = parser.parse_args()

    game = os.path.join(args.build, "src", "app", "varkona")
    floor_window = os.path.join(args.build, "bench", "startup", "varkona_floor_window")
    floor_headless = os.path.join(args.build, "bench", "startup", "varkona_floor_headless")
    for path in (game, floor_window, floor_headless):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is missing: build the release preset first")

    data = tempfile.mkdtemp(prefix="varkona-startup-")
    env = dict(os.environ)
    env.pop("SDL_VIDEODRIVER", None)
    xvfb = None
    try:
        if args.xvfb:
            xvfb = subprocess.Popen(["Xvfb", args.xvfb, "-screen", "0", "1280x720x24"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            env["DISPLAY"] = args.xvfb
            time.sleep(1.0)
        ok = True
        print(f"{args.rounds} paired rounds, medians of per-round ratios")
        if args.only in (None, "window"):
            if not env.get("DISPLAY"):
                print("window    skipped: no DISPLAY (pass --xvfb :77 to start a virtual one)")
            else:
                ok &= pair("window", [game, "--frames", "1", "--data-dir", data], [floor_window], env,
                           args.rounds)
        if args.only in (None, "headless"):
            headless_env = dict(env)
            headless_env.pop("DISPLAY", None)
            ok &= pair("headless", [game, "--headless", "--frames", "1", "--data-dir", data],
                       [floor_headless], headless_env, args.rounds)
        return 0 if ok else 2
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
