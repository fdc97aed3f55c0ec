/*
 * Shows and pays the open room's two rewards. RoomRewards reads the pair from the room at each
 * call, and IsPaid decides by kind which of the two appear and are granted, so the popup and the
 * payment follow the same rule.
 */
#include "rooms/story/ui_reward_handler.h"

#include <algorithm>
#include <array>

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rooms/game_manager.h"
#include "rooms/rewards/room_rewards_manager.h"

namespace nestwell {
namespace {

bool IsPaid(Reward reward) { return RewardInfoFurniture::IsPaid(reward.type); }

std::array<Reward, 2> RoomRewards() {
  const auto room = GameManager::instance;
  return {{{room->rewardType, room->rewardAmount}, {room->rewardType2, room->rewardAmount2}}};
}

}  // namespace

void UIRewardHandler::OnInitialise() {
  const auto [first, second] = RoomRewards();
  slot1.Show(first);
  slot2.Show(second);
  plusSign->SetActive(IsPaid(first) && IsPaid(second));
  // A lone first reward is centred: x becomes 0 and the height is kept.
  if (!IsPaid(second)) slot1.container->SetLocalPosition({0, slot1.container->LocalPosition().y});
  SetActive(true);
}

bool UIRewardHandler::HasAnythingToPay() const {
  // The kind and the amount must both fit in the same reward. A payable kind with amount 0 beside
  // an unpayable kind with amount 5 gives false.
  return std::ranges::any_of(RoomRewards(),
                             [](Reward reward) { return IsPaid(reward) && reward.amount >= 1; });
}

void UIRewardHandler::OnClickClaimButton() {
  // Refills the popup first, so that the amounts on screen match those granted below.
  OnInitialise();
  for (const Reward reward : RoomRewards()) {
    if (IsPaid(reward))
      Rewards::Grant(reward, Rewards::GiftFrom(EventsHelper::AllRewardSources::ROOM_COMPLETE));
  }
}

void UIRewardHandler::Slot::Show(Reward reward) const {
  container->SetActive(IsPaid(reward));
  icon->sprite = Rewards::Icon(reward.type);
  // Gems are written in the bare form, other kinds in the counted form.
  Rewards::ShowAmount(*counter, reward,
                      reward.type == ERewardType::Gems ? Rewards::Amount::Bare : Rewards::Amount::Counted);
}

void UIRewardHandler::Slot::Describe(Schema& schema) {
  schema.Field("container", container);
  schema.Field("icon", icon);
  schema.Field("counter", counter);
}

void UIRewardHandler::Describe(Schema& schema) {
  schema.Field("slot1", slot1);
  schema.Field("slot2", slot2);
  schema.Field("plusSign", plusSign);
}

}  // namespace nestwell
