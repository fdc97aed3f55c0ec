#include "play/decorator.h"

#include <algorithm>

#include <fmt/core.h>

#include "play/player.h"
#include "rooms/slots/scene_object.h"

namespace nestwell::Decorator {
namespace {

/// Long enough for a purchase to be counted.
constexpr int kPurchaseFrames = 10;

const std::vector<Ref<SceneObject>>& Slots() {
  Player::RunUntil("a room",
                   [] { return GameManager::instance && !GameManager::instance->allObjects.empty(); });
  return GameManager::instance->allObjects;
}

Ref<SceneObject> SlotNamed(std::string_view name) {
  const auto found =
      std::ranges::find_if(Slots(), [name](const auto& slot) { return slot->displayName == name; });
  if (found == Slots().end()) throw Player::Stuck(fmt::format("the room has no slot {}", name));
  return *found;
}

}  // namespace

void Order(std::string_view slot) {
  if (SlotNamed(slot)->dontCreateUnlockButton) {
    Player::Tap(fmt::format("{}OfferTag", slot));
    Player::Tap(fmt::format("{}OfferPop/Buy", slot));
  } else {
    Player::Tap(fmt::format("{}Tag/Tag", slot));
    Player::Tap(fmt::format("{}Tag/Buy", slot));
  }
  Player::RunFrames(kPurchaseFrames);
}

void Buy(std::string_view name, int design) {
  const auto slot = SlotNamed(name);
  Order(name);
  if (!slot->isUnlocked()) throw Player::Stuck(fmt::format("{} was refused", name));
  if (slot->isCleanUpObject)
    return Player::RunUntil("the dust to settle", [] { return Player::CanTap("PlayLevel"); });
  if (slot->HasGift()) Player::Tap("ClaimGift");
  Player::Tap(fmt::format("Design{}", design));
  Player::Tap("DesignBar/Confirm");
}

std::string NextSlot() {
  Ref<SceneObject> cheapest;
  for (const auto& slot : Slots()) {
    if (slot->IsTagShown() && (!cheapest || slot->costToUnlock < cheapest->costToUnlock)) cheapest = slot;
  }
  return cheapest ? cheapest->displayName : "";
}

}  // namespace nestwell::Decorator
