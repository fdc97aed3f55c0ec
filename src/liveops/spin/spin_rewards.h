#pragma once

#include <string>
#include <vector>

#include "base/saves/item_id.h"
#include "engine/graphics/sprite.h"
#include "gamecore/mono_behaviour_assistant.h"

namespace nestwell {

class Image;
class Text;

/// An amount of one item, and how likely it is to be drawn.
struct ItemPrize {
  ItemID item = ItemID::coin;
  int count = 1;
  float weight = 1;
  Sprite icon;

  void Describe(Schema& schema);
};

/// What the wheel of fortune can give.
class SpinWheelAssistant : public MonoBehaviourAssistant<SpinWheelAssistant> {
 public:
  struct Reward : ItemPrize {
    enum class Type { Regular, Rare, Unique };

    /// Its wedge, once the wheel is built.
    int index = 0;
    Type type = Type::Regular;

    void Describe(Schema& schema);
  };

  static constexpr int itemCount = 12;

  std::vector<Reward> rewards;

  /// Draws by weight, credits the prize and saves the profile. Null when there is nothing to draw.
  const Reward* EmitReward();
  static std::vector<std::string> RequriedLocalizationKeys();

  void Describe(Schema& schema) override;
};

/// A prize without a wheel, shown on the page "PigInAPoke".
class PigInAPokeRewarder : public MonoBehaviourAssistant<PigInAPokeRewarder> {
 public:
  using Reward = ItemPrize;

  std::vector<Reward> rewards;
  Ref<Image> icon;
  Ref<Text> description;

  /// Draws by weight and credits the prize, if there is anything to draw.
  void GetReward();
  static std::vector<std::string> RequriedLocalizationKeys();

  void Describe(Schema& schema) override;
};

}  // namespace nestwell
