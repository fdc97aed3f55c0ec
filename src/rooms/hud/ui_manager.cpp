/*
 * Sets up the HUD when a room opens, refreshes the lives each frame, and carries a tap on Play
 * through to the loading of a level. Both ways of playing set their event flags and then go
 * through PrepareToPlay, which either lets the level load or refuses and leaves a panel on the
 * screen. Balances, level numbers and flags are static state in GameConstants, and the labels are
 * repainted from it after a change. Delayed steps are named Invokes, and the name is what lets a
 * pending one be cancelled.
 */
#include "rooms/hud/ui_manager.h"

#include <fmt/core.h>

#include "base/audio/audio_manager.h"
#include "base/dont_destroy.h"
#include "base/loaders/ui_loading_handler2.h"
#include "base/loading.h"
#include "base/saves/game_constants.h"
#include "base/saves/kest_player_prefs.h"
#include "economy/deals/special_deals.h"
#include "economy/lives/energy_manager.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "liveops/offers/daily_rewards_manager.h"
#include "liveops/room_popups.h"
#include "liveops/track/event_content_changer.h"
#include "liveops/track/event_reward_system.h"
#include "platform/product.h"
#include "rooms/game_manager.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"
#include "shell/cheats.h"
#include "shell/sharing/screenshot_now.h"

namespace nestwell {
namespace {

constexpr double kLoadingScreenSeconds = 1;
constexpr double kTagsCloseDelay = 0.02;
constexpr double kOneFrame = 0.001;
constexpr int kLaunchToAskForRating = 3;
constexpr double kCountUpDelay = 2;
constexpr float kCountUpSeconds = 1;
constexpr int kGemsAfterAnAd = 40;

// A count of exactly 3 survives this, so ShowMainPanel can still ask for a rating; at 4 the count
// starts again from 0.
void RestartRatingCount() {
  if (GameConstants::GameLaunchCounterForRate > kLaunchToAskForRating)
    GameConstants::GameLaunchCounterForRate = 0;
}

void ProcessDeals() {
  if (const auto deals = SpecialDeals::instance) deals->ProcessDeals();
}

void LoadLevel() {
  GameConstants::isPlayingEventLevel = 0;
  KestPlayerPrefs::UploadDeviceData();
  DontDestroy::instance->loadingHandler2->LoadScene("Game");
}

}  // namespace

void UIManager::OnCreate() {
  instance = this;
  cheatsPanel->SetActive(Cheats::instance && Cheats::instance->isCheatsOn);
  questsButton->SetActive(GameConstants::Level >= GameConstants::levelToStartQuests);
}

void UIManager::OnStart() {
  ShowHidePiggyBank();
  const auto offers = DailyRewardsManager::instance;
  newDealNotification->SetActive(offers && offers->newDealsAvailable && GameConstants::TutorialComplete);
  ProcessDeals();
  if (GameConstants::isLowEndDevice()) {
    DestroyLoading();
  } else {
    Invoke("DestroyLoading", kLoadingScreenSeconds, &DestroyLoading);
  }
  SetUpNotEnoughCoins();
  goldenLifeButton->SetActive(GameConstants::HeartForeverPurchased == 1);
  ShowLevelNumbers();
  UpdateCoinsBalance();
  SetUpCompletion();
  // Only the label is filled here. The flag stays set, because ClaimReward reads it later to
  // double the room's reward.
  if (GameConstants::WatchedAdOnLevelEnd == 1) totalGemsReceivedText->SetText(kGemsAfterAnAd);
  ShowQuestNotification();
  if (GameConstants::TutorialComplete) RestartRatingCount();
}

void UIManager::OnUpdate() {
  RunDebugKeys();
  ShowLives();
  UpdateDealsTimer("");
  // The tags close 0.02 seconds after the finger lifts, not within the same update.
  if (Input::WasReleased()) Invoke("HideAllButtons", kTagsCloseDelay, [this] { HideAllButtons(); });
}

void UIManager::RunDebugKeys() {
  constexpr int kMinutes = 10;
  if (Input::WasKeyPressed("H")) Rewards::Grant({ERewardType::InfiniteBombBoost1, kMinutes});
  if (Input::WasKeyPressed("J")) Rewards::Grant({ERewardType::InfiniteBombBoost2, kMinutes});
  if (Input::WasKeyPressed("K")) Rewards::Grant({ERewardType::InfiniteBombBoost3, kMinutes});
  if (Input::WasKeyPressed("Space")) storyPanel->IsActive() ? HideStory() : ConfirmApplyOption();
}

// Back undoes one thing at a time, the first that applies in this order, and does nothing at level
// 1.
void UIManager::OnBack() {
  if (GameConstants::Level < 2) return;
  if (ssPermissionsPanel->IsActive()) {
    ShowHideSSPermission(false);
  } else if (IsTakingPhoto()) {
    CancelScreenshot();
  } else if (noAdsAvailablePanel->IsActive()) {
    PlayButtonSound();
    noAdsAvailablePanel->SetActive(false);
  }
}

void UIManager::DestroyLoading() { Loading::Dismiss(); }

void UIManager::PlayButtonSound() { AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON); }

void UIManager::UpdateCoinsBalance() {
  coinsBalanceText->SetCount(GameConstants::Coins);
  gemsValueText->SetCount(GameConstants::Gems);
  if (const auto seasonal = EventContentChanger::instance) seasonal->UpdateBalance();
}

