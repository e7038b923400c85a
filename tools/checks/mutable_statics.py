#!/usr/bin/env python3
"""Fails when the app's folders keep state in statics: a static data member, a function-local
static or a variable at namespace scope that is not const. The app's state belongs to the
runtime's app context, so a process can start the app again and again.

Usage: mutable_statics.py [ROOT]   (ROOT defaults to the repository)
"""
import pathlib
import re
import sys

APP_DIRS = ["prefs", "shell", "toolkit", "tween", "audio", "localization", "packs", "games", "popups", "scenes", "autoplay", "app"]

# Files whose process-wide state is there on purpose, with the reason.
ALLOWED = {
    "autoplay/crash_note.cpp": "a signal handler can reach nothing but process-wide state",
}

CONSTANT = re.compile(r"\b(constexpr|const|consteval|constinit\s+const)\b")
STATIC = re.compile(r"\bstatic\b(?!_cast|_assert)")
VARIABLE = re.compile(r"^[\w:<>,\s\*&]+?[\s\*&]([\w:]+)\s*(\[[^\]]*\])?\s*(=.*|\{.*\})?;\s*$")
NOT_VARIABLE = re.compile(r"^\s*(using|typedef|return|friend|extern|namespace|template|class|struct|enum|case|goto|delete)\b")


def strip(text):
    """The code without comments, string and character literals (kept as empty quotes)."""
    text = re.sub(r'R"(\w*)\((.|\n)*?\)\1"', '""', text)
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            chunk = text[i:end + 2 if end >= 0 else n]
            out.append("\n" * chunk.count("\n"))
            i += len(chunk)
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def statements(code):
    """(line number, statement text, scopes) for each statement; scopes are the kinds of the
    braces around it, innermost last: namespace, type, or code."""
    scopes, text, start, line = [], "", 1, 1
    for c in code:
        if c == "\n":
            line += 1
        if not text.strip():
            start = line
        if c == "{":
            head = text.strip()
            if re.search(r"\bnamespace\b", head) or head.startswith('extern ""'):
                kind = "namespace"
            elif re.search(r"\b(class|struct|union)\b[^()]*$", head):
                kind = "type"
            elif re.search(r"=\s*$|\w\s*$|\[\]\s*$", head) and "(" not in head:
                kind = "init"  # a braced initializer: part of the statement
            else:
                kind = "code"
            scopes.append(kind)
            if kind == "init":
                text += c
            else:
                yield start, text.strip() + " {", tuple(scopes[:-1])
                text = ""
        elif c == "}":
            kind = scopes.pop() if scopes else "code"
            if kind == "init":
                text += c
            else:
                text = ""
        elif c == ";" and (not scopes or scopes[-1] != "init"):
            yield start, text.strip() + ";", tuple(scopes)
            text = ""
        elif c == ":" and re.fullmatch(r"\s*(public|private|protected)\s*", text):
            text = ""
        else:
            text += c


def findings(path):
    code = strip(path.read_text(encoding="utf-8"))
    for line, stmt, scopes in statements(code):
        flat = " ".join(stmt.split())
        if flat.startswith("#") or CONSTANT.search(flat.split("=")[0].split("{")[0]):
            continue
        if STATIC.search(flat):
            # A name followed by its parameter list, before any initializer, is a function.
            if not re.search(r"[\w>\]]\s*\(", flat.split("=")[0].split("{")[0]):
                yield line, flat
        elif scopes and all(s == "namespace" for s in scopes) or not scopes:
            # A variable at namespace scope, or the definition of a static member.
            if NOT_VARIABLE.match(flat) or flat.endswith("{"):
                continue
            decl = flat.split("=")[0].split("{")[0]
            if "(" in decl:
                continue
            if VARIABLE.match(flat):
                yield line, flat


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
    bad = []
    for folder in APP_DIRS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp") and str(path.relative_to(root)) not in ALLOWED:
                bad += [f"{path.relative_to(root)}:{line}: {stmt}" for line, stmt in findings(path)]
    for b in bad:
        print(b)
    if bad:
        print(f"{len(bad)} mutable static or global variable(s) in the app's folders; keep such "
              "state in the runtime's app context (see CONVENTIONS.md).")
        return 1
    print("No mutable statics in the app's folders.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
