/*
 * Draws the calendar and runs a visit to it as one coroutine. `Open` shows the week, offers any
 * milestone that is due and waits for its claim, then marks today's box and waits for a tap before
 * `Reveal` opens it and brings up the claim buttons. Handlers steer the coroutine through member
 * flags: `buttonClicked` and `specialGiftCollected` each end a wait. A box that is shown large
 * leaves the page for `giftAnotherParent`, and its old parent is kept so that it can return. The
 * lists of milestone rewards follow `anyDetailOpen`, which the press, the click and the back key
 * share.
 */
#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/core.h>

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "economy/deals/special_deals.h"
#include "economy/rewards.h"
#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/view/group.h"
#include "liveops/calendar/daily_reward_handler.h"
#include "liveops/calendar/gift_tween.h"
#include "liveops/calendar/reward_details.h"
#include "liveops/gifts/gift_details.h"
#include "liveops/gifts/gifts.h"
#include "liveops/placeholder.h"
#include "liveops/quests/quest_manager.h"
#include "platform/text/strings.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"

namespace nestwell {
namespace {

using Sounds = AudioManager::AllSounds;

constexpr Persisted<int> kAskedPermission{"AskedPermission"};

constexpr float kMoveSeconds = 0.25f;

constexpr double kMilestonePause = 2;
constexpr float kMilestoneMoveDelay = 1;
// Must outlast the box's flight: 1 second of delay and 0.25 of movement end at 1.25, so the box
// rests for a moment before it opens.
constexpr double kMilestoneOpenDelay = 1.5;
constexpr Vec2 kMilestoneGiftPosition{0, 30};
constexpr float kMilestoneGiftScale = 1.5f;

constexpr float kSingleGiftBoxScale = 1.3f;
constexpr double kOpenDelay = 0.5;
constexpr float kGiftRise = 200;
constexpr float kGiftRiseSeconds = 1;
constexpr double kWobbleOnSeconds = 0.6;
constexpr double kButtonsDelay = 0.4;

void ProcessDeals() {
  if (SpecialDeals::instance) SpecialDeals::instance->ProcessDeals();
}

// Days count from 0 here and from 1 on the screen, so day 2 reads as number 3. On the last day no
// title says tomorrow, as no tab follows it.
std::string DayTitle(int day, int today) {
  if (GameConstants::Level > 1 && day == today) return Term{"today"}.Translated();
  if (GameConstants::Level > 1 && day == today + 1) return Term{"tomorrow"}.Translated();
  return Strings::Replace(Term{"dayNumber"}.Translated(), "{n}", std::to_string(day + 1));
}

}  // namespace

void DailyRewardHandler::ResetScreen() {
  for (const auto& node : {confettiBlast, background, containerPanel, giftClaimButton, giftContainer,
                           giftAnotherParent, giftContaienrGift1, giftContaienrGift2, specialGiftPanel}) {
    node->SetActive(false);
  }
  for (int day = 0; day < kDays; ++day) {
    // `OfferToday` switches on today's button alone, and `OnBack` takes that as the sign that the
    // box may be opened.
    tabButtons[day]->interactable = false;
    giftTween[day]->SetEnabled(false);
    allGiftDetails[day]->SetActive(false);
    for (const auto& mark : {sparkImage[day], confirmImages[day], greenTabImages[day]})
      mark->SetActive(false);
  }
}

Task DailyRewardHandler::Open() {
  AudioManager::PlayOneShot(Sounds::DailyBonusOnEnter);
  for (const auto& node : {background, containerPanel, specialGiftPanel}) node->SetActive(true);
  // Kept until the claim, which passes the same buttons back to have their price tags shown again.
  allUnlockButtons = Gifts::HidePriceTags();
  UIStoryCanvasHandler::instance->storyHUDHandler->OnExitAnimation();
  UpdateClaimInDaysTexts();
  for (int day = 0; day < kDays; ++day) ShowDay(day);

  // One after the other: an offer that is due holds up the loop, and with it today's box, until it
  // is claimed.
  for (int index = 0; index < std::ssize(allSpecialRewards); ++index) co_await OfferMilestone(index);

  // An offered milestone has hidden this panel and faded the page out, so both are brought back;
  // without an offer this changes little.
  specialGiftPanel->SetActive(true);
  FadePage(1);
  OfferToday();
  QuestManager::HideNotification();
  co_await Until([this] { return buttonClicked; });
  co_await Reveal();
}

Task DailyRewardHandler::OfferMilestone(int index) {
  const SpecialRewards& milestone = allSpecialRewards[index];
  const int collected = dailyLoginCollectedCount;
  // A milestone at day 7 counts as opened from a count of 8 on. At exactly 7 it does so only if it
  // was claimed and the day's gift was not, since that gift would have raised the count.
  if (milestone.atDay < collected || (milestone.atDay == collected && dailyLoginCollectionIncomplete)) {
    ShowMilestoneOpened(index);
  }
  // Due only when the count stands exactly on the milestone and no claim was made at this count
  // yet.
  if (milestone.atDay != collected || collected == LastdailyLoginCollected) co_return;

  GiftTween& box = *giftTweenSpecial[index];
  co_await Seconds(kMilestonePause);
  LiftBox(box, kMilestoneMoveDelay);
  box.SetEnabled(true);
  co_await Seconds(kMilestoneOpenDelay);

  box.SetEnabled(false);
  box.ToggleAnimator(true);
  ShowMilestone(index);
  co_await Until([this] { return specialGiftCollected; });
  // The milestone's box stays a child of this node. The claim has switched the box off, so it does
  // not reappear when `LiftBox` shows the node again for today's gift.
  giftAnotherParent->SetActive(false);
}

void DailyRewardHandler::ShowMilestone(int index) {
  AudioManager::PlayOneShot(Sounds::DailyBonusRewardOut);
  specialGiftPanel->SetActive(false);
  specialRewardAvailable = true;
  // Cleared for each offer, or the claim of an earlier milestone would end the wait for this one
  // at once.
  specialGiftCollected = false;
  for (const auto& node :
       {confettiBlast, containerPanelSpecial, giftClaimButtonSpecial, giftDobleClaimButtonSpecial}) {
    node->SetActive(true);
  }
  const auto& gifts = allSpecialRewards[index].dayRewards;
  // The shorter list sets the limit: two gifts fill the first two of three containers and leave
  // the third alone.
  for (std::size_t i = 0; i < std::min(gifts.size(), giftContainerSpecial.size()); ++i) {
    giftContainerSpecial[i]->SetActive(true);
    Node& widget = GiftDetails::Create(giftTemplate, giftContainerSpecial[i], gifts[i].ToReward())->GetNode();
    widget.SetLocalPosition(kMilestoneGiftPosition);
    widget.scale = Vec2(kMilestoneGiftScale);
  }
}

void DailyRewardHandler::ShowMilestoneOpened(int index) {
  giftTweenSpecial[index]->SetActive(false);
  giftOpened[index]->SetActive(true);
  giftButtons[index]->interactable = false;
}

void DailyRewardHandler::ShowDay(int day) {
  titleTextElement[day]->SetText(DayTitle(day, currnetDailyBonus));
  // Today and the days ahead get no more than their title; what follows is for days already
  // collected.
  if (day >= currnetDailyBonus) return;
  confirmImages[day]->SetActive(true);
  // Read back from what `SetCollectedReward` stored, with an ad's multiplier already in the count.
  const Reward given{static_cast<ERewardType>(GetRewardTypeForDay(day)), GetRewardCountForDay(day)};
  if (!GameConstants::UseNewDailyLoginSystem || !Gifts::IsGift(given.type)) return;
  giftTween[day]->SetActive(false);
  allGiftDetails[day]->SetActive(true);
  allGiftDetails[day]->Show(given);
}

void DailyRewardHandler::OfferToday() {
  giftTween[currnetDailyBonus]->SetEnabled(true);
  tabButtons[currnetDailyBonus]->interactable = true;
  sparkImage[currnetDailyBonus]->SetActive(true);
  greenTabImages[currnetDailyBonus]->SetActive(true);
}

// Counted from the tap, the box opens at 0.5 seconds, stops wobbling at 1.1 and gives way to the
// buttons at 1.5, which is also when a single gift ends its rise of one second.
Task DailyRewardHandler::Reveal() {
  GiftTween& box = *giftTween[currnetDailyBonus];
  AudioManager::PlayOneShot(Sounds::DailyBonusClickBox);
  specialGiftPanel->SetActive(false);
  LiftBox(box, 0);
  Tween::Scale(giftAnotherParent, IsLastDay() ? 1 : kSingleGiftBoxScale, kMoveSeconds).Ease(Easing::Linear);
  co_await Seconds(kOpenDelay);

  AudioManager::PlayOneShot(Sounds::DailyBonusRewardOut);
  confettiBlast->SetActive(true);
  box.ToggleAnimator(true);
  giftContainer->SetActive(true);
  // The rise of an earlier reveal would otherwise still be in the position. The last day's pair
  // does not rise at all.
  giftContainer->anchoredPosition = {};
  if (!IsLastDay()) Tween::AnchoredMoveY(giftContainer, kGiftRise, kGiftRiseSeconds).Ease(Easing::OutBack);
  // Must come before the drawing, which reads the picked gifts.
  PickGifts();
  ShowPickedGifts();
  co_await Seconds(kWobbleOnSeconds);

  box.SetEnabled(false);
  co_await Seconds(kButtonsDelay);
  giftClaimButton->SetActive(true);
  // Left hidden when the gift is already multiplied, so that a second ad is not offered for it.
  giftDobleClaimButton->SetActive(amount == 1);
}

// Runs at the reveal and again after an ad. It works from the picked gifts and the multiplier each
// time, not from the text on the screen, so a count of 3 at a multiplier of 2 reads 6 however
// often it is drawn.
void DailyRewardHandler::ShowPickedGifts() {
  const auto gifts = PickedGifts();
  giftContaienrGift1->SetActive(true);
  giftContaienrGift1ImageElement->sprite = gifts.front().ElementImage();
  // Counts read "×3" as on every other gift, and the name beside one agrees with it.
  const int first = gifts.front().Amount() * amount;
  Rewards::ShowAmount(*giftContaienrGift1TextElement,
                      {IsLastDay() ? ERewardType::InfiniteHeart : gifts.front().RewardType(), first});
  giftContaienrGift1NameElement->SetText(Rewards::CountedName(gifts.front().RewardType(), first));
  if (!IsLastDay()) return;
  giftContaienrGift2->SetActive(true);
  giftContaienrGift2ImageElement->sprite = gifts.back().ElementImage();
  const int second = gifts.back().Amount() * amount;
  giftContaienrGift2TextElement->SetText(Rewards::CountText(second));
  giftContaienrGift2NameElement->SetText(Rewards::CountedName(gifts.back().RewardType(), second));
}

void DailyRewardHandler::FadePage(float opacity) {
  const auto page = containerPanel->Get<Group>();
  // Changes at once, while the opacity takes a quarter of a second to follow.
  page->blocks = opacity > 0;
  Tween::Fade(page, opacity, kMoveSeconds).Ease(Easing::Linear);
}

void DailyRewardHandler::LiftBox(GiftTween& box, float delay) {
  FadePage(0);
  giftAnotherParent->SetActive(true);
  // Has to be read before the box moves to its new parent. There is room for one box only, so
  // lifting another overwrites it.
  giftParentTransform = box.GetNode().Parent();
  box.GetNode().SetParent(giftAnotherParent);
  Tween::AnchoredMove(box.GetNode(), {}, kMoveSeconds).Delay(delay);
}

void DailyRewardHandler::PutBoxBack(GiftTween& box) {
  Node& node = box.GetNode();
  node.SetParent(giftParentTransform);
  node.scale = Vec2(1);
  node.anchoredPosition = {};
}

void DailyRewardHandler::DelayUpdate() {
  UIStoryCanvasHandler::instance->storyHUDHandler->OnEnterAnimation();
  for (const auto& node : {background, containerPanel, giftClaimButton, giftContainer, giftAnotherParent}) {
    node->SetActive(false);
  }
  ProcessDeals();
}

void DailyRewardHandler::UpdateClaimInDaysTexts() {
  for (std::size_t i = 0; i < allRewardDetails.size(); ++i) {
    // At a count of 6, a milestone on day 7 gives 1 and takes the singular text; other numbers
    // take the plural one.
    const int days = allSpecialRewards.at(i).atDay - dailyLoginCollectedCount;
    allRewardDetails[i]->claimInDaysText->SetText(
        TranslateWith(days == 1 ? "claimInDay" : "claimInDays", days));
  }
}

// A press anywhere closes the open list. The click that may follow needs to know which one that was.
void DailyRewardHandler::OnUpdate() {
  if (!Input::WasPressed()) return;
  disableSoundNext = anyDetailOpen != kNoDetails && allRewardDetails[anyDetailOpen]->isShowing;
  if (!disableSoundNext) {
    anyDetailOpen = kNoDetails;
    return;
  }
  AudioManager::PlayOneShot(Sounds::BUTTON);
  // `anyDetailOpen` is left set on purpose of the click to come: a click on the same milestone
  // then leaves its list closed, and one on another opens that. If no click comes, the next press
  // finds the list hidden and clears the index.
  HideDetailsAll();
}

void DailyRewardHandler::ShowSpecialRewardDetails(int reward) {
  if (!std::exchange(disableSoundNext, false)) AudioManager::PlayOneShot(Sounds::BUTTON);
  HideDetailsAll(reward);
  const bool show = anyDetailOpen != reward;
  allRewardDetails.at(reward)->ShowRewardDetails(allSpecialRewards.at(reward).dayRewards, show);
  anyDetailOpen = show ? reward : kNoDetails;
}

void DailyRewardHandler::HideDetailsAll() { HideDetailsAll(kNoDetails); }

void DailyRewardHandler::HideDetailsAll(int except) {
  for (int index = 0; index < std::ssize(allRewardDetails); ++index) {
    // The empty list creates nothing in a bubble that was never opened, so its first real list
    // still fills it.
    if (index != except) allRewardDetails[index]->ShowRewardDetails({}, false);
  }
}

// The page has no close button: the back key closes a note or the question over it, and otherwise takes the
// step that the page waits for, so that pressing it again and again opens today's gift, takes it and leads
// out.
void DailyRewardHandler::OnBack() {
  if (notificationReminder->IsActive()) return DeclinePermission();
  if (!IsShowingDailyLogin()) return;
  for (const Ref<Node>& note : {internetNotAvailable, noAdAvailable}) {
    if (!note->IsActive()) continue;
    AudioManager::PlayOneShot(Sounds::BUTTON);
    return note->SetActive(false);
  }
  if (anyDetailOpen != kNoDetails && allRewardDetails[anyDetailOpen]->isShowing) {
    AudioManager::PlayOneShot(Sounds::BUTTON);
    // Cleared here, unlike after a press, because no click follows the back key and the next one
    // must open a list again.
    anyDetailOpen = kNoDetails;
    return HideDetailsAll();
  }
  if (giftClaimButtonSpecial->IsActive()) return OnClickClaimSpecialButton();
  if (giftClaimButton->IsActive()) return OnClickClaimButton();
  if (tabButtons[currnetDailyBonus]->interactable && containerPanel->IsActive()) OnGiftButtonClicked();
}

bool DailyRewardHandler::ShowNotificationPermission() {
  if (kAskedPermission.IsStored()) return false;
  notificationReminder->SetActive(true);
  // Stored as soon as the question is shown, so leaving it unanswered counts as having asked.
  kAskedPermission = 1;
  return true;
}

void DailyRewardHandler::AcceptNotification() {
  ProcessDeals();
  notificationReminder->SetActive(false);
}

void DailyRewardHandler::DeclinePermission() { AcceptNotification(); }

}  // namespace nestwell
