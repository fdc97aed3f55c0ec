// Finding the swap game's matches and moves, and clearing matches.
#include <algorithm>

#include "gamecore/utils.h"
#include "match3/board/field_assistant.h"
#include "match3/kit/score_effect.h"
#include "match3/rules/gathering.h"
#include "match3/rules/swap/match_three_swap_rule.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

// Two sides are enough: a pair joined on the left or below is met from its other cell, so each
// neighbouring pair is tried once.
constexpr std::array kMoveSides{Side::Right, Side::Top};

/// The best solutions that share no piece.
std::vector<Solution> WithoutOverlaps(std::vector<Solution> solutions) {
  // Greedy choice: the highest potential goes first and equals keep their order. With potentials
  // 5, 4 and 3, where the 4 shares a piece with the 5, the 5 and the 3 are chosen.
  std::ranges::stable_sort(solutions, std::greater<>(), &Solution::potential);
  std::vector<Ref<ISlotContent>> taken;
  const auto is_free = [&taken](const Ref<ISlotContent>& piece) {
    return piece && piece->isActiveContent() && !Utils::Contains(taken, piece);
  };
  std::vector<Solution> chosen;
  for (Solution& solution : solutions) {
    // A rejected solution adds nothing to `taken`, so its other pieces stay available to weaker
    // solutions. A null or inactive piece also rejects the whole solution.
    if (!std::ranges::all_of(solution.contents, is_free)) continue;
    // The pieces must be copied before the next line moves the solution away.
    taken.insert(taken.end(), solution.contents.begin(), solution.contents.end());
    chosen.push_back(std::move(solution));
  }
  return chosen;
}

// Needs `bombSlot` to be set already, so ChooseBomb has to run first. The cells are noted before
// any hit, because the loop must not depend on where a piece is once hitting has begun.
void HitPieces(const Solution& solution) {
  std::vector<Ref<Slot>> cells;
  cells.reserve(solution.contents.size());
  for (const auto& piece : solution.contents) cells.push_back(piece->slot);
  const HitContext context(cells, HitReason::Matching);
  int points = 0;
  for (const auto& piece : solution.contents) piece->birthDate = -1;
  for (const auto& cell : cells) points += cell->Hit(context);
  ScoreEffect::ShowScore(solution.bombSlot->Centre(), points, solution.color);
}

}  // namespace

// Rows of type Lined or Any ask only for the count. A square row needs a square solution, and any
// other row must agree in both directions: one that is horizontal but not vertical refuses a
// solution that runs both ways.
bool MatchThreeSwapRule::Combination::Fits(const Solution& solution) const {
  if (solution.count < minCount) return false;
  if (type == Type::Lined || type == Type::Any) return true;
  return square() ? solution.square : horizontal() == solution.horizontal && vertical() == solution.vertical;
}

// Rows are tried in table order and the first that fits wins, so a demanding row has to stand
// before a looser one that would also fit.
Ref<IChip> MatchThreeSwapRule::BombFor(const Solution& solution) const {
  const auto row =
      std::ranges::find_if(combinations, [&](const Combination& each) { return each.Fits(solution); });
  return row == combinations.end() ? nullptr : row->bomb;
}

const BombMix* MatchThreeSwapRule::MixOf(const Slot& a, const Slot& b) const {
  if (!a.chip() || !b.chip()) return nullptr;
  return BombMix::Find(bombMixes, *a.chip(), *b.chip());
}

std::vector<Solution> MatchThreeSwapRule::FindSolutions() const {
  std::vector<Solution> solutions;
  // Each active cell is asked, and nothing here removes repeats of the same match. WithoutOverlaps
  // does that before pieces are hit.
  for (const auto& [position, slot] : Slot::allActive) {
    if (auto solution = MatchAnaliz(*slot)) solutions.push_back(std::move(*solution));
  }
  return solutions;
}

