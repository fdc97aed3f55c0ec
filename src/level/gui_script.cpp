/*
 * Prepares the level scene, keeps its counters in step during play, and works the input blocker,
 * the notices and the sound buttons. OnCreate tells a resumed level from a fresh one and sets
 * currentLevel, on which OnStart and the level tests rely. Booster counts are kept twice, in the
 * stored GameConstants and in the profile of CurrentUser: OnStart first brings the stored counts
 * into the profile, and RefreshBoosters and OnDisable later write the profile back. Lives go one
 * way, from EnergyManager to the profile, on each update.
 */
#include "level/gui_script.h"

#include <algorithm>

#include "base/audio/audio_manager.h"
#include "base/audio/sound_switches.h"
#include "base/dont_destroy.h"
#include "base/saves/game_constants.h"
#include "economy/ads/ads_manager.h"
#include "economy/lives/energy_manager.h"
#include "economy/profile/current_user.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gamecore/utils.h"
#include "liveops/events/dynamic_events.h"
#include "match3/content/head_start/head_start_bomb.h"
#include "match3/kit/audio_assistant.h"
#include "match3/kit/item_counter.h"
#include "match3/kit/localization_assistant.h"
#include "match3/session/session_info.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

using Sounds = AudioManager::AllSounds;

constexpr Persisted<std::string> kHeadStartSlot{"headStartBoosterSlot"};
constexpr Persisted<bool> kOpenedLevelBefore{"FreshMatchThree"};
constexpr Persisted<bool> kAskedPermission{"AskedPermission"};

/// After these the room has something to show, so the win screen leads only there.
constexpr int kLevelsThatReturnToRoom[] = {1, 19};
// Inclusive: level 12 still hides the bomb panel, and 13 is the first to keep it. OnStart compares
// the plain level counter, so level 5 of an event hides the panel too.
constexpr int kLastLevelWithoutBombs = 12;

constexpr float kResumeCheckSeconds = 2;
constexpr double kResumeSettledSeconds = 2.5;
constexpr double kBoosterRefreshSeconds = 1;
constexpr double kCancelBlockSeconds = 2;
constexpr double kNoticeSeconds = 2;

/// The in-level boosters, each with the count that the rest of the game keeps.
constexpr std::pair<ItemID, Persisted<int>> kBoosterCounts[] = {
    {ItemID::glove, GameConstants::glove},
    {ItemID::tornado, GameConstants::tornado},
    {ItemID::firework, GameConstants::fireworks},
};

/// In the order of the scene's list of kit languages.
constexpr std::string_view kKitLanguages[] = {
    "English", "Russian",  "French", "Portuguese",         "German",  "Spanish", "Indonesian",
    "Italian", "Japanese", "Arabic", "ChineseTraditional", "Chinese", "Korean",  "Turkish",
    "Polish",  "Thai"};

/// An event's own level borrows the level counter, and is not the player's main level.
std::string LevelTitle() {
  const std::string number = std::to_string(GameConstants::Level);
  return GameConstants::eventFolderName.empty()
             ? DontDestroy::Translate("level") + " " + number
             : Strings::Replace(Term{"XML/event-level-title"}.Translated(), "{n}", number);
}

// The position in kKitLanguages serves as the index into the kit's own list, so a language added
// to one list alone shifts those after it. "ChineseSimplified" is looked up as "Chinese" and gives
// 11; a name that is not found gives 0, English.
void FollowGameLanguage() {
  const std::string name =
      GameConstants::Language == "ChineseSimplified" ? "Chinese" : GameConstants::Language.Get();
  const auto found = std::ranges::find(kKitLanguages, name);
  LocalizationAssistant& kit = *LocalizationAssistant::main;
  kit.LearnLanguage(kit.languages.at(found == std::end(kKitLanguages) ? 0 : found - kKitLanguages));
}

// Copies from the profile to the store: assigning to count writes the persisted value, though the
// table itself is constant. TakeOverStocks copies the opposite way, so whichever runs first
// decides which numbers survive.
void StoreBoosterCounts() {
  for (const auto& [item, count] : kBoosterCounts) count = CurrentUser::main->Item(item);
}

}  // namespace

