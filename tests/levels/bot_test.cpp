/*
 * Gives the bot small boards written as text and checks which swap it picks, then lets it play
 * whole levels in bulk. The board tests go through PlayBoard and Slot::interactive, the set of
 * cells that the bot may touch. The bulk tests go through Levels and Trials, for which the fixture
 * calls Trials::Prepare first.
 */
#include "bot/bot.h"

#include <gmock/gmock.h>

#include "bot/trials.h"
#include "levels/commands.h"
#include "levels/level_source.h"
#include "match3/board/slot.h"
#include "support/board_test.h"

namespace nestwell {
namespace {

using testing::UnorderedElementsAre;
using BotChoice = BoardTest;

// In the first board, swapping column 4 makes b b b in the lower row and swapping column 1 makes a
// a a. The goal asks for no a and nine b, so column 4 has to win. The exit board works by place
// instead: its match clears a cell of the column in which N stands above E.
TEST_F(BotChoice, TakesTheMoveThatMatters) {
  // Each board also offers the plain match at its left, which would win a tie.
  const struct {
    const char* why;
    const char* rows;
    const char* lines;
    int2 from, to;
  } cases[] = {
      {"the goal's colour", "b a c d b c / a b a b c b", "goal colors 0 9", {4, 0}, {4, 1}},
      {"glass", "c a c d b c / a d a bG c b", "goal glass", {4, 0}, {4, 1}},
      {"a blocker beside the match", "c a c d b W2 / a d a b c b", "goal stars", {4, 0}, {4, 1}},
      {"dynamite", "c a c d b c / a d a b c bD2", "goal stars", {4, 0}, {4, 1}},
      {"a bomb to be made",
       "- - - b c d / c a c b d c / a d a c b d / - - - b d c",
       "goal stars",
       {3, 1},
       {4, 1}},
      {"a mix", "c a c d dH c / a d a b cB b", "goal stars", {4, 0}, {4, 1}},
      {"the way to an exit",
       "- - - - - N / c a c d b c / a d a b c b / - - - - - dE",
       "goal ingredients 1 1",
       {4, 1},
       {4, 2}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.why);
    PlayBoard(each.rows, each.lines);
    Slot::interactive = area{{}, {6, 4}}.GetPoints();  // not the spares
    // The order of the two cells is left open, since a swap is the same from either end.
    EXPECT_THAT(Bot::ChooseMove().value(), UnorderedElementsAre(each.from, each.to));
  }
}

TEST_F(BotChoice, KeepsToTheCellsThatATutorialAllows) {
  PlayBoard("c a c d dH c / a d a b cB b");
  Slot::interactive = {{1, 0}, {1, 1}};
  EXPECT_THAT(Bot::ChooseMove().value(), UnorderedElementsAre(int2{1, 0}, int2{1, 1}));
  // An empty set allows no cell at all, so the bot must return no move and not fall back on the
  // whole board.
  Slot::interactive->clear();
  EXPECT_EQ(Bot::ChooseMove(), std::nullopt);
}

class BotGames : public GameTest {
 protected:
  static constexpr int kJobs = 2;

  void SetUp() override {
    GameTest::SetUp();
    Trials::Prepare();
  }
};

TEST_F(BotGames, RandomlyMixedBoardsStaySound) {
  EXPECT_TRUE(Levels::Soak(Levels::Select({"random/1-60"}), {.jobs = kJobs, .games = 60}));
}

TEST_F(BotGames, EveryKindOfGoalIsWon) {
  EXPECT_TRUE(Levels::Verify(Levels::Select({"showcase"}), {.jobs = kJobs}));
}

TEST_F(BotGames, AGameDependsOnItsSeedAloneAndAFaultSpoilsNoOther) {
  const LevelDesign sound = Levels::Select({"9"}).front().Design();
  // The first column leads from T1 at its bottom back to t1 at its top, so what falls there never
  // comes to rest and the game has to be stopped as a fault.
  const LevelDesign endless =
      Levels::ParseLevel("goal stars\nrefill none\nboard\n t1 a b a\n o b a b\n T1 a b a");
  const auto results =
      Trials::Play(4, [&](std::size_t game) { return Trials::Trial{game == 2 ? endless : sound, 7}; }, 1);

  EXPECT_THAT(results[2].fault, testing::HasSubstr("hangs in the mode Gravity"));
  // Games 0, 1 and 3 share design and seed. Game 1 shows that a repeat gives the same result, and
  // game 3 that nothing is left over from the fault in game 2.
  for (const std::size_t game : {1, 3}) {
    EXPECT_EQ(results[game].fault, "");
    EXPECT_EQ(results[game].outcome.score, results[0].outcome.score);
    EXPECT_EQ(results[game].outcome.movesUsed, results[0].outcome.movesUsed);
  }
}

}  // namespace
}  // namespace nestwell
