// What winning and losing a level set off.
#include <algorithm>

#include "base/saves/game_constants.h"
#include "base/saves/kest_player_prefs.h"
#include "economy/ads/ads_manager.h"
#include "economy/lives/energy_manager.h"
#include "economy/piggy/piggy_bank_manager.h"
#include "economy/profile/current_user.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "level/gui_script.h"
#include "match3/kit/audio_assistant.h"
#include "match3/kit/ui_assistant.h"
#include "match3/presentation/game_camera.h"
#include "match3/rules/level_rule.h"
#include "match3/session/level_hooks.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"
#include "platform/log.h"
#include "platform/services/ad_network.h"

namespace nestwell {
namespace {

constexpr double kLostLifeSeconds = 2;
constexpr int kFirstLaunchWithAds = 3;
/// How long the piggy bank's animation is given: by whether the bank is full, then by whether moves are left.
constexpr double kPiggySeconds[2][2] = {{2.5, 3.7}, {1.5, 2.0}};
constexpr double kLongestWaitForPiggy = 3.5;
/// An ad that has not closed by then is taken to have failed to say so.
constexpr double kLongestAdSeconds = 60;

Task TakeBoardAway() {
  Project::onLevelEnd.Emit();
  co_await GameCamera::main->HideFieldRoutine();
  Project::ClearDelegates();
  SessionInfo::RemoveSavedSession();
}

void ChargeLife() {
  CurrentUser::main->lifeSystem.BurnLife();
  EnergyManager& lives = *EnergyManager::Instance;
  const bool free = lives.InfiniteLifeActive() || GameConstants::HeartForeverPurchased == 1 ||
                    GameConstants::HeartForeverTemporary == 1 || !gui_script::ins->setGameStarted ||
                    GameConstants::Level <= 1;
  if (!free && lives.energyCount > 0) lives.LoseEnergy();
  Log::Info("lives here {}", EnergyManager::Instance->energyCount);
}

Task FeedPiggyBank() {
  PiggyBankManager::ProcessPiggyBank();
  if (!PiggyBankManager::isPiggyBankOn) co_return;
  gui_script::ins->OnTurnOffDuringPiggyAnimation();
  // The level screen brings the bank in by a timer of its own, which may outlast the board's exit.
  const double latest = Time::Now() + kLongestWaitForPiggy;
  co_await Until([latest] { return gui_script::ins->piggyUI->IsActive() || Time::Now() > latest; });
  const bool full = GameConstants::GemsPiggyBank >= PiggyBankManager::kCapacity;
  co_await Seconds(kPiggySeconds[full][!SessionInfo::current->OutOfLimit()]);
}

/// Before the end page rather than over it, so that its buttons and its reward are not covered as they
/// appear.
Task ShowInterstitial() {
  if (GameConstants::GameLaunchCounterReal < kFirstLaunchWithAds || !AdsManager::instance) co_return;
  AdsManager::instance->ShowADInterstitialAd();
  const double latest = Time::Real() + kLongestAdSeconds;
  co_await Until([latest] { return !AdNetwork::IsShowingAd() || Time::Real() > latest; });
}

}  // namespace

Task LevelRule::Win() {
  gui_script::ins->EnableInput(true);
  gui_script::ins->HideNotification();
  SessionInfo::current->Record(SessionInfo::Outcome::Won);
  Project::onLevelComplete.Emit();
  co_await TakeBoardAway();
  KestPlayerPrefs::SetInt("FirstPass", 1);
  co_await NextFrame();
  co_await PanelsAtRest();
  co_await FeedPiggyBank();

  UIAssistant::main->HideAll(true);
  co_await ShowInterstitial();
  AudioAssistant::Shot("YouWin");
  co_await UIAssistant::main->ShowPageWhenIdle("YouWin");
  GameConstants::MiddleOfGame = 0;
  if (LevelHooks::levelEnded) LevelHooks::levelEnded(true);
}

Task LevelRule::Lose() {
  gui_script& screen = *gui_script::ins;
  screen.RefreshBoosters();
  screen.EnableInput(true);
  GameConstants::MiddleOfGame = 0;
  SessionInfo::current->Record(SessionInfo::Outcome::Lost);
  Project::onLevelFailed.Emit();
  co_await TakeBoardAway();
  ChargeLife();

  const bool shows_lives = screen.setGameStarted && !EnergyManager::Instance->InfiniteLifeActive();
  if (shows_lives) screen.livesPanel->SetActive(true);
  AudioAssistant::Shot("YouLose");
  UIAssistant::main->HideAll(true);
  co_await NextFrame();
  co_await PanelsAtRest();
  if (shows_lives) co_await Seconds(kLostLifeSeconds);
  screen.livesPanel->SetActive(false);
  co_await ShowInterstitial();
  co_await UIAssistant::main->ShowPageWhenIdle("YouLose");
  if (LevelHooks::levelEnded) LevelHooks::levelEnded(false);
}

}  // namespace nestwell
