/*
 * Decides after the start whether the player was away long enough for a gift, then shows it,
 * doubles it after an ad and pays it. The launch task waits for the time, the room and its popups
 * in turn. A short absence is settled at once, while a longer one picks a reward list and opens
 * the canvas. Claiming then brings the room back, saves the visit and pays. The static done flag
 * goes up on every path that ends the matter.
 */
#include "liveops/gifts/return_users_gift.h"

#include <algorithm>

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "base/time/date_time_handler.h"
#include "base/time/internet_time.h"
#include "base/time/server_time.h"
#include "economy/ads/ads_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "engine/view/canvas.h"
#include "liveops/gifts/gift_details.h"
#include "liveops/gifts/gifts.h"
#include "liveops/level_screen.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/quests/quest_ui.h"
#include "liveops/room_popups.h"
#include "platform/log.h"
#include "platform/time/clock.h"
#include "platform/time/sane_time.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

constexpr const char* kLastVisit = "returnUser";
constexpr TimeSpan kWeek = TimeSpan::FromDays(7);
constexpr TimeSpan kFortnight = TimeSpan::FromDays(14);

constexpr double kLaunchDelay = 1;
constexpr double kRoomPollSeconds = 0.1;
constexpr int kHudHidings = 25;
constexpr double kHudHidingGap = 0.05;
constexpr double kRevealGap = 0.3;
constexpr float kFirstFlightDelay = 0.1f;
constexpr float kFlightGap = 0.2f;

/// None during a level.
Ref<UIManager> RoomHud() { return LevelScreen::Shown() ? nullptr : UIManager::instance; }

bool IsRoomBusy() {
  return UIManager::instance && (!UIManager::instance->dailyLoginDone || RoomPopups::IsAnyShowing());
}

// Matches the timed rewards other than unlimited lives, so those stay in a gift that is filtered
// with this.
bool IsTimedBomb(Reward reward) {
  return Rewards::IsTimed(reward.type) && reward.type != ERewardType::InfiniteHeart;
}

}  // namespace

void ReturnUsersGift::OnCreate() {
  // Only the component that becomes the instance lowers the flag; another one leaves the state of
  // the first alone.
  if (ClaimInstance(instance)) returningUsersGiftDone = false;
}

void ReturnUsersGift::OnStart() { StartTask(Launch()); }

Task ReturnUsersGift::Launch() {
  co_await Seconds(kLaunchDelay);
  useLocalTime = AdsManager::IsTesting();
  if (GameConstants::Level < Gifts::kFirstLevel) {
    // Below the first level no visit is stored, but the flag still has to go up, since quests wait
    // for it.
    returningUsersGiftDone = true;
    co_return;
  }
  // The time is taken before the waits for the room, so minutes spent in other popups do not count
  // as absence. Without an answer from the server this keeps trying, and nothing is decided until
  // one comes.
  co_await GetInternetTime();
  while (!UIManager::instance) co_await Seconds(kRoomPollSeconds);
  while (IsRoomBusy()) co_await Seconds(RoomPopups::kPollSeconds);
  Decide();
}

Task ReturnUsersGift::GetInternetTime() {
  if (useLocalTime) {
    currentDateTime = Clock::UtcNow();
    co_await Seconds(kLaunchDelay);
    co_return;
  }
  auto now = co_await ServerTime();
  while (!now) {
    co_await Seconds(ServerTime::kRetrySeconds);
    now = co_await ServerTime();
  }
  currentDateTime = *now;
}

void ReturnUsersGift::Decide() {
  // A last visit ahead of now is one that a clock since turned back saw: no gift, and it stays the last
  // visit, so that turning the clock forth again gives none either. One from before any working clock, or too
  // far ahead for a turned clock, was written by a clock that was wrong.
  lastVisit = DateTimeHandler().GetDateTimeData(kLastVisit, currentDateTime, TimeSpan());
  const bool known = SaneTime::IsSane(lastVisit);
  // A last visit two days ahead gives minus two days, which is raised to zero and so earns no
  // gift.
  const TimeSpan absence = known ? std::max(currentDateTime - lastVisit, TimeSpan()) : TimeSpan();
  // An unusable date is replaced by now, so that saving the later of the two cannot carry it on.
  if (!known) lastVisit = currentDateTime;
  Log::Info("duration since last game launch {}", FormatCountdown(absence, "{d}.{hh}:{mm}:{ss}"));
  // Six days and 23 hours settle here. Exactly 7 days pass on to the shorter list's gift, and
  // exactly 14 days to the longer one's.
  if (absence < kWeek) return Settle();

  currentRewards = absence >= kFortnight ? day14Rewards : day7Rewards;
  // Works on a copy, so the configured lists stay whole. Without internet time the timed bombs are
  // dropped before anything is shown, and payment uses the same shortened list.
  if (!InternetTime::Now()) std::erase_if(currentRewards, IsTimedBomb);
  Show();
}

void ReturnUsersGift::Show() {
  Log::Info("duration since last game launch save here {}", currentDateTime.ToString());
  allUnlockButtons = Gifts::HidePriceTags();
  Get<Canvas>()->SetEnabled(true);
  showingRewards = true;
  CreateRewards(currentRewards);
  Gifts::PrepareAd();
}

