/*
 * Shows one event level as complete, open or locked, and starts it when asked. The state is read
 * from Prefs once, in OnStart, and StartLevel relies on that answer.
 */
#include "liveops/track/event_button.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "liveops/events/events_manager.h"
#include "liveops/track/event_reward_system.h"
#include "platform/saves/prefs.h"

namespace nestwell {
namespace {

// The player's level 1 is stored as 543 + 1 = 544.
int Stored(int shown_level) { return shown_level + EventRewardSystem::kLevelOffset; }

bool IsComplete(int shown_level) {
  return Prefs::GetInt(EventsManager::instance->eventName + std::to_string(Stored(shown_level))) == 1;
}

}  // namespace

void EventButton::OnStart() {
  levelNumText->SetText("Level " + std::to_string(levelNum));
  levelComplete = IsComplete(levelNum);
  // Level 1 would look for a level 0, so unlockedByDefault is the usual way to open the first one.
  const bool open = levelComplete || unlockedByDefault || IsComplete(levelNum - 1);
  levelStatus->SetText(levelComplete ? "Complete!" : open ? "Play" : "Locked");
  lockedImage->SetActive(!open);
  // This is what holds back a locked level, as StartLevel itself checks only for completion.
  Get<Button>()->interactable = open;
}

void EventButton::StartLevel() {
  if (!levelComplete) EventsManager::instance->StartEventLevel(Stored(levelNum));
}

void EventButton::Describe(Schema& schema) {
  schema.Field("levelNum", levelNum);
  schema.Field("levelNumText", levelNumText);
  schema.Field("levelStatus", levelStatus);
  schema.Field("lockedImage", lockedImage);
  schema.Field("unlockedByDefault", unlockedByDefault);
  schema.Action("StartLevel", this, &EventButton::StartLevel);
}

}  // namespace nestwell