void gui_script::OnCreate() {
  ins = this;
  currentLevel = GameConstants::Level;
  Time::scale = 1;
  if (GameConstants::MiddleOfGame == 1) {
    PrepareResume();
  } else {
    kHeadStartSlot = "";
    for (int bomb = 1; bomb <= HeadStartBomb::kCount; ++bomb) HeadStartBomb::Number(bomb).placed = false;
    GameConstants::AdWatchedOnceInMatchThree = false;
  }
  // Read after the branch, so that a fresh level gets the slot as just reset and a resumed one
  // gets what was stored before the interruption.
  headStartBoosterSlot = kHeadStartSlot;
  // IsCampaignLevel compares with currentLevel, so this has to follow its assignment. Level 19 of
  // an event does not match, and keeps its button for the next level.
  if (std::ranges::any_of(kLevelsThatReturnToRoom, [this](int level) { return IsCampaignLevel(level); })) {
    OfferOnlyExit();
  }
  FollowGameLanguage();
}

void gui_script::PrepareResume() {
  StartTask(SetGameStartedDelay(kResumeCheckSeconds));
  // The flag goes up half a second after the wait given to SetGameStartedDelay, 2.5 seconds
  // against 2.
  Invoke("BombAnimationDone", kResumeSettledSeconds, [this] { BombAnimationDone(); });
  if (!GameConstants::AdWatchedOnceInMatchThree) return;
  watchAdFor3MovesButton->interactable = false;
  watchAdFor3MovesButton->SetActive(false);
}

void gui_script::OnStart() {
  if (currentLevel <= kLastLevelWithoutBombs) bombBoostPanel->SetActive(false);
  ShowHidePlayButton(true);
  GameConstants::watchingAdFor3Moves = false;
  GameConstants::InsideRoom = 0;
  GameConstants::StartedLevelWhenEventWasRunning = 0;
  Time::scale = 1;
  WriteLevelNumbers();
  AudioManager::PlayMusic(AudioManager::AllMusics::MATCHTHREE);
  UpdateSfxAndMusicButtons();
  // Has to come before the RefreshBoosters scheduled below, which writes the profile to the store;
  // the other way round, stale profile counts would replace the stored ones.
  MirrorBoosters();
  AddDebugActions();
  RequestInterstitial();
  DynamicEvents::ShowIntro();
  Invoke("RefreshBoosters", kBoosterRefreshSeconds, [this] { RefreshBoosters(); });
  EnergyManager::Instance->MyEnergyCount();
}

void gui_script::OnUpdate() {
  MirrorLives();
  livesBar->SetActive(true);
  if (Input::WasPressed() && pausePanel->IsActiveInScene()) EnableInput(true);
  ReadDebugKeys();
}

void gui_script::OnFocus(bool /*focused*/) { RefreshBoosters(); }

void gui_script::OnDisable() {
  // Before the first run the profile's counts are stale.
  if (boosters_mirrored_) StoreBoosterCounts();
}

void gui_script::OnDestroy() {
  // The choices are held in GameConstants, not in this component, so without the reset they would
  // outlast the scene.
  GameConstants::bombBoost1 = GameConstants::bombBoost2 = GameConstants::bombBoost3 =
      GameConstants::BombBoosts::NONE;
  Time::scale = 1;
  DynamicEvents::ForceEndEvent();
}

void gui_script::RequestInterstitial() {
  if (GameConstants::NoAdsPurchased == 0) AdsManager::instance->RequestInterstitialAd();
}

void gui_script::WriteLevelNumbers() {
  WritePlainLevelNumbers();
  for (const auto& label : {winLevelNum, loseLevelNum, inLevelNum}) label->SetText(LevelTitle());
  winRoundLevelNum->SetText(GameConstants::Level);
}

// In the player's language like the other titles, where an English "LEVEL" would stand out.
void gui_script::WritePlainLevelNumbers() {
  for (const auto& label : {quitPanelLevelnum, outOfMovesLevelNum}) label->SetText(LevelTitle());
}

// A profile from an earlier version may hold boosters; after its first level the stored counts rule.
void gui_script::MirrorBoosters() {
  const auto held = [](const auto& booster) { return CurrentUser::main->Item(booster.first) > 0; };
  // One held booster is enough to overwrite all three stored counts, zeros included. With 3 gloves
  // and no tornadoes in the profile, against 1 and 2 stored, the store ends with 3 and 0. When the
  // profile holds none, the stored counts stay.
  if (!kOpenedLevelBefore && std::ranges::any_of(kBoosterCounts, held)) StoreBoosterCounts();
  kOpenedLevelBefore = true;
  TakeOverStocks();
  boosters_mirrored_ = true;
}

