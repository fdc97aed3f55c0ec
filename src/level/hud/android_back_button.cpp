/*
 * Answers the device's back key on the level screen by closing what is open, and otherwise by
 * pressing its own button.
 */
#include "level/hud/android_back_button.h"

#include "economy/store/store.h"
#include "engine/core/world.h"
#include "engine/ui/back_key.h"
#include "engine/ui/button.h"
#include "level/boosters/booster_button.h"
#include "level/boosters/buy_booster.h"
#include "level/gui_script.h"
#include "platform/log.h"

namespace nestwell {

void AndroidBackButton::OnBack() {
  Log::Info("device back button from here outside");
  gui_script& screen = *gui_script::ins;
  // The key does nothing while the pause overlay or the store is up, or before the head start
  // bombs have settled.
  if (screen.pauseOverlayButton->IsActive() || !screen.bombAnimatinDone || Store::instance) return;
  if (screen.buyBooster->GetNode().IsActive()) return screen.buyBooster->ExitBuyBooster();
  if (screen.pausePanel->Parent()->IsActive()) return screen.NoOnQuit();
  if (BackKeyCloses::IsAnswering()) return;

  Log::Info("device back button from here");
  Get<Button>()->onClick.Emit();
  for (const auto& booster : World::FindAll<BoosterButton>()) booster->HideBuyPanel();
}

}  // namespace nestwell
