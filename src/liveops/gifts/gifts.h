#pragma once

#include <vector>

#include "economy/rewards.h"
#include "engine/core/ref.h"

namespace nestwell {

class UnlockButton;

/// What the screens that hand out gifts have in common.
namespace Gifts {

/// The calendar and the returning player's gift begin at this level.
constexpr int kFirstLevel = 13;
/// What watching an ad multiplies a gift by.
constexpr int kAdMultiplier = 2;
/// How many gems fly, however many are given.
constexpr int kGemIcons = 5;

/// An item or an unlimited period; coins, single lives and stars are never gifts.
inline bool IsGift(ERewardType type) { return Rewards::IsItem(type) || Rewards::IsTimed(type); }

/// As `Rewards::GiftFrom`, but gems fly as a handful.
Rewards::Extras ExtrasFor(Reward gift, EventsHelper::AllRewardSources source);

/// Plays a rewarded ad; false when none is ready.
bool TryShowAd();
/// Asks for a rewarded ad to be loaded.
void PrepareAd();

/// Closes and hides the price tags of the room, which would show through a gift screen.
std::vector<Ref<UnlockButton>> HidePriceTags();
void ShowPriceTags(const std::vector<Ref<UnlockButton>>& tags);

}  // namespace Gifts
}  // namespace nestwell
