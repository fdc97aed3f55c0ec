#pragma once

#include <utility>
#include <vector>

#include "gamecore/ordered_map.h"
#include "match3/content/board_reaction.h"
#include "match3/content/bombs/bomb_chip.h"
#include "match3/content/with_color.h"

namespace nestwell {

class NodeEffect;

/// Flies to the cell that helps the open goals most. Mixed with a bomb it carries that there; mixed with
/// another rocket it strikes four cells.
class RocketChip final : public WithColor<BombChip>, public IMixable {
 public:
  /// Frees the cells of flights that never landed.
  class RocketChipStackCleaner final : public BoardReaction<0, ReactionType::Match> {
   public:
    Task React() override;
  };

  /// The cells that rockets are on their way to.
  static inline std::vector<Ref<Slot>> stack;

  int mixingPriority = 0;
  Ref<IEffect> reachedTheTargetEffect;
  Ref<NodeEffect> mixingNodeEffect;

  /// The cells that it could go to, with their worth. Unless `any`, only those of chips that are no bombs.
  OrderedMap<Ref<Slot>, int> FindTargets(bool any) const;

  Task Destroying() override;
  int GetMixingLogicPriority() const override { return mixingPriority; }
  Task Mixing(Ref<IChip> secondChip) override;
  std::vector<std::string> GetAnimationNames() const override;
  void Describe(Schema& schema) override;

 private:
  static Task Deliver(Ref<Slot> cell, Ref<Slot> home, Ref<IChip> bomb, ItemColor paint);

  /// The best of them, ties falling at random, which are then on the `stack`.
  static std::vector<Ref<Slot>> Claim(const OrderedMap<Ref<Slot>, int>& candidates, std::size_t count);
  void RiseAboveBoard();
  Task FlyTo(Vec2 goal);
};

}  // namespace nestwell
