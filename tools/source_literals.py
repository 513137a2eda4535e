"""Reading C++ sources and the strings table the way the compiler and the
client read them: string literals with their escapes undone, comments left
out. Shared by the checks of localisation keys and image names."""

import os
import re

SOURCE_EXTENSIONS = (".h", ".hpp", ".cpp", ".cc", ".mm")
# Folders whose files are not the client: tests and their stand-ins.
SKIPPED_FOLDERS = {"tests", "testing", "bench", "fuzz"}

_SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "\\": "\\", '"': '"', "'": "'",
                   "a": "\a", "b": "\b", "f": "\f", "v": "\v", "?": "?"}


def unescape(body):
    """The text a C/C++ literal's body stands for."""
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\" or i + 1 >= len(body):
            out.append(c)
            i += 1
            continue
        e = body[i + 1]
        if e in _SIMPLE_ESCAPES:
            out.append(_SIMPLE_ESCAPES[e])
            i += 2
        elif e in "uU":
            width = 4 if e == "u" else 8
            out.append(chr(int(body[i + 2:i + 2 + width], 16)))
            i += 2 + width
        elif e == "x":
            m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            out.append(chr(int(m.group(0), 16)))
            i += 2 + len(m.group(0))
        else:
            out.append(e)
            i += 2
    return "".join(out)


class Literal:
    """One string literal (adjacent literals joined) of a source file."""

    def __init__(self, text, path, line, start, end, after):
        self.text = text
        self.path = path
        self.line = line
        self.start = start  # offset of its first quote in the file's text
        self.end = end  # offset just past the literal in the file's text
        self.after = after  # the first character after it that is not blank

    def where(self):
        return f"{self.path}:{self.line}"


def _skip_blanks_and_comments(source, i):
    while i < len(source):
        if source[i].isspace():
            i += 1
        elif source.startswith("//", i):
            j = source.find("\n", i)
            i = len(source) if j < 0 else j + 1
        elif source.startswith("/*", i):
            j = source.find("*/", i + 2)
            i = len(source) if j < 0 else j + 2
        else:
            break
    return i


def _read_quoted(source, i):
    """The body of the quoted literal starting at i (the quote) and the offset after it."""
    j = i + 1
    while j < len(source) and source[j] != '"':
        j += 2 if source[j] == "\\" else 1
    return source[i + 1:j], j + 1


def _read_raw(source, i):
    """A raw literal R"delim( ... )delim" starting at i (the R)."""
    open_paren = source.index("(", i)
    delimiter = source[i + 2:open_paren]
    close = source.index(")" + delimiter + '"', open_paren)
    return source[open_paren + 1:close], close + len(delimiter) + 2


def literals(path, source):
    """The string literals of a C++ source, comments and character literals left out."""
    found = []
    i = 0
    n = len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i) or source.startswith("/*", i):
            i = _skip_blanks_and_comments(source, i)
            continue
        if c == "'" and i > 0 and source[i - 1].isdigit():
            i += 1  # a digit separator: 1'000
            continue
        if c == "'":
            j = i + 1
            while j < n and source[j] != "'":
                j += 2 if source[j] == "\\" else 1
            i = j + 1
            continue
        raw = c == "R" and source.startswith('R"', i) and (i == 0 or not (source[i - 1].isalnum() or source[i - 1] == "_"))
        if c != '"' and not raw:
            i += 1
            continue
        start = i
        text = ""
        while True:
            if source.startswith('R"', i):
                body, i = _read_raw(source, i)
                text += body
            else:
                body, i = _read_quoted(source, i)
                text += unescape(body)
            nxt = _skip_blanks_and_comments(source, i)
            if nxt < n and (source[nxt] == '"' or source.startswith('R"', nxt)):
                i = nxt
                continue
            break
        after = source[nxt] if nxt < n else ""
        found.append(Literal(text, path, source.count("\n", 0, start) + 1, start, i, after))
    return found


def masked(source, found):
    """The source with its literals' and comments' text blanked (offsets kept),
    so that the code around them can be matched without being misled by them."""
    chars = list(source)
    for literal in found:
        for k in range(literal.start, literal.end):
            if chars[k] != "\n":
                chars[k] = " "
    text = "".join(chars)
    text = re.sub(r"//[^\n]*", lambda m: " " * len(m.group(0)), text)
    return re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)


def call_arguments(code, open_paren):
    """The spans (start, end) of the arguments of the call whose "(" is at
    open_paren in masked code; empty when the parenthesis is never closed."""
    spans = []
    depth = 0
    start = open_paren + 1
    for k in range(open_paren, len(code)):
        c = code[k]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                spans.append((start, k))
                return spans
        elif c == "," and depth == 1:
            spans.append((start, k))
            start = k + 1
    return []


def source_files(root, folders):
    """The client's source files under those folders of root, tests left out."""
    for folder in folders:
        top = os.path.join(root, folder)
        for directory, subfolders, files in os.walk(top):
            subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED_FOLDERS)
            for name in sorted(files):
                if name.endswith(SOURCE_EXTENSIONS):
                    yield os.path.join(directory, name)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


_ENTRY = re.compile(r'"((?:[^"\\]|\\.)*)"\s*=\s*"((?:[^"\\]|\\.)*)"\s*;')


def _table_unescape(body):
    # The table knows \n, \t and \r; any other escaped character stands for itself.
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t", "r": "\r"}.get(m.group(1), m.group(1)), body)


def strings_table(path):
    """The keys and texts of a strings table ("key" = "value"; lines, C comments)."""
    source = read(path)
    source = re.sub(r"/\*.*?\*/", "", source, flags=re.S)
    source = re.sub(r"^\s*//.*$", "", source, flags=re.M)
    return {_table_unescape(key): _table_unescape(value) for key, value in _ENTRY.findall(source)}