void gui_script::TakeOverStocks() {
  CurrentUser::MirrorGems();
  for (const auto& [item, count] : kBoosterCounts) CurrentUser::main->SetItem(item, count);
  ItemCounter::RefreshAll();
}

void gui_script::MirrorLives() {
  const int lives = EnergyManager::Instance->energyCount;
  // This runs on every update, so equal counts return early and the counters are redrawn only on a
  // change.
  if (CurrentUser::main->Item(ItemID::life) == lives) return;
  CurrentUser::main->SetItem(ItemID::life, lives);
  ItemCounter::RefreshAll();
}

void gui_script::RefreshBoosters() {
  StoreBoosterCounts();
  ItemCounter::RefreshAll();
}

bool gui_script::IsTutorialLevel() const { return Utils::Contains(tutorialLevels, currentLevel); }

bool gui_script::IsCampaignLevel(int level) const {
  return currentLevel == level && !GameConstants::playingEvent && GameConstants::eventFolderName.empty();
}

void gui_script::EnableInput(bool shouldEnable) {
  const bool last_move = SessionInfo::current && SessionInfo::current->GetMovesCount() < 2;
  // With 5 moves left, EnableInput(false) raises the blocker; with 1 left it lowers it. While
  // usedBooster is set the blocker goes up whatever is asked. Without a session no move counts as
  // the last.
  touch->SetActive(usedBooster || (!shouldEnable && !last_move));
}

void gui_script::CancelBooster() { StartTask(BlockInput(kCancelBlockSeconds)); }

// Sets the blocker directly, so it goes up even on the last move, when EnableInput(false) would
// leave it down. The wait is in game time, so a slowed Time::scale lengthens it.
Task gui_script::BlockInput(double seconds) {
  touch->SetActive(true);
  co_await Seconds(seconds);
  touch->SetActive(false);
}

// Inverted because the overlay is the blocker over the pause button: showing the button means
// lowering the overlay.
void gui_script::ShowHidePauseButton(bool show) { pauseOverlayButton->SetActive(!show); }

// On the campaign's level 1 the button stays hidden even when asked to show.
void gui_script::ShowHidePlayButton(bool show) { pauseButton->SetActive(show && !IsCampaignLevel(1)); }

void gui_script::ResetPauseScale() { pausePanel->scale = pauseLayout->scale = Vec2(1); }

void gui_script::ShowNotification(std::string_view msg) {
  nofiticationText->SetText(std::string(msg));
  notificationPanel->SetActive(true);
  AudioManager::PlayOneShot(Sounds::FIVEMOVESLEFT);
  Invoke("HideNotification", kNoticeSeconds, [this] { HideNotification(); });
}

void gui_script::HideNotification() { notificationPanel->SetActive(false); }

void gui_script::ShowNotificationPermission() {
  // Tests whether a value is stored, not which. It is stored as the panel opens, so the question
  // is not repeated even if the player leaves without answering.
  if (kAskedPermission.IsStored()) return;
  notificationPermissionPanel->SetActive(true);
  kAskedPermission = true;
}

void gui_script::AcceptNotification() { notificationPermissionPanel->SetActive(false); }

void gui_script::DeclinePermission() { notificationPermissionPanel->SetActive(false); }

void gui_script::ShowHideNoAdsAvailable(bool show) { noAdsAvailablePanel->SetActive(show); }

void gui_script::ShowNoLivesUI() { noLivesUI->SetActive(true); }

// Shows one button of each pair, according to the current switch, so it has to run after a toggle
// and not before.
void gui_script::UpdateSfxAndMusicButtons() {
  musicOnButton->SetActive(SoundSwitches::IsMusicOn());
  musicOffButton->SetActive(!SoundSwitches::IsMusicOn());
  sfxOnButton->SetActive(SoundSwitches::IsSfxOn());
  sfxOffButton->SetActive(!SoundSwitches::IsSfxOn());
}

void gui_script::ToggleSFX() {
  SoundSwitches::ToggleSfx();
  AudioAssistant::main->ChangeSFXVolume(GameConstants::SFXVolume);
  UpdateSfxAndMusicButtons();
  AudioManager::PlayOneShot(Sounds::BUTTON);
}

void gui_script::ToggleMusic() {
  SoundSwitches::ToggleMusic();
  UpdateSfxAndMusicButtons();
  AudioManager::PlayOneShot(Sounds::BUTTON);
}

}  // namespace nestwell
