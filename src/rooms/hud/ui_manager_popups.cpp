/*
 * Opens and closes the popups, side scenes and notices of the room's HUD. Larger ones, such as the
 * store, are scenes laid over the room by OpenOnTop, while the rest are panels switched on and off
 * in place. Several openings share the flag isShowingTutorial and do nothing while it is set.
 * Delayed steps are booked with Invoke under a name, and CancelInvoke with the same name calls
 * them off, so the two strings have to match.
 */
#include <fmt/core.h>

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "economy/ads/ads_manager.h"
#include "economy/piggy/piggy_bank_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/view/canvas.h"
#include "liveops/offers/daily_rewards_manager.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/room_popups.h"
#include "rooms/game_manager.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/rewards/furniture_reward_ui.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"
#include "rooms/widgets/ui_text_type_writer.h"
#include "rooms/widgets/ui_tweens.h"
#include "shell/legacy/settingss.h"

namespace nestwell {
namespace {

constexpr double kPiggyBankDelay = 2;
constexpr float kQuestsOpeningSeconds = 0.8f;
constexpr float kQuestArrowSeconds = 2;
constexpr double kStarFlightSeconds = 0.3;
constexpr double kMenuClosingSeconds = 0.3;
constexpr int kAdsOnOffer = 3;

/// Never brings a second copy: one that is already loaded is shown again.
void OpenOnTop(const std::string& scene) {
  // Relies on the scene having a root node of its own name with a canvas somewhere below it, which
  // is found even while inactive.
  for (const auto& root : World::SceneRoots()) {
    if (root->name == scene) return root->GetInChildren<Canvas>(Include::Inactive)->SetEnabled(true);
  }
  Scenes::Load(scene, LoadMode::Additive);
}

}  // namespace

void UIManager::SetUpNotEnoughCoins() {
  const bool snow = GameManager::instance->IsSeasonal();
  notEnoughMemoryPoints->SetTerm(snow ? "notEnoughSnow" : "notEnoughPoints");
  playMoreForMemoryPoints->SetTerm(snow ? "playMoreForSnow" : "playMorePuzzles");
  memoryPointsTip->SetTerm(snow ? "SnowPointsTip" : "MemoryPointsTip");
}

void UIManager::ShowNotEnoughCoins(bool show) {
  if (show) AudioManager::PlayOneShot(AudioManager::AllSounds::NOTENOUGHCOINSGEMS);
  notEnoughCoinsPanel->SetActive(show);
}

void UIManager::ShowHideAreYouSureExit(bool show) {
  PlayButtonSound();
  areYouSureExitRoom->SetActive(show);
  if (show) QuestManager::HideNotification();  // it would lie over the question's title
}

void UIManager::LoadStore() {
  // Comes before the tutorial check, so a tap calls off the waiting piggy bank offer even when the
  // store stays shut.
  CancelInvoke("ShowPiggyUIAuto");
  if (isShowingTutorial) return;
  PlayButtonSound();
  OpenOnTop("Store");
}

void UIManager::OpenSettings() {
  if (isShowingTutorial) return;
  PlayButtonSound();
  Settingss::Open();
}

void UIManager::SettingsPopInOut() {
  if (isShowingTutorial) return;
  isSettingsPoped = !isSettingsPoped;
  settingsPopCloseButton->SetActive(isSettingsPoped);
  // A menu reopened within the 0.3 seconds of closing would otherwise be reset and stopped by the
  // step booked for that closing.
  CancelInvoke("DisableSettings");
  settingsPopout->Play(isSettingsPoped ? "SettingsPopout" : "SettingsPopin");
  settingsPopout->SetEnabled(true);
  if (isSettingsPoped) return;
  Invoke("DisableSettings", kMenuClosingSeconds, [this] {
    // The HUD may have been hidden half-way through the clip.
    settingsPopout->Sample("SettingsPopout", 0);
    settingsPopout->SetEnabled(false);
  });
}

void UIManager::ShowDeals() {
  if (isShowingTutorial || specialDeal) return;
  OpenOnTop("SpecialDeal");
  newDealNotification->SetActive(false);
  // The manager may be absent; the deals still open, and only the record of having seen them is
  // skipped.
  if (const auto offers = DailyRewardsManager::instance) {
    offers->newDealsAvailable = false;
    offers->SetLastOpenedTime();
  }
}

void UIManager::UpdateDealsTimer(std::string_view /*time_left*/) { dealsTimerText->SetText(""); }

void UIManager::ShowHidePiggyBank() {
  // Runs before isPiggyBankOn is read, so that the button and the offer follow the state it
  // leaves.
  PiggyBankManager::ProcessPiggyBank();
  const bool on = PiggyBankManager::isPiggyBankOn;
  piggyBankButton->SetActive(on);
  if (on && GameConstants::GemsPiggyBank >= PiggyBankManager::kLeastForSale) {
    Invoke("ShowPiggyUIAuto", kPiggyBankDelay, [this] { ShowPiggyUIAuto(); });
  }
}

void UIManager::ShowHidePiggyBank(bool show) {
  PlayButtonSound();
  piggyBankPanel->SetActive(show);
}

// Runs two seconds after it was booked, so it checks again that nothing else has taken the screen.
// The flag showedPiggyAutoOnce is set only when the panel really opens: an attempt that was
// blocked does not use up the one showing.
void UIManager::ShowPiggyUIAuto() {
  if (!showPiggyAutomatic || GameConstants::showedPiggyAutoOnce || areYouSureExitRoom->IsActive()) return;
  if (Scenes::IsLoaded("Store") || Scenes::IsLoaded("SpecialDeal") || RoomPopups::IsAnyShowing()) return;
  GameConstants::showedPiggyAutoOnce = true;
  piggyBankPanel->SetActive(true);
}

void UIManager::ShowHideQuests(bool show) {
  PlayButtonSound();
  // Closing unloads the scene, so the next opening loads it anew instead of finding it through
  // OpenOnTop.
  if (!show) return Scenes::Unload("Quests");
  DisableTouch(kQuestsOpeningSeconds);
  questsNotification->SetActive(false);
  QuestManager::HasTime() ? OpenOnTop("Quests") : ShowHideNoInternetQuests(true);
}

void UIManager::ShowQuestNotification() {
  if (QuestManager::newQuestAvailable == 1) questsNotification->SetActive(true);
  // Cleared whatever it held, so one new quest lights the mark once and a later call does not
  // bring it back.
  QuestManager::newQuestAvailable = 0;
}

void UIManager::ShowHideNoInternetQuests(bool show) { noInternetQuestsPopup->SetActive(show); }

void UIManager::GoToTask() {
  // A second request restarts the two seconds; an earlier run left going could end in the middle
  // of the new one.
  goToTaskArrow.Stop();
  goToTaskArrow = StartTask(ShowFor(questArrow, kQuestArrowSeconds));
}

void UIManager::StopGoToTask() {
  goToTaskArrow.Stop();
  // The stopped task no longer gets to hide the arrow itself.
  questArrow->SetActive(false);
}

void UIManager::CollectStar() {
  Invoke("CollectStar", kStarFlightSeconds,
         [this] { questsButton->Get<UITweenScaleOut>()->OnInteraction(); });
}

void UIManager::ShowHideEvents(bool show) { eventsPanel->SetActive(show); }

void UIManager::ShowHideNoInternet(bool show) {
  if (!show) PlayButtonSound();
  noInternetEventsPopup->SetActive(show);
}

void UIManager::ShowHidePlayButton(bool show) { playButton->SetActive(show); }

void UIManager::ShowFurnitureReward(bool show) { furnitureRewardUI->SetActive(show); }

void UIManager::ShowWatchAdPanel(bool show) {
  // Refuses closing as well as opening while the tutorial is on.
  if (isShowingTutorial) return;
  PlayButtonSound();
  watchAdPanel->SetActive(show);
  // Despite its key, the stored number is used as the ads already watched. With 1 stored the text
  // reads "2 / 3" and the normal panel shows; with 3 it reads "0 / 3" and watchAdPanelGary takes
  // over.
  const int watched = Prefs::GetInt("AdsRemainingToShow");
  watchAdPanelText->SetText(fmt::format("{} / {}", kAdsOnOffer - watched, kAdsOnOffer));
  watchAdPanelNormal->SetActive(watched < kAdsOnOffer);
  watchAdPanelGary->SetActive(watched >= kAdsOnOffer);
}

void UIManager::WatchAd() { AdsManager::instance->showRewardedAdVideo(); }

void UIManager::ShowGemsReceived(int gems) {
  rewardedGemsValueText->SetCount(gems);
  gemsReceivedPanel->SetActive(true);
  watchAdPanel->SetActive(false);
}

void UIManager::ShowNoAdsAvailable() {
  noAdsAvailablePanel->SetActive(true);
  watchAdPanel->SetActive(false);
}

void UIManager::ShowStory() {
  ShowHideOptionsPanel(false);
  storyCanvasHandler->storyHUDHandler->OnExitAnimation();
  storyPanel->SetActive(true);
  storyText->Get<UITextTypeWriter>()->Start();
}

void UIManager::HideStory() {
  ShowHideOptionsPanel(false);
  storyPanel->SetActive(false);
  storyCanvasHandler->storyHUDHandler->OnExitAnimation();
  if (GameManager::instance->RewardAvailable()) ShowRoomCompletedPopUp();
}

void UIManager::PlayTutorialAnimation() {
  // An enabled animator counts as already playing. Screenshot enables the same one, so during
  // photo mode this call does nothing and isShowingTutorial stays as it was.
  if (tutorialAnimator->IsEnabled()) return;
  tutorialAnimator->SetEnabled(true);
  isShowingTutorial = true;
  for (const auto& button : infoPopupButtons) button->SetActive(false);
}

// Serves both the tutorial and CancelScreenshot, which uses it to undo the clip that Screenshot
// played. It leaves isShowingTutorial untouched.
void UIManager::DisableTutorialAnimator() {
  tutorialAnimator->Rewind();
  tutorialAnimator->SetEnabled(false);
}

}  // namespace nestwell
