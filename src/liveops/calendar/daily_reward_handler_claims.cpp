/*
 * Turns presses on the claim and double buttons into paid rewards. An ad that was watched pays
 * nothing itself: it raises a multiplier, `amount` for the day's gift or `amountSpecial` for a
 * milestone, and the later claim grants the gift times that number. Each claim first takes down
 * its own availability flag, so a second press while the page is still up pays nothing. A
 * milestone is claimed before the day's gift, against the count as it stands; the day's claim then
 * raises that count.
 */
#include <iterator>
#include <utility>

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "engine/core/node.h"
#include "engine/ui/slider.h"
#include "liveops/calendar/daily_reward_handler.h"
#include "liveops/calendar/gift_tween.h"
#include "liveops/gifts/gift_details.h"
#include "liveops/gifts/gifts.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/reminders/kest_notification_handler.h"
#include "platform/device/device.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

constexpr double kCloseDelay = 1;

Rewards::Extras ExtrasFor(Reward gift) {
  return Gifts::ExtrasFor(gift, EventsHelper::AllRewardSources::DAILY_LOGIN);
}

void CountLoginForQuests() {
  QuestManager::AddProgressForTask(QuestManager::AllQuests::COLLECT_DAILY_LOGIN_BONUS, 1);
}

void ShowAdOr(Node& note) {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  // Offline, the first test already settles it and no ad is tried; the note comes up in both
  // cases.
  if (!Device::IsOnline() || !Gifts::TryShowAd()) note.SetActive(true);
}

}  // namespace

void DailyRewardHandler::OnClickClaimButton() {
  if (!std::exchange(rewardAvailable, false)) return;
  // The count begins again before it is raised: with the last milestone at day 28, the claim after
  // 28 stores 1, not 29. This needs at least one milestone, and the latest one in last place.
  if (dailyLoginCollectedCount >= allSpecialRewards.back().atDay) dailyLoginCollectedCount = 0;
  ++dailyLoginCollectedCount;
  dailyLoginCollectionIncomplete = false;
  CountLoginForQuests();
  IsLastDay() ? PayLastDay() : PayDay();
  ScheduleNextGift();
  KestNotificationHandler::UpdateDailyBonusKeyValue();

  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  // Brings back the buttons that `Open` hid and kept for this moment.
  Gifts::ShowPriceTags(allUnlockButtons);
  for (const auto& node : {confettiBlast, giftDobleClaimButton, giftClaimButton}) node->SetActive(false);
  PutBoxBack(*giftTween[currnetDailyBonus]);
  progressSlider->GetNode().Parent()->SetActive(false);
  UIManager::instance->dailyLoginDone = true;
  QuestManager::CheckIfAnyQuestIsCompleted();
  Invoke("DelayUpdate", kCloseDelay, [this] { DelayUpdate(); });
}

void DailyRewardHandler::PayDay() {
  GameConstants::DailyBonusCollected1 = true;
  const Reward gift = PickedGifts().front().ToReward().Times(amount);
  // The amount is stored with the multiplier already in it, because `ShowDay` later draws it as it
  // is.
  SetCollectedReward(currnetDailyBonus, static_cast<int>(gift.type), gift.amount);
  if (Rewards::IsItem(gift.type)) Rewards::Grant(gift, ExtrasFor(gift));
}

void DailyRewardHandler::PayLastDay() {
  GameConstants::DailyBonusCollected2 = true;
  CountLoginForQuests();  // the seventh day counts twice
  const auto gifts = PickedGifts();
  const Reward lives = gifts.front().ToReward().Times(amount);
  if (lives.type == ERewardType::InfiniteHeart) Rewards::Grant(lives, ExtrasFor(lives));

  const Reward item = gifts.back().ToReward().Times(amount);
  Rewards::Extras extras = ExtrasFor(item);
  // Two grants make up this one day, and only the first keeps the quest setting that `ExtrasFor`
  // gave it.
  extras.quests = false;
  if (Rewards::IsItem(item.type) && item.type != ERewardType::Gems) Rewards::Grant(item, extras);
}

void DailyRewardHandler::OnClickClaimSpecialButton() {
  if (!std::exchange(specialRewardAvailable, false)) return;
  // Both values are stored before anything is paid. If the calendar opens again before the day's
  // gift is taken, `OfferMilestone` finds the count equal to the last claimed one, draws the
  // milestone opened and does not offer it twice.
  dailyLoginCollectionIncomplete = true;
  LastdailyLoginCollected = dailyLoginCollectedCount;
  specialGiftCollected = true;

  AudioManager::PlayOneShot(AudioManager::AllSounds::DailyBonusClickBox);
  for (const auto& node :
       {confettiBlast, giftClaimButtonSpecial, giftDobleClaimButtonSpecial, containerPanelSpecial}) {
    node->SetActive(false);
  }
  for (int index = 0; index < std::ssize(allSpecialRewards); ++index) {
    const SpecialRewards& milestone = allSpecialRewards[index];
    // With a count of 14 and milestones at 7, 14 and 21, the first two are drawn opened and only
    // the second is paid.
    if (milestone.atDay <= dailyLoginCollectedCount) ShowMilestoneOpened(index);
    if (milestone.atDay == dailyLoginCollectedCount) PayMilestone(milestone);
  }
}

void DailyRewardHandler::PayMilestone(const SpecialRewards& milestone) const {
  for (const DailyBonusData& entry : milestone.dayRewards) {
    const Reward gift = entry.ToReward().Times(amountSpecial);
    Rewards::Extras extras = ExtrasFor(gift);
    extras.quests = Rewards::IsItem(gift.type) || gift.type == ERewardType::InfiniteHeart;
    if (Gifts::IsGift(gift.type)) Rewards::Grant(gift, extras);
  }
}

void DailyRewardHandler::OnClickDoubleReward() { ShowAdOr(*internetNotAvailable); }

void DailyRewardHandler::OnClickDoubleSpecialReward() { ShowAdOr(*noAdAvailable); }

void DailyRewardHandler::ShowNoAdPanel() { noAdAvailable->SetActive(true); }

void DailyRewardHandler::OnAdSucessful() {
  amount = Gifts::kAdMultiplier;
  HideNotes();
  giftDobleClaimButton->SetActive(false);
  // Before the reveal there is nothing to redraw; `Reveal` reads the multiplier when it gets
  // there.
  if (giftContainer->IsActive()) ShowPickedGifts();
}

void DailyRewardHandler::OnAdSucessfulSpecial() {
  amountSpecial = Gifts::kAdMultiplier;
  HideNotes();
  giftDobleClaimButtonSpecial->SetActive(false);
  // These widgets were filled when the milestone opened, so each must be told; the payment itself
  // goes by `amountSpecial`.
  for (const auto& gift : containerPanelSpecial->GetAllInChildren<GiftDetails>()) gift->DoubleGift();
}

void DailyRewardHandler::HideNotes() {
  internetNotAvailable->SetActive(false);
  noAdAvailable->SetActive(false);
}

}  // namespace nestwell
