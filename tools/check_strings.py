#!/usr/bin/env python3
"""Fails when a localisation key the client uses has no text in the English
strings table.

Usage: check_strings.py ROOT
ROOT holds the client's sources (the folders in CLIENT_FOLDERS) and the table
resources/en.lproj/Localizable.strings. Every "LN_" key is shown as itself
when the table lacks it, so each needs an entry; a key that is plain English
text needs none.

Keys written out: every string literal of the sources (tests and their
stand-ins left out, comments ignored, adjacent literals joined) that starts
with "LN_" is a key and must have an entry.

Keys built at run time: a literal starting with "LN_" that is followed by "+"
is the first part of a key whose end is chosen while the client runs
("LN_Join_Error_For_Expel_" + code). The check cannot see which ends the code
makes, so BUILT_KEYS lists them for each such first part, and every key of
the list must have an entry; a first part the list does not know fails the
check until its ends are added there.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_literals  # noqa: E402

CLIENT_FOLDERS = ("TarnelPTUIModule", "TarnelConfUIModule", "VCommonUI", "Common")
TABLE = os.path.join("resources", "en.lproj", "Localizable.strings")
KEY_PREFIX = "LN_"

# The ends the client puts after each first part of a built key.
BUILT_KEYS = {
    # The meeting error window's join errors for these two codes.
    "LN_Join_Error_For_Expel_": ("3052", "3064"),
}


def keys_used(root):
    """The keys the sources use, each with the first place it is used, and the
    first parts of built keys the list does not know."""
    used = {}
    unknown_built = []
    for path in source_literals.source_files(root, CLIENT_FOLDERS):
        relative = os.path.relpath(path, root)
        for literal in source_literals.literals(relative, source_literals.read(path)):
            if not literal.text.startswith(KEY_PREFIX):
                continue
            if literal.after == "+":
                ends = BUILT_KEYS.get(literal.text)
                if ends is None:
                    unknown_built.append(literal)
                    continue
                for end in ends:
                    used.setdefault(literal.text + end, literal.where())
            else:
                used.setdefault(literal.text, literal.where())
    return used, unknown_built


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = argv[1]
    table = source_literals.strings_table(os.path.join(root, TABLE))
    used, unknown_built = keys_used(root)
    missing = sorted(key for key in used if key not in table or not table[key])
    for key in missing:
        print(f"{used[key]}: key without English text in {TABLE}: \"{key}\"")
    for literal in unknown_built:
        print(f"{literal.where()}: key built at run time from \"{literal.text}\"; "
              f"list the ends it takes in BUILT_KEYS of {os.path.basename(__file__)}")
    print(f"{len(used)} keys checked, {len(missing)} missing, {len(unknown_built)} unknown built keys")
    return 1 if missing or unknown_built else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