void ReturnUsersGift::CreateRewards(std::vector<GiftReward> rewards) {
  // An earlier reveal is stopped first, as two running at once would both fill the same places and
  // the same list of gifts.
  reveal_.Stop();
  reveal_ = StartTask(CreateCo(std::move(rewards)));
}

Task ReturnUsersGift::CreateCo(std::vector<GiftReward> rewards) {
  mainAnime->SetActive(true);
  mainAnime->SetEnabled(true);
  // Over and over, since whatever closed just before may still bring the HUD back.
  for (int i = 0; i < kHudHidings; ++i) {
    // The HUD is looked up on each pass because it can come and go. The 25 passes, 0.05 seconds
    // apart, hold the first gift back for about 1.25 seconds.
    if (const auto hud = RoomHud()) {
      hud->mainPanel->SetActive(false);
      hud->showPiggyAutomatic = false;
    }
    co_await Seconds(kHudHidingGap);
  }

  allGifts.clear();
  for (std::size_t i = 0; i < std::min(rewards.size(), rewardPos.size()); ++i) {
    rewardPos[i]->SetActive(true);
    allGifts.push_back(GiftDetails::Create(giftTemplate, rewardPos[i], rewards[i]));
    // The ad can end while gifts are still appearing. Those already there are doubled by the ad's
    // success, and the later ones here.
    if (amountMult > 1) allGifts.back()->DoubleGift();
    co_await Seconds(kRevealGap);
  }
}

void ReturnUsersGift::DoubleReward() {
  // Nothing is doubled yet; that waits for the ad's success. When no ad is ready the popup opens
  // instead.
  if (!Gifts::TryShowAd()) ShowHideNoInternet(true);
}

void ReturnUsersGift::AdSuccess() {
  claimButton->GetNode().anchoredPosition.x = 0;
  doubleButton->interactable = false;
  doubleButton->SetActive(false);
  // The multiplier is set rather than multiplied, so a repeated call leaves it at 2.
  amountMult = Gifts::kAdMultiplier;
  for (const auto& gift : allGifts) gift->DoubleGift();
}

void ReturnUsersGift::ClaimReward() {
  // Taking the flag down in the same step as testing it lets a second tap fall through without
  // paying again.
  if (!std::exchange(showingRewards, false)) return;
  reveal_.Stop();
  Gifts::ShowPriceTags(allUnlockButtons);
  if (const auto hud = RoomHud()) hud->mainPanel->SetActive(true);
  // The visit is saved before the rewards are granted, so the gift is already used up when payment
  // begins. This also raises the done flag, which the quest check at the end relies on.
  Settle();
  Pay();
  mainAnime->SetActive(false);
  Get<Canvas>()->SetEnabled(false);
  QuestManager::CheckIfAnyQuestIsCompleted();
}

void ReturnUsersGift::Pay() const {
  float delay = kFirstFlightDelay;
  for (const GiftReward& reward : currentRewards) {
    if (!Gifts::IsGift(reward.type)) continue;
    Rewards::Extras extras = Gifts::ExtrasFor(reward, EventsHelper::AllRewardSources::RETURNING_USER);
    // Hands out the old delay and stores the next, so gifts fly after 0.1, 0.3 and 0.5 seconds.
    // Entries skipped above use up no delay.
    extras.flyAfter = std::exchange(delay, delay + kFlightGap);
    Rewards::Grant(reward.Times(amountMult), extras);
  }
}

void ReturnUsersGift::Settle() {
  Log::Info("duration since last game launch save {}", currentDateTime.ToString());
  // If the stored visit is the 10th and the clock now says the 8th, the 10th is kept.
  DateTimeHandler().SetDateTimeData(kLastVisit, SaneTime::Latest(lastVisit, currentDateTime));
  returningUsersGiftDone = true;
}

void ReturnUsersGift::ShowHideNoInternet(bool show) {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  noInternetPopup->SetActive(show);
}

void ReturnUsersGift::OnUpdate() {
  // Repeated on every update, so a quest screen opened over the gift is closed again.
  if (showingRewards && QuestUI::instance) QuestUI::instance->ExitQuests();
}

void ReturnUsersGift::OnBack() {
  // Back closes only the popup; the gift itself stays until it is claimed.
  if (noInternetPopup->IsActive()) ShowHideNoInternet(false);
}

void ReturnUsersGift::Describe(Schema& schema) {
  schema.Field("day7Rewards", day7Rewards);
  schema.Field("day14Rewards", day14Rewards);
  schema.Field("mainAnime", mainAnime);
  schema.Field("rewardPos", rewardPos);
  schema.Field("giftTemplate", giftTemplate);
  schema.Field("noInternetPopup", noInternetPopup);
  schema.Field("claimButton", claimButton);
  schema.Field("doubleButton", doubleButton);
  schema.Action("ClaimReward", this, &ReturnUsersGift::ClaimReward);
  schema.Action("DoubleReward", this, &ReturnUsersGift::DoubleReward);
  schema.Action("ShowHideNoInternet", this, &ReturnUsersGift::ShowHideNoInternet);
}

}  // namespace nestwell
