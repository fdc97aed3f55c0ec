/*
 * Lets at most one open popup take a press of the back key. Each marked popup hears it, but all
 * compare themselves with `Taker`, whose choice is kept in shared statics for the frame.
 */
#include "engine/ui/back_key.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/view/view.h"

namespace nestwell {

bool BackKeyCloses::IsAnswering() { return Taker() || Frontmost(); }

void BackKeyCloses::Cover(const Component& screen) { cover_ = &screen; }

void BackKeyCloses::OnBack() {
  if (cover_ || Taker().Get() != this) return;
  Get<Button>()->onClick.Emit();
}

// Chosen again while there is none, which also forgets one chosen before the clock was set back.
Ref<BackKeyCloses> BackKeyCloses::Taker() {
  if (chosen_at_ != Time::Frame() || !taker_) {
    chosen_at_ = Time::Frame();
    taker_ = Frontmost();
  }
  return taker_;
}

Ref<BackKeyCloses> BackKeyCloses::Frontmost() {
  std::vector<Ref<Component>> open;
  for (const auto& each : World::FindAll<BackKeyCloses>()) {
    if (each->IsLive()) open.emplace_back(each);
  }
  return View::Frontmost(open).As<BackKeyCloses>();
}

// Neither `Taker` nor `Cover` is asked here; the button's own state decides.
void BackKeyPresses::OnBack() {
  if (const auto button = Get<Button>(); button && button->interactable) button->onClick.Emit();
}

}  // namespace nestwell
