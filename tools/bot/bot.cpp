/*
 * Chooses the next move by pricing what the running rule allows and keeping the dearest.
 * `ChooseMove` appraises the board once, then the function for the rule's type offers its strokes
 * to a shared `Choice`, which turns away those that touch a cell closed to input. Swaps and group
 * taps come from the rule's own search, while bombs to tap and chains are looked for here. The
 * board is only read; carrying out the stroke is left to the caller.
 */
#include "bot/bot.h"

#include <algorithm>

#include "bot/appraisal.h"
#include "gamecore/utils.h"
#include "match3/board/slot.h"
#include "match3/rules/chain/match_chain_rule.h"
#include "match3/rules/swap/match_three_swap_rule.h"
#include "match3/rules/tap/match_click_rule.h"
#include "match3/session/session_info.h"

namespace nestwell::Bot {
namespace {

bool IsAllowed(const Ref<Slot>& slot) { return Slot::IsInteractive(*slot); }

/// Keeps the first of the best moves that a tutorial allows.
class Choice {
 public:
  void Offer(const Cells& stroke, float worth) {
    // A tie keeps the earlier move. The first allowed stroke is taken whatever its worth, so a
    // move is found even if all of them are negative.
    if ((best_ && worth <= worth_) || !std::ranges::all_of(stroke, IsAllowed)) return;
    worth_ = worth;
    best_.emplace();
    for (const auto& slot : stroke) best_->push_back(slot->position);
  }

  const std::optional<Stroke>& Best() const { return best_; }

 private:
  std::optional<Stroke> best_;
  float worth_ = 0;
};

float SwapWorth(const MatchThreeSwapRule& rule, const Appraisal& appraisal, Ref<Slot> a, Ref<Slot> b) {
  // A mix replaces matching altogether, so nothing else is added. It is priced at `b`, where the
  // drag ends.
  if (rule.MixOf(*a, *b)) return appraisal.OfMix(*a->chip(), *b->chip(), *b);
  float worth = appraisal.OfCarrying(*a, *b) + appraisal.OfCarrying(*b, *a);
  const MatchFinder swapped(rule.squares, *a, *b);
  // One swap can complete a match at either end, and both are paid.
  for (const auto& end : {a, b}) {
    const auto match = swapped.Around(*end);
    if (!match) continue;
    Cells cells;
    // The finder imagines the swap, but its chips still name their old cells. A chip from `a` will
    // lie in `b` and the reverse, so the cells are exchanged before they are priced.
    for (const auto& piece : match->contents)
      cells.push_back(piece->slot == a ? b : piece->slot == b ? a : piece->slot);
    worth += appraisal.OfMatch(cells, {a, b});
    if (const Ref<IChip> bomb = rule.BombFor(*match)) worth += appraisal.OfNewBomb(*bomb, *end);
  }
  return worth;
}

void OfferSwaps(const MatchThreeSwapRule& rule, const Appraisal& appraisal, Choice& choice) {
  for (const auto& move : rule.FindMoves()) {
    const Ref<Slot> from = Slot::HasSlot(move.from);
    const Ref<Slot> to = Slot::HasSlot(move.to);
    // A drag has to start on a chip, so with `from` empty only the reverse is offered. A mix is
    // offered both ways, since its worth depends on the end cell.
    if (from->chip()) choice.Offer({from, to}, SwapWorth(rule, appraisal, from, to));
    // A mix goes off where the drag ends.
    if (!from->chip() || rule.MixOf(*from, *to))
      choice.Offer({to, from}, SwapWorth(rule, appraisal, to, from));
  }
}

void OfferTaps(const MatchClickRule& rule, const Appraisal& appraisal, Choice& choice) {
  const auto is_bomb = [](Slot& slot) { return Is<IBomb>(slot.GetCurrentContent()); };
  for (const auto& bomb : Slot::ActiveWhere(is_bomb)) choice.Offer({bomb}, appraisal.OfBlast(*bomb));
  for (const Cells& group : MatchClickRule::FindMoves()) {
    // Tapping a bomb would set it off instead of matching the group, so the tap goes to the first
    // open cell without one. The new bomb is priced in that cell.
    const auto tap =
        std::ranges::find_if(group, [&](const auto& slot) { return IsAllowed(slot) && !is_bomb(*slot); });
    if (tap == group.end()) continue;
    const auto* row = rule.CombinationFor(group);
    choice.Offer({*tap}, appraisal.OfMatch(group) + (row ? appraisal.OfNewBomb(*row->bomb, **tap) : 0));
  }
}

/// The longest chain of that colour that begins as given, up to the limit.
Cells LongestChain(Cells chain, ItemColor color, std::size_t limit) {
  Cells longest = chain;
  for (const Side side : Utils::straightSides) {
    const Ref<Slot> next = (*chain.back())[side];
    if (longest.size() >= limit || !next || !next->isActiveSlot || !IsAllowed(next)) continue;
    if (!ItemColorUtils::IsMatchWith(next->color(), color) || Utils::Contains(chain, next)) continue;
    chain.push_back(next);
    Cells found = LongestChain(chain, color == ItemColor::Universal ? next->color() : color, limit);
    if (found.size() > longest.size()) longest = std::move(found);
    chain.pop_back();
  }
  return longest;
}

void OfferChains(const MatchChainRule& rule, const Appraisal& appraisal, Choice& choice) {
  for (const auto& [position, start] : Slot::allActive) {
    const Cells chain = LongestChain({start}, start->color(), rule.maxStackSize);
    if (chain.size() < 2) continue;
    // A chain of full length clears its whole colour, so it is priced as all such cells. The
    // colour is read from the last cell because the first may be universal.
    const auto same_color = [&chain](Slot& slot) { return slot.color() == chain.back()->color(); };
    choice.Offer(chain, appraisal.OfMatch(
                            std::ssize(chain) < rule.maxStackSize ? chain : Slot::ActiveWhere(same_color)));
  }
}

}  // namespace

std::optional<Stroke> ChooseMove() {
  const LevelRule& rule = *SessionInfo::current->rule;
  const Appraisal appraisal;
  Choice choice;
  if (const auto* swap = rule.As<MatchThreeSwapRule>()) OfferSwaps(*swap, appraisal, choice);
  if (const auto* tap = rule.As<MatchClickRule>()) OfferTaps(*tap, appraisal, choice);
  if (const auto* chain = rule.As<MatchChainRule>()) OfferChains(*chain, appraisal, choice);
  return choice.Best();
}

}  // namespace nestwell::Bot
