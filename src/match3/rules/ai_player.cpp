/*
 * Lets a level play itself. `Create` finds a kind of player that accepts the session, `Run` keeps
 * player and session alive, and `Work` loops: wait until the rule is idle, choose a move, start
 * the swap, pause.
 */
#include "match3/rules/ai_player.h"

#include <utility>

#include "gamecore/inheritors.h"
#include "gamecore/utils.h"
#include "level/question.h"
#include "match3/board/slot.h"
#include "match3/rules/goals/level_goal.h"
#include "match3/rules/swap/match_three_swap_rule.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

using Move = MatchThreeSwapRule::Move;

// These two are positions in the list of answers given to `Ask`, so both must change together.
constexpr int kBestMove = 0;
constexpr int kAnyMove = 1;
constexpr double kSecondsPerMove = 1;

}  // namespace

// A potential of 3, with two open goals that each assess three pieces at 1, is worth 3 + 6 = 9.
// Each piece in the solution must still have its slot.
int MatchThreeSwapAIPlayer::Worth(const Move& move, const SessionInfo& session) {
  int worth = move.solution.potential;
  for (const auto& goal : session.goals) {
    if (goal->IsComplete()) continue;
    for (const auto& piece : move.solution.contents) worth += goal->GetAssess(*piece->slot);
  }
  return worth;
}

// Each kind is built just to be asked, and the first to agree wins, so the order of registration
// can matter.
std::shared_ptr<AIPlayer> AIPlayer::Create(const SessionInfo& session) {
  for (const auto& type : Utils::FindInheritorTypes<AIPlayer>()) {
    if (auto player = type.make(); player->IsSuitableFor(session)) return player;
  }
  return {};
}

// The coroutine's own parameter holds the player until the work ends; a member coroutine would
// keep no more than a bare `this`.
Task AIPlayer::Run(std::shared_ptr<AIPlayer> player, std::shared_ptr<SessionInfo> session) {
  co_await player->Work(std::move(session));
}

bool MatchThreeSwapAIPlayer::IsSuitableFor(const SessionInfo& session) const {
  return Is<MatchThreeSwapRule>(session.rule);
}

Task MatchThreeSwapAIPlayer::Work(std::shared_ptr<SessionInfo> session) {
  const auto rule = session->rule.As<MatchThreeSwapRule>();
  Question::main->Ask("AI", "How to select the move?", {"Best of avaliale", "Randomly"},
                      Question::Topic::Other);
  co_await While([] { return Question::main->wainting; });
  const int answer = Question::main->Result;
  // An answer other than these two ends the player without a move.
  if (answer != kBestMove && answer != kAnyMove) co_return;

  for (;;) {
    co_await Until([rule] { return rule->GetMode() == PlayingMode::Wait; });
    // Choosing needs at least one move; with none, the loop pauses and looks again.
    if (const auto moves = rule->FindMoves(); !moves.empty()) {
      const auto worth = [&session](const Move& each) { return Worth(each, *session); };
      const Move move = answer == kBestMove ? Utils::GetMax(moves, worth) : Utils::GetRandom(moves);
      // Started on the rule and not awaited, so the wait for `PlayingMode::Wait` above is what
      // keeps moves apart.
      rule->StartTask(rule->SwapByPlayerRoutine(Slot::HasSlot(move.from), Slot::HasSlot(move.to)));
    }
    co_await Seconds(kSecondsPerMove);
  }
}

}  // namespace nestwell
