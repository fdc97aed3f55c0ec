/*
 * Finds the pieces that match around a cell and picks the cell where they should gather. A search
 * starts from the cell's chip, settles on a colour, and then collects lines and, if enabled,
 * squares into one solution. Every look at a cell goes through `ContentOf`, which is where an
 * imagined swap takes effect, so the same search serves real and swapped boards. `GetCenteredSlot`
 * works on the finished solution and depends on the order of its contents.
 */
#include "match3/rules/swap/match_finder.h"

#include <algorithm>

#include "gamecore/utils.h"
#include "match3/board/slot.h"
#include "match3/rules/swap/match_three_swap_rule.h"

namespace nestwell {

// The choices are tried in order: a cell of the last swap, the crossing of two lines, then the
// first piece of a square or the middle one of the list. If that last piece fails the condition, a
// random one that meets it is taken.
Ref<Slot> Solution::GetCenteredSlot(const Condition& condition) const {
  const auto qualifies = [&condition](const Ref<ISlotContent>& piece) {
    return !condition || condition(*piece);
  };
  const auto qualified = Utils::Where(contents, qualifies);
  if (qualified.empty()) return {};

  for (const auto& piece : qualified) {
    if (Utils::Contains(MatchThreeSwapRule::lastSwaped, piece->slot)) return piece->slot;
  }
  // The crossing is the piece that shares a row or column with every other piece. In an L or a T
  // that is the corner or the junction.
  if (vertical && horizontal && !square && qualified.size() == contents.size()) {
    for (const auto& piece : contents) {
      const auto in_line = [&centre = *piece->slot](const Ref<ISlotContent>& other) {
        return other->slot->x() == centre.x() || other->slot->y() == centre.y();
      };
      if (std::ranges::all_of(contents, in_line)) return piece->slot;
    }
  }
  const auto& preferred = square ? contents.front() : contents[contents.size() / 2];
  return (qualifies(preferred) ? preferred : Utils::GetRandom(qualified))->slot;
}

bool MatchFinder::IsInteractableChip(const ISlotContent* content) {
  return content && content->Is<IChip>() && !content->destroying();
}

bool MatchFinder::IsInteractableContent(const ISlotContent* content) {
  if (!content || content->destroying()) return false;
  const IChip* chip = content->As<IChip>();
  return !chip || !chip->falling;
}

ISlotContent* MatchFinder::ContentOf(const Slot* slot) const {
  if (!slot || !slot->isActiveSlot) return nullptr;
  if (IBlock* block = slot->block.Get()) return block;
  // Only chips trade places in the imagined swap. Blocks were returned above and stay where they
  // are. Without a swap both pointers are null and match no slot here.
  return (slot == a_ ? b_ : slot == b_ ? a_ : slot)->chip().Get();
}

ISlotContent* MatchFinder::Matching(const Slot* slot, ItemColor color) const {
  ISlotContent* content = ContentOf(slot);
  const bool matches = content && ItemColorUtils::IsMatchWith(content->ColorOrUnknown(), color);
  return matches && IsInteractableContent(content) ? content : nullptr;
}

// The starting cell is not counted, and the first cell without a matching piece ends the line.
int MatchFinder::LineLength(const Slot& from, Side side, ItemColor color) const {
  int length = 0;
  for (const Slot* at = from[side].Get(); Matching(at, color); at = (*at)[side].Get()) ++length;
  return length;
}

bool MatchFinder::IsSquare(const Slot& corner, Side side, ItemColor color) const {
  const Side turned = Utils::RotateSide(side, 2);
  const Slot* first = corner[side].Get();
  const Slot* second = corner[turned].Get();
  if (!Matching(first, color) || !Matching(second, color)) return false;
  // Both ways round must lead to the same fourth cell, so a missing link on either path rules the
  // square out.
  const Ref<Slot> opposite = (*first)[turned];
  return opposite == (*second)[side] && Matching(opposite.Get(), color);
}

std::optional<Solution> MatchFinder::Around(const Slot& slot) const {
  const ISlotContent* piece = ContentOf(&slot);
  if (!IsInteractableChip(piece)) return {};
  if (piece->ColorOrUnknown() != ItemColor::Universal) return Around(slot, piece->ColorOrUnknown());

  // A universal chip has no colour to search for, so each straight neighbour's physical colour is
  // tried in turn. The highest potential wins, and on a tie the first found stays.
  std::optional<Solution> best;
  for (const Side side : Utils::straightSides) {
    const ISlotContent* near = ContentOf(slot[side].Get());
    if (!near || !ItemColorUtils::IsPhysicalColor(near->ColorOrUnknown())) continue;
    auto found = Around(slot, near->ColorOrUnknown());
    if (found && (!best || found->potential > best->potential)) best = std::move(found);
  }
  return best;
}

std::optional<Solution> MatchFinder::Around(const Slot& slot, ItemColor color) const {
  Solution found{.color = color, .x = slot.x(), .y = slot.y()};
  const auto add = [&](const Slot& cell) {
    // The analysed piece goes in only when another joins it, so empty contents mean that there is
    // no match.
    if (found.contents.empty()) found.contents.emplace_back(ContentOf(&slot));
    const Ref<ISlotContent> piece = ContentOf(&cell);
    // A piece shared by a line and a square is counted once. A line of three and a square that
    // have two pieces in common give 5, not 7.
    if (!Utils::Contains(found.contents, piece)) found.contents.push_back(piece);
  };
  const auto add_line = [&](Side side) {
    const Side back = Utils::MirrorSide(side);
    // Two matching neighbours in total are enough, since the analysed piece is the third. One on
    // each side makes a line just as two on one side do.
    if (LineLength(slot, side, color) + LineLength(slot, back, color) < 2) return false;
    for (const Side way : {side, back}) {
      for (const Slot* at = slot[way].Get(); Matching(at, color); at = (*at)[way].Get()) add(*at);
    }
    return true;
  };

  found.horizontal = add_line(Side::Right);
  found.vertical = add_line(Side::Top);
  for (const Side side : Utils::straightSides) {
    if (!squares_ || !IsSquare(slot, side, color)) continue;
    const Side turned = Utils::RotateSide(side, 2);
    found.square = true;
    add(*slot[side]);
    add(*(*slot[side])[turned]);
    add(*slot[turned]);
  }
  if (found.contents.empty()) return {};
  found.potential = found.count = static_cast<int>(found.contents.size());
  return found;
}

}  // namespace nestwell
