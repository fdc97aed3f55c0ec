#include "level/dialogue/dialogue.h"

#include "economy/profile/current_user.h"
#include "engine/view/canvas.h"
#include "match3/presentation/content_animator.h"
#include "match3/presentation/game_camera.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"
#include "platform/log.h"
#include "platform/text/xml.h"

namespace nestwell {
namespace {

const std::string& ScriptText(LevelExtensionInfo& settings) {
  for (const LevelParameter& parameter : settings.levelParameters) {
    if (parameter.name == "actions") return parameter.Text;
  }
  return settings.levelParameters.emplace_back("actions").Text;
}

/// A level's tips are for its first try: once it has been played to an end (lost or left), they stay away.
bool WasPlayedBefore() {
  const auto& records = CurrentUser::main->sessions;
  const auto record = records.find(SessionInfo::current->level());
  return record != records.end() && record->second.totalCount > 0;
}

}  // namespace

Dialogue::Script Dialogue::GetActionList(LevelExtensionInfo& settings) {
  const std::string& text = ScriptText(settings);
  pugi::xml_document document;
  if (const auto failure = text.empty() ? std::nullopt : Xml::Parse(text, document)) {
    Log::Warning("the level's dialogue cannot be read: {}", *failure);
  }
  Script script;
  for (const pugi::xml_node element : document.document_element().children()) {
    if (auto action = ActionInfo::Parse(element)) script.push_back(std::move(action));
  }
  return script;
}

void Dialogue::Setup(LevelExtensionInfo& settings) {
  animator = Get<ContentAnimator>();
  actions = GetActionList(settings);
  canvas = GetNode().GetInChildren<Canvas>(Include::Inactive);
  canvas->camera = GameCamera::camera;
  canvas->SetActive(false);
  for (const auto& action : actions) {
    action->dialogue = this;
    action->OnDialogueCreated();
  }
  Project::onLevelCreate.Connect(this, &Dialogue::Show);
}

// The pause button stays: a tip that waits for a move must not leave the player without a way out.
void Dialogue::Show() {
  if (!WasPlayedBefore()) {
    StartTask(Play());
    return;
  }
  // Every action still sets up and undoes its part, so that what waits for the dialogue's end still hears of
  // it.
  for (const auto& action : actions) action->OnDialogueStart();
  Complete();
  Kill();
}

Task Dialogue::Play() {
  SessionInfo::current->settings.allowsToSave = false;
  canvas->SetActive(true);
  co_await animator->PlayAndWait("Show");

  for (const auto& action : actions) action->OnDialogueStart();
  for (const auto& action : actions) {
    for (const auto& listener : actions) listener->OnActionStart(*action);
    co_await StartTask(action->Logic());  // a task of its own, so that a failure ends only that action
    for (const auto& listener : actions) listener->OnActionComplete(*action);
  }
  Complete();
  co_await animator->PlayAndWait("Hide");

  SessionInfo::current->settings.allowsToSave = true;
  Kill();
}

void Dialogue::Complete() {
  if (std::exchange(completed_, true)) return;
  for (const auto& action : actions) action->OnDialogueComplete();
}

void Dialogue::OnKill() {
  StopTasks();
  Complete();
}

}  // namespace nestwell
