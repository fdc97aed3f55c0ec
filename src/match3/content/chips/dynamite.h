#pragma once

#include "gamecore/maths/ranges.h"
#include "match3/content/chips/simple_chip.h"

namespace nestwell {

class Text;

/// A coloured chip whose layer counts the moves down. Any hit defuses it; at zero it takes the player's
/// moves.
class Dynamite final : public ScoringChip, public ILayered, public IGeneratedWithProbability {
 public:
  Ref<IEffect> explosionEffect;
  Ref<Text> counter;
  /// The countdown of one that a generator drops.
  IntRange randomLayerRange{5, 10};
  /// Shown during the last moves.
  Ref<Node> warningObject;

  /// Only for show: it stays on the board.
  void Explosion();
  /// Gives it five more moves.
  void ResetDynamite();

  int Hit(const HitContext& hit) override;
  int GetLayerCount() const override { return 99; }
  void OnChangeLayer(int new_layer) override;
  int destroyLayerReward() const override { return 0; }
  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
  void OnSetup(Slot& cell) override;
  void Deserialize(pugi::xml_node element, SlotContent& info) const override;
  std::vector<std::string> GetAnimationNames() const override;
  void Describe(Schema& schema) override;

 private:
  void OnStart() override { StartTask(FailIfSpent()); }
  /// For a level that was saved after the explosion.
  Task FailIfSpent();

  bool zeroReasonHit = false;
};

/// Counts every dynamite down, and when one runs out, has the rule fail mildly as soon as it next waits.
class DynamiteReaction final : public BoardReaction<200> {
 public:
  Task React() override;
};

}  // namespace nestwell
