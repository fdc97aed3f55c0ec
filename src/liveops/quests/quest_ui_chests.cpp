/*
 * Opens the star chests and pays them out. ShowRewardsDaily offers the first daily chest that is
 * due, and only when none is left does ShowRewardsWeekly gather the weekly ones into a single
 * claim. A claim pays the bar's waiting rewards, resets the multiplier and calls Open, which looks
 * for the next chest. An ad watched in between raises the multiplier of the claim that follows.
 */
#include <algorithm>
#include <utility>

#include "engine/core/names.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "liveops/gifts/gift_rewards_info.h"
#include "liveops/gifts/gifts.h"
#include "liveops/quests/gift_status.h"
#include "liveops/quests/quest_button.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/quests/quest_ui.h"
#include "platform/device/device.h"
#include "platform/log.h"

namespace nestwell {
namespace {

/// The weekly chest opened last, for the report of its claim.
constexpr Persisted<int> kLastWeeklyChest{"WeeklyClaimedEvent"};

// The stars of every quest of a day, and of a week.
constexpr int kAllDailyStars = 110;
// Seven days of 110 stars.
constexpr int kAllWeeklyStars = 770;

// Grants gems and the three boosters named here, and passes over other kinds. With a multiplier of
// 2, a reward of 50 gems pays 100.
void Pay(const StarBar& bar, int multiplier) {
  for (const auto& [kind, amount] : bar.Waiting()) {
    const bool is_booster =
        kind == RewardKind::GLOVES || kind == RewardKind::HAMMER || kind == RewardKind::FIREWORK;
    if (kind != RewardKind::GEMS && !is_booster) continue;
    Rewards::Grant(Reward{RewardTypeOf(kind), amount}.Times(multiplier),
                   Rewards::GiftFrom(EventsHelper::AllRewardSources::QUEST));
  }
  // Emptied after paying, so that a second claim finds nothing to pay. For weekly chests this is
  // the only guard.
  bar.SetWaiting({});
}

// A weekly chest at 30 stars, doubled, is reported as claim30week_2x, and a plain daily one as
// claim30.
void ReportClaim(int chest, std::string_view period, int multiplier) {
  EventsHelper::LogEvent(fmt::format("claim{}{}{}", chest, period, multiplier > 1 ? "_2x" : ""));
}

// The widgets must come in the order of the bar's chests, as both are read by the same position.
void ShowOpened(const StarBar& bar, std::span<const Ref<GiftStatus>> widgets) {
  for (int position = 0; position < StarBar::kChests; ++position) {
    const int chest = bar.chests[position];
    widgets[position]->isUnlocked = bar.IsReached(chest) && bar.Claimed(chest);
    widgets[position]->HideGiftAnimator();
    widgets[position]->UpdateState();
  }
}

/// Moves the contents of every weekly chest that has been reached to the rewards that wait for a claim.
void CollectWeeklyChests() {
  // Starts from what already waits, so rewards left unclaimed on an earlier visit are kept and the
  // new ones added.
  std::vector<ChestReward> waiting = kWeeklyBar.Waiting();
  for (const int chest : kWeeklyBar.chests) {
    if (!kWeeklyBar.CanOpen(chest)) continue;
    const auto contents = kWeeklyBar.Contents(chest, QuestManager::instance->rewardsWeeklyQuests);
    waiting.insert(waiting.end(), contents.begin(), contents.end());
    // Marked before the player claims, unlike a daily chest. From here on the waiting list alone
    // holds what is owed, and the mark keeps the chest from being added twice.
    kWeeklyBar.Claimed(chest) = true;
    kLastWeeklyChest = chest;
  }
  kWeeklyBar.SetWaiting(waiting);
}

void Offer(Button& double_button, bool offered) {
  double_button.interactable = offered;
  double_button.SetActive(offered);
}

}  // namespace

void QuestUI::ShowRewardsDaily() {
  Log::Info("Showing Daily Rewards quests");
  showingUnlockAnimation = false;
  ShowOpened(kDailyBar, DailyGifts());
  ShowOpened(kWeeklyBar, WeeklyGifts());
  const auto* chest =
      std::ranges::find_if(kDailyBar.chests, [](int stars) { return kDailyBar.CanOpen(stars); });
  if (chest == kDailyBar.chests.end()) {
    // Nothing is lost here: an unclaimed daily chest can still be opened and has its rewards built
    // again from its contents.
    kDailyBar.SetWaiting({});
    return ShowRewardsWeekly();
  }
  // ClaimReward uses this position to find the chest it pays.
  dailyRewardClaimedLast = static_cast<int>(chest - kDailyBar.chests.begin());
  kDailyBar.SetWaiting(kDailyBar.Contents(*chest, QuestManager::instance->rewardsDailyQuests));
  OpenChest(*DailyGifts()[dailyRewardClaimedLast], kDailyBar.Waiting(), /*weekly=*/false);
}

void QuestUI::ShowRewardsWeekly() {
  CollectWeeklyChests();
  ShowOpened(kWeeklyBar, WeeklyGifts());
  if (const auto waiting = kWeeklyBar.Waiting(); !waiting.empty()) {
    for (const auto& [kind, amount] : waiting)
      Log::Info("quest rewards : {} quest rewards value : {}", EnumName(kind), amount);
    rewardPanel->SetActive(true);
    // Rewards may wait although no chest is reached; the lower limit of 0 then keeps the index
    // inside the array.
    OpenChest(*WeeklyGifts()[std::max(kWeeklyBar.HighestReached(), 0)], waiting, /*weekly=*/true);
  }
  // OpenChest sets this flag, so the completion popups do not cover a chest, nor do they appear
  // later until the screen is loaded anew.
  if (!isGiftUnlocking) ShowAllDone();
}

void QuestUI::ShowAllDone() {
  if (kDailyBar.IsReached(kAllDailyStars)) {
    Log::Info("quest complete here --- daily");
    ShowHidedailyCompleted(true);
  }
  if (kWeeklyBar.IsReached(kAllWeeklyStars)) {
    Log::Info("quest complete here --- weekly");
    ShowHideWeeklyCompleted(true);
  }
}

void QuestUI::OpenChest(GiftStatus& chest, std::span<const ChestReward> rewards, bool weekly) {
  isGiftUnlocking = true;
  dailyQuestClaimButtons->SetActive(!weekly);
  weeklyQuestClaimButtons->SetActive(weekly);
  Fill(rewardContainers, rewards, /*plus=*/false);
  chest.UnlockSequence();
}

// Slots without a reward are hidden through their parent, and rewards beyond the last slot are not
// shown. With four slots and two rewards, the last two slots vanish.
void QuestUI::Fill(std::span<const Ref<Node>> slots, std::span<const ChestReward> rewards, bool plus) const {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i]->DestroyChildren();
    slots[i]->Parent()->SetActive(i < rewards.size());
    if (i >= rewards.size()) continue;
    rewardInfo->Instantiate(slots[i])->Get<GiftRewardsInfo>()->UpdateGift(rewards[i].kind, rewards[i].amount,
                                                                          plus);
  }
}

