"""Lists every key under which the game saves a value, with its type, one "key<TAB>type" a line, sorted.

A key built at run time is listed by its expression, so that renaming any part of it shows. Run with no arguments to
print the list; tests/saved_keys.txt holds the list that players' saves are known to use.
"""

import re
import sys
from collections.abc import Iterator
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
# As stored: a bool is the integer 1.
TYPES = {"int": "int", "bool": "int", "float": "float", "std::string": "text", "Int": "int", "Float": "float",
         "String": "text"}

# `Persisted<int> Coins{"Coins", 525}`, `Persisted<bool>("bombBoost1Free")` and `PersistedAt<int>(name + "_x")`;
# not `PersistedAt<int> KeyOf(int level)`, which declares a function.
DECLARED = re.compile(r"\bPersisted(At)?<\s*(int|bool|float|std::string)\s*(?:,[^>]*)?>\s*(\w+\s*)?[{(]")
# `Prefs::SetInt("key", ...)`, `KestPlayerPrefs::GetString(fmt::format("{}x", ...))`.
CALLED = re.compile(r"\b(?:Kest)?(?:Player)?Prefs::(?:Get|Set)(Int|Float|String)\(\s*(fmt::format\(\s*)?(\"[^\"]*\")")
PARAMETER = re.compile(r"(const\s+)?[\w:<>]+[\s&*]+\w+$")
QUOTED = re.compile(r'"(?:[^"\\]|\\.)*"')
COMMENT = re.compile(r"//[^\n]*")


def _argument(text: str, start: int) -> str:
    """The first argument of the call whose opening bracket precedes `start`, with its blanks squeezed."""
    depth, end = 0, start
    while end < len(text):
        char = text[end]
        if char in "({[":
            depth += 1
        elif char in ")}]" and depth == 0 or char == "," and depth == 0:
            break
        elif char in ")}]":
            depth -= 1
        elif char == '"':
            end = QUOTED.match(text, end).end() - 1
        end += 1
    return " ".join(text[start:end].split())


def keys_in(text: str) -> Iterator[tuple[str, str]]:
    text = COMMENT.sub("", text)
    for match in DECLARED.finditer(text):
        key = _argument(text, match.end())
        if key.startswith('"') and key.endswith('"') and QUOTED.fullmatch(key):
            key = key[1:-1]
        elif not match.group(1) or not key or match.group(3) and PARAMETER.match(key):
            continue  # a key that is passed in, or a function that makes one
        yield key, TYPES[match.group(2)]
    for match in CALLED.finditer(text):
        key = match.group(3)[1:-1]
        yield (f"format {key}" if match.group(2) else key), TYPES[match.group(1)]


def saved_keys(sources: Path = SOURCES) -> list[str]:
    found = set()
    for path in sorted(sources.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            found.update(keys_in(path.read_text()))
    return sorted(f"{key}\t{kind}" for key, kind in found)


if __name__ == "__main__":
    sys.stdout.write("".join(line + "\n" for line in saved_keys()))
