/*
 * Lends the main level counter, GameConstants::Level, to an event's own levels and puts it back
 * afterwards. StartEventLevel sets the main number aside and loads the level; RestoreMainLevel
 * returns it when another scene replaces the game or an event ends. The persisted
 * kMainLevelSetAside tells whether the counter is on loan, so a later run can still settle it,
 * where PrepareResume either takes the level up again or drops it.
 */
#include "liveops/events/events_manager.h"

#include "base/audio/audio_manager.h"
#include "base/dont_destroy.h"
#include "base/loaders/ui_loading_handler2.h"
#include "base/saves/game_constants.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/level_screen.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr Persisted<bool> kMainLevelSetAside{"MainLevelSetAside"};
constexpr double kLongestWaitForSchedule = 5;

}  // namespace

void EventsManager::OnCreate() {
  if (!ClaimInstance(instance)) return;
  // Scenes laid over the level by an additive load leave the counter alone.
  Scenes::onLoaded.Connect(this, [](const std::string& scene, LoadMode mode) {
    if (mode == LoadMode::Single && scene != "Game") RestoreMainLevel();
  });
  // Otherwise trying a lost level again would start the main level of that number.
  DynamicEvents::OnEnd.Connect(this, RestoreMainLevel);
}

void EventsManager::StartEventLevel(int levelNum) {
  if (levelNum > kEventLevels) {
    if (LevelScreen::Shown()) Scenes::Load("MainMenu");
    return;
  }
  // Stored only when the counter is not yet on loan, or an event level's number would replace the
  // main one. From main level 40, event levels 3 and 4 in a row leave 40 stored.
  if (!kMainLevelSetAside) GameConstants::OriginalLevel = GameConstants::Level;
  kMainLevelSetAside = true;
  GameConstants::playingEvent = true;
  GameConstants::Level = levelNum;
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  StartTask(LoadLevel());
}

Task EventsManager::LoadLevel() {
  co_await NextFrame();
  DontDestroy::instance->loadingHandler2->LoadScene("Game");
}

bool EventsManager::HasInterruptedLevel() { return kMainLevelSetAside && GameConstants::MiddleOfGame == 1; }

Task EventsManager::PrepareResume() {
  if (!HasInterruptedLevel()) co_return;
  const auto is_on = [] { return DynamicEvents::IsRunning(EventNames::kGiftBox); };
  const double latest = Time::Real() + kLongestWaitForSchedule;
  // The wait ends on time as well as on success, so is_on() is asked again below.
  co_await Until([=] { return is_on() || Time::Real() > latest; });
  if (is_on()) {
    GameConstants::Level = DynamicEvents::instance->completedLevels + 1;
    co_return;
  }
  SessionInfo::RemoveSavedSession();
  // Must be cleared before RestoreMainLevel, which would otherwise return early and keep the loan
  // open.
  GameConstants::MiddleOfGame = 0;
  RestoreMainLevel();
}

void EventsManager::RestoreMainLevel() {
  if (!kMainLevelSetAside) return;
  GameConstants::Level = GameConstants::OriginalLevel;
  // An interrupted event level is about to resume, and will borrow the counter again.
  if (GameConstants::MiddleOfGame == 1) return;
  kMainLevelSetAside = false;
  GameConstants::playingEvent = false;
  GameConstants::isPlayingEventLevel = 0;
  GameConstants::eventFolderName.clear();
}

void EventsManager::Describe(Schema& schema) {
  schema.Field("eventName", eventName);
  schema.Action("FinishEvent", &EventsManager::FinishEvent);
}

}  // namespace nestwell
