/*
 * Redraws the row of hearts from the lives held when it is enabled, and refreshes the countdown
 * and price labels from `EnergyManager` on each update.
 */
#include "economy/lives/update_lives.h"

#include "base/saves/game_constants.h"
#include "economy/lives/energy_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/gui_script.h"

namespace nestwell {
namespace {

constexpr Vec2 kRestingPlace{0, 3.2f};

}  // namespace

void UpdateLives::OnEnable() {
  const int held = EnergyManager::Instance->energyCount;
  const bool started = gui_script::ins->setGameStarted;
  for (int index = 0; const Ref<Node>& icon : lives) {
    // With 3 lives held in a started game, icons 0 to 2 show as held and icon 3 shows as the one
    // lost; when every icon is held, no index equals `held`.
    const bool just_lost = started && index == held;
    // The index moves on here, so `just_lost` has to be worked out first.
    icon->SetActive(index++ < held || just_lost);
    if (started) {
      icon->Get<Image>()->color = kWhite;
      icon->anchoredPosition = kRestingPlace;
    }
    icon->Get<Animator>()->SetEnabled(just_lost);
  }
}

void UpdateLives::Describe(Schema& schema) { schema.Field("lives", lives); }

void NextLifeLabel::OnUpdate() { Get<Text>()->SetDuration(EnergyManager::Instance->TimeLeft()); }

void LifePriceLabel::Show(Text& label) {
  GameConstants::currentLivesCost = EnergyManager::Instance->LifePrice();
  label.SetCount(GameConstants::currentLivesCost);
}

void LifePriceLabel::OnUpdate() { Show(*Get<Text>()); }

}  // namespace nestwell
