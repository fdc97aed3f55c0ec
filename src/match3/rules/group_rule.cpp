/*
 * Looks for a matching pair of straight neighbours to tell whether a move is left, and picks
 * colours for a new board.
 */
#include "match3/rules/group_rule.h"

#include "gamecore/utils.h"
#include "match3/board/slot.h"

namespace nestwell {

bool GroupRule::IsThereAnyMoves() const {
  return Utils::Contains(Slot::allActive, [](const auto& cell) {
    return Utils::Contains(Utils::straightSides, [&slot = *cell.second](Side side) {
      const Ref<Slot> near = slot[side];
      return near && near->isActiveSlot && ItemColorUtils::IsMatchWith(slot.color(), near->color());
    });
  });
}

std::optional<LevelRule::Colors> GroupRule::ColorGeneration(const Colors& colors, const NearColors& nears,
                                                            GenerationType type) const {
  if (type == GenerationType::AllUnkonwn) return UnlikeNeighbours(colors, nears);
  if (type == GenerationType::EvenFinal) return {};
  if (!colors.empty()) return Colors{Utils::GetRandom(colors)};

  // With no candidates the cell copies a neighbour. Each colour is listed once, so neighbours A, A
  // and B give B a chance of 1 in 2, not 1 in 3.
  Colors distinct;
  for (const ItemColor color : nears.Values()) {
    if (!Utils::Contains(distinct, color)) distinct.push_back(color);
  }
  return Colors{Utils::GetRandom(distinct)};
}

}  // namespace nestwell
