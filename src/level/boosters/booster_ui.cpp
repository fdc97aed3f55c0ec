/*
 * Shows the running booster's icon and message, and passes a cancel on to BoosterAssistant and
 * then gui_script. BoosterMenu, beside it, just marks the session's booster choice as made.
 */
#include "level/boosters/booster_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/gui_script.h"
#include "match3/content/boosters/booster.h"
#include "match3/content/boosters/booster_assistant.h"
#include "match3/session/session_info.h"

namespace nestwell {

void BoosterUI::OnCreate() {
  anim = Get<Animator>();
  cancel->onClick.Connect(this, &BoosterUI::Cancel);
}

Task BoosterUI::Show() {
  // The assistant's current booster must be set before Show is called, as everything shown is read
  // from it.
  const Ref<IBooster> booster = BoosterAssistant::main->currentLogic;
  icon->sprite = booster->icon;
  message->SetText(booster->FirstMessage());
  // A single-use booster gets no cancel button.
  cancel->SetActive(booster->Is<IMultipleUseBooster>());
  SetActive(true);
  co_await anim->Play("ScoreBonusShow");
}

Task BoosterUI::Hide() {
  co_await anim->Play("ScoreBonusHide");
  // Waits for the animation, which would otherwise vanish with the node.
  SetActive(false);
}

void BoosterUI::Cancel() {
  BoosterAssistant::main->Cancel();
  gui_script::ins->CancelBooster();
}

bool BoosterUI::IsShown() { return main && main->GetNode().IsActiveInScene(); }

void BoosterUI::Describe(Schema& schema) {
  schema.Field("cancel", cancel);
  schema.Field("icon", icon);
  schema.Field("message", message);
}

// Raises the same flag as BoosterButton::Select, but without naming a booster.
void BoosterMenu::StartLevel() { SessionInfo::current->boosterSelected = true; }

void BoosterMenu::Describe(Schema& schema) { schema.Action("StartLevel", this, &BoosterMenu::StartLevel); }

}  // namespace nestwell
