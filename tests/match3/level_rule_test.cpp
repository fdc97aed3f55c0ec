/*
 * Drives LevelRule through whole moves and through the ends of a level: won, lost, continued for
 * gems, or failed mildly. After a move the rule passes through its modes until it waits for input
 * again, and the tests follow this through events, a log written by registered reactions, and the
 * saved values. Reactions are registered before the board is opened. Questions are answered by
 * tapping the button that carries the result.
 */
#include "match3/rules/level_rule.h"

#include <gmock/gmock.h>

#include "base/saves/game_constants.h"
#include "economy/lives/energy_manager.h"
#include "economy/profile/current_user.h"
#include "engine/scene/scenes.h"
#include "level/panel.h"
#include "level/question.h"
#include "match3/board/slot.h"
#include "match3/session/project.h"
#include "platform/saves/prefs.h"
#include "support/board_test.h"

namespace nestwell {
namespace {

using testing::ElementsAre;

/// Two matches, one on each side.
constexpr std::string_view kTwoMoves = "b a c d b c / a b a b c b";

// Shared by all instances of Noting, so a test that checks in stages has to empty it between them.
std::string reaction_log;

/// Notes its letter, and asks to run again as often as it is told to.
template <char Letter, int Priority, ReactionType Type, int Repeats = 0>
class Noting final : public Reaction {
 public:
  int GetPriority() const override { return Priority; }
  ReactionType GetReactionType() const override { return Type; }
  // The letter x stands for a reaction that never applies, so it must not show up in the log.
  bool IsSuitable() const override { return Letter != 'x'; }
  Task React() override {
    reaction_log += Letter;
    // runs_ is never reset, so the repeats are used up in the first move: with Repeats 2 the
    // letter is noted three times then, and once per run later.
    if (runs_++ < Repeats) co_yield ReactionResult::GravityAndRepeate;
    co_await Seconds(0.1);
  }

