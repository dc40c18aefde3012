#!/usr/bin/env python3
"""Checks that every #include of the tree follows the layering of its folders.

    check_layering.py SOURCE_DIR     lists every include the layering does not allow; exit 1 if any
    check_layering.py --self-test    runs the checker over small made-up trees

Dependencies run downward only. A unit is a folder of the tree, or a named part of one (the memory
API's codec is a layer of its own, which the simulated console speaks too). Each unit's row below
names the units it builds on directly; what those build on it may use as well. A unit's sources
include another unit's public headers (<folder>/include/...) only; private headers stay with their
own folder, except for the benchmarks and fuzz targets, which reach what they measure, and the
reaches listed in PRIVATE_REACH; a folder's internal face (INTERNAL_FACES: private headers
under its public prefix) is reached only by those it names. A folder's tests use what the folder may use, the folder's own
private headers, the shared test support, and what TESTS_ALSO adds; never another folder's tests.
"""

import os
import re
import sys
import tempfile

# ---- The layering ----------------------------------------------------------------------------

BOTTOM = ["platform", "guiserver", "imagepack"]  # below all of the rest

# unit: the units it builds on directly. "windows/*" is every folder under windows/ (each one a
# unit of its own: no window folder includes another; they meet through the memory API's window
# registration), "effects/*" likewise.
BUILDS_ON = {
    "platform": [],
    "guiserver": ["platform"],
    "imagepack": [],
    "memory": BOTTOM,
    "memapi/codec": ["memory"],
    "memapi": ["memapi/codec", "memory", *BOTTOM],
    "console": ["memapi/codec", "memory", "platform"],
    "widgets": ["memapi"],
    "windows/*": ["widgets"],
    "effects/controls": ["widgets"],
    "effects/unit": ["effects/controls"],
    "effects/modulation": ["effects/controls"],
    "effects/dynamics": ["effects/controls"],
    "effects/room": ["effects/controls"],
    "host": ["windows/*", "effects/*"],
    "apps": ["host", "console"],
    # The helpers that several folders' tests share: the GUI pump, printers, the live-model
    # fixture, the workspace's windows.
    "testsupport": ["memapi", "console"],
    # The window-look check, which walks a window's controls.
    "testsupport/windowlook": ["widgets"],
    # Benchmarks and fuzz targets may reach everything they measure, private headers included.
    "bench": ["host", "console", "testsupport"],
    "fuzz": ["host", "console", "testsupport"],
    # The build's shared test main.
    "cmake": [],
}

# What a folder's tests may use besides what the folder itself may use: the simulated console is
# the peer of every online feature's tests.
TESTS_ALSO = {
    "memapi": ["console"],
    "widgets": ["console"],
    "windows/*": ["console"],
    "effects/*": ["console"],
    "host": ["console"],
}

# Reaches into another folder's private headers that are allowed: (includer, reached folder).
# deskhost's tests link the module in (host_internals) and look inside it: its factory, its main
# component's memory API, the marshaller's delays.
PRIVATE_REACH = [
    ("apps/deskhost/tests", "host"),
]

# The parts of a folder that are units of their own: unit → the paths it is made of.
PARTS = {
    "memapi/codec": [
        "memapi/src/codec/",
        "memapi/include/memapi/bulk_assembly.h",
        "memapi/include/memapi/bulk_categories.h",
        "memapi/include/memapi/library_functions.h",
        "memapi/include/memapi/meter_placement.h",
        "memapi/include/memapi/numbering.h",
        "memapi/include/memapi/sysex.h",
        "memapi/include/memapi/sysex_messages.h",
        "memapi/include/memapi/sysex_parse.h",
    ],
}

REACH_EVERYTHING = {"bench", "fuzz"}

# The internal faces: private headers a folder keeps under the spelling of its public prefix
# (<memapi/mem_api.h>), reached through the folder's private include target (memapi_internal).
# folder → the path of its internal face, and who besides the folder itself (and the benchmarks
# and fuzz targets) may include it: "tests" for every folder's tests, or units. The memory API's
# hub over its model is the live-model fixture of the tests, so tests and the shared test support
# reach it; windows, effects, widgets, the host and the apps never do.
INTERNAL_FACES = {
    "memapi": ("memapi/src/internal/memapi", ["tests", "testsupport"]),
    # The widget library's classes that only its form builder makes.
    "widgets": ("widgets/src/internal/widgets", []),
}

