#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer it may not use.

The layers and what each may include (besides itself):
  platform/base           nothing
  platform/ui             platform/base
  platform/devices        platform/base, platform/ui
  platform/net            platform/base, platform/ui
  platform/web            platform/base, platform/ui, platform/devices, platform/net
  platform/media          platform/base (movie files, with libavformat)
      (the platform parts are ordered base < ui < {devices, net} < web: devices
      and net never include each other, so no two parts can include each other)
  qorlib                  platform
  Common                  platform, qorlib (the utility templates compiled into the modules)
  VCommonUI               platform, qorlib, Common
  business                platform/base, qorlib (the interfaces only)
  business/sim            platform, qorlib, Common, business (the simulated business layer)
  TarnelPTUIModule        platform, qorlib, Common, VCommonUI, business (never the other module)
  TarnelConfUIModule      platform, qorlib, Common, VCommonUI, business (never the other module)
  host                    everything but the modules' internals, business/sim included
  transcode               platform, qorlib, Common, VCommonUI
Test code (files under a tests/, testing/ or bench/ folder) may also include
business/sim; no other code but the host's may.

Inside a module, each subsystem folder (video/, toolbar/, core/ ...) shows a
public face: the headers at the top of the folder. Everything else lives in
its subfolders (video/gallery/, toolbar/tips/, video/tests/ ...), which only
the subsystem itself uses: a file of subsystem A may include from subsystem B
only B's top-level headers. The module's testing/, bench/ and fuzz/ folders
sit outside the subsystems and may include any of them.
An include is resolved against the including file's folder, every include/
folder of the tree and, inside a module, the module's own root. Headers that
resolve to no file of the tree (system and package headers) are not checked.
"""
import functools
import os
import re
import sys

PLATFORM_BELOW = {
    "base": set(),
    "ui": {"base"},
    "devices": {"base", "ui"},
    "net": {"base", "ui"},
    "web": {"base", "ui", "devices", "net"},
    "media": {"base"},
}
PLATFORM = {"platform/" + part for part in PLATFORM_BELOW}
BELOW_MODULES = PLATFORM | {"qorlib", "Common", "VCommonUI", "business"}
SIM = "business/sim"
ALLOWED = {
    **{"platform/" + part: {"platform/" + b for b in below} for part, below in PLATFORM_BELOW.items()},
    "qorlib": PLATFORM,
    "Common": PLATFORM | {"qorlib"},
    "VCommonUI": PLATFORM | {"qorlib", "Common"},
    "business": {"platform/base", "qorlib"},
    SIM: PLATFORM | {"qorlib", "Common", "business"},
    "TarnelPTUIModule": BELOW_MODULES,
    "TarnelConfUIModule": BELOW_MODULES,
    "host": BELOW_MODULES | {SIM},
    "transcode": PLATFORM | {"qorlib", "Common", "VCommonUI"},
}
MODULES = ("TarnelPTUIModule", "TarnelConfUIModule")
TEST_DIRS = {"tests", "testing", "bench"}
# Folders at a module's root that are no subsystem of it.
MODULE_OUTSIDE = {"testing", "bench", "fuzz"}
SKIP_DIRS = {"build", ".git", "tools", "cmake", ".ci"}
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc", ".c", ".inl")


def component_of(rel):
    parts = rel.split(os.sep)
    if parts[0] == "platform":
        return "platform/" + parts[1] if len(parts) > 1 else None
    if parts[0] == "business" and len(parts) > 1 and parts[1] == "sim":
        return SIM
    return parts[0] if parts[0] in ALLOWED else None


def allowed_for(own, rel):
    allowed = ALLOWED.get(own, set()) | {own}
    if TEST_DIRS & set(rel.split(os.sep)[:-1]):
        allowed = allowed | {SIM}
    return allowed


def walk(root):
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = [d for d in dirnames if d not in SKIP_DIRS and not d.startswith(".")]
        for name in filenames:
            yield os.path.join(dirpath, name)


def subsystem_of(rel):
    """(module, subsystem, depth inside the subsystem) of a module file, else None."""
    parts = rel.split(os.sep)
    if parts[0] not in MODULES or len(parts) < 3:
        return None
    return parts[0], parts[1], len(parts) - 2


def private_include(rel, included_rel):
    """Why `rel` may not include `included_rel`, another subsystem's private header."""
    mine, theirs = subsystem_of(rel), subsystem_of(included_rel)
    if not mine or not theirs or mine[0] != theirs[0] or {mine[1], theirs[1]} & MODULE_OUTSIDE:
        return None
    if mine[1] == theirs[1] or theirs[2] == 1:
        return None
    inside = included_rel.split(os.sep, 1)[1]
    return (f"{rel}: includes \"{inside}\", a private header of {theirs[1]}/ that only {theirs[1]}/ "
            f"may use; include a header at the top of {theirs[1]}/")


@functools.lru_cache(maxsize=None)
def is_file(path):
    """Whether the file exists, asked of the file system once per path."""
    return os.path.isfile(path)


@functools.lru_cache(maxsize=None)
def existing_targets(roots, included, root):
    """The files (relative to root) that `included` names under the include
    roots, looked up once per roots and name: the files of a folder try the
    same roots for the same headers."""
    targets = {os.path.normpath(os.path.join(r, included)) for r in roots}
    return sorted(os.path.relpath(t, root) for t in targets if is_file(t))


def check_file(path, rel, own, roots, root):
    found = []
    if own not in ALLOWED:
        return [f"{rel}: {own} is no known layer; give it its place in tools/check_layers.py"]
    with open(path, encoding="utf-8", errors="replace") as handle:
        text = handle.read()
    allowed = allowed_for(own, rel)
    for included in INCLUDE_RE.findall(text):
        existing = existing_targets(roots, included, root)
        comps = {component_of(t) for t in existing}
        comps.discard(None)
        if comps and not comps & allowed:
            found.append(f"{rel}: includes \"{included}\" of {', '.join(sorted(comps))}, which {own} may not use")
        elif existing:
            reason = private_include(rel, existing[0])
            if reason:
                found.append(reason)
    return found


def main(root):
    root = os.path.abspath(root)
    files = [f for f in walk(root) if f.endswith(SOURCE_EXT)]
    include_roots = sorted({os.path.dirname(f)[: os.path.dirname(f).rfind(os.sep + "include") + len(os.sep + "include")]
                            for f in files if (os.sep + "include" + os.sep) in f})
    violations = []
    for path in files:
        rel = os.path.relpath(path, root)
        own = component_of(rel)
        if own is None:
            continue
        roots = (os.path.dirname(path),) + tuple(include_roots)
        if own in MODULES:
            roots += (os.path.join(root, own),)
        violations += check_file(path, rel, own, roots, root)
    for line in violations:
        print(line)
    print(f"layering: {len(files)} files checked, {len(violations)} violations")
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
