/*
 * Steps shared by the gift screens: setting how a gift flies, loading and playing a rewarded ad,
 * and clearing the room's price tags away. The caller keeps the list that hiding returns and hands
 * it back later, since only the tags in it are shown again.
 */
#include "liveops/gifts/gifts.h"

#include "economy/ads/ads_manager.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "rooms/slots/unlock_button.h"

namespace nestwell::Gifts {

Rewards::Extras ExtrasFor(Reward gift, EventsHelper::AllRewardSources source) {
  Rewards::Extras extras = Rewards::GiftFrom(source);
  if (gift.type == ERewardType::Gems) extras.icons = kGemIcons;
  return extras;
}

bool TryShowAd() {
  const auto ads = AdsManager::instance;
  if (!ads || !ads->CheckIfRewardedAdIsLoaded()) return false;
  ads->showRewardedAdVideo();
  return true;
}

void PrepareAd() {
  if (AdsManager::instance) AdsManager::instance->RequestRewardedAd();
}

std::vector<Ref<UnlockButton>> HidePriceTags() {
  const auto tags = World::FindAll<UnlockButton>();
  for (const auto& tag : tags) {
    tag->ForcePopIN();
    tag->tagImage->SetEnabled(false);
  }
  return tags;
}

void ShowPriceTags(const std::vector<Ref<UnlockButton>>& tags) {
  for (const auto& tag : tags) {
    // A reference that has become empty while the gift screen was up is skipped.
    if (!tag) continue;
    tag->SetActive(true);
    tag->tagImage->SetEnabled(true);
    tag->ForcePopIN();
  }
}

}  // namespace nestwell::Gifts
