/*
 * Drives the level map and the coin calculator through their real scenes. The map tests change the
 * saved best scores or flick the map, then read the buttons and locations that are alive, since
 * locations come and go with scrolling. Positions are compared in screen pixels, taken through the
 * map's own camera. The calculator tests press its buttons and judge the totals by the range of a
 * random roll.
 */
#include <chrono>

#include "economy/profile/current_user.h"
#include "engine/graphics/draw_list.h"
#include "engine/ui/text.h"
#include "engine/view/camera.h"
#include "engine/view/screen.h"
#include "engine/view/view.h"
#include "level/coins/score_calculator.h"
#include "level/hud/score_stars.h"
#include "level/map/level_button.h"
#include "level/map/level_map_displayer.h"
#include "level/map/map_location.h"
#include "match3/design/level_design.h"
#include "match3/session/level_assistant.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

class LevelMap : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Launch("LevelMap");
    Player::RunSeconds(1.5);
  }

  static LevelMapDisplayer& Map() { return *World::Find<LevelMapDisplayer>(); }
  static Vec2 OnScreen(const Node& node) { return Map().mapCamera->WorldToScreen().Point(node.Position()); }

  static Node& ButtonOf(int level) {
    for (const auto& button : World::FindAll<LevelButton>()) {
      if (button->level == level) return button->GetNode();
    }
    // Throwing stops the test here, as there is no node to return when no living location holds
    // the level.
    throw Player::Stuck("the level has no button");
  }

  static void Flick(float pixels) {
    // The drag is centred on y = 360: Flick(-600) goes from 660 to 60 and Flick(600) back the
    // other way. The seconds after it let the map come to rest.
    Player::Drag({900, 360 - pixels / 2}, {900, 360 + pixels / 2});
    Player::RunSeconds(3);
  }
};

TEST_F(LevelMap, ButtonsFollowTheBestScores) {
  EXPECT_EQ(ButtonOf(1).name, "LevelButtonCurrent");
  EXPECT_EQ(ButtonOf(2).name, "LevelButtonLocked");

  const int second_star = LevelAssistant::main->GetDesign(1)->secondStarScore;
  // The score exactly equals the second star's mark, which is enough to open level 2 but, as
  // checked below, not for that star.
  CurrentUser::main->sessions[1].bestScore = second_star;
  Map().Refresh();
  Player::RunFrames();
  EXPECT_EQ(ButtonOf(2).name, "LevelButtonCurrent");
  EXPECT_EQ(ButtonOf(1).GetInChildren<ScoreStarFromMemory>()->HowManyStars(), 1)
      << "a star needs more than its score";

  Player::TapAt(OnScreen(ButtonOf(2)));
  ASSERT_TRUE(SessionInfo::current);
  EXPECT_EQ(SessionInfo::current->level(), 2);
}

TEST_F(LevelMap, ScrollsBetweenItsEndsWithOnlyNearLocationsAlive) {
  for (int i = 0; i < 6; ++i) Flick(-600);
  auto locations = World::FindAll<MapLocation>();
  ASSERT_EQ(locations.size(), 1);
  EXPECT_EQ(locations.front()->order, 3);
  // At the end of the map the connector of the last location rests on the screen's edge, within
  // half a pixel.
  EXPECT_NEAR(OnScreen(*locations.front()->nextLocationConnector).y, Screen::Size().y, 0.5);

  for (int i = 0; i < 6; ++i) Flick(600);
  locations = World::FindAll<MapLocation>();
  ASSERT_EQ(locations.size(), 1);
  EXPECT_NEAR(OnScreen(*locations.front()->previousLocationConnector).y, 0, 0.5);
}

using CoinCalculator = GameTest;

TEST_F(CoinCalculator, ARollReplacesTheLevelsEarlierOne) {
  Launch("ScoreCalculator");
  const auto total = [] { return Named("Total")->Get<Text>()->Count().value_or(0); };
  for (const char* button : {"PrevPrevLevel", "GenerateAndUpdateScore", "GenerateAndUpdateScore"})
    Player::Tap(button);
  // One roll gives 550 to 619, whose middle is 584.5. Had the second roll been added to the first,
  // the total would be at least 1100.
  EXPECT_NEAR(total(), 584.5, 35);
  Player::Tap("AutoGenerate");
  Player::Tap("NextNextLevel");
  EXPECT_EQ(World::Find<ScoreCalculator>()->levelCounter, 3990);
  // Most levels roll around 605 + 34.5 = 639.5, and the cheaper early ones pull the average down
  // to about 637.
  EXPECT_NEAR(total() / 3990.0, 637, 3);
}

// All 3,990 rows are in its list, but only those in view are set and drawn: setting them all took a second.
TEST_F(CoinCalculator, DrawsItsLongListInAFractionOfAFrame) {
  Launch("ScoreCalculator");
  Player::Tap("AutoGenerate");
  DrawList list;
  // This first draw is left out of the timing, so what is measured is a repeated one.
  View::Draw(list);
  const auto began = std::chrono::steady_clock::now();
  View::Draw(list);
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(100));
  EXPECT_LT(list.Batches().size(), 100u);
}

}  // namespace
}  // namespace nestwell
