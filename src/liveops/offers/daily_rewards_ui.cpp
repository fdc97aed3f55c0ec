/*
 * Shows the three offers, takes the taps on them and pays them out. All three claims begin with
 * the same check and end in the same payment, but the first spends gems in between and the third
 * waits for an ad. The manager holds the clock, the options and what was taken; this screen reads
 * them when it starts and after a payment. It does not redraw itself for new offers: its scene is
 * loaded again instead.
 */
#include "liveops/offers/daily_rewards_ui.h"

#include <algorithm>
#include <utility>

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "economy/ads/ads_manager.h"
#include "economy/deals/special_deals_ui.h"
#include "economy/gem_wallet.h"
#include "economy/store/store.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/gifts/gifts.h"
#include "liveops/offers/offers.h"
#include "liveops/quests/quest_manager.h"
#include "platform/log.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

using AdGift = DailyRewardsManager::allDailyRewards;

constexpr int kPaidSlot = 1;
constexpr int kFreeSlot = 2;
constexpr int kAdSlot = 3;

/// The fewer the lines of the popup, the larger they are.
constexpr float LineScale(std::size_t lines) { return lines == 1 ? 1.5f : lines == 2 ? 1.4f : 1; }

DailyRewardsManager& Manager() { return *DailyRewardsManager::instance; }

void Click() { AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON); }

// An item of 3 adds 3 to both tasks. Only the offer for gems comes through here, since the others
// are not purchases.
void CountBoostersBought(const Offer& offer) {
  using enum QuestManager::AllQuests;
  for (const Offer::Item& item : offer.items) {
    QuestManager::AddProgressForTask(PURCHASE_MAGICAL_BOOSTER, item.reward.amount);
    QuestManager::AddProgressForTask(PURCHASE_BOOSTER, item.reward.amount);
  }
}

}  // namespace

void DailyRewardsUI::OnStart() {
  ProcessDailyRewards();
  UpdateTimeRemainingForNextReward();
  // Asked for early, so that an ad has time to load before the third offer is tapped.
  Gifts::PrepareAd();
  refreshDealsbutton->SetActive(AdsManager::IsTesting());
}

void DailyRewardsUI::ProcessDailyRewards() {
  for (int number = 1; const Slot& slot : slots) {
    const int current = DailyRewardsManager::CurrentOption(number++);
    // Slots count from 1 and their options from 0; exactly the option that matches is switched on
    // and the others off.
    for (int option = 0; const auto& look : slot.rewardOptions) look->SetActive(option++ == current);
  }
  UpdateRewardButtons();
}

void DailyRewardsUI::UpdateRewardButtons() {
  for (int number = 1; const Slot& slot : slots) {
    // Works one way only: a taken slot is locked, but nothing here unlocks one. Slots open again
    // when the scene is reloaded.
    if (Manager().CanClaimReward(number++)) continue;
    slot.collectedButton->SetActive(true);
    for (const auto& look : slot.rewardOptions) {
      for (const auto& button : look->GetAllInChildren<Button>()) button->interactable = false;
    }
  }
}

void DailyRewardsUI::UpdateTimeRemainingForNextReward() {
  timer->SetActive(Manager().IsOpen());
  noInternet->SetActive(!Manager().IsOpen());
  // While closed there is no duration to pass on, so an old countdown is not shown as if it still
  // ran.
  timeReaimingForNextRewardText->SetDuration(
      Manager().IsOpen() ? std::optional(Manager().timeToRefreshRewards) : std::nullopt);
  currentWorldTimeText->SetText(Manager().currentInternetTime.ToRfc1123());
}

// True only when there is a time, a network and an untaken slot. Being closed opens the popup,
// while a slot already taken gives just the click.
bool DailyRewardsUI::BeginClaim(int slot) {
  Click();
  if (!Manager().IsOpen()) ShowNoAds(true);
  return Manager().IsOpen() && Manager().CanClaimReward(slot);
}

void DailyRewardsUI::ClaimReward1() {
  if (!BeginClaim(kPaidSlot)) return;
  const Offer offer = Offers::ForGems(DailyRewardsManager::CurrentOption(kPaidSlot));
  // The price is paid before anything is given. If the gems do not suffice, the store opens on top
  // of this screen and the slot stays open for another try.
  if (!GemWallet::Spend(offer.price)) {
    Scenes::Load("Store", LoadMode::Additive);
    return;
  }
  CountBoostersBought(offer);
  Give(kPaidSlot, offer);
  if (UIManager::instance) UIManager::instance->UpdateCoinsBalance();
}

void DailyRewardsUI::ClaimReward2() {
  if (BeginClaim(kFreeSlot)) Give(kFreeSlot, Offers::Free(DailyRewardsManager::CurrentOption(kFreeSlot)));
}

void DailyRewardsUI::ClaimReward3() {
  if (!BeginClaim(kAdSlot)) return;
  // The enum has an entry for nothing at 0, so the options move up by one: option 2 becomes
  // gems_20. It is kept in the manager until the ad ends, so the payment follows the offer that
  // was tapped.
  Manager().currentReward3 = static_cast<AdGift>(DailyRewardsManager::CurrentOption(kAdSlot) + 1);
  if (!Gifts::TryShowAd()) ShowNoAds(true);
}

