/*
 * Runs the quest notice as a scene of its own: each way out passes through Exit, which marks the
 * notice as shown before it unloads the scene.
 */
#include "liveops/quests/quest_unlocked.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "liveops/quests/quest_manager.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {

void QuestUnlocked::OnCreate() {
  if (UIManager::instance) UIManager::instance->showPiggyAutomatic = false;
}

void QuestUnlocked::Exit() {
  QuestManager::ShowedQuestUnlock = true;
  Scenes::Unload(GetNode().SceneName());
}

void QuestUnlocked::OnBack() {
  UIManager::PlayButtonSound();
  Exit();
}

void QuestUnlocked::Go() {
  Exit();
  // The HUD may be absent, in which case Go only closes the notice.
  if (UIManager::instance) UIManager::instance->ShowHideQuests(true);
}

void QuestUnlocked::Describe(Schema& schema) {
  schema.Action("Exit", this, &QuestUnlocked::Exit);
  schema.Action("Go", this, &QuestUnlocked::Go);
}

}  // namespace nestwell
