#!/usr/bin/env python3
"""Fails when an image name the client asks for resolves to nothing, so that
the window would draw a placeholder box in its place.

Usage: check_images.py ROOT [ICON_THEME_FOLDER]
ROOT holds the client's sources (the folders in CLIENT_FOLDERS) and its
resources/. A name resolves when resources/ or resources/images/ holds
artwork for it (the name as given, or with .png, .jpg, .jpeg or .bmp added),
or when resources/ThemeIcons.txt has a line for it. When an icon theme
folder is given (by default the desktop's Adwaita theme, when installed),
every icon that a ThemeIcons.txt line names must also be in it as a
scalable (SVG) icon, since the table draws the theme's vector icons.

Names asked for: the string literals in the arguments of the calls that
look images up by name (the functions of NAME_CALLS; each with the argument
that holds the name), tests and comments left out. A name the code puts
together while it runs (a prefix and a number, a name kept in a table and
passed on through a variable) is not seen here: the host's test of the
default day checks that no window it shows draws a placeholder.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_literals  # noqa: E402

CLIENT_FOLDERS = ("TarnelPTUIModule", "TarnelConfUIModule", "VCommonUI", "Common")
ARTWORK_EXTENSIONS = (".png", ".jpg", ".jpeg", ".bmp")
THEME_TABLE = os.path.join("resources", "ThemeIcons.txt")
DEFAULT_THEME = "/usr/share/icons/Adwaita"

# The functions that take an image name, and which of their arguments hold
# names (None: every argument). Names given as unqualified identifiers match
# any qualification (VPBundleHelper::getImageByName).
NAME_CALLS = {
    # The platform and the shared framework
    "imageNamed": (0,),
    "getImageByName": (0,),
    "resBundleImageForResource": (0,),
    "imageWithIndentifier": (0,),
    "VMImage": (0,),
    "VMTemplateImage": (0,),
    "getConfImage": (0,),
    # The modules' own short forms of those lookups
    "bundleImage": (0,),
    "logoImage": (0,),
    "pngImage": (0,),
    "smallImage": (0,),
    "mwImage": (0,),
    "mwSetImages": (1,),
    "makeStepImage": (0,),
    "setButtonImages": (1, 2),
    "fitbar::image": (0,),
}

_CALL = re.compile(r"(?<![A-Za-z0-9_])((?:[A-Za-z_][A-Za-z0-9_]*::)*)([A-Za-z_][A-Za-z0-9_]*)\s*\(")


def called_name(qualifier, name):
    """The NAME_CALLS entry a call stands for, or None: an entry with a
    qualifier matches only calls with it; one without matches any call of
    that name."""
    qualified = qualifier + name
    for entry in NAME_CALLS:
        if "::" in entry and qualified.endswith(entry):
            return entry
    return name if name in NAME_CALLS else None


def is_name_part(code, literal):
    """A literal joined to something else with "+" (or formatted) is a part of
    a name made while the client runs, not a name."""
    before = code[:literal.start].rstrip()
    return literal.after == "+" or before.endswith("+") or "%" in literal.text


def names_asked(root):
    """Each literal image name the sources ask for, with the first place."""
    asked = {}
    for path in source_literals.source_files(root, CLIENT_FOLDERS):
        relative = os.path.relpath(path, root)
        source = source_literals.read(path)
        found = source_literals.literals(relative, source)
        if not found:
            continue
        code = source_literals.masked(source, found)
        for match in _CALL.finditer(code):
            entry = called_name(match.group(1), match.group(2))
            if entry is None:
                continue
            arguments = source_literals.call_arguments(code, match.end() - 1)
            wanted = NAME_CALLS[entry]
            for index, (start, end) in enumerate(arguments):
                if wanted is not None and index not in wanted:
                    continue
                for literal in found:
                    if start <= literal.start < end and literal.text and not is_name_part(code, literal):
                        asked.setdefault(literal.text, literal.where())
    return asked


def theme_table(root):
    """The image names of ThemeIcons.txt, each with its icon and line."""
    entries = {}
    with open(os.path.join(root, THEME_TABLE), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.split("#", 1)[0].split() if not line.lstrip().startswith("#") else []
            if len(fields) >= 2:
                entries[fields[0]] = (fields[1], number)
    return entries


def has_artwork(root, name):
    if "/" in name or name in (".", ".."):
        return False
    candidates = [name] if name.lower().endswith(ARTWORK_EXTENSIONS) else [name + e for e in ARTWORK_EXTENSIONS]
    folders = (os.path.join(root, "resources"), os.path.join(root, "resources", "images"))
    return any(os.path.isfile(os.path.join(folder, c)) for folder in folders for c in candidates)


def theme_svgs(theme_folder):
    """The names of the theme's scalable icons."""
    names = set()
    for directory, _, files in os.walk(theme_folder):
        names.update(f[:-4] for f in files if f.endswith(".svg"))
    return names


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    root = argv[1]
    theme_folder = argv[2] if len(argv) == 3 else DEFAULT_THEME
    table = theme_table(root)
    asked = names_asked(root)
    unresolved = sorted(n for n in asked if not has_artwork(root, n) and n not in table)
    for name in unresolved:
        print(f"{asked[name]}: image \"{name}\" has no artwork in resources/ and no line in {THEME_TABLE}")
    missing_icons = []
    if os.path.isdir(theme_folder):
        svgs = theme_svgs(theme_folder)
        missing_icons = sorted((line, name, icon) for name, (icon, line) in table.items() if icon not in svgs)
        for line, name, icon in missing_icons:
            print(f"{THEME_TABLE}:{line}: \"{name}\" names icon \"{icon}\", which {theme_folder} has no SVG of")
    else:
        print(f"(no icon theme at {theme_folder}: the table's icons are not checked)")
    print(f"{len(asked)} image names checked, {len(unresolved)} unresolved, {len(missing_icons)} icons missing from the theme")
    return 1 if unresolved or missing_icons else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