// With a balance of 500 of which 100 was just won, the label shows 400 for two seconds, 450 half a
// second into the count, and 500 at the end.
Task UIManager::CoinsCounter() {
  // The seasonal room shows the track's currency instead.
  const int won = GameManager::instance->IsSeasonal() ? 0 : GameConstants::collectedCoins;
  // Cleared before the first wait, so a second call made during the count finds nothing to count.
  // A seasonal room clears it too, without showing it.
  GameConstants::collectedCoins = 0;
  if (won != 0) {
    // From the live balance, since the player may already be buying.
    const auto show_without = [this](int coins) {
      // Spending during the count can bring the balance below what is still held back, hence the
      // floor of zero.
      coinsBalanceText->SetCount(std::max(0, GameConstants::Coins - coins));
    };
    show_without(won);
    co_await Seconds(kCountUpDelay);
    for (float elapsed = 0; elapsed < kCountUpSeconds; elapsed += Time::Delta()) {
      show_without(won - static_cast<int>(static_cast<float>(won) * elapsed / kCountUpSeconds));
      co_await NextFrame();
    }
  }
  // Ends on the exact balance, whatever the last frame's rounding left, and is the only step when
  // nothing was won.
  UpdateCoinsBalance();
}

void UIManager::ShowLevelNumbers() {
  if (!GameManager::instance->IsSeasonal()) levelText->SetText(GameConstants::Level);
  eventLevelNumText->SetText(GameConstants::EventLevelTest);
}

// While another popup is showing, this calls itself again every kPollSeconds until the screen is
// free.
void UIManager::ShowMainPanel() {
  // Drops a poll that is still pending, so that a direct call does not leave a second chain
  // running beside it.
  CancelInvoke("ShowMainPanel");
  if (roomCompletePanel->IsActive()) return;
  if (RoomPopups::IsAnyShowing()) {
    return Invoke("ShowMainPanel", RoomPopups::kPollSeconds, [this] { ShowMainPanel(); });
  }
  storyCanvasHandler->storyHUDHandler->OnEnterAnimation();
  ProcessDeals();
  // The key carries the product version, so a rating given for one version does not stop the
  // question in the next. asked_for_rating_ limits it to once for each opening of the room.
  const bool rated = Prefs::GetInt(fmt::format("rated{}", Product::Version())) != 0;
  if (GameConstants::GameLaunchCounterForRate == kLaunchToAskForRating && !rated && !asked_for_rating_) {
    asked_for_rating_ = true;
    Scenes::Load("RateApp", LoadMode::Additive);
  }
  // Comes after the check above, which needs to see the count before it can be reset.
  RestartRatingCount();
}

void UIManager::StartGame() {
  GameConstants::isPlayingEventTestLevel = false;
  GameConstants::eventFolderName.clear();
  if (!PrepareToPlay()) return;
  LoadLevel();
}

void UIManager::StartEventLevel() {
  GameConstants::isPlayingEventTestLevel = true;
  if (!PrepareToPlay()) return;
  if (const auto grabber = ScreenshotNow::inst) grabber->CallTakeScreenShot_func();
  Invoke("LoadLevel", kOneFrame, &LoadLevel);
}

// The order matters: a player past the last level is told so before a life is offered, and the HUD
// leaves only once both checks pass. With a limit of 100, level 100 still plays and 101 is
// refused. No life is spent here.
bool UIManager::PrepareToPlay() {
  GameConstants::playingEvent = false;
  isShowingTutorial = false;
  PlayButtonSound();
  ShowLevelNumbers();
  for (const auto& button : infoPopupButtons) button->SetActive(true);
  notEnoughCoinsPanel->SetActive(false);

  if (GameConstants::Level > GameConstants::maxNumberOfMatch3Levels) {
    allLevelCompletePanel->SetActive(true);
    return false;
  }
  if (EnergyManager::Instance->MyEnergyCount() < 1) {
    // An empty callback makes PlayWithLife fall back to StartGame.
    OfferLifeFor({});
    return false;
  }
  storyCanvasHandler->storyHUDHandler->OnExitAnimation();
  // Where a track exists, its panel opens and the level does not load from here; the caller just
  // returns.
  const auto track = EventRewardSystem::instance;
  if (track) track->ShowHideMainPanel(true);
  return !track;
}

// The result never drops below 1: level 3 shifted by -5 gives 1. OriginalLevel is kept equal to
// Level.
void UIManager::ShiftLevel(int levels) {
  GameConstants::Level = std::max(1, GameConstants::Level + levels);
  GameConstants::OriginalLevel = GameConstants::Level;
  ShowLevelNumbers();
}

void UIManager::ChangeLevel(int levels) {
  GameConstants::EventLevelTest = std::max(1, GameConstants::EventLevelTest + levels);
  ShowLevelNumbers();
}

void UIManager::BackToLevelSelect() {
  if (isShowingTutorial) return;
  PlayButtonSound();
  Scenes::Load(KestPlayerPrefs::kFirstScene);
}

void UIManager::DisableTouch(float seconds) {
  // Without this, an earlier shield would lift the new one too soon: two calls of 2 seconds, one
  // second apart, would unblock at 2 seconds and not at 3. The latest call decides, even when its
  // time is shorter.
  touchBlockerTask.Stop();
  touchBlockerTask = StartTask(ShowFor(noTouch, seconds));
}

// The node is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
Task UIManager::ShowFor(Ref<Node> node, float seconds) {
  node->SetActive(true);
  co_await Seconds(seconds);
  node->SetActive(false);
}

}  // namespace nestwell
