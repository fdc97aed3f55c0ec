/*
 * Uses boosters on a running level and checks the board, the moves and the stock that remain. A
 * booster starts either from its button in the bar, through Pick, or by being put into
 * Session().mBooster, through Use; the session clears that field when the booster is over, which
 * is what Finish waits for. Stocks are read through GameConstants or CurrentUser, and a test that
 * compares them must take the old value before the booster runs.
 */
#include "base/saves/game_constants.h"
#include "economy/profile/current_user.h"
#include "engine/scene/scenes.h"
#include "gamecore/content.h"
#include "level/gui_script.h"
#include "match3/board/chip.h"
#include "match3/board/slot.h"
#include "match3/content/boosters/booster.h"
#include "match3/content/boosters/booster_assistant.h"
#include "match3/content/boosters/instant_boosters.h"
#include "match3/content/chips/dynamite.h"
#include "match3/content/chips/pearl.h"
#include "match3/rules/level_rule.h"
#include "match3/session/control_assistant.h"
#include "support/board_test.h"

namespace nestwell {
namespace {

class Boosters : public BoardTest {
 protected:
  // Three chips of each of four colours with no match among them, so any change comes from the
  // booster. The three a lie on a diagonal, at (0, 2), (1, 1) and (2, 0).
  static constexpr std::string_view kRows = "a b c d / b a d c / c d a b";

  static void Pick(std::string_view booster, int2 cell) {
    Player::Tap(booster);
    Player::RunSeconds(0.5);
    LevelPlayer::Touch({cell});
  }

  static void Finish() {
    // The field is cleared after a cancelled use as well, so this serves both endings.
    Player::RunUntil("the booster", [] { return !Session().mBooster; });
    LevelPlayer::AwaitInput();
  }

