#!/usr/bin/env python3
"""Fails when a library's Forward.h misses a class that its headers define.

Usage: check_forward.py <include folder of one library> ...
Every class or struct defined at namespace level in a header of the folder
(nested types are left out) must be declared in the folder's Forward.h,
under the same name and in the same namespace.
"""
import os
import re
import sys

DEFINITION = re.compile(r"^(?:template\s*<[^>]*>\s*)?(class|struct)\s+(\w+)\s*(?:final\s*)?(?::[^;{]*)?\{", re.M)
DECLARATION = re.compile(r"^\s*(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(\w+)\s*;", re.M)
NAMESPACE = re.compile(r"^namespace\s+([\w:]+)\s*\{|^\}\s*//\s*namespace", re.M)


def names(text, pattern):
    """(namespace, name) of each match, the namespace read from the
    namespace blocks opened at column 0 before it."""
    found = set()
    events = sorted([(m.start(), "ns", m) for m in NAMESPACE.finditer(text)]
                    + [(m.start(), "name", m) for m in pattern.finditer(text)], key=lambda e: e[0])
    stack = []
    for _, kind, match in events:
        if kind == "ns":
            if match.group(1):
                stack.append(match.group(1))
            elif stack:
                stack.pop()
        else:
            name = match.group(2) if pattern is DEFINITION else match.group(1)
            found.add(("::".join(stack), name))
    return found


def check(folder):
    forward = os.path.join(folder, "Forward.h")
    if not os.path.exists(forward):
        return [f"{folder}: no Forward.h"]
    with open(forward) as f:
        declared = names(f.read(), DECLARATION)
    missing = []
    for header in sorted(os.listdir(folder)):
        if not header.endswith(".h") or header == "Forward.h":
            continue
        with open(os.path.join(folder, header)) as f:
            for namespace, name in sorted(names(f.read(), DEFINITION) - declared):
                missing.append(f"{folder}/{header}: {namespace + '::' if namespace else ''}{name} is not in Forward.h")
    return missing


def main():
    problems = [line for folder in sys.argv[1:] for line in check(folder)]
    for line in problems:
        print(line)
    print(f"{len(problems)} missing declarations")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
