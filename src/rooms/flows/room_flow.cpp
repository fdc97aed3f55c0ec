#include "rooms/flows/room_flow.h"

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/view/group.h"
#include "engine/view/screen.h"
#include "liveops/room_popups.h"
#include "rooms/editing/ui_edit_design.h"
#include "rooms/game_manager.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/rewards/furniture_reward_ui.h"
#include "rooms/slots/pop_out_button.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_tutorial_handler.h"

namespace nestwell {
namespace {

constexpr float kCharacterHeightOnTablets = 470;
constexpr float kFadeSeconds = 0.2f;
constexpr double kHudDelay = 1;

bool IsFourByThree() { return Screen::Ratio() > 1.33f && Screen::Ratio() < 1.34f; }

bool IsScreenTaken() {
  const auto canvas = UIStoryCanvasHandler::instance;
  const auto ui = UIManager::instance;
  if (!canvas) return true;
  return canvas->tutorialHandler->IsLive() || canvas->editDesign->isEditing || ui->optionsPanel->IsActive() ||
         ui->IsTakingPhoto() || ui->furnitureRewardUI->IsLive() || ui->roomCompletePanel->IsActive() ||
         GameManager::instance->blueprint->IsActive();
}

}  // namespace

void RoomFlow::OnStart() {
  prompts->opacity = 0;
  if (!IsFourByThree()) return;
  for (const auto& character : characters) character->anchoredPosition.y = kCharacterHeightOnTablets;
}

// While the tutorial leads, it points at one thing at a time (the lamp, the play button), and the room's own
// script, with its tasks to buy, waits for it to finish.
void RoomFlow::OnUpdate() {
  const bool aside = !GameConstants::TutorialComplete || IsScreenTaken() || RoomPopups::IsAnyShowing();
  prompts->blocks = !aside;
  // They leave at once, or a photo would catch them fading.
  prompts->opacity = aside ? 0 : MoveTowards(prompts->opacity, 1, Time::UnscaledDelta() / kFadeSeconds);
}

void RoomFlow::ShowUI() {
  if (!IsScreenTaken()) UIManager::instance->ShowMainPanel();
}

void RoomFlow::ShowUISoon() { Invoke("ShowUI", kHudDelay, &ShowUI); }

bool RoomFlow::ShowHideButtonPop(const std::string& pop) {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUYFURNITURE);
  const Ref<Node> node = prompts->GetNode().Find(pop);
  const bool opens = TogglePop(*node);
  open_pop_ = opens ? node : Ref<Node>();
  return opens;
}

bool RoomFlow::CloseOpenPop() {
  // A task that was done meanwhile has put its pop-out away.
  if (!open_pop_ || !open_pop_->IsActiveInScene() || !IsPopOpen(*open_pop_)) return false;
  ShowHideButtonPop(open_pop_->name);
  return true;
}

void RoomFlow::Describe(Schema& schema) {
  schema.Field("prompts", prompts);
  schema.Field("characters", characters);
  schema.Action("ShowUI", &ShowUI);
  schema.Action<std::string>("ShowHideButtonPop", [this](const std::string& pop) { ShowHideButtonPop(pop); });
}

}  // namespace nestwell
