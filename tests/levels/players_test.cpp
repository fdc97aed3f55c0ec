/*
 * Checks the three kinds of automatic player: which swap each one picks on a given board, how they
 * are named, and how their games are written out as lines of text. Choices depend on the board, on
 * the cells in Slot::interactive and, for the casual player, on the seed set by Bot::SeedChoices.
 * The long test plays the casual and the greedy player on the same games and compares their wins.
 */
#include "bot/players.h"

#include <set>

#include <gmock/gmock.h>

#include "bot/trials.h"
#include "gamecore/utils.h"
#include "levels/catalogue.h"
#include "levels/game_lines.h"
#include "match3/board/slot.h"
#include "support/board_test.h"

namespace nestwell {
namespace {

using testing::UnorderedElementsAre;
using Players = BoardTest;

TEST_F(Players, TheGreedyPlayerTakesTheMatchOnTheGoalAndTheCasualOneKeepsToWhatItCouldSee) {
  PlayBoard("b a c d b c / a b a b c b", "goal colors 0 9");
  Slot::interactive = area{{}, {6, 4}}.GetPoints();  // not the spares
  EXPECT_THAT(Bot::ChooseMove(Bot::Skill::Greedy).value(), UnorderedElementsAre(int2{4, 0}, int2{4, 1}));

  // Each casual glance is one of the moves on the board, and a seed always gives the same one.
  PlayBoard("a b a c d c / b a b d c d / c d c a b a / d c d b a b");
  std::set<Bot::Stroke> seen;
  for (std::uint64_t seed = 0; seed < 12; ++seed) {
    Bot::SeedChoices(seed);
    const Bot::Stroke first = Bot::ChooseMove(Bot::Skill::Casual).value();
    // Choosing uses up random numbers, so the seed has to be set again before the second choice;
    // otherwise the repeat would start from another state.
    Bot::SeedChoices(seed);
    EXPECT_EQ(Bot::ChooseMove(Bot::Skill::Casual), first);
    seen.insert(first);
  }
  EXPECT_GT(seen.size(), 1U) << "it does not always see the best";
}

TEST_F(Players, EveryPlayerKeepsToTheCellsThatATutorialAllows) {
  PlayBoard("b a c d b c / a b a b c b");
  // Only the swap in column 1, which makes a a a, lies wholly inside these cells. The match on the
  // right is out of bounds for all three.
  Slot::interactive = {{1, 0}, {1, 1}};
  for (const Bot::Skill skill : {Bot::Skill::Bot, Bot::Skill::Greedy, Bot::Skill::Casual}) {
    EXPECT_THAT(Bot::ChooseMove(skill).value(), UnorderedElementsAre(int2{1, 0}, int2{1, 1}))
        << Bot::NameOf(skill);
  }
  Slot::interactive->clear();
  // With no cell allowed there is no move, and the casual player must not pick one at random.
  EXPECT_EQ(Bot::ChooseMove(Bot::Skill::Casual), std::nullopt);
}

TEST(PlayerNames, AreThoseOfTheCommandLine) {
  // Going from name to skill and back must end at the same name, so the two directions cannot
  // drift apart.
  for (const std::string_view name : Bot::kSkillNames) EXPECT_EQ(Bot::NameOf(*Bot::SkillNamed(name)), name);
  EXPECT_EQ(Bot::SkillNamed("expert"), std::nullopt);
}

TEST(GameLines, JudgeEachGameByTheLevelsOwnLimit) {
  const Levels::Entry level{.set = "campaign", .number = 7, .name = "campaign/7"};
  Levels::GameLines lines(Bot::Skill::Casual);
  lines.Add(level, 3, 20, {.won = true, .movesUsed = 16});
  // This game was won only on move 24, past the limit of 20. It therefore counts as lost, with 20
  // moves used and none left, and keeps the 2 goals it reports as left.
  lines.Add(level, 4, 20, {.won = true, .movesUsed = 24, .goalsLeft = 2});
  lines.Add(level, 5, 20, {.won = false, .movesUsed = 20, .goalsLeft = 1});
  EXPECT_EQ(lines.Text(),
            "level\tseed\tplayer\twon\tmoves_used\tmoves_left\tgoals_left\n"
            "campaign/7\t3\tcasual\t1\t16\t4\t0\n"
            "campaign/7\t4\tcasual\t0\t20\t0\t2\n"
            "campaign/7\t5\tcasual\t0\t20\t0\t1\n");
}

class PlayersLongRun : public GameTest {};

// Whatever the casual player stands for, it must not beat the game's own automatic player.
TEST_F(PlayersLongRun, TheCasualPlayerIsNoStrongerThanTheGreedyOne) {
  constexpr std::size_t kGames = 16;
  Trials::Prepare();
  std::vector<LevelDesign> levels;
  for (const int number : {12, 45, 88, 150, 333, 1204, 2718, 3803}) {
    levels.push_back(Levels::Select({std::to_string(number)}).front().Design());
    // One common limit replaces the levels' own, so that the players are compared under equal
    // conditions.
    levels.back().movesCount = 30;
  }
  const auto wins = [&](Bot::Skill skill) {
    const auto trial = [&](std::size_t game) {
      // The games are dealt out in blocks of 16: games 0 to 15 play level 12, games 16 to 31 level
      // 45, and so on. The seed depends on the game alone, so both players get the same boards.
      return Trials::Trial{.design = levels[game / kGames], .seed = 3'000'000 + game, .skill = skill};
    };
    return Utils::Count(Trials::Play(levels.size() * kGames, trial, 4),
                        [](const Trials::Result& result) { return result.outcome.won; });
  };
  EXPECT_LE(wins(Bot::Skill::Casual), wins(Bot::Skill::Greedy));
}

}  // namespace
}  // namespace nestwell
