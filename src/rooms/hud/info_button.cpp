/*
 * Toggles a note from its button: ShowInfoPop opens or closes it and OnLateUpdate closes it on a
 * press. Both go through SetShowing, which keeps the flag, the node and the button's short rest in
 * step.
 */
#include "rooms/hud/info_button.h"

#include "base/saves/game_constants.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "liveops/events/dynamic_events.h"

namespace nestwell {
namespace {

/// Long enough for the touch that closed the note to end without opening it again.
constexpr double kRestSeconds = 0.2;

}  // namespace

void InfoButton::ShowInfoPop() {
  if (DynamicEvents::IsRunning(EventNames::kDoubleHearts)) return;
  if (GameConstants::HeartForeverPurchased == 1 || GameConstants::HeartForeverTemporary == 1) return;
  SetShowing(!ShowingPop);
}

void InfoButton::OnLateUpdate() {
  // The press may land on the button itself, whose tap would then find ShowingPop false; the rest
  // in SetShowing keeps it from reopening the note.
  if (ShowingPop && Input::WasPressed()) SetShowing(false);
}

void InfoButton::SetShowing(bool showing) {
  ShowingPop = showing;
  infoPopUp->SetActive(showing);
  if (showing) infoPopUp->Get<Animator>()->Play("InfoPopUp");
  Get<Button>()->interactable = false;
  Invoke("EnableButton", kRestSeconds, [this] { Get<Button>()->interactable = true; });
}

void InfoButton::Describe(Schema& schema) {
  schema.Field("infoPopUp", infoPopUp);
  schema.Action("ShowInfoPop", this, &InfoButton::ShowInfoPop);
}

}  // namespace nestwell
