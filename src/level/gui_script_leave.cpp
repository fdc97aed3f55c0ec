/*
 * Handles the ways out of a level: losing, quitting, returning to the room, and going on or trying
 * again. A confirmed quit marks the level as lost and then either fails the running rule or, when
 * there is no session, loads a scene. Loads that leave for the room or reload the board first
 * check that no other scene change is under way. Restarting needs a life; without one the panel
 * for missing lives opens instead.
 */
#include "base/analytics/events_helper.h"
#include "base/audio/audio_manager.h"
#include "base/dont_destroy.h"
#include "base/loaders/ui_loading_handler1.h"
#include "base/loaders/ui_loading_handler2.h"
#include "base/saves/game_constants.h"
#include "base/saves/kest_player_prefs.h"
#include "economy/lives/energy_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "engine/view/canvas.h"
#include "level/dialogue/dialogue.h"
#include "level/gui_script.h"
#include "liveops/events/dynamic_events.h"
#include "match3/kit/ui_assistant.h"
#include "match3/rules/level_rule.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr float kMoreGamesSeconds = 1;
/// Leaves time for the lost life to be shown.
constexpr float kMoreGamesAfterLifeSeconds = 3;

void PlayClick() { AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON); }

bool AreLivesFree() {
  return GameConstants::HeartForeverPurchased == 1 || GameConstants::HeartForeverTemporary == 1 ||
         EnergyManager::Instance->InfiniteLifeActive();
}

}  // namespace

void gui_script::ActivateLoseScreen() {
  EventsHelper::LogProgressionEventFail();
  // Set on a loss as well: OfferForceWin() tests this flag and so no longer brings the button back
  // after it is hidden here.
  gameWinAlready = true;
  forceWinButton->SetActive(false);
  ShowMoreGames(kMoreGamesSeconds);
  // With no life left Retry stays where the finger expects it: it offers a life, and says when the next
  // comes.
  ShowHideBuyBooster(false, 1);
}

void gui_script::ShowQuitConfirmation() {
  pausePanel->SetActive(false);
  // A quit counts as costing a life only after play has begun, outside level 1, and with none of
  // the free-life states on.
  const bool costs_life = setGameStarted && currentLevel != 1 && !AreLivesFree();
  (costs_life ? quitConfirmation : quitConfirmationHeartForever)->SetActive(true);
}

void gui_script::NoOnQuit() {
  PlayClick();
  pausePanel->SetActive(true);
  quitConfirmation->SetActive(false);
  quitConfirmationHeartForever->SetActive(false);
  UIAssistant::main->ShowPage("Field", true);
}

void gui_script::YesOnQuit() {
  // The flag is set below, so a second tap does nothing.
  if (gameLose_bool) return;
  PlayClick();
  EventsHelper::LogTutorialEvent("level1match3giveup");
  const bool shows_lives = setGameStarted && !EnergyManager::Instance->InfiniteLifeActive();
  ShowMoreGames(shows_lives ? kMoreGamesAfterLifeSeconds : kMoreGamesSeconds);
  if (Dialogue::instance) Dialogue::instance->canvas->SetEnabled(false);
  gameLose_bool = true;
  StartTask(UIAssistant::main->ShowPageWhenIdle("Field"));
  play_match3_panel_true();
  if (setGameStarted) pausePanel->SetActive(true);
  pausePanel->scale = {};
  pauseLayout->scale = Vec2(1);
  quitConfirmation->SetActive(false);
}

void gui_script::play_match3_panel_true() {
  Time::scale = 1;
  WritePlainLevelNumbers();
  if (SessionInfo::current) {
    StartTask(FailAtNextWait());
  } else if (Scenes::Exists(GameConstants::levelToStart.Get())) {
    Scenes::Load(GameConstants::levelToStart);
  } else {
    BackToRoom();
  }
}

Task gui_script::FailAtNextWait() {
  // The task keeps its own reference to the rule, so the wait does not read SessionInfo::current
  // again, which may change meanwhile. A missing rule ends the wait at once and nothing is failed.
  const Ref<LevelRule> rule = SessionInfo::current->rule;
  co_await Until([rule] { return !rule || rule->IsAwaitingMove(); });
  if (rule) rule->Fail();
}

void gui_script::ExitBeforeStarting() {
  PlayClick();
  ExitToRoom();
}

void gui_script::ExitToRoom() {
  EventsHelper::LogTutorialEvent("aftermatch3level01exit");
  DynamicEvents::DropCompletedEvent();
  if (GameConstants::isLowEndDevice()) {
    StartTask(BackToBuiltInRoom());
  } else {
    BackToRoom();
  }
}

void gui_script::OkayOnNewLevelsComingSoon() { BackToRoom(); }

void gui_script::LeaveLevel() {
  livesPanel->SetActive(false);
  GameConstants::isPlayingEventLevel = 0;
  GameConstants::MiddleOfGame = 0;
}

void gui_script::BackToRoom() {
  if (DontDestroy::IsChangingScene()) return;
  LeaveLevel();
  returnToRoom(GameConstants::currentStorySceneName);
}

Task gui_script::BackToBuiltInRoom() {
  co_await NextFrame();
  // Checked after the wait, since another scene change may begin during that frame.
  if (DontDestroy::IsChangingScene()) co_return;
  LeaveLevel();
  const std::string room = GameConstants::currentStorySceneName;
  if (Scenes::Exists(room)) {
    DontDestroy::instance->loadingHandler2->LoadScene(room);
  } else {
    Scenes::Load(KestPlayerPrefs::kFirstScene);
  }
}

void gui_script::StartLevelNext() {
  EventsHelper::LogTutorialEvent("aftermatch3level01next");
  Project::ClearDelegates();
  SessionInfo::RemoveSavedSession();
  if (DynamicEvents::StartNextGiftBoxLevel()) return;
  // After a normal win AdvanceLevel() has already raised the level, so reloading the board plays
  // the next one. If the maximum were 100, level 100 would still load and 101 would show the
  // coming soon panel.
  if (GameConstants::Level <= GameConstants::maxNumberOfMatch3Levels) {
    RestartLevel();
    return;
  }
  UIAssistant::main->HideAll();
  newLevelComingSoon->SetActive(true);
  // Cancels the call that ShowMoreGames() queued under this same name, or the panel would come
  // back after being hidden.
  CancelInvoke("ShowMoreGamesDelayed");
  endMoreGames->SetActive(false);
  WritePlainLevelNumbers();
}

void gui_script::RestartLevel() {
  ResetPauseScale();
  SessionInfo::RemoveSavedSession();
  if (EnergyManager::Instance->energyCount <= 0) {
    notEnoughLivesPanel->SetActive(true);
  } else {
    StartTask(Reload());
  }
  RequestInterstitial();
}

Task gui_script::Reload() {
  co_await NextFrame();
  if (!DontDestroy::IsChangingScene()) DontDestroy::instance->loadingHandler2->LoadScene("Game");
}

}  // namespace nestwell
