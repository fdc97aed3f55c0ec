#include "bot/players.h"

#include <algorithm>

#include "engine/core/random.h"
#include "gamecore/utils.h"
#include "match3/board/slot.h"
#include "match3/rules/ai_player.h"
#include "match3/session/session_info.h"

namespace nestwell::Bot {
namespace {

using Move = MatchThreeSwapRule::Move;

/// How many of the swaps on the board a person takes in before choosing. Asked to find a move on a full
/// board, people name two or three before they pick one, and rarely the best; with more the player would
/// soon be as strong as the greedy one, which sees them all.
constexpr int kSwapsNoticed = 5;

Random& Choices() {
  static Random choices;
  return choices;
}

bool IsAllowed(const Move& move) {
  return Slot::IsInteractive(*Slot::HasSlot(move.from)) && Slot::IsInteractive(*Slot::HasSlot(move.to));
}

/// Up to `count` different moves, drawn from the player's own stream.
std::vector<Move> Notice(std::vector<Move> moves, int count) {
  for (int taken = 0; taken < count && taken < std::ssize(moves); ++taken)
    std::swap(moves[taken], moves[Choices().Range(taken, static_cast<int>(moves.size()))]);
  moves.resize(std::min<std::size_t>(moves.size(), count));
  return moves;
}

std::optional<Stroke> BestOf(const std::vector<Move>& moves, const SessionInfo& session) {
  if (moves.empty()) return std::nullopt;
  const Move best = Utils::GetMax(
      moves, [&session](const Move& move) { return MatchThreeSwapAIPlayer::Worth(move, session); });
  return Stroke{best.from, best.to};
}

}  // namespace

std::optional<Skill> SkillNamed(std::string_view name) {
  const auto found = std::ranges::find(kSkillNames, name);
  if (found == std::end(kSkillNames)) return std::nullopt;
  return static_cast<Skill>(found - std::begin(kSkillNames));
}

std::string_view NameOf(Skill skill) { return kSkillNames[static_cast<int>(skill)]; }

void SeedChoices(std::uint64_t seed) { Choices() = Random(seed); }

std::optional<Stroke> ChooseMove(Skill skill) {
  const SessionInfo& session = *SessionInfo::current;
  const auto* rule = session.rule->As<MatchThreeSwapRule>();
  if (skill == Skill::Bot || !rule) return ChooseMove();
  // A tutorial's hand holds the player to its cells, and a person follows the hand.
  std::vector<Move> moves = rule->FindMoves();
  std::erase_if(moves, [](const Move& move) { return !IsAllowed(move); });
  return BestOf(skill == Skill::Casual ? Notice(std::move(moves), kSwapsNoticed) : moves, session);
}

}  // namespace nestwell::Bot
