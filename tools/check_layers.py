"""Fails, naming each line, when an include crosses the layers of docs/architecture.md. Part of every build."""

import re
import sys
from collections.abc import Iterator
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])(.+)[>"]', re.MULTILINE)
# The libraries of the desktop and of the operating system, which a port replaces.
NATIVE = re.compile(
    r"SDL|sqlite3|curl/|pango/|cairo|unicode/|httplib|openssl/|zip\.h|png\.h|zlib\.h|glib|gio/|"
    r"unistd\.h|fcntl\.h|sys/|arpa/|netinet/|malloc\.h|fnmatch\.h"
)

# What each of the lower folders may include besides itself. The server is the content service that the platform's
# client speaks to, run inside the game: it builds on the platform, which knows nothing of it.
BELOW = {
    "platform": set(),
    "server": {"platform"},
    "engine": {"platform"},
    "gamecore": {"engine", "platform"},
    "base": {"gamecore", "engine", "platform", "server"},
}
NATIVE_FOLDERS = {"platform", "server", "engine"}

# The game's folders, lowest first, all of them above the lower folders. Each includes only those before it here,
# besides the lower folders; the app, on top, includes them all, and nothing includes it.
GAME = ["base", "match3", "economy", "liveops", "rooms", "level", "shell"]

# The calls that still go up, by folder and the folder above it that it includes, each with what it is for. Any
# other include of a higher folder fails: call up through a hook that the lower folder owns, set by the app.
UPWARD = {
    ("match3", "economy"): "the rules and the pieces spend the player's lives, gems and boosters",
    ("match3", "level"): "the rules and the pieces drive the level screen: its script, panels, counters and feedback",
    ("economy", "liveops"): "purchases, rewards and ads count towards quests and open the daily gifts",
    ("economy", "rooms"): "the store, deals and rewards play their effects on the room's HUD and the menu",
    ("economy", "level"): "rewards, the store and the piggy bank refresh the level screen and its map",
    ("liveops", "rooms"): "quests, events and daily rewards show their notices on the room's HUD and story screens",
    ("rooms", "shell"): "the menu and the room's HUD open the downloads, the cheats, the settings and the screenshot",
}

# The game's headers name another game folder's class by forward declaration, except for what other folders are
# built on: base classes, enumerations and values held by value, which a forward declaration cannot give.
SHARED = {
    "economy/profile/user_match3.h",
    "economy/rewards.h",
    "liveops/spin/spin_tasks.h",
    "match3/board/item_color.h",
    "match3/board/level_extension.h",
    "match3/design/xml_fields.h",
    "match3/kit/localized.h",
    "match3/kit/reference.h",
    "match3/kit/ui_assistant.h",
    "match3/presentation/cues.h",
    "match3/rules/goals/level_goal.h",
    "match3/rules/playing_mode.h",
    "match3/session/session_info.h",
}


def objection(path: Path, quoted: bool, included: str, sources: Path = SOURCES) -> str | None:
    """Why this file may not include that one."""
    folder = path.parts[0]
    if not (sources / included).is_file():
        if quoted:
            return "name a file of the game by its path from src"
        if NATIVE.match(included) and folder not in NATIVE_FOLDERS:
            return "native libraries belong in the engine and the platform"
        return None
    target = included.split("/")[0]
    if target == folder:
        return None
    if target == "app":
        return "nothing depends on the app"
    if folder in BELOW:
        if target in BELOW[folder]:
            return None
        if not BELOW[folder]:
            return f"{folder} knows no other folder"
        return f"{folder} knows only {' and '.join(sorted(BELOW[folder]))}"
    for side in (folder, target):
        if side not in GAME and side not in BELOW and side != "app":
            return f"{side} has no place in the layers; give it one in GAME"
    if target in GAME and folder in GAME and GAME.index(target) > GAME.index(folder) and (folder, target) not in UPWARD:
        return f"{folder} lies below {target}; call up through a hook that {folder} owns, set by the app"
    if path.suffix == ".h" and target not in BELOW and included not in SHARED:
        return "a header names another folder's class by forward declaration; include it in the .cpp"
    return None


def findings(sources: Path = SOURCES) -> Iterator[str]:
    for path in sorted([*sources.rglob("*.h"), *sources.rglob("*.cpp")]):
        text = path.read_text()
        for include in INCLUDE.finditer(text):
            if reason := objection(path.relative_to(sources), include[1] == '"', include[2], sources):
                line = text.count("\n", 0, include.start()) + 1
                yield f"{path}:{line}: error: {include[2]}: {reason}"


if __name__ == "__main__":
    sys.exit("\n".join(findings(Path(sys.argv[1]) if len(sys.argv) > 1 else SOURCES)) or None)
