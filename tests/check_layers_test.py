"""The layer check, on includes that the tree does and does not allow."""

import unittest
from pathlib import Path

from check_layers import objection


class CheckLayersTest(unittest.TestCase):
    def test_allows_and_refuses_includes_by_folder(self) -> None:
        cases = [
            ("engine/core/node.cpp", '"platform/log.h"', None),
            ("engine/core/node.cpp", '"gamecore/utils.h"', "engine knows only platform"),
            ("gamecore/utils.h", '"engine/core/node.h"', None),
            ("gamecore/utils.h", '"match3/board/slot.h"', "gamecore knows only engine and platform"),
            ("platform/log.h", '"shell/game_constants.h"', "platform knows no other folder"),
            ("platform/services/accounts.cpp", '"server/content_server.h"', "platform knows no other folder"),
            ("rooms/game_manager.cpp", '"app/app.h"', "nothing depends on the app"),
            ("rooms/game_manager.cpp", '"level/gui_script.h"', None),
            ("rooms/game_manager.h", '"level/gui_script.h"', "forward declaration"),
            ("rooms/game_manager.h", "<level/gui_script.h>", "forward declaration"),
            ("rooms/game_manager.h", '"economy/rewards.h"', None),
            ("rooms/game_manager.h", '"gamecore/utils.h"', None),
            ("rooms/game_manager.h", '"rooms/hud/ui_manager.h"', None),
            ("rooms/game_manager.h", '"game_manager.h"', "by its path from src"),
            ("engine/graphics/window.cpp", "<SDL.h>", None),
            ("rooms/game_manager.cpp", "<SDL.h>", "native libraries"),
            ("shell/kest_player_prefs.cpp", "<unistd.h>", "native libraries"),
            ("shell/kest_player_prefs.cpp", "<fmt/core.h>", None),
        ]
        for path, include, reason in cases:
            with self.subTest(path=path, include=include):
                found = objection(Path(path), include[0] == '"', include[1:-1])
                if reason is None:
                    self.assertIsNone(found)
                else:
                    self.assertIn(reason, found or "")


if __name__ == "__main__":
    unittest.main()
