#pragma once

#include <string>

#include "base/saves/game_constants.h"
#include "platform/saves/prefs.h"
#include "platform/services/journal.h"
#include "support/game_test.h"

namespace nestwell {

/// A returning player who has accepted the terms, finished the tutorial, and is shown no ads.
class MenuTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (const char* key : {"termsOfService", "TutorialComplete", "TutorialPlayMatch3Complete",
                            "TutorialBluePrintComplete", "NewGameLaunchCounter", "NoAdsPurchased"}) {
      Prefs::SetInt(key, 1);
    }
  }

  /// Completes the first stories, whose stamps have been seen, and starts on the carousel.
  static void LaunchCarousel(int completed) {
    for (int story = 1; story <= completed; ++story) {
      Prefs::SetInt("Story" + std::to_string(story) + "Completed", 1);
      Prefs::SetInt("Story" + std::to_string(story) + "CompleteAnimationShown", 1);
    }
    GameConstants::loadScreen = EScreenType::Story;
    Launch();
  }

  static bool IsShown(std::string_view name) { return !Player::FindVisible(name).empty(); }
  static void Await(std::string_view name) {
    Player::RunUntil(name, [name] { return IsShown(name); });
  }

  /// Empty when the journal has no line.
  static std::string LastLineOf(std::string_view journal) {
    const auto lines = Journal::Read(journal);
    return lines.empty() ? "" : lines.back();
  }
};

}  // namespace nestwell