 private:
  int runs_ = 0;
};

class Pipeline : public BoardTest {
 protected:
  static LevelRule& Rule() { return *Session().rule; }
  // The buttons of a question are found by the call they make, with the answer's number in it.
  static void Answer(int result) { Player::Tap(fmt::format("SetResult({})", result)); }
};

TEST_F(Pipeline, AMovePassesThroughTheModesInOrder) {
  using enum PlayingMode;
  PlayBoard(kTwoMoves);
  std::vector<PlayingMode> modes;
  Project::onPlayingModeChanged.Connect(nullptr, [&modes](PlayingMode mode) {
    // Repeated reports of the same mode are folded into one, leaving just the transitions.
    if (modes.empty() || modes.back() != mode) modes.push_back(mode);
  });
  Swap({1, 1}, {1, 0});
  // Matching comes twice because chips that fell may have formed new matches. Only when there are
  // none does the rule go on to its reactions and checks.
  EXPECT_THAT(modes, ElementsAre(Matching, Gravity, Matching, Reaction, Shuffle, TargetChecking,
                                 ResourceChecking, Wait));

  // From Wait the first change is accepted. The rule is then no longer waiting, so the second is
  // refused with an error, and Complete does not move it on either.
  Rule().SetMode(Gravity);
  Rule().SetMode(Matching);
  Rule().Complete();
  EXPECT_EQ(Rule().GetMode(), Gravity);
  EXPECT_THAT(TakeErrors(), ElementsAre("You can change playing mode only when current mode is Wait"));
  // The listener holds a reference to the local list of modes, so it must go before the test
  // returns.
  Project::ClearDelegates();
}

// The Match reaction comes first in spite of its priority 9, then the Move reactions from the
// lowest priority up: b at -50 before c at 1. That gives a, b three times, and c. Burning a move
// before the next swap makes two moves spent, so b and c run twice but a once: "abcbc".
TEST_F(Pipeline, ReactionsRunByKindAndPriorityOnceForEachMoveSpent) {
  Reaction::Register<Noting<'c', 1, ReactionType::Move>>();
  Reaction::Register<Noting<'b', -50, ReactionType::Move, 2>>();
  Reaction::Register<Noting<'x', 0, ReactionType::Move>>();
  Reaction::Register<Noting<'a', 9, ReactionType::Match>>();
  PlayBoard(kTwoMoves);
  EXPECT_EQ(reaction_log, "");
  Swap({1, 1}, {1, 0});
  EXPECT_EQ(std::exchange(reaction_log, ""), "abbbc");
  Session().BurnMove();
  Swap({4, 1}, {4, 0});
  EXPECT_EQ(reaction_log, "abcbc");
}

TEST_F(Pipeline, AWinOnTheLastMoveIsPaidOnceEvenIfAPanelIsAnimating) {
  PlayBoard(kTwoMoves, "moves 1\ngoal colors 3");
  const int coins = GameConstants::Coins;
  // Raising the counter makes a panel seem to be animating just as the goal is met. The win has to
  // wait through the next five seconds and still come once the counter is lowered.
  Project::onAllTargetsIsReached.Connect(nullptr, [] { ++CPanel::uiAnimation; });
  LevelPlayer::Perform({{1, 1}, {1, 0}});
  Player::RunSeconds(5);
  --CPanel::uiAnimation;
  AwaitPage("YouWin");
  Player::RunSeconds(10);

  // The reward varies within this range. Paid twice it would be at least 1210.
  EXPECT_THAT(GameConstants::Coins - coins, testing::AllOf(testing::Ge(605), testing::Le(674)));
  EXPECT_EQ(GameConstants::Level, LevelPlayer::kWorkbenchLevel + 1);
  EXPECT_EQ(GameConstants::MiddleOfGame, 0);
  EXPECT_FALSE(Prefs::HasKey(SessionInfo::sessionSaveKey));
  EXPECT_EQ(CurrentUser::main->sessions[LevelPlayer::kWorkbenchLevel].bestScore, 3);
}

// Both losses are recorded in failedCount, but the first came before any move and leaves the lives
// alone.
TEST_F(Pipeline, ALossCostsALifeOnlyOnceAMoveWasMade) {
  PlayBoard(kTwoMoves);
  const int lives = EnergyManager::Instance->MyEnergyCount();
  Rule().Fail();
  AwaitPage("YouLose");
  EXPECT_EQ(EnergyManager::Instance->MyEnergyCount(), lives);

  PlayBoard(kTwoMoves, "moves 1");
  Swap({1, 1}, {1, 0});
  Answer(Question::kGiveUp);
  AwaitPage("YouLose");
  EXPECT_EQ(EnergyManager::Instance->MyEnergyCount(), lives - 1);
  EXPECT_EQ(CurrentUser::main->sessions[LevelPlayer::kWorkbenchLevel].failedCount, 2);
  EXPECT_FALSE(Prefs::HasKey(SessionInfo::sessionSaveKey));
}

TEST_F(Pipeline, BoughtMovesAreSavedWithTheirPrice) {
  PlayBoard(kTwoMoves, "moves 1");
  // The moves cost 90 gems. With 50 the store opens over the question, which goes on waiting, and
  // nothing is taken. With 95 the purchase goes through and 5 remain.
  GameConstants::Gems = 50;
  Swap({1, 1}, {1, 0});
  Answer(Question::kContinue);
  Player::RunUntil("the store", [] { return Scenes::IsLoaded("Store") && Question::main->wainting; });
  EXPECT_EQ(GameConstants::Gems, 50);

  Scenes::Unload("Store");
  GameConstants::Gems = 95;
  Answer(Question::kContinue);
  EXPECT_EQ(GameConstants::Gems, 5);
  EXPECT_LT(Session().GetMovesCount(), 5) << "they are still being counted up";
  // Resuming in the middle of the count must give the full 5, so the save already holds the total
  // while the display is still catching up.
  Resume();
  EXPECT_EQ(Session().GetMovesCount(), 5);
}

// The fail takes all 12 moves away. Continuing returns them with five more, 17, though the board
// has no dynamite to hand them back.
TEST_F(Pipeline, AMildFailGivesItsMovesBackEvenWithTheDynamiteGone) {
  PlayBoard(kTwoMoves, "moves 12");
  GameConstants::showTimerMildFail = true;
  Rule().FailMild();
  EXPECT_EQ(Session().GetMovesCount(), 0);
  Answer(Question::kContinue);
  Player::RunSeconds(1);
  EXPECT_EQ(Session().GetMovesCount(), 17);
  Swap({1, 1}, {1, 0});
  EXPECT_EQ(Session().GetMovesCount(), 16);
}

}  // namespace
}  // namespace nestwell