# ---- The checker -----------------------------------------------------------------------------

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inc")
SKIPPED_DIRS = {".git", ".ci", "corpus"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def folders_of_table():
    """The folder of each unit row ("windows/*" stays a pattern)."""
    return [u for u in BUILDS_ON if u not in PARTS]


def unit_of(path):
    """The unit a path (relative, with /) belongs to, or None."""
    for part, paths in PARTS.items():
        for p in paths:
            if path == p or (p.endswith("/") and path.startswith(p)):
                return part
    best = None
    for unit in folders_of_table():
        if unit.endswith("/*"):
            base = unit[:-1]
            if path.startswith(base) and "/" in path[len(base):]:
                candidate = base + path[len(base):].split("/", 1)[0]
            else:
                continue
        elif path.startswith(unit + "/"):
            candidate = unit
        else:
            continue
        if best is None or len(candidate) > len(best):
            best = candidate
    return best


def folder_of(path):
    """The folder of the tree a path lies in (the unit without its parts)."""
    unit = unit_of(path)
    if unit in PARTS:
        return unit.split("/", 1)[0]
    return unit


def row(table, unit):
    if unit in table:
        return table[unit]
    for pattern in table:
        if pattern.endswith("/*") and unit.startswith(pattern[:-1]):
            return table[pattern]
    return None


def matches(pattern, unit):
    return pattern == unit or (pattern.endswith("/*") and unit.startswith(pattern[:-1]))


def may_use(unit, tests):
    """The unit patterns a unit's sources (or its tests) may include public headers of."""
    seen, todo = [], list(row(BUILDS_ON, unit) or [])
    if tests:
        todo += ["testsupport"] + list(row(TESTS_ALSO, unit) or [])
    while todo:
        u = todo.pop()
        if u in seen:
            continue
        seen.append(u)
        if u.endswith("/*"):
            for known in BUILDS_ON:
                if matches(u, known):
                    todo += BUILDS_ON[known]
        else:
            todo += row(BUILDS_ON, u) or []
    return seen


def is_test(path, unit):
    base = unit.split("/", 1)[0] if unit in PARTS else unit
    rest = path[len(base) + 1:] if path.startswith(base + "/") else path
    return "tests" in rest.split("/")[:-1]


def is_public(path):
    parts = path.split("/")
    return "include" in parts[:-1] and parts.index("include") <= 2


def walk(root):
    files = []
    for dirpath, dirnames, filenames in os.walk(root):
        rel = os.path.relpath(dirpath, root).replace(os.sep, "/")
        dirnames[:] = [d for d in dirnames
                       if d not in SKIPPED_DIRS and not (rel == "." and d.startswith("build"))]
        for f in filenames:
            if f.endswith(SOURCE_ENDINGS):
                files.append(f if rel == "." else rel + "/" + f)
    return sorted(files)


def public_prefixes(files):
    """<prefix/...> → the folder whose include/prefix/ it is."""
    out = {}
    for f in files:
        parts = f.split("/")
        if "include" in parts[:-2]:
            i = parts.index("include")
            out.setdefault(parts[i + 1], "/".join(parts[: i + 2]))
    return out


def internal_face(folder):
    """The path of a folder's internal face, or None."""
    face = INTERNAL_FACES.get(folder)
    return face[0] if face else None


def internal_folder(path):
    """The folder whose internal face a path lies in, or None."""
    for folder, (face, _) in INTERNAL_FACES.items():
        if path.startswith(face + "/"):
            return folder
    return None


def resolve(includer, kind, name, files, by_suffix, prefixes):
    """The file of the tree an include names and whether it was named by its folder's public
    prefix or beside the includer (True) or found through some include path (False); None for
    system and generated headers."""
    first = name.split("/", 1)[0]
    if kind == "<" and "/" in name and first in prefixes:
        public = prefixes[first] + name[len(first):]
        if public not in files:
            internal = internal_face(first)
            if internal and internal + name[len(first):] in files:
                return internal + name[len(first):], True
        return public, True
    if kind == '"':
        here = os.path.normpath(os.path.join(os.path.dirname(includer), name)).replace(os.sep, "/")
        if here in files:
            return here, True
    candidates = by_suffix.get(name, [])
    if not candidates or (kind == "<" and "/" not in name):
        return None, False
    own = [c for c in candidates if folder_of(c) == folder_of(includer)]
    return (own or candidates)[0], False


def check(root):
    files = walk(root)
    file_set = set(files)
    by_suffix = {}
    for f in files:
        parts = f.split("/")
        for i in range(len(parts)):
            by_suffix.setdefault("/".join(parts[i:]), []).append(f)
    prefixes = public_prefixes(files)
    problems = []
    for f in files:
        unit = unit_of(f)
        if unit is None:
            problems.append(f"{f}: lies in no folder of the layering table")
            continue
        tests = is_test(f, unit)
        allowed = may_use(unit, tests)
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target, named = resolve(f, m.group(1), m.group(2), file_set, by_suffix, prefixes)
                if target is None:
                    continue
                verdict = judge(f, unit, tests, allowed, target, named)
                if verdict:
                    problems.append(f"{f}:{number}: includes {target}: {verdict}")
    return problems


def judge(includer, unit, tests, allowed, target, named=True):
    """None when the include is allowed, else why not. named: the include names the header by
    its folder's public prefix (or beside the includer), not through another folder's path."""
    other = unit_of(target)
    if other is None:
        return "a header in no folder of the layering table"
    if other == unit:
        return None
    role = f"{unit} tests" if tests else unit
    same_folder = folder_of(target) == folder_of(includer)
    if same_folder:
        if any(matches(a, other) for a in allowed):
            return None
        return f"{role} may not use {other}"
    if unit in REACH_EVERYTHING:
        return None
    internal = internal_folder(target)
    if internal:
        reachers = INTERNAL_FACES[internal][1]
        if (tests and "tests" in reachers) or any(matches(r, unit) for r in reachers):
            return None
        return (f"{role} may not use an internal header of {internal} (its public face is "
                f"{internal}/include/{internal}/)")
    if is_public(target) and not named:
        prefix = target.split("/include/", 1)[1].split("/", 1)[0]
        return f"names {other}'s header without its prefix <{prefix}/...> (an include path into it)"
    if other.startswith("testsupport"):
        if not tests:
            return f"{role} is not a test and may not use the test support"
        # A test support piece brings what it builds on: the tests must be allowed all of it.
        above = [u for u in may_use(other, False)
                 if u != unit and not any(matches(a, u) or matches(u, a) for a in allowed)]
        return f"{role} may not use {other}, which uses {above[0]}" if above else None
    if is_test(target, other):
        return f"another folder's tests ({other}); shared helpers belong in testsupport/"
    if not is_public(target):
        for reacher, reached in PRIVATE_REACH:
            if includer.startswith(reacher + "/") and other == reached:
                return None
        return f"a private header of {other}"
    if any(matches(a, other) for a in allowed):
        return None
    return f"{role} may not use {other}"


# ---- Self-test -------------------------------------------------------------------------------

SELF_TEST_TREE = {
    "memory/include/memory/element.h": "",
    "memory/src/element/store.h": "",
    "memapi/include/memapi/mem_api.h": "#include <memory/element.h>\n",
    "memapi/include/memapi/sysex.h": "",
    "memapi/src/core/hub.cpp": '#include "core/hub.h"\n#include <memapi/sysex.h>\n',
    "memapi/src/core/hub.h": "",
    "memapi/src/internal/memapi/hub_model.h": "#include <memapi/sysex.h>\n",
    "memapi/src/core/hub_model.cpp": "#include <memapi/hub_model.h>\n",
    "memapi/tests/hub_model_test.cpp": "#include <memapi/hub_model.h>\n",
    "memapi/src/codec/parse.cpp": "#include <memapi/sysex.h>\n",
    "console/include/console/console_link.h": "#include <memapi/sysex.h>\n",
    "widgets/include/widgets/dial.h": "#include <memapi/mem_api.h>\n",
    "widgets/tests/controls/control_fixture.h": "",
    "widgets/src/internal/widgets/curve.h": "#include <widgets/dial.h>\n",
    "widgets/src/forms/builder.cpp": "#include <widgets/curve.h>\n",
    "widgets/tests/curves/curve_test.cpp": "#include <widgets/curve.h>\n",
    "windows/channel/include/channel/channel_windows.h": "",
    "windows/mixer/src/mixer.cpp": "#include <widgets/dial.h>\n#include <QWidget>\n#include <vector>\n",
    "windows/mixer/tests/mixer_test.cpp": (
        "#include <console/console_link.h>\n#include <testsupport/live_model.h>\n"),
    "effects/controls/include/controls/knob.h": "",
    "effects/room/src/room.cpp": "#include <controls/knob.h>\n",
    "testsupport/include/testsupport/live_model.h": (
        "#include <memapi/mem_api.h>\n#include <memapi/hub_model.h>\n"),
    "testsupport/windowlook/include/windowlook/window_look.h": "#include <widgets/dial.h>\n",
    "host/src/components/windows.cpp": "#include <channel/channel_windows.h>\n",
    "host/src/components/windows.h": "",
    "apps/deskhost/tests/deskhost_test.cpp": (
        '#include <testsupport/live_model.h>\n#include "components/windows.h"\n'),
    "bench/hub_bench.cpp": '#include "core/hub.h"\n#include <memapi/hub_model.h>\n',
}

# One broken include each, and the words its problem must contain.
SELF_TEST_FAULTS = [
    ("memory/src/element/store.cpp", "#include <memapi/mem_api.h>\n", "memory may not use memapi"),
    ("memapi/src/codec/bad.cpp", "#include <memapi/mem_api.h>\n",
     "memapi/codec may not use memapi"),
    ("console/src/sim.cpp", "#include <memapi/mem_api.h>\n", "console may not use memapi"),
    ("memapi/src/core/bad.cpp", "#include <console/console_link.h>\n",
     "memapi may not use console"),
    ("widgets/src/bad.cpp", '#include "core/hub.h"\n', "a private header of memapi"),
    ("windows/mixer/src/bad.cpp", "#include <channel/channel_windows.h>\n",
     "windows/mixer may not use windows/channel"),
    ("effects/dynamics/src/bad.cpp", "#include <widgets/dial.h>\n#include <controls/knob.h>\n",
     None),
    ("effects/controls/src/bad.cpp", "#include <channel/channel_windows.h>\n",
     "effects/controls may not use windows/channel"),
    ("windows/mixer/tests/bad_test.cpp", '#include "control_fixture.h"\n',
     "another folder's tests (widgets)"),
    ("widgets/src/uses_fixture.cpp", "#include <testsupport/live_model.h>\n",
     "is not a test"),
    ("platform/src/loop.cpp", "#include <widgets/dial.h>\n", "platform may not use widgets"),
    ("memapi/tests/look_test.cpp", "#include <windowlook/window_look.h>\n",
     "memapi tests may not use testsupport/windowlook, which uses widgets"),
    ("windows/mixer/tests/look_test.cpp", "#include <windowlook/window_look.h>\n", None),
    ("apps/deskhost/src/main.cpp", "#include <testsupport/live_model.h>\n", "is not a test"),
    ("apps/deskhost/src/window.cpp", '#include "components/windows.h"\n',
     "a private header of host"),
    ("newfolder/thing.cpp", "", "lies in no folder"),
    ("windows/mixer/src/hub.cpp", "#include <memapi/hub_model.h>\n",
     "windows/mixer may not use an internal header of memapi"),
    ("effects/room/src/hub.cpp", "#include <memapi/hub_model.h>\n",
     "effects/room may not use an internal header of memapi"),
    ("widgets/src/hub.cpp", "#include <memapi/hub_model.h>\n",
     "widgets may not use an internal header of memapi"),
    ("host/src/components/hub.cpp", "#include <memapi/hub_model.h>\n",
     "host may not use an internal header of memapi"),
    ("console/src/hub.cpp", "#include <memapi/hub_model.h>\n",
     "console may not use an internal header of memapi"),
    ("windows/mixer/tests/hub_test.cpp", "#include <memapi/hub_model.h>\n", None),
    ("windows/mixer/src/curve.cpp", "#include <widgets/curve.h>\n",
     "windows/mixer may not use an internal header of widgets"),
    ("windows/mixer/tests/curve_test.cpp", "#include <widgets/curve.h>\n",
     "windows/mixer tests may not use an internal header of widgets"),
    ("windows/mixer/tests/fixture_test.cpp", '#include "live_model.h"\n', "without its prefix"),
]


def write_tree(root, tree):
    for path, text in tree.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def self_test():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, SELF_TEST_TREE)
        clean = check(root)
        if clean:
            failures.append("the allowed tree was refused:\n  " + "\n  ".join(clean))
    for path, text, words in SELF_TEST_FAULTS:
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {**SELF_TEST_TREE, path: text})
            problems = check(root)
            if words is None:
                if problems:
                    failures.append(f"{path}: an allowed include was refused: {problems}")
            elif not any(path in p and words in p for p in problems):
                failures.append(f"{path}: expected a problem saying '{words}', got {problems}")
    for f in failures:
        print(f)
    print("self-test:", "failed" if failures else "passed")
    return 1 if failures else 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    problems = check(argv[1])
    for p in problems:
        print(p)
    print(f"{len(problems)} include(s) against the layering" if problems else "layering: clean")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
