#!/usr/bin/env python3
"""Checks that the committed content is what the content generators under tools/ write.

Every generator states its outputs in a top-level OUTPUTS list of glob patterns relative to the repository
root. Each generator runs in its own temporary copy of resources/, src/ and tools/ (the committed files are its
inputs, and the generators that patch a file read it first), all of them at once. A generator fails the check
when it stops with an error, writes a file it does not state, states a pattern that matches nothing it wrote,
writes a file whose bytes differ from the committed one, or leaves a committed file under its patterns
unwritten; two generators writing the same file fail too, since a file has one source.
    tools/check_generators.py [--keep] [--root DIR] [generator.py ...]
"""
import argparse
import ast
import concurrent.futures
import fnmatch
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TOOLS = os.path.join(ROOT, "tools")
COPIED = ["resources", "src", "tools"]


def set_root(root):
    global ROOT, TOOLS
    ROOT = os.path.abspath(root)
    TOOLS = os.path.join(ROOT, "tools")


def generators():
    return sorted(f for f in os.listdir(TOOLS) if f.startswith("make_") and f.endswith(".py"))


def stated_outputs(name):
    """The OUTPUTS literal of a generator, read without running it."""
    with open(os.path.join(TOOLS, name), encoding="utf-8") as f:
        tree = ast.parse(f.read(), name)
    for node in tree.body:
        if isinstance(node, ast.Assign) and any(isinstance(t, ast.Name) and t.id == "OUTPUTS" for t in node.targets):
            return list(ast.literal_eval(node.value))
    return None


def files_under(top):
    found = {}
    for folder, _, names in os.walk(os.path.join(top, "resources")):
        for n in names:
            path = os.path.join(folder, n)
            found[os.path.relpath(path, top).replace(os.sep, "/")] = os.stat(path).st_mtime_ns
    return found


def same_bytes(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def run(name, scratch):
    """Runs one generator in a fresh copy; returns (written files or None when it failed, error lines, seconds)."""
    work = os.path.join(scratch, name[:-3])
    for top in [t for t in COPIED if os.path.isdir(os.path.join(ROOT, t))]:
        shutil.copytree(os.path.join(ROOT, top), os.path.join(work, top),
                        ignore=shutil.ignore_patterns("__pycache__"))
    before = files_under(work)
    time.sleep(0.01)  # a rewrite in the same clock tick as the copy would look unwritten
    started = time.time()
    done = subprocess.run([sys.executable, "-B", os.path.join("tools", name)], cwd=work, capture_output=True,
                          text=True, timeout=600)
    seconds = time.time() - started
    if done.returncode != 0:
        return None, [f"{name}: stopped with code {done.returncode}:\n{done.stderr.strip()[-2000:]}"], seconds
    after = files_under(work)
    written = {p for p, t in after.items() if before.get(p) != t}
    removed = set(before) - set(after)
    errors = [f"{name}: removes {p}" for p in sorted(removed)]
    for p in sorted(written):
        committed = os.path.join(ROOT, p)
        if not os.path.exists(committed):
            errors.append(f"{name}: writes {p}, which is not committed")
        elif not same_bytes(committed, os.path.join(work, p)):
            errors.append(f"{name}: writes {p} unlike the committed file")
    return written, errors, seconds


def committed_matching(patterns):
    out = set()
    for folder, _, names in os.walk(os.path.join(ROOT, "resources")):
        for n in names:
            p = os.path.relpath(os.path.join(folder, n), ROOT).replace(os.sep, "/")
            if any(fnmatch.fnmatchcase(p, pat) for pat in patterns):
                out.add(p)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="generators to check (default: every tools/make_*.py)")
    parser.add_argument("--keep", action="store_true", help="keep the temporary copies and print where")
    parser.add_argument("--root", default=ROOT, help="the repository to check (default: this one)")
    args = parser.parse_args()
    set_root(args.root)
    names = args.names or generators()
    errors = []
    outputs = {}
    for name in names:
        outputs[name] = stated_outputs(name)
        if not outputs[name]:
            errors.append(f"{name}: states no OUTPUTS")
    # In memory where the machine offers it: a dozen copies of the content tree are written and removed.
    shm = "/dev/shm"
    scratch = tempfile.mkdtemp(prefix="vk-generators-", dir=shm if os.access(shm, os.W_OK) else None)
    writers = {}
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=len(names)) as pool:
            results = dict(zip(names, pool.map(lambda n: run(n, scratch), names)))
        for name in names:
            for p in results[name][0] or ():
                writers.setdefault(p, []).append(name)
        for name in names:
            written, run_errors, seconds = results[name]
            errors += run_errors
            if written is None:
                continue
            print(f"{name}: {len(written)} files in {seconds:.1f} s")
            patterns = outputs[name] or []
            for p in sorted(written):
                if not any(fnmatch.fnmatchcase(p, pat) for pat in patterns):
                    errors.append(f"{name}: writes {p}, which its OUTPUTS do not state")
            for pat in patterns:
                if not any(fnmatch.fnmatchcase(p, pat) for p in written):
                    errors.append(f"{name}: states {pat}, which matches nothing it writes")
            if not args.names:  # a partial check cannot tell another generator's files from leftovers
                for p in sorted(committed_matching(patterns) - set(writers)):
                    errors.append(f"{name}: {p} is committed under its OUTPUTS but no longer written")
        for p, by in sorted(writers.items()):
            if len(by) > 1:
                errors.append(f"{p} is written by {' and '.join(by)}: a file has one source")
    finally:
        if args.keep:
            print(f"copies kept in {scratch}")
        else:
            shutil.rmtree(scratch, ignore_errors=True)
    for e in errors:
        print(e)
    failed = {e.split(":")[0] for e in errors} & set(names)
    print(f"{len(names) - len(failed)} of {len(names)} generators reproduce their files")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
