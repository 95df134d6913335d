#!/usr/bin/env python3
"""Checks that each source file of the project compiles on its own.

The unity batches (KESTRAVA_UNITY) compile the modules of a folder together and every target
forces a precompiled header on its files, so a file that misses an include still builds while
a file before it in its batch, or the forced header, brings what it uses; one more file in the
folder reshuffles the batches and the build breaks somewhere else. This check compiles every
project file named by a build's compile_commands.json (each module of each unity batch, and
each file built alone) by itself, with its target's flags but without the batch and without
the forced header, for syntax only (-fsyntax-only), in parallel. Each header of those folders
is compiled alone too, as the only include of an empty file, with the flags of its own module
(the .cpp of its name beside it, else a file of its folder, else of the nearest folder above).

A file passed before is compiled again only when it, a header it includes or its flags have
changed (a cache in the build folder, keyed by the contents of each), so a run after a small
change costs seconds.

    check_self_contained.py --build build/asan [--jobs N] [--root DIR] [--no-cache] [--only TEXT]

A header that no compiled file's folder (or a folder above it) holds is not checked, and
counted as such.

Exit status 0 when every file compiles alone, 1 with each failing file and its first errors
otherwise.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time

UNITY_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# The folders of the project's own files; generated files (in the build folder) and
# third-party ones are not checked.
FOLDERS = ("src", "tests", "tools", "bench", "app", "fuzz")
# Files that fail to compile on purpose (the warning probe of build.a_warning_fails_the_build).
SKIPPED = ("tests/warnings/",)
# The flags that make a compile part of a batch or lean on a precompiled header.
DROP_WITH_VALUE = {"-include", "-o", "-c", "-MF", "-MT", "-MQ", "-include-pch"}
DROP = {"-Winvalid-pch", "-MD", "-MMD"}


def is_unity(path):
    return "/Unity/unity_" in path.replace(os.sep, "/")


HEADER_SUFFIXES = (".h", ".hpp")


def own_file(path, root):
    rel = os.path.relpath(path, root).replace(os.sep, "/")
    if rel.startswith(SKIPPED):
        return False
    return not rel.startswith("..") and rel.split("/")[0] in FOLDERS


def flags_of(entry):
    """The compile's arguments without its output, input, batch and forced header."""
    if "arguments" in entry:
        args = list(entry["arguments"])
    else:
        args = shlex.split(entry["command"])
    out = []
    i = 0
    while i < len(args):
        a = args[i]
        if a in DROP_WITH_VALUE:
            i += 2
            continue
        if a == "-Xclang" and i + 1 < len(args) and args[i + 1] in ("-include-pch", "-include"):
            i += 4  # -Xclang -include-pch -Xclang <file>
            continue
        if a in DROP or a == entry["file"] or a.startswith("-fpch"):
            i += 1
            continue
        out.append(a)
        i += 1
    return out