void DailyRewardsUI::WatchedVideoForReward3() {
  ShowNoAds(false);
  // Reading the gift also clears it, so one ad cannot pay the same gift twice. An offer without
  // items gives nothing and leaves the slot untaken.
  const Offer offer = Offers::ForAd(std::exchange(Manager().currentReward3, AdGift::none));
  if (!offer.items.empty()) Give(kAdSlot, offer);
}

void DailyRewardsUI::Give(int slot, const Offer& offer) {
  if (!offer.logLine.empty()) Log::Info("{}", offer.logLine);
  std::vector<Reward> received;
  for (const auto& [reward, delay] : offer.items) {
    // The number of icons follows the amount up to 5, so 2 gems fly as 2 icons and 30 as 5.
    Rewards::Grant(reward, {.source = EventsHelper::AllRewardSources::DAILY_DEALS,
                            .quests = offer.price == 0,  // what is bought is not earned
                            .flyAfter = delay,
                            .icons = std::min(reward.amount, Gifts::kGemIcons)});
    received.push_back(reward);
  }
  // The slot has to be marked before the buttons are updated, because they ask the manager whether
  // it can still be claimed.
  Manager().ClaimReward(slot);
  UpdateRewardsPopUp(received);
  UpdateRewardButtons();
}

void DailyRewardsUI::UpdateRewardsPopUp(std::span<const Reward> received) {
  receivedPopup->SetActive(true);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    // The lines are reused from one popup to the next, so those beyond the rewards are hidden each
    // time. Rewards beyond the last line get no text, though they have been granted.
    line.rewardText->SetActive(i < received.size());
    if (i >= received.size()) continue;
    Rewards::ShowAmount(*line.rewardText, received[i]);
    // Set on every showing, since the last popup may have left another size: one reward gives 1.5,
    // two give 1.4 and more give 1.
    line.rewardText->GetNode().scale = Vec2(LineScale(received.size()));
    line.rewardThumb->sprite = Rewards::Icon(received[i].type);
  }
}

void DailyRewardsUI::ReceivedPopUpClose() {
  Click();
  receivedPopup->SetActive(false);
}

void DailyRewardsUI::ShowNoAds(bool show) {
  // Opening makes no sound of its own, because the tap that led to it has already clicked.
  if (!show) Click();
  noAdsAvailable->SetActive(show);
}

void DailyRewardsUI::RefreshDeals() {
  // A new draw clears the flags but not these stamps. Left in place, they would keep the slots
  // taken in this period locked after the reload.
  DailyRewardsManager::reward1ClaimedLast = "";
  DailyRewardsManager::reward2ClaimedLast = "";
  DailyRewardsManager::reward3ClaimedLast = "";
  DailyRewardsManager::GenerateRandomRewardsBasedOnProbability();
  RefreshDealsAtMidnight();
}

// Loading the scene again runs the start anew, which picks the looks for the new options and
// brings back usable buttons. The manager calls this at the end of any period, whatever the hour.
void DailyRewardsUI::RefreshDealsAtMidnight() { Scenes::Reload(GetNode().SceneName()); }

void DailyRewardsUI::OnBack() {
  // One press closes one thing, the received popup first, then the one about ads. Only with both
  // closed does the press reach the special deals.
  if (receivedPopup->IsActive()) return ReceivedPopUpClose();
  if (noAdsAvailable->IsActive()) return ShowNoAds(false);
  const auto deals = SpecialDealsUI::instance;
  if (!deals) return;
  if (deals->storeFailedPopUp->IsActive()) {
    deals->storeFailedPopUp->SetActive(false);
    Click();
  } else if (deals->confirmationPanel->IsActive() || !Store::instance) {
    // Leaves when the confirmation panel is open or there is no store. With a store and no panel,
    // the press does nothing here.
    deals->Exit();
  }
}

void DailyRewardsUI::Slot::Describe(Schema& schema) {
  schema.Field("rewardOptions", rewardOptions);
  schema.Field("collectedButton", collectedButton);
}

void DailyRewardsUI::Line::Describe(Schema& schema) {
  schema.Field("rewardText", rewardText);
  schema.Field("rewardThumb", rewardThumb);
}

void DailyRewardsUI::Describe(Schema& schema) {
  schema.Field("slots", slots);
  schema.Field("timer", timer);
  schema.Field("timeReaimingForNextRewardText", timeReaimingForNextRewardText);
  schema.Field("noInternet", noInternet);
  schema.Field("receivedPopup", receivedPopup);
  schema.Field("lines", lines);
  schema.Field("noAdsAvailable", noAdsAvailable);
  schema.Field("refreshDealsbutton", refreshDealsbutton);
  schema.Field("currentWorldTimeText", currentWorldTimeText);
  schema.Action("ClaimReward1", this, &DailyRewardsUI::ClaimReward1);
  schema.Action("ClaimReward2", this, &DailyRewardsUI::ClaimReward2);
  schema.Action("ClaimReward3", this, &DailyRewardsUI::ClaimReward3);
  schema.Action("ReceivedPopUpClose", this, &DailyRewardsUI::ReceivedPopUpClose);
  schema.Action("ShowNoAds", this, &DailyRewardsUI::ShowNoAds);
  schema.Action("RefreshDeals", this, &DailyRewardsUI::RefreshDeals);
}

}  // namespace nestwell
