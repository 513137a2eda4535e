#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

The layers (lowest first) and what each may include:
  platform/base           itself
  platform/<other>        platform
  qorlib                  platform, itself
  Common                  platform, qorlib, itself (the utility templates compiled into the modules)
  VCommonUI               platform, qorlib, Common, itself
  business                platform, qorlib, Common, VCommonUI, itself
  TarnelPTUIModule        all of the above, itself (never the other module)
  TarnelConfUIModule      all of the above, itself (never the other module)
  host                    everything but the modules' internals
  transcode               platform, qorlib, Common, VCommonUI, itself
An include is resolved against the including file's folder, every include/
folder of the tree and, inside a module, the module's own root. Headers that
resolve to no file of the tree (system and package headers) are not checked.
"""
import os
import re
import sys

PLATFORM = {"platform/base", "platform/other"}
BELOW_MODULES = PLATFORM | {"qorlib", "Common", "VCommonUI", "business"}
ALLOWED = {
    "platform/base": {"platform/base"},
    "platform/other": PLATFORM,
    "qorlib": PLATFORM | {"qorlib"},
    "Common": PLATFORM | {"qorlib", "Common"},
    "VCommonUI": PLATFORM | {"qorlib", "Common", "VCommonUI"},
    "business": BELOW_MODULES,
    "TarnelPTUIModule": BELOW_MODULES | {"TarnelPTUIModule"},
    "TarnelConfUIModule": BELOW_MODULES | {"TarnelConfUIModule"},
    "host": BELOW_MODULES | {"host"},
    "transcode": PLATFORM | {"qorlib", "Common", "VCommonUI", "transcode"},
}
MODULES = ("TarnelPTUIModule", "TarnelConfUIModule")
SKIP_DIRS = {"build", ".git", "tools", "cmake", ".ci"}
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc", ".c", ".inl")


def component_of(rel):
    parts = rel.split(os.sep)
    if parts[0] == "platform":
        return "platform/base" if len(parts) > 1 and parts[1] == "base" else "platform/other"
    return parts[0] if parts[0] in ALLOWED else None


def walk(root):
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = [d for d in dirnames if d not in SKIP_DIRS and not d.startswith(".")]
        for name in filenames:
            yield os.path.join(dirpath, name)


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
        roots = [os.path.dirname(path)] + include_roots
        if own in MODULES:
            roots.append(os.path.join(root, own))
        with open(path, encoding="utf-8", errors="replace") as handle:
            text = handle.read()
        for included in INCLUDE_RE.findall(text):
            targets = {os.path.normpath(os.path.join(r, included)) for r in roots}
            comps = {component_of(os.path.relpath(t, root)) for t in targets if os.path.isfile(t)}
            comps.discard(None)
            if comps and not comps & ALLOWED[own]:
                violations.append(f"{rel}: includes \"{included}\" of {', '.join(sorted(comps))}, above {own}")
    for line in violations:
        print(line)
    print(f"layering: {len(files)} files checked, {len(violations)} violations")
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
