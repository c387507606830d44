#!/usr/bin/env python3
"""Checks that every #include under src/ and tests/ runs down the rooms or stays inside one.

Arguments: the source folder, then the rooms of src/ from top to bottom. A file belongs to the
room whose folder holds it, below src/ or tests/; a header of tests/support/ counts as the highest
room it reaches. An include of a room higher up is named with its file and line, and the test
fails; the order is total, so no two rooms stand side by side."""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def room_of(path, rooms):
    """The room whose folder holds path (relative to src/ or tests/), or None."""
    held = [r for r in rooms if path == r or path.startswith(r + "/")]
    return max(held, key=len) if held else None


def includes(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def support_room(source, header, rooms, seen=()):
    """The highest room that a header of tests/support/ reaches, as a place in rooms."""
    place = len(rooms)
    for _, included in includes(os.path.join(source, "tests", header)):
        if included.startswith("support/") and included not in seen:
            place = min(place, support_room(source, included, rooms, seen + (header,)))
        elif room_of(included, rooms) is not None:
            place = min(place, rooms.index(room_of(included, rooms)))
    return place


def wrong_arrows(source, rooms):
    for top in ("src", "tests"):
        for folder, _, files in os.walk(os.path.join(source, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                here = room_of(os.path.relpath(path, os.path.join(source, top)), rooms)
                if here is None:
                    continue
                for number, included in includes(path):
                    if included.startswith("support/"):
                        place = support_room(source, included, rooms)
                        target = rooms[place] if place < len(rooms) else None
                    else:
                        target = room_of(included, rooms)
                    if target is None:
                        continue
                    if rooms.index(target) < rooms.index(here):
                        yield "%s:%d: %s, up from %s to %s" % (
                            os.path.relpath(path, source), number, included, here, target)


def main():
    source, rooms = sys.argv[1], sys.argv[2:]
    wrong = list(wrong_arrows(source, rooms))
    for line in wrong:
        print(line)
    print("%d wrong arrows among the rooms %s" % (len(wrong), " > ".join(rooms)))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
