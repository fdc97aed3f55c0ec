#pragma once

#include <vector>

#include "match3/content/bombs/bomb_chip.h"
#include "match3/content/with_color.h"

namespace nestwell {

class StrikeEffect;

/// The colour bomb: it strikes every cell of one colour. Mixed with another bomb it turns those chips into
/// that bomb, and with another colour bomb it strikes the whole board.
class NodeBomb : public BombChip, public IMixable {
 public:
  int mixingPriority = 0;
  /// Sent to each target.
  Ref<StrikeEffect> rocketEffect;

  Task Destroying() override;
  int destroyReward() const override { return 5; }
  int GetMixingLogicPriority() const override { return mixingPriority; }
  /// Without a partner it simply goes off. It ends once the projectiles are on their way.
  Task Mixing(Ref<IChip> secondChip) override;

  void OnKill() override;
  void Describe(Schema& schema) override;

 protected:
  virtual std::vector<Ref<Slot>> GetTargets(const Ref<IChip>& partner);

  ItemColor targetColor = ItemColor::Unknown;

 private:
  void OnStart() override;
  ItemColor ChooseColor(const Ref<IChip>& partner) const;
};

/// Matches with chips of its own colour, and strikes that colour.
class ColoredNodeBomb final : public WithColor<NodeBomb> {};

/// Matches with nothing, and always strikes the colour that it shows.
class NodeGrayBomb final : public WithColor<NodeBomb> {
 public:
  ItemColor color() const override { return ItemColor::Unknown; }

 private:
  std::vector<Ref<Slot>> GetTargets(const Ref<IChip>& partner) override;
};

}  // namespace nestwell
