#include "level/hud/android_back_button.h"

#include "economy/store/store.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "level/boosters/booster_button.h"
#include "level/boosters/buy_booster.h"
#include "level/gui_script.h"
#include "platform/log.h"

namespace nestwell {

void AndroidBackButton::OnBack() {
  Log::Info("device back button from here outside");
  gui_script& screen = *gui_script::ins;
  if (screen.pauseOverlayButton->IsActive() || !screen.bombAnimatinDone || Store::instance) return;
  if (screen.buyBooster->GetNode().IsActive()) return screen.buyBooster->ExitBuyBooster();
  if (screen.pausePanel->Parent()->IsActive()) return screen.NoOnQuit();
  if (BackKeyCloses::IsAnswering()) return;

  Log::Info("device back button from here");
  Get<Button>()->onClick.Emit();
  for (const auto& booster : World::FindAll<BoosterButton>()) booster->HideBuyPanel();
}

// A popup may lie over a panel that has a way out too, such as the offer of a life over the loss: only the
// one drawn on top answers. Listeners hear the key in the order that they are drawn, so the top one answers
// last, once every one under it has held back.
void BackKeyCloses::OnBack() {
  if (Store::instance || Top().Get() != this) return;
  answered_ = Time::Frame();
  Get<Button>()->onClick.Emit();
}

Ref<BackKeyCloses> BackKeyCloses::Top() {
  auto open = World::FindAll<BackKeyCloses>();
  std::erase_if(open, [](const auto& each) { return !each->IsLive(); });
  return open.empty() ? Ref<BackKeyCloses>() : open.back();
}

bool BackKeyCloses::IsAnswering() { return answered_ == Time::Frame() || Top(); }

}  // namespace nestwell
