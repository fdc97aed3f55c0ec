"""Fails, naming each line, when an include crosses the layers of docs/architecture.md. Part of every build."""

import re
import sys
from collections.abc import Iterator
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^#include [<"](.+)[>"]', re.MULTILINE)
NATIVE = re.compile(r"SDL|sqlite3|curl/|pango/|cairo|httplib|openssl/|zip\.h|png\.h")

# What each of the lower folders may include besides itself.
BELOW = {
    "platform": {"server"},
    "server": {"platform"},
    "engine": {"platform"},
    "gamecore": {"engine", "platform"},
}
NATIVE_FOLDERS = {"platform", "server", "engine"}


def objection(folder: str, included: str) -> str | None:
    """Why a file of this folder may not include that one."""
    if NATIVE.match(included):
        return None if folder in NATIVE_FOLDERS else "native libraries belong in the engine and the platform"
    target = included.split("/")[0]
    if target == folder or not (SOURCES / target).is_dir():
        return None
    if target == "app":
        return "nothing depends on the app"
    if folder in BELOW and target not in BELOW[folder]:
        return f"{folder} knows only {' and '.join(sorted(BELOW[folder]))}"
    return None


def findings() -> Iterator[str]:
    for path in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        text = path.read_text()
        for include in INCLUDE.finditer(text):
            if reason := objection(path.relative_to(SOURCES).parts[0], include[1]):
                line = text.count("\n", 0, include.start()) + 1
                yield f"{path}:{line}: error: {include[1]}: {reason}"


if __name__ == "__main__":
    sys.exit("\n".join(findings()) or None)
