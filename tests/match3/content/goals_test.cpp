/*
 * Checks how level goals count, by reading the counters as the player sees them. Most tests start
 * a board whose bottom row holds a a b a, call Match to turn it into a a a b, and compare Shown()
 * before and after, often again after Resume to prove that progress is saved. PlayBoard takes the
 * goals as level lines in its second argument, and their order there sets the order of the texts.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "level/hud/target_counter.h"
#include "match3/board/slot.h"
#include "match3/content/goals/color_collection_goal.h"
#include "match3/content/goals/flood_goal.h"
#include "match3/content/goals/ingredients_goal.h"
#include "match3/content/goals/timer_goal.h"
#include "match3/design/level_design.h"
#include "support/board_test.h"
#include "support/warnings.h"

namespace nestwell {
namespace {

using testing::ElementsAre;

class Goals : public BoardTest {
 protected:
  /// What the level screen's counters show.
  static std::vector<std::string> Shown() {
    // One text for each counter, goal by goal, so an index depends on how many counters the
    // earlier goals have. A finished counter gives "done" whatever its text.
    std::vector<std::string> texts;
    for (const auto& goal : Session().goals) {
      for (const auto& each : goal->counters)
        texts.push_back(each->complete ? "done" : each->counter->GetText());
    }
    return texts;
  }

  void Match() { Swap({3, 0}, {2, 0}); }
};

TEST_F(Goals, ColoursCountPlainChipsAndBombsWhenTheirIconsArrive) {
  PlayBoard("aH a b a bD9 aC", "goal colors 10 5 0");
  EXPECT_THAT(Shown(), ElementsAre("10", "5", "done"));

  LevelPlayer::AwaitInput();
  // Touches the cells directly, because the test has to look at the counters between the score and
  // the arrival of the icons.
  LevelPlayer::Touch({{3, 0}, {2, 0}});
  Player::RunUntil("the match", [] { return Session().score > 0; });
  EXPECT_EQ(Shown().front(), "10");
  LevelPlayer::Settle();
  // The match sets off the row bomb aH, which hits the whole row. Three a bring 10 to 7 and the
  // plain b brings 5 to 4; the dynamite bD9 and the locked aC do not count.
  EXPECT_THAT(Shown(), ElementsAre("7", "4", "done"));
  Resume();
  EXPECT_THAT(Shown(), ElementsAre("7", "4", "done"));
}

TEST_F(Goals, MoreColoursThanTheLevelHasAreLeftOut) {
  PlayBoard("a a b a");
  // Has to exist before SetInfo to catch its warning. Of the 40 colours asked for, 6 are kept.
  const Warnings warnings;
  LevelGoalInfo info;
  info["count"].SetInt(40);
  const auto goal = Session().GetGoal<ColorCollectionGoal>();
  goal->SetInfo(info, Session());
  EXPECT_EQ(goal->colorTarget.size(), 6);
  EXPECT_EQ(warnings.lines.size(), 1);
}

TEST_F(Goals, WhatSpreadsIsCountedAnew) {
  for (const auto& [board, goal] : {std::pair{"a a b a L c", "goal lava"}, {"a a b a cI d", "goal ice"}}) {
    PlayBoard(board, goal);
    EXPECT_THAT(Shown(), ElementsAre("1")) << goal;
    Match();
    EXPECT_THAT(Shown(), ElementsAre("2")) << goal;
  }
}

TEST_F(Goals, StarsCountDown) {
  PlayBoard("a a b a", "goal stars\nstars 1 3 50");
  EXPECT_THAT(Shown(), ElementsAre("3"));
  Match();
  // One match passes the marks at 1 and 3 points but not the one at 50, so a single star is left
  // to earn.
  EXPECT_THAT(Shown(), ElementsAre("1"));
}

TEST_F(Goals, TheTimerStandsWhilePausedAndLosesTheLevelAtZero) {
  PlayBoard("a a b a", "goal colors 99\ngoal timer 65\ngoal timer 500");
  // Index 1 is the first timer, since the colour goal has one counter.
  Player::RunUntil("a minute", [] { return Shown()[1] == "1:00"; });
  Time::scale = 0;
  Player::RunSeconds(5);
  Time::scale = 1;
  Player::RunSeconds(0.5);
  Match();
  EXPECT_EQ(Board(), "o o o b");
  const int left = Session().GetGoal<TimerGoal>()->time;
  // Had the 5 paused seconds been counted, less than 55 would be left of the minute; 57 allows for
  // the half second and the match.
  EXPECT_GE(left, 57);

  Resume();
  EXPECT_NEAR(Session().GetGoal<TimerGoal>()->time, left, 1);
  // Stops two seconds early, to show that the level is not lost before its time.
  Player::RunSeconds(left - 2);
  EXPECT_TRUE(SessionInfo::IsBeingPlayed());
  AwaitPage("YouLose");
}

TEST_F(Goals, TheTimerIsMetWithTheOtherGoals) {
  PlayBoard("a a b a", "goal colors 3\ngoal timer 30");
  Match();
  AwaitPage("YouWin");
}

TEST_F(Goals, EachSodaChipRaisesTheSurfaceARow) {
  PlayBoard("o o o o o / o o o o o / aF aF b a cF", "goal soda 0");
  EXPECT_THAT(Shown(), ElementsAre("5"));
  Match();
  Resume();
  // The match takes two of the three F chips, so 5 becomes 3 and the surface rises by two rows.
  // Below it chips fall upwards, and the row above has nowhere to fall.
  EXPECT_THAT(Shown(), ElementsAre("3"));
  EXPECT_THAT(Slot::HasSlot(0, 0)->falling.Keys(), ElementsAre(Side::Top));
  EXPECT_TRUE(Slot::HasSlot(0, 2)->falling.empty());
  Player::RunSeconds(2);
  // Two rows of 0.7 each, once the surface has had time to rise.
  EXPECT_NEAR(Session().GetGoal<FloodGoal>()->sodaLevel->Position().y, 1.4, 0.001);
}

TEST_F(Goals, ABoardWithoutSodaChipsGetsTwo) {
  PlayBoard("a a b a", "goal soda 0");
  Match();
  EXPECT_GE(ILiveContent::Count<IGoalExclusive>() + Session().GetGoal<FloodGoal>()->count, 2);
}

TEST_F(Goals, ABearIsFreedByTheMatchThatCleansItsLastDirt) {
  PlayBoard("o o o o o oM / aM2Y2 a b a o oY2", "goal bears");
  Match();
  // With M2 the match leaves a layer of dirt, so both are still wanted. In the second board the
  // only layer goes and one bear is free.
  EXPECT_THAT(Shown(), ElementsAre("2"));

  PlayBoard("o o o o o oM / aMY2 a b a o oY2", "goal bears");
  Match();
  EXPECT_THAT(Shown(), ElementsAre("1"));
  Resume();
  EXPECT_THAT(Shown(), ElementsAre("1"));
}

TEST_F(Goals, IngredientsAreCollectedOneAfterAnother) {
  PlayBoard("N o o o / N o o o / aE a b a", "goal ingredients 5 0");
  Match();
  Resume();
  EXPECT_THAT(Shown(), ElementsAre("3"));
}

TEST_F(Goals, NoMoreIngredientsAreDroppedThanMayBeOut) {
  PlayLevel(
      "moves 30\ngoal ingredients 9 2\ndrop N\nboard\n  . . . . . .\n  . . . . . .\n  . . . . . .\n"
      "  . . . . . .\n  . . . . . .\n  - - - - - -\n  - - - - - #E");
  // Keeps the highest number seen at once. The only exit lies under a row of holes in a blocked
  // cell, and the result must reach the limit of 2 without passing it.
  int most = 0;
  LevelPlayer::Autoplay({.mostMoves = 12, .observer = [&most] {
                           most = std::max(most, ILiveContent::Count<IGeneratedWithCondition>());
                         }});
  EXPECT_EQ(most, 2);
}

}  // namespace
}  // namespace nestwell
