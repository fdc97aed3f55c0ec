#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/rewards.h"
#include "engine/core/component.h"

namespace nestwell {

struct RewardInfo;

/// Knows which furniture carries a gift, and keeps a gift in the saves from its purchase until it is claimed.
class FurnitureRewardHandler : public Component {
 public:
  /// The numbers are stored in saves and in the downloaded table.
  enum class AllFurnitureRewards {
    Gems,
    Coins,
    Tornado,
    Fireworks,
    Glove,
    InfiniteLives,
    SimpleBombBooster,
    CrossBombBooster,
    FireworkBombBooster,
  };

  /// In place of a kind, while no gift is unclaimed.
  static constexpr int kNoGift = -1;

  static inline Ref<FurnitureRewardHandler> instance;

  std::vector<RewardInfo> allRewardsList;

  bool CheckIfRewardFurniture(std::string_view slot_name) const;
  /// Makes the slot's gift the waiting one, after paying any that was still unclaimed; false when it has
  /// none.
  bool IsRewardFurniture(std::string_view slot_name) const;
  /// Opens the popup for the waiting gift.
  static void ShowReward();

  /// Of `None` for a number that names no kind.
  static Reward AsReward(AllFurnitureRewards kind, int count);
  static bool IsGiftUnclaimed();
  /// Pays the unclaimed gift, if there is one, that many times over.
  static void ClaimGift(int multiplier);

 private:
  void OnCreate() override { ClaimInstance(instance); }
  void OnUpdate() override;
};

/// The gift of one slot.
struct RewardInfo {
  std::string furnitureName;
  FurnitureRewardHandler::AllFurnitureRewards reward{};
  int rewardCount = 0;
};

}  // namespace nestwell