  /// For the boosters that the bar does not show.
  static void Use(std::string_view name) {
    const auto booster = Content::GetPrefab<IBooster>(name);
    // Starting from 2 tells a single charge, which leaves 1, from none and from a double one.
    CurrentUser::main->SetItem(booster->itemID, 2);
    Session().mBooster = booster;
    Finish();
    EXPECT_EQ(CurrentUser::main->Item(booster->itemID), 1) << name;
  }
};

TEST_F(Boosters, TheGloveTakesOneChipAndStaysSpentAfterARestart) {
  PlayBoard(kRows);
  const int stock = GameConstants::glove;
  Pick("GloveBooster", {0, 2});
  Finish();
  EXPECT_EQ(Board(), "o b c d / b a d c / c d a b");
  EXPECT_EQ(Session().GetMovesCount(), 20);
  // Using a booster counts as starting the game, even though no move was spent.
  EXPECT_TRUE(gui_script::ins->setGameStarted);
  Resume();
  EXPECT_EQ(CurrentUser::main->Item(ItemID::glove), stock - 1);
}

TEST_F(Boosters, TheGloveSetsOffABombThatTheLastMatchMade) {
  PlayBoard("c b a d / a a c a");
  // The swap puts a fourth a into the bottom row, a match long enough to leave a bomb, and the
  // glove is then aimed at the cell where the chip was moved to.
  Swap({2, 1}, {2, 0});
  const std::string before = Board();
  Pick("GloveBooster", {2, 0});
  Finish();
  EXPECT_NE(Board(), before);
}

TEST_F(Boosters, TheFireworkClearsAColourAndCannotBeCancelledInFlight) {
  PlayBoard(kRows);
  const int stock = GameConstants::fireworks;
  Pick("FireworkBooster", {0, 2});
  Player::RunSeconds(0.2);
  // The cell has already been touched, so this tap must change nothing: the colour still goes and
  // the stock is still charged.
  Player::Tap("BoosterOverlay/Cancel");
  Finish();
  // All three a are gone and the chips above them fell: in the second column b dropped by one, in
  // the third both c and d did.
  EXPECT_EQ(Board(), "o o o d / b b c c / c d d b");
  EXPECT_EQ(GameConstants::fireworks, stock - 1);
}

TEST_F(Boosters, TheTornadoRearrangesTheSameChips) {
  PlayBoard(kRows);
  const int stock = GameConstants::tornado;
  Pick("TornadoBooster", {1, 1});
  Finish();
  EXPECT_NE(Board(), kRows);
  EXPECT_EQ(LevelPlayer::BoardFault(), std::nullopt);
  EXPECT_EQ(Session().GetScore(), 0);
  EXPECT_EQ(GameConstants::tornado, stock - 1);
}

TEST_F(Boosters, ACancelledUseCostsNothingAndGivesTheBoardBack) {
  PlayBoard(kRows);
  const auto stocks = [] { return GameConstants::glove + GameConstants::fireworks + GameConstants::tornado; };
  const int before = stocks();
  for (const char* booster : {"GloveBooster", "FireworkBooster", "TornadoBooster"}) {
    // Cancelled before a cell is touched, unlike the firework above that was already in flight.
    Player::Tap(booster);
    Player::Tap("BoosterOverlay/Cancel");
    Finish();
    EXPECT_EQ(ControlAssistant::main->GetMode(), ControlAssistant::ControlMode::Regular);
  }
  EXPECT_EQ(Board(), kRows);
  EXPECT_EQ(stocks(), before);
  EXPECT_FALSE(gui_script::ins->setGameStarted);
}

TEST_F(Boosters, ExtraMovesArriveAndASurpriseTurnsIntoWhatSuitsTheRule) {
  PlayBoard(kRows);
  Use("ExtraMovesBooster");
  EXPECT_EQ(Session().GetMovesCount(), 25);
  // The surprise adds 5 moves just as the booster before it did, since this level is limited by
  // moves.
  Use("SurpriseBooster");
  EXPECT_EQ(Session().GetMovesCount(), 30);
}

TEST_F(Boosters, TheBoardGoesOnReactingToMovesThatWereAdded) {
  PlayBoard("b a c dD9 / a b a c");
  Use("ExtraMovesBooster");
  // Completes a a a in the bottom row away from the dynamite, whose count must go from 9 to 8
  // although the move comes after the extra ones.
  Swap({1, 1}, {1, 0});
  EXPECT_EQ(ILiveContent::GetAll<Dynamite>().at(0)->layer, 8);
}

TEST_F(Boosters, WithNothingToActOnTheyEndWithoutEffect) {
  PlayBoard(kRows);
  // Must be set on the prefab and before Use, because Use runs that very prefab. Paint does not
  // suit this rule, so the board stays as it was, yet Use still sees the surprise charged.
  Content::GetPrefab<SurpriseBooster>()->boostersInside = {Content::GetPrefab<PaintBooster>()};
  Use("SurpriseBooster");
  EXPECT_EQ(Board(), kRows);

  // With no coloured chip left to paint, the task has to end by itself instead of waiting for one.
  for (const auto& cell : ColoredCells()) cell->chip()->As<IColored>()->SetColor(ItemColor::Uncolored);
  const auto paint = Content::Emit<PaintBooster>();
  const TaskHandle painting = paint->StartTask(paint->Logic());
  Player::RunSeconds(0.2);
  EXPECT_FALSE(painting.IsRunning());
}

TEST_F(Boosters, OneThatIsRunWithoutStockLeadsToTheStore) {
  PlayBoard(kRows);
  Session().mBooster = Content::GetPrefab<ExtraMovesBooster>();
  Player::Tap("ToStore");
  Player::RunUntil("the store", [] { return Scenes::IsLoaded("Store"); });
  EXPECT_TRUE(IsOnPage("Field"));
  EXPECT_EQ(Session().GetMovesCount(), 20);
  EXPECT_EQ(CurrentUser::main->Item(ItemID::extramoves), 0);
}

TEST_F(Boosters, PaintAndPearlsServeTheChainRule) {
  PlayLevel(
      "moves 20\nstars 1 2 3\ncolors 6\ngoal colors 99\nrule chain\nboard\n"
      "  . . . . . .\n  . . . . . .\n  . . . . . .\n  . . . . . .\n  . . . . . .\n");
  Use("PaintBooster");
  std::map<ItemColor, int> counts;
  for (const auto& cell : ColoredCells()) ++counts[cell->color()];
  // An even share of 30 cells among 6 colours is 5, so 12 of one colour shows that paint was at
  // work.
  EXPECT_TRUE(std::any_of(counts.begin(), counts.end(), [](const auto& each) { return each.second >= 12; }));

  Use("PearlBooster");
  EXPECT_EQ(ILiveContent::Count<Pearl>(), 8);
  EXPECT_EQ(Session().GetReactions().size(), 1);
}

TEST_F(Boosters, WithNoneLeftOneIsSoldForExactlyItsPriceAndNeverOnCredit) {
  GameConstants::glove = 0;
  GameConstants::Gems = 90;
  // Set with the two amounts before PlayBoard, so that the level starts from them.
  Prefs::SetInt("initialValuesSet", 1);
  PlayBoard(kRows);
  Player::Tap("GloveBooster");
  Player::Tap("BuyBoosterPower(1)");
  EXPECT_EQ(GameConstants::Gems, 0);
  EXPECT_EQ(GameConstants::glove, 1);

  // The first purchase took all 90 gems, so this one must leave both gems and stock alone.
  Player::Tap("BuyBoosterPower(1)");
  EXPECT_EQ(GameConstants::Gems, 0);
  EXPECT_EQ(GameConstants::glove, 1);
}

}  // namespace
}  // namespace nestwell
