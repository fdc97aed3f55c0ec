"""The layer check, on includes that the tree does and does not allow."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from check_layers import INCLUDE, SOURCES, UPWARD, objection


class CheckLayersTest(unittest.TestCase):
    def test_allows_and_refuses_includes_by_folder(self) -> None:
        cases = [
            ("engine/core/node.cpp", '"platform/log.h"', None),
            ("engine/core/node.cpp", '"gamecore/utils.h"', "engine knows only platform"),
            ("gamecore/utils.h", '"engine/core/node.h"', None),
            ("gamecore/utils.h", '"match3/board/slot.h"', "gamecore knows only engine and platform"),
            ("platform/log.h", '"base/saves/game_constants.h"', "platform knows no other folder"),
            ("platform/services/accounts.cpp", '"server/content_server.h"', "platform knows no other folder"),
            ("base/dont_destroy.cpp", '"economy/ads/ads_manager.h"', "base knows only engine and gamecore"),
            ("base/dont_destroy.cpp", '"server/content_server.h"', None),
            ("rooms/game_manager.cpp", '"app/app.h"', "nothing depends on the app"),
            ("level/gui_script.cpp", '"rooms/game_manager.h"', None),
            ("level/gui_script.h", '"rooms/game_manager.h"', "forward declaration"),
            ("level/gui_script.h", "<rooms/game_manager.h>", "forward declaration"),
            ("rooms/game_manager.cpp", '"level/gui_script.h"', "rooms lies below level"),
            ("match3/rules/level_rule.cpp", '"liveops/quests/quest_manager.h"', "match3 lies below liveops"),
            ("match3/rules/level_rule.cpp", '"level/gui_script.h"', None),
            ("rooms/game_manager.h", '"economy/rewards.h"', None),
            ("rooms/game_manager.h", '"base/saves/game_constants.h"', None),
            ("rooms/game_manager.h", '"rooms/hud/ui_manager.h"', None),
            ("rooms/game_manager.h", '"game_manager.h"', "by its path from src"),
            ("gadgets/knob.cpp", '"base/saves/game_constants.h"', "gadgets has no place in the layers"),
            ("engine/graphics/window.cpp", "<SDL.h>", None),
            ("rooms/game_manager.cpp", "<SDL.h>", "native libraries"),
            ("base/saves/kest_player_prefs.cpp", "<unistd.h>", "native libraries"),
            ("base/saves/kest_player_prefs.cpp", "<fmt/core.h>", None),
        ]
        for path, include, reason in cases:
            with self.subTest(path=path, include=include):
                found = objection(Path(path), include[0] == '"', include[1:-1])
                if reason is None:
                    self.assertIsNone(found)
                else:
                    self.assertIn(reason, found or "")

    def test_an_upward_include_planted_in_a_copy_fails_the_check_at_its_line(self) -> None:
        with tempfile.TemporaryDirectory() as folder:
            copy = Path(folder) / "src"
            shutil.copytree(SOURCES, copy)
            self.assertEqual(self.check(copy).returncode, 0)
            planted = copy / "economy/coin_wallet.cpp"
            lines = planted.read_text().splitlines(keepends=True)
            lines.insert(1, '#include "shell/cheats.h"\n')
            planted.write_text("".join(lines))
            run = self.check(copy)
            self.assertNotEqual(run.returncode, 0)
            self.assertEqual(
                run.stderr.strip(),
                f"{planted}:2: error: shell/cheats.h: economy lies below shell; call up through a hook that economy "
                "owns, set by the app",
            )

    def test_each_upward_pair_kept_is_still_used(self) -> None:
        used = set()
        for path in [*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]:
            folder = path.relative_to(SOURCES).parts[0]
            used |= {(folder, include[2].split("/")[0]) for include in INCLUDE.finditer(path.read_text())}
        self.assertEqual(set(UPWARD) - used, set(), "drop the pairs that no longer include upwards")

    @staticmethod
    def check(sources: Path) -> subprocess.CompletedProcess[str]:
        script = Path(__file__).resolve().parent.parent / "tools/check_layers.py"
        return subprocess.run([sys.executable, script, sources], capture_output=True, text=True, check=False)


if __name__ == "__main__":
    unittest.main()
