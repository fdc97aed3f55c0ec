/*
 * Turns a bought piece of furniture into a gift that waits in the saved constants until it is
 * paid. IsRewardFurniture looks the piece up and stores its gift twice, as available for the popup
 * and as unclaimed for the payment. ShowReward reads the first set of values; ClaimGift pays from
 * the second, then ends both states.
 */
#include "rooms/rewards/furniture_reward_handler.h"

#include <algorithm>
#include <array>

#include "base/saves/game_constants.h"
#include "engine/input/input.h"
#include "platform/log.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/rewards/furniture_reward_ui.h"

namespace nestwell {

bool FurnitureRewardHandler::CheckIfRewardFurniture(std::string_view slot_name) const {
  return std::ranges::count(allRewardsList, slot_name, &RewardInfo::furnitureName) > 0;
}

bool FurnitureRewardHandler::IsRewardFurniture(std::string_view slot_name) const {
  const auto gift = std::ranges::find(allRewardsList, slot_name, &RewardInfo::furnitureName);
  if (gift == allRewardsList.end()) return false;
  // Pays what an earlier piece left unclaimed before the lines below overwrite it. It has to come
  // first, because ClaimGift also clears the available flag that is set next.
  ClaimGift(1);
  const int kind = static_cast<int>(gift->reward);
  GameConstants::FurnitureRewardAvailable = 1;
  GameConstants::FurnitureRewardAvailableType = kind;
  GameConstants::FurnitureRewardAvailableCount = gift->rewardCount;
  GameConstants::FurnitureRewardUnclaimed = kind;
  GameConstants::FurnitureRewardUnclaimedValue = gift->rewardCount;
  Log::Info("furniture unlock reward available {}", kind);
  return true;
}

void FurnitureRewardHandler::ShowReward() {
  const auto ui = UIManager::instance;
  if (!ui || GameConstants::FurnitureRewardAvailable != 1) return Log::Info("No reward available to claim");
  ui->ShowFurnitureReward(true);
  ui->furnitureRewardUI->ShowReward(AllFurnitureRewards{GameConstants::FurnitureRewardAvailableType.Get()},
                                    GameConstants::FurnitureRewardAvailableCount);
}

Reward FurnitureRewardHandler::AsReward(AllFurnitureRewards kind, int count) {
  using enum ERewardType;
  // The position in the array is the number of the kind, so the order must follow
  // AllFurnitureRewards: kind 1, Coins, pays Memories.
  constexpr std::array kTypes{Gems,          Memories,   Tornado,   Firework,    Glove,
                              InfiniteHeart, SimpleBomb, CrossBomb, FireworkBomb};
  // A negative number such as kNoGift becomes a huge unsigned index, so the one comparison below
  // rejects numbers on either side of the table.
  const auto index = static_cast<std::size_t>(kind);
  return {index < kTypes.size() ? kTypes[index] : None, count};
}

bool FurnitureRewardHandler::IsGiftUnclaimed() { return GameConstants::FurnitureRewardUnclaimed != kNoGift; }

void FurnitureRewardHandler::ClaimGift(int multiplier) {
  const Reward gift = AsReward(AllFurnitureRewards{GameConstants::FurnitureRewardUnclaimed.Get()},
                               GameConstants::FurnitureRewardUnclaimedValue);
  // The gift has been read by now, and the saves are emptied before it is granted: a second call
  // finds kNoGift and a count of 0.
  GameConstants::FurnitureRewardUnclaimed = kNoGift;
  GameConstants::FurnitureRewardUnclaimedValue = 0;
  GameConstants::FurnitureRewardAvailable = 0;
  Rewards::Grant(gift.Times(multiplier), Rewards::GiftFrom(EventsHelper::AllRewardSources::FURNITURE_BONUS));
}

void FurnitureRewardHandler::OnUpdate() {
  if (Input::WasKeyPressed("T")) ShowReward();
}

}  // namespace nestwell
