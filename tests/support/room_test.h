#pragma once

#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "base/saves/game_constants.h"
#include "base/time/date_time_handler.h"
#include "engine/ui/text.h"
#include "platform/services/journal.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"
#include "play/decorator.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/slots/scene_object.h"
#include "support/game_test.h"

namespace nestwell {

/// A player who is past both tutorials and the first room's tasks, with coins to spare.
class RoomTest : public GameTest {
 protected:
  static constexpr int kCoins = 20000;
  static inline bool skipsCalendar = false;

  void SetUp() override {
    GameTest::SetUp();
    for (const char* key :
         {"TutorialComplete", "TutorialPlayMatch3Complete", "TutorialBluePrintComplete",
          "EditDesignTutorialComplete", "dirtCleaned", "letterPurchased", "wallDemolished"}) {
      Prefs::SetInt(key, 1);
    }
    GameConstants::Level = 5;
    GameConstants::Coins = kCoins;
    skipsCalendar = false;
  }

  static void Enter(const std::string& scene = "Story1") {
    Launch(scene);
    Player::RunUntil("the HUD", [] { return static_cast<bool>(UIManager::instance); });
    Player::RunFrames();
  }

  /// Keeps the login calendar from taking the screen, as though today's gift had been claimed, until the next
  /// day of the server's clock; `ComeBackAt` of the live features' tests claims it again on the day it sets.
  static void SkipCalendar() {
    skipsCalendar = true;
    DateTimeHandler().SetDateTimeData(
        "dailyBonus", Clock::ServerUtcNow().ToLocalTime().Date().AddDays(1).ToUniversalTime());
  }

  static Ref<SceneObject> SlotNamed(std::string_view name) { return Named(name)->Get<SceneObject>(); }
  static std::string TextOf(std::string_view path) { return Named(path)->Get<Text>()->GetText(); }
  static bool IsShown(std::string_view name) { return !Player::FindVisible(name).empty(); }

  /// How many analytics reports hold that text.
  static int Reports(std::string_view text) {
    const auto holds_text = [text](const std::string& line) { return Strings::Contains(line, text); };
    return static_cast<int>(std::ranges::count_if(Journal::Read("analytics"), holds_text));
  }
};

}  // namespace nestwell
