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
# `Prefs::SetInt("key", ...)`, `KestPlayerPrefs::GetString(fmt::format("{}x", ...))`, and a key that a named
# constant holds: `Prefs::SetInt(kCountKey, ...)`, `Prefs::GetString(SessionInfo::sessionSaveKey)`.
CALLED = re.compile(r"\b(?:Kest)?(?:Player)?Prefs::(?:Get|Set)(Int|Float|String)\(\s*(fmt::format\(\s*)?"
                    r"(\"[^\"]*\"|(?:\w+::)*\w+\s*[,)])")
# `constexpr std::string_view kCountKey = "lifes";`, `constexpr const char* kNextGift = "dailyBonus";`.
CONSTANT = re.compile(r"\bconstexpr\s+(?:static\s+)?(?:std::string_view|const\s+char\s*\*)\s+(\w+)\s*=\s*(\"[^\"]*\")")
# A moment is saved as integers under its id and the suffix of each part, as the date handler's table names
# them: `{"dateTime.Day", &DateTimeHandler::day, ...}`; and the ids are passed to its two calls.
# A key that a designated field ending in "Key" names, `.waitingKindsKey = "daiylyQuestRewardArrayType"`, is a list
# that StoredList keeps as text.
LIST_KEY = re.compile(r"\.\w+Key\s*=\s*(\"[^\"]*\")")
DATE_PART = re.compile(r"\{\s*\"([\w.]+)\"\s*,\s*&DateTimeHandler::")
DATED = re.compile(r"\b[GS]etDateTimeData\(\s*((?:\w+::)*\w+(?:\.\w+)*|\"[^\"]*\")\s*[,)]")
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


def constants_in(text: str) -> dict[str, str]:
    """The string constants that a text names, by their bare names."""
    return {match.group(1): match.group(2)[1:-1] for match in CONSTANT.finditer(COMMENT.sub("", text))}


def _named(key: str, constants: dict[str, str]) -> str:
    """A quoted key unquoted, a named constant's key, or the expression as it stands."""
    if key.startswith('"'):
        return key[1:-1]
    return constants.get(key.split("::")[-1], key)


def keys_in(text: str, constants: dict[str, str] | None = None,
            date_parts: list[str] | None = None) -> Iterator[tuple[str, str]]:
    constants = constants or {}
    text = COMMENT.sub("", text)
    for match in DECLARED.finditer(text):
        key = _argument(text, match.end())
        if key.startswith('"') and key.endswith('"') and QUOTED.fullmatch(key):
            key = key[1:-1]
        elif not match.group(1) or not key or match.group(3) and PARAMETER.match(key):
            continue  # a key that is passed in, or a function that makes one
        yield key, TYPES[match.group(2)]
    for match in CALLED.finditer(text):
        key = match.group(3).rstrip(",) \t\n")
        if not key.startswith('"') and key.split("::")[-1] not in constants:
            continue  # a key that is passed in
        key = _named(key, constants)
        yield (f"format {key}" if match.group(2) else key), TYPES[match.group(1)]
    for match in LIST_KEY.finditer(text):
        yield match.group(1)[1:-1], "text"
    for match in DATED.finditer(text):
        key = match.group(1)
        named = key.startswith('"') or key.split("::")[-1] in constants
        for part in date_parts or []:
            yield (_named(key, constants) + part if named else f'{key} + "{part}"'), "int"


def saved_keys(sources: Path = SOURCES) -> list[str]:
    texts = [path.read_text() for path in sorted(sources.rglob("*")) if path.suffix in (".h", ".cpp")]
    constants: dict[str, str] = {}
    date_parts: list[str] = []
    for text in texts:
        constants.update(constants_in(text))
        date_parts += DATE_PART.findall(text)
    found = set()
    for text in texts:
        found.update(keys_in(text, constants, date_parts))
    return sorted(f"{key}\t{kind}" for key, kind in found)


if __name__ == "__main__":
    sys.stdout.write("".join(line + "\n" for line in saved_keys()))
