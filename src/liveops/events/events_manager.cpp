#include "liveops/events/events_manager.h"

#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "level/gui_script.h"
#include "shell/audio/audio_manager.h"
#include "shell/dont_destroy.h"
#include "shell/game_constants.h"

namespace nestwell {
namespace {

constexpr Persisted<bool> kMainLevelSetAside{"MainLevelSetAside"};

}  // namespace

void EventsManager::OnCreate() {
  if (!ClaimInstance(instance)) return;
  Scenes::onLoaded.Connect(this, [](const std::string& scene, LoadMode mode) {
    if (mode == LoadMode::Single && scene != "Game") RestoreMainLevel();
  });
}

void EventsManager::StartEventLevel(int levelNum) {
  if (levelNum > kEventLevels) {
    if (gui_script::ins) Scenes::Load("MainMenu");
    return;
  }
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

void EventsManager::RestoreMainLevel() {
  if (!kMainLevelSetAside) return;
  GameConstants::Level = GameConstants::OriginalLevel;
  // An interrupted event level is about to resume, and its win will borrow the counter again.
  if (GameConstants::MiddleOfGame == 1) return;
  kMainLevelSetAside = false;
  GameConstants::playingEvent = false;
  GameConstants::eventFolderName.clear();
}

void EventsManager::Describe(Schema& schema) { schema.Field("eventName", eventName); }

}  // namespace nestwell
