/*
 * Checks the bombs chosen before a level: when they appear on the board, when they are paid for,
 * and how unlimited ones run on the internet clock. Outside a tutorial, placing and paying are
 * separate steps: the bombs come right after Play, while the stock drops only with the first move.
 * Several tests therefore cut in between, by Resume or by quitting, and then make two moves
 * through Autoplay to bring out any charge still pending.
 */
#include "base/saves/game_constants.h"
#include "base/time/internet_time.h"
#include "economy/rewards.h"
#include "engine/scene/scenes.h"
#include "level/dialogue/dialogue.h"
#include "level/gui_script.h"
#include "levels/level_source.h"
#include "match3/content/bombs/area_bomb.h"
#include "match3/content/bombs/line_bomb.h"
#include "match3/content/bombs/node_bomb.h"
#include "match3/content/head_start/headstart_booster_timer.h"
#include "support/board_test.h"

namespace nestwell {
namespace {

class HeadStart : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // Set before the launch, so that it is in place when the Gallery starts.
    Prefs::SetInt("initialValuesSet", 1);
    Launch("Gallery");
    LevelPlayer::PutOnWorkbench(Levels::ParseLevel(Source()));
  }

  static std::string Source() {
    // A goal of 999 keeps the level from being won during the few automatic moves.
    std::string source = "moves 20\ncolors 6\ngoal colors 999\nboard\n";
    for (int row = 0; row < 7; ++row) source += "  . . . . . . .\n";
    return source;
  }

  static void PlayAndAwaitBombs() {
    LevelPlayer::PressPlay();
    Player::RunUntil("the bombs", [] { return gui_script::ins->bombAnimatinDone; });
  }

  static std::vector<int> Stocks() {
    return {GameConstants::BombBoost1Count, GameConstants::BombBoost2Count, GameConstants::BombBoost3Count};
  }

  static void AwaitClock() {
    Player::RunUntil("the internet clock", [] { return InternetTime::Now().has_value(); });
  }
};

TEST_F(HeadStart, BombsArePlacedAtOnceAndChargedWithTheFirstMoveEvenAfterARestart) {
  LevelPlayer::OpenLevelScene();
  for (const char* bomb : {"Bomb1", "Bomb2", "Bomb3"}) Player::Tap(bomb);
  PlayAndAwaitBombs();
  EXPECT_EQ(ILiveContent::Count<SimpleBomb>(), 2);
  EXPECT_EQ(ILiveContent::Count<CrossBomb>(), 2);
  EXPECT_EQ(ILiveContent::Count<NodeBomb>(), 1);
  // The bombs are out but nothing is paid yet.
  EXPECT_EQ(Stocks(), std::vector({3, 3, 3}));

  Resume();
  LevelPlayer::Autoplay({.mostMoves = 2});
  // Two moves were made and one of each was charged, so the second move costs nothing more.
  EXPECT_EQ(Stocks(), std::vector({2, 2, 2}));
}

TEST_F(HeadStart, ABombThatAKillKeptOffTheBoardIsNotCharged) {
  LevelPlayer::OpenLevelScene();
  for (const char* bomb : {"Bomb1", "Bomb3"}) Player::Tap(bomb);
  LevelPlayer::PressPlay();
  // Stops as soon as the first kind is out, while the node bomb is still to come. The restart then
  // falls between the two.
  Player::RunUntil("the first bombs", [] { return ILiveContent::Count<SimpleBomb>() == 2; });
  Player::RunFrames();

  Resume();
  // An assertion, since the rest makes sense only if the node bomb did not reach the board.
  ASSERT_EQ(ILiveContent::Count<NodeBomb>(), 0);
  LevelPlayer::Autoplay({.mostMoves = 2});
  EXPECT_EQ(GameConstants::BombBoost3Count, 3);
}

TEST_F(HeadStart, ATutorialLevelPlacesAndChargesThemOnlyIfItsDialogueComesToItsEnd) {
  LevelPlayer::PutOnWorkbench(Levels::ParseLevel(Source() + "dialogue first_swap\n  say swap\n"));
  // The killed run comes first because it leaves the stock at 3; the other run then takes it from
  // 3 to 2.
  for (const bool killed : {true, false}) {
    // Without this the second pass could find the session of the first.
    SessionInfo::RemoveSavedSession();
    LevelPlayer::OpenLevelScene();
    gui_script::ins->tutorialLevels = {LevelPlayer::kWorkbenchLevel};
    Player::Tap("Bomb3");
    LevelPlayer::PressPlay();
    Player::RunSeconds(3);
    EXPECT_EQ(ILiveContent::Count<NodeBomb>(), 0);

    killed ? Dialogue::instance->Kill() : Player::Tap("SpeechBubble/Continue");
    Player::RunSeconds(3);
    EXPECT_EQ(ILiveContent::Count<NodeBomb>(), killed ? 0 : 1);
    // No move is made here: in a tutorial level the charge comes with the placing, after the
    // dialogue has ended.
    EXPECT_EQ(GameConstants::BombBoost3Count, killed ? 3 : 2);
  }
}

TEST_F(HeadStart, GivingUpBeforeTheFirstMoveCostsNoBombNowOrInTheNextLevel) {
  LevelPlayer::OpenLevelScene();
  Player::Tap("Bomb1");
  PlayAndAwaitBombs();
  gui_script::ins->YesOnQuit();
  Player::RunSeconds(8);

  // Bomb1 is not tapped again, so a charge would have to come from the level that was given up.
  LevelPlayer::OpenLevelScene();
  LevelPlayer::Autoplay({.mostMoves = 2});
  EXPECT_EQ(Stocks(), std::vector({3, 3, 3}));
}

TEST_F(HeadStart, AnUnlimitedBombChoosesItselfAndStaysFreeAfterARestart) {
  GameConstants::BombBoost3Count = 1;
  LevelPlayer::OpenLevelScene();
  // The clock must be known before the grant, as one made without it would have to wait.
  AwaitClock();
  Rewards::Grant({ERewardType::InfiniteBombBoost3, 30});
  Player::RunFrames();
  // No bomb is tapped: the running grant selects it.
  PlayAndAwaitBombs();
  EXPECT_EQ(ILiveContent::Count<NodeBomb>(), 1);

  Resume();
  LevelPlayer::Autoplay({.mostMoves = 2});
  EXPECT_EQ(GameConstants::BombBoost3Count, 1);
}

TEST_F(HeadStart, GrantsAddUpAndOneMadeOfflineWaitsForTheClock) {
  AwaitClock();
  const auto timer = HeadstartTimer::OfBomb(2);
  // Stands for being offline. The grant is kept but its time does not start.
  InternetTime::instance->HasTimeFromInternet = false;
  Rewards::Grant({ERewardType::InfiniteBombBoost2, 10});
  EXPECT_FALSE(timer->InfiniteLifeActive());

  InternetTime::instance->HasTimeFromInternet = true;
  Player::RunFrames();
  // All ten minutes are there, so they are counted from the return of the clock.
  EXPECT_EQ(timer->DifferenceTime(), "10:00");
  Rewards::Grant({ERewardType::InfiniteBombBoost2, 25 * 60});
  // Grants are in minutes: 25 * 60 adds 25 hours to the 10 minutes left, and hours run on past 24.
  EXPECT_EQ(timer->DifferenceTime(), "25:10:00");
}

}  // namespace
}  // namespace nestwell
