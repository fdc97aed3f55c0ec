/*
 * Plays small boards written as text and checks how the match-three swap rule answers: the bombs
 * it makes, the moves it charges, the hints it shows and the way a level ends. Rows are written
 * from the top down, "o" is an empty cell, and a position is the column, then the row from the
 * bottom. The usual course is to put up a board, swap, let it settle and read back the board, the
 * score or the moves left. These boards start with 20 moves, so 19 means one paid swap. The
 * session, the slots and the clock are reached through shared static state, which a new board
 * replaces or a test sets by hand.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/view/camera.h"
#include "gamecore/utils.h"
#include "level/question.h"
#include "levels/level_source.h"
#include "match3/board/slot.h"
#include "match3/presentation/content_animator.h"
#include "match3/presentation/game_camera.h"
#include "match3/rules/swap/match_three_swap_rule.h"
#include "match3/session/level_assistant.h"
#include "support/board_test.h"

namespace nestwell {
namespace {

class SwapRule : public BoardTest {
 protected:
  // Looked up on each call, so it follows the session that is running now; a reference kept from
  // an earlier board would not.
  static MatchThreeSwapRule& Rule() { return *Session().rule.As<MatchThreeSwapRule>(); }

  // Counts the chips whose clip plays at this very moment, so the result depends on how long the
  // test has run.
  static int Flashing() {
    return ILiveContent::Count<IChip>([](IChip& chip) { return chip.animator->IsPlaying("Flashing"); });
  }
};

TEST_F(SwapRule, EachShapeLeavesItsBombWhereTheSwapWas) {
  // In "four across" the swap makes the bottom row "a a a a". Three of them go, the bomb aV stays
  // at {1, 0} where the swap ended, and the top row drops around it, leaving one b on top of the
  // bomb. In "through a lock" the locked chip takes part in the match but stays, and its lock goes
  // from C2 to C.
  const struct {
    const char* shape;
    const char* before;
    int2 from, to;
    const char* after;
  } cases[] = {
      {"three", "b a c / a b a", {1, 1}, {1, 0}, "o o o / b b c"},
      {"four across", "b a c d / a b a a", {1, 1}, {1, 0}, "o b o o / b aV c d"},
      {"four down", "a b / a c / b a / a d", {1, 1}, {0, 1}, "o b / o c / o b / aH d"},
      {"five", "b c a d c / a a b a a", {2, 1}, {2, 0}, "o o b o o / b c K d c"},
      {"corner", "d a c b / c a d c / a b a a", {0, 0}, {1, 0}, "d o o o / c o c b / b aB d c"},
      {"square", "a a c / a b a", {2, 0}, {1, 0}, "o o c / o aR b"},
      {"two matches at once", "b a b / a b a", {1, 1}, {1, 0}, "o o o / o o o"},
      {"through a lock", "b a c / aC2 b a", {1, 1}, {1, 0}, "b o o / aC b c"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.shape);
    PlayBoard(each.before);
    Swap(each.from, each.to);
    EXPECT_EQ(Board(), each.after);
    // A swap costs one move however much it clears, even when both rows match at once.
    EXPECT_EQ(Session().GetMovesCount(), 19);
  }
}

TEST_F(SwapRule, ACascadeCostsOneMoveAndScoresEveryChip) {
  // The swap puts three a's in the left column. When they go, the top b falls onto the two below
  // and makes a second match, so 3 + 3 chips score 6 for one move.
  PlayBoard("b c / a d / c a / a c / b d / b c");
  Swap({1, 3}, {0, 3});
  EXPECT_EQ(Board(), "o c / o d / o c / o c / o d / o c");
  EXPECT_EQ(Session().score, 6);
  EXPECT_EQ(Session().GetMovesCount(), 19);
}

TEST_F(SwapRule, ASwapThatMakesNothingCostsNothing) {
  // Apart from the first, these boards would all make "a a a" in the bottom row if nothing stood
  // in the way. In the last one the upper chip is frozen so that it does not fall into the gap
  // before the swap.
  const struct {
    const char* why;
    const char* board;
  } cases[] = {
      {"no match", "b c d / a b a"},
      {"frozen", "b aI c / a b a"},
      {"a wall between the chips", "b a_ c / a b a"},
      {"a wall across the line", "b a c / a b |a"},
      {"an empty cell", "b aI c / a o a"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.why);
    PlayBoard(each.board);
    const std::string before = Board();
    Swap({1, 1}, {1, 0});
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(Session().GetMovesCount(), 20);
  }
}

TEST_F(SwapRule, OnlyADragOfHalfACellOnARunningBoardSwaps) {
  PlayBoard("b a c / a b a");
  const auto drag_down = [](float cells) {
    const Vec2 from = Slot::HasSlot(1, 1)->Centre();
    const Transform to_screen = GameCamera::camera->WorldToScreen();
    Player::Drag(to_screen.Point(from),
                 to_screen.Point(Lerp(from, Slot::HasSlot(1, 0)->Centre(), cells) + Vec2(0.1f, 0)));
    // The clock is set going again after the drag, so that a swap can play out before the moves
    // are read. A test of the stopped board must therefore stop it anew before its own call.
    Time::scale = 1;
    Player::RunSeconds(2);
    return Session().GetMovesCount();
  };
  // The board has to be taking input already, or an unchanged count of 20 would prove nothing.
  LevelPlayer::AwaitInput();
  EXPECT_EQ(drag_down(0.4f), 20);
  Time::scale = 0;
  EXPECT_EQ(drag_down(1), 20);
  EXPECT_EQ(drag_down(0.6f), 19);
}

TEST_F(SwapRule, WithOneChipSwapsAChipMovesIntoAGap) {
  PlayBoard("b o c d / a o a a");
  Swap({0, 0}, {1, 0});
  EXPECT_EQ(Session().GetMovesCount(), 20);
  Rule().oneChipsSwaps = true;
  Swap({0, 0}, {1, 0});
  // The a steps into the gap and completes three with its right neighbours; the b above its old
  // cell then drops.
  EXPECT_EQ(Board(), "o o o o / b o c d");
}

TEST_F(SwapRule, ASwapDuringACascadeClearsItsOwnMatch) {
  PlayBoard("b a c d b c / a b a b c b");
  // The rule is called directly, without settling, because the second swap has to arrive while the
  // first match is still being cleared.
  Rule().SwapByPlayer(Slot::HasSlot(1, 1), Side::Bottom);
  Player::RunUntil("the match", [] { return Rule().GetMode() == PlayingMode::Matching; });
  Rule().SwapByPlayer(Slot::HasSlot(4, 1), Side::Bottom);
  LevelPlayer::Settle();
  EXPECT_EQ(Board(), "o o o o o o / b b c d c c");
  EXPECT_EQ(Session().GetMovesCount(), 18);
}

TEST_F(SwapRule, APearlMatchesAsItsBestNeighbour) {
  PlayBoard("c b d c d / a P c a a / c d P b d");
  // Judges the board as if the two cells were exchanged, while no chip moves. The middle row then
  // reads a P P a a, and both pearls count as red, which gives five.
  const MatchFinder swapped(true, *Slot::HasSlot(2, 0), *Slot::HasSlot(2, 1));
  const auto match = swapped.Around(*Slot::HasSlot(2, 1));
  ASSERT_TRUE(match);
  EXPECT_EQ(match->color, ItemColor::Red);
  EXPECT_EQ(match->count, 5);
}

TEST_F(SwapRule, AHintFlashesAfterTenIdleSecondsUntilTheNextMove) {
  PlayBoard("b a c / a b a");
  Player::RunSeconds(9);
  EXPECT_EQ(Flashing(), 0);
  Player::RunSeconds(1.5);
  EXPECT_GE(Flashing(), 3);

  Session().settings.showHints = false;
  Swap({1, 1}, {1, 0});
  Player::RunSeconds(12);
  EXPECT_EQ(Flashing(), 0);
}

TEST_F(SwapRule, AHintThatFallsDueDuringAFailedSwapComesAfterIt) {
  PlayBoard("b a c / a b a");
  // The hint falls due after 0.1 seconds, while the swap, which makes no match, is still going
  // there and back. It must wait for that and not be lost.
  Rule().hint_delay = 0.1f;
  Rule().ShowHintCor();
  Rule().SwapByPlayer(Slot::HasSlot(2, 0), Side::Top);
  Player::RunSeconds(0.3);
  EXPECT_EQ(Flashing(), 0);
  Player::RunSeconds(0.3);
  EXPECT_GE(Flashing(), 3);
}

TEST_F(SwapRule, ABoardWithoutAMoveIsShuffledOrLost) {
  // No single swap on this layout makes a match, so a true answer below means that the chips were
  // rearranged.
  PlayLevel("goal stars\nrefill none\nboard\n a b c d\n c d a b\n a b c d\n c d a b");
  EXPECT_TRUE(Rule().IsThereAnyMoves());
  EXPECT_EQ(LevelPlayer::BoardFault(), std::nullopt);

  PlayLevel("goal stars\nrefill none\nboard\n b a c - c a b\n a b a - d b c");
  Swap({1, 1}, {1, 0});
  EXPECT_TRUE(Rule().IsThereAnyMoves());
  // Twelve chips less the three matched: the shuffle moves chips but adds and removes none.
  EXPECT_EQ(ILiveContent::Count<IChip>(), 9);

  PlayLevel("goal stars\nrefill none\nboard\n b a c\n a b a");
  // This leaves b b c. No order of three chips with only two alike can match, so shuffling cannot
  // help and the level is lost.
  Swap({1, 1}, {1, 0});
  AwaitPage("YouLose");
}

TEST_F(SwapRule, ANewBoardHasNoMatchAndUsesItsColoursThroughTheMask) {
  // The deal is repeated so that one lucky board is not enough to pass.
  for (int play = 0; play < 10; ++play) {
    PlayLevel(
        "goal stars\ncolors 5\nboard\n . . . . . .\n . . . . . .\n . . . . . .\n . . . . . .\n e . . . . .");
    EXPECT_EQ(Session().score, 0);
    EXPECT_EQ(Session().colorMask.size(), 5U);
    for (const auto& [position, slot] : Slot::all)
      EXPECT_THAT(Session().colorMask.Values(), testing::Contains(slot->color()));
  }
}

TEST_F(SwapRule, TheAutomaticPlayerGoesForTheGoal) {
  // The left part offers a match of four b's, the right one only three a's, but the glass lies on
  // the right. Winning in a single swap shows that the goal outweighs the larger match.
  LevelPlayer::PutOnWorkbench(
      Levels::ParseLevel("goal glass\nrefill none\nboard\n c b d c - d a c\n b d b b - aG c a"));
  LevelPlayer::OpenLevelScene();
  LevelAssistant::main->RunAI();
  LevelPlayer::PressPlay();
  Player::RunUntil("its question", [] { return Question::main->wainting; });
  Question::main->SetResult(0);
  AwaitPage("YouWin");
  EXPECT_EQ(Session().swapEvent, 1);
}

}  // namespace
}  // namespace nestwell