bool MatchThreeSwapRule::HoldSwappablePieces(const Slot& a, const Slot& b) const {
  if (!a.isActiveSlot || !b.isActiveSlot || a.block || b.block) return false;
  // With `oneChipsSwaps`, one chip is enough and it may move into an empty cell, so callers must
  // allow for a null chip on either side.
  return oneChipsSwaps ? a.chip() || b.chip() : a.chip() && b.chip();
}

std::optional<MatchThreeSwapRule::Move> MatchThreeSwapRule::TryMove(const Slot& from, Side side) const {
  const Slot* to = from[side].Get();
  if (!to || !HoldSwappablePieces(from, *to)) return {};
  Move move{.from = from.position, .to = to->position};
  // A mix counts as a move even when no match would follow, so it is decided before colours are
  // compared.
  if (MixOf(from, *to)) {
    move.solution.contents = {from.chip(), to->chip()};
    move.potencial = kMixPotential;
    return move;
  }
  // Exchanging equal colours would leave the colours on the board as they are.
  if (from.color() == to->color()) return {};

  // Matches are sought as if the two cells had changed places, while the board itself stays
  // untouched.
  const MatchFinder swapped(squares, from, *to);
  for (const Slot* end : {&from, to}) {
    auto solution = swapped.Around(*end);
    if (!solution) continue;
    // The move is worth both ends together but keeps only the better solution, and the `to` end
    // wins a tie. Two ends worth 3 each give a `potencial` of 6 and the solution found at `to`.
    move.potencial += solution->potential;
    if (solution->potential >= move.solution.potential) move.solution = std::move(*solution);
  }
  if (move.potencial == 0) return {};
  return move;
}

std::vector<MatchThreeSwapRule::Move> MatchThreeSwapRule::FindMoves() const {
  std::vector<Move> moves;
  for (const Side side : kMoveSides) {
    for (const auto& [position, slot] : Slot::allActive) {
      if (auto move = TryMove(*slot, side)) moves.push_back(std::move(*move));
    }
  }
  return moves;
}

// Uses the same test as FindMoves, but stops at the first move found.
bool MatchThreeSwapRule::IsThereAnyMoves() const {
  return Utils::Contains(Slot::allActive, [this](const auto& cell) {
    return std::ranges::any_of(kMoveSides,
                               [&](Side side) { return TryMove(*cell.second, side).has_value(); });
  });
}

void MatchThreeSwapRule::ChooseBomb(Solution& solution) const {
  // A cell with a plain chip is preferred. Failing that, a cell is still chosen, because the
  // gathering and the score need one, but no bomb is looked up.
  solution.bombSlot = solution.GetCenteredSlot(IsPlainChip);
  if (!solution.bombSlot) {
    solution.bombSlot = solution.GetCenteredSlot();
    return;
  }
  solution.bomb = BombFor(solution);
  if (solution.bomb) std::erase(lastSwaped, solution.bombSlot);
}

Task MatchThreeSwapRule::MatchSolutions(std::vector<Solution> solutions) {
  if (!SessionInfo::IsBeingPlayed()) co_return;
  solutions = WithoutOverlaps(std::move(solutions));
  const int date = ++matchDate;
  // Cells and bombs are settled for all solutions while the pieces are still in place, before the
  // first hit changes the board.
  for (Solution& solution : solutions) ChooseBomb(solution);

  Gathering gathering;
  for (const Solution& solution : solutions) {
    gathering.Add(solution.contents, *solution.bombSlot);
    HitPieces(solution);
    ++matchTrick;
  }
  if (solutions.empty()) co_return;
  // Bombs are added only after the last solution has been hit, so no direct hit of this round
  // lands on a new one. Each carries this round's date.
  for (const Solution& solution : solutions) {
    if (solution.bomb)
      FieldAssistant::main->Add(solution.bomb, solution.bombSlot, solution.color)->birthDate = date;
  }
  co_await gathering.Slide();
}

}  // namespace nestwell