def units(build, root):
    """(source, flags, directory) of every project file the build compiles, once each."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    seen = set()
    for entry in entries:
        path = entry["file"]
        command = entry.get("command") or " ".join(entry.get("arguments", []))
        if path.endswith((".hxx.cxx", ".hxx")) or " c++-header " in command:
            continue  # a precompiled header
        if is_unity(path):
            with open(path, encoding="utf-8") as f:
                sources = UNITY_INCLUDE.findall(f.read())
        else:
            sources = [path]
        flags = flags_of(entry)
        for source in sources:
            source = os.path.normpath(os.path.join(entry["directory"], source))
            if not own_file(source, root):
                continue
            key = (source, tuple(flags))
            if key in seen:
                continue
            seen.add(key)
            yield source, flags, entry["directory"]


def headers(root, compiled):
    """(header, flags, directory) of every project header, with the flags of the compiled file
    nearest to it (`compiled`: (source, flags, directory) of the project's files), and the
    headers no compiled file lends flags to."""
    by_folder = {}
    for source, flags, directory in compiled:
        by_folder.setdefault(os.path.dirname(source), []).append((source, flags, directory))
    found, unplaced = [], []
    for folder in FOLDERS:
        top = os.path.join(root, folder)
        for here, dirs, names in os.walk(top):
            dirs.sort()
            for name in sorted(names):
                path = os.path.join(here, name)
                if not name.endswith(HEADER_SUFFIXES) or not own_file(path, root):
                    continue
                stem = os.path.splitext(path)[0]
                lender = None
                at = here
                while lender is None and at.startswith(root):
                    near = by_folder.get(at, [])
                    same = [u for u in near if os.path.splitext(u[0])[0] == stem]
                    if same or near:
                        lender = sorted(same or near)[0]
                    if at == root:
                        break
                    at = os.path.dirname(at)
                if lender is None:
                    unplaced.append(path)
                else:
                    found.append((path, lender[1], lender[2]))
    return found, unplaced


class Digests:
    """Content digests of files, each read once a run."""

    def __init__(self):
        self.known = {}

    def of(self, path):
        if path not in self.known:
            try:
                with open(path, "rb") as f:
                    self.known[path] = hashlib.sha1(f.read()).hexdigest()
            except OSError:
                self.known[path] = "missing"
        return self.known[path]


def unit_key(source, flags):
    return hashlib.sha1(("\0".join([source] + flags)).encode()).hexdigest()


def read_deps(path):
    """The files of a make-style dependency file."""
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read().replace("\\\n", " ")
    except OSError:
        return []
    _, _, rest = text.partition(":")
    return [d for d in rest.split() if d]


def compile_alone(source, flags, directory, scratch):
    name = hashlib.sha1(source.encode()).hexdigest()
    dep = os.path.join(scratch, name + ".d")
    compiled = source
    if source.endswith(HEADER_SUFFIXES):
        # A header is compiled as the only include of an empty file (alone as the main file,
        # "#pragma once" would warn).
        compiled = os.path.join(scratch, name + ".cpp")
        with open(compiled, "w", encoding="utf-8") as f:
            f.write('#include "%s"\n' % source)
    command = flags + ["-fsyntax-only", "-MMD", "-MF", dep, compiled]
    done = subprocess.run(command, cwd=directory, capture_output=True, text=True)
    deps = read_deps(dep) if done.returncode == 0 else []
    deps = [os.path.normpath(os.path.join(directory, d)) for d in deps]
    deps = [d for d in deps if not d.startswith(scratch)]
    return done.returncode, done.stdout + done.stderr, deps


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="a build folder with compile_commands.json")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--no-cache", action="store_true")
    parser.add_argument("--only", default="", help="check only the files whose path holds this")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    root = os.path.abspath(args.root)
    cache_path = os.path.join(build, "self-contained-cache.json")
    cache = {}
    if not args.no_cache and os.path.exists(cache_path):
        try:
            with open(cache_path, encoding="utf-8") as f:
                cache = json.load(f)
        except (OSError, ValueError):
            cache = {}

    start = time.monotonic()
    digests = Digests()
    todo, passed = [], {}
    every = set()
    compiled = list(units(build, root))
    header_units, unplaced = headers(root, compiled)
    for source, flags, directory in compiled + header_units:
        key = unit_key(source, flags)
        every.add(key)
        if args.only not in source:
            continue
        known = cache.get(key)
        if known and all(digests.of(d) == h for d, h in known.items()):
            passed[key] = known
            continue
        todo.append((key, source, flags, directory))

    failures = []
    failed_keys = set()
    with tempfile.TemporaryDirectory() as scratch, \
            concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(compile_alone, s, f, d, scratch): (k, s)
                   for k, s, f, d in todo}
        for future in concurrent.futures.as_completed(futures):
            key, source = futures[future]
            status, output, deps = future.result()
            if status == 0:
                passed[key] = {d: digests.of(d) for d in set(deps + [source])}
            else:
                failures.append((source, output))
                failed_keys.add(key)

    # The files not checked this run (--only) keep what they had; files no longer built go.
    kept = {k: v for k, v in cache.items() if k in every and k not in failed_keys}
    kept.update(passed)
    with open(cache_path + ".tmp", "w", encoding="utf-8") as f:
        json.dump(kept, f)
    os.replace(cache_path + ".tmp", cache_path)

    checked = len(passed) + len(failures)
    took = time.monotonic() - start
    for source, output in sorted(failures):
        print("%s does not compile on its own:" % os.path.relpath(source, root))
        lines = [line for line in output.splitlines() if line.strip()]
        print("\n".join("    " + line for line in lines[:20]))
    print("self-contained: %d files, %d compiled now, %d failed, in %.1f s" %
          (checked, len(todo), len(failures), took))
    if unplaced:
        print("self-contained: %d headers not checked (no compiled file in or above their "
              "folder): %s" % (len(unplaced), ", ".join(
                  sorted(os.path.relpath(h, root) for h in unplaced)[:10])))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