void QuestUI::ClaimReward() {
  const int chest = kDailyBar.chests[dailyRewardClaimedLast];
  // A second tap finds the chest already claimed and stops here.
  if (!kDailyBar.CanOpen(chest)) return;
  kDailyBar.Claimed(chest) = true;
  Log::Info("claimed quest reward {}", chest);
  // Reported before the exchange below puts the multiplier back to 1, or the _2x would be lost.
  ReportClaim(chest, "", dailyRewardMultiplier);
  Pay(kDailyBar, std::exchange(dailyRewardMultiplier, 1));
  QuestManager::CheckIfAnyQuestIsCompleted();
  FinishClaim(*doubleRewardDailyButton);
}

void QuestUI::ClaimRewardWeekly() {
  Log::Info("claimed quest reward weekly {}", kLastWeeklyChest.Get());
  ReportClaim(kLastWeeklyChest, "week", weeklyRewardMultiplier);
  Pay(kWeeklyBar, std::exchange(weeklyRewardMultiplier, 1));
  FinishClaim(*doubleRewardWeeklyButton);
}

void QuestUI::FinishClaim(Button& double_button) {
  PlayButtonSound();
  // Hidden before Open, which may turn the panel on again for weekly rewards.
  rewardPanel->SetActive(false);
  // AdSuccess takes the button away, so it is put back for the next chest.
  Offer(double_button, true);
  Open();
  QuestButton::UpdateInRoom();
}

void QuestUI::DoubleReward() {
  PlayButtonSound();
  StartAd(/*weekly=*/false);
}

void QuestUI::DoubleRewardWeekly() { StartAd(/*weekly=*/true); }

void QuestUI::StartAd(bool weekly) {
  // Set before the ad is asked for, as AdSuccess learns from these flags which claim to double.
  watchingAdForDailyQuest = !weekly;
  watchingAdForWeeklyQuest = weekly;
  // A daily claim that is offline does not ask for an ad at all. In either case a failed start
  // shows the no-ads panel.
  if ((!weekly && !Device::IsOnline()) || !Gifts::TryShowAd()) ShowHideNoads(true);
}

void QuestUI::AdSuccess() {
  // Taking the flag down means one ad doubles one claim; a call with neither flag set changes
  // nothing.
  if (std::exchange(watchingAdForDailyQuest, false)) {
    dailyRewardMultiplier = Gifts::kAdMultiplier;
    Offer(*doubleRewardDailyButton, false);
  } else if (std::exchange(watchingAdForWeeklyQuest, false)) {
    weeklyRewardMultiplier = Gifts::kAdMultiplier;
    Offer(*doubleRewardWeeklyButton, false);
  } else {
    return;
  }
  for (const auto& item : rewardPanel->GetAllInChildren<GiftRewardsInfo>()) item->DoubleReward();
}

void QuestUI::ShowRewardDetails(int number) {
  if (kWeeklyBar.CanOpenAny()) return;
  // The number counts from one: 1 is the chest at index 0, and at throws for a number outside the
  // bar.
  ShowDetails(
      kDailyBar.Contents(kDailyBar.chests.at(number - 1), QuestManager::instance->rewardsDailyQuests));
}

void QuestUI::ShowRewardDetailsWeekly(int chest) {
  if (kDailyBar.CanOpenAny()) return;
  ShowDetails(kWeeklyBar.Contents(chest, QuestManager::instance->rewardsWeeklyQuests));
}

void QuestUI::ShowDetails(std::span<const ChestReward> contents) {
  // The details must not open over a chest that is still opening.
  if (showingUnlockAnimation) return;
  PlayButtonSound();
  Fill(rewardContainersDetails, contents, /*plus=*/true);
  detailsPanel->SetActive(true);
}

}  // namespace nestwell
