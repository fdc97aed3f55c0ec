/*
 * Drives the room screens as a player would: it reads the game's state to decide, waits with
 * `Player::RunUntil`, and acts through taps. `Furnish` ties the steps together: it picks the
 * cheapest slot on offer, has `Earn` play levels until the price is met, and has `Buy` order the
 * slot and confirm a design, until the room is complete. `Enter` comes before it and `Claim` after
 * it.
 */
#include "play/decorator.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/dont_destroy.h"
#include "base/saves/game_constants.h"
#include "bot/level_player.h"
#include "engine/scene/scenes.h"
#include "play/player.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/slots/scene_object.h"
#include "shell/bundles/asset_bundle_gui.h"

namespace nestwell::Decorator {
namespace {

/// Long enough for a purchase to be counted.
constexpr int kPurchaseFrames = 10;

// Returns the game's own list by reference, which lets `SlotNamed` compare an iterator from one
// call with the end from another.
const std::vector<Ref<SceneObject>>& Slots() {
  Player::RunUntil("a room",
                   [] { return GameManager::instance && !GameManager::instance->allObjects.empty(); });
  return GameManager::instance->allObjects;
}

void AwaitRoom() {
  Player::RunUntil("the room", [] { return UIManager::instance && !DontDestroy::IsChangingScene(); });
}

void TakeDailyGift() {
  const auto is_offered = [] { return !Player::FindVisible("OnGiftButtonClicked").empty(); };
  // Waits for either outcome, since on a day without a gift the button would never show.
  Player::RunUntil("the calendar", [&] { return UIManager::instance->dailyLoginDone || is_offered(); });
  if (!is_offered()) return;
  Player::Tap("OnGiftButtonClicked");
  Player::Tap("ClaimDay");
}

void TakeCheckpoint() {
  Player::RunUntil("the HUD", [] { return !Player::FindVisible("HudBar").empty(); });
  if (Player::FindVisible("Checkpoint").empty()) return;
  Player::Tap("Checkpoint/Okay");
  Player::Tap("Trail/Close");
}

Ref<SceneObject> SlotNamed(std::string_view name) {
  const auto found =
      std::ranges::find_if(Slots(), [name](const auto& slot) { return slot->displayName == name; });
  if (found == Slots().end()) throw Player::Stuck(fmt::format("the room has no slot {}", name));
  return *found;
}

Ref<SceneObject> CheapestOnOffer() {
  Ref<SceneObject> cheapest;
  for (const auto& slot : Slots()) {
    // On equal prices the earlier slot stays: of 30, 20 and 20, the first 20 wins. With no tag
    // shown the result is empty, which `Furnish` waits out.
    if (slot->IsTagShown() && (!cheapest || slot->costToUnlock < cheapest->costToUnlock)) cheapest = slot;
  }
  return cheapest;
}

}  // namespace

void Enter(const std::string& room) {
  GameConstants::currentStorySceneName = room;
  const auto catalogue = AssetBundleGUI::instance;
  if (catalogue->IsAssetBundleAvailable(room)) {
    catalogue->SelectRoomToDownload(room);
    catalogue->StartRoom();
  } else {
    Scenes::Load(room);
  }
  Player::RunUntil(room, [&room] { return Scenes::MainName() == room; });
  AwaitRoom();
}

void Order(std::string_view slot) {
  if (SlotNamed(slot)->dontCreateUnlockButton) {
    Player::Tap(fmt::format("{}OfferTag", slot));
    Player::Tap(fmt::format("{}OfferPop/Buy", slot));
  } else {
    // The bubble opens over its tag, and may still be open from an order that was refused.
    const std::string buy = fmt::format("{}Tag/Buy", slot);
    if (!Player::CanTap(buy)) Player::Tap(fmt::format("{}Tag/Tag", slot));
    Player::Tap(buy);
  }
  Player::RunFrames(kPurchaseFrames);
}

void Buy(std::string_view name, int design) {
  const auto slot = SlotNamed(name);
  Order(name);
  // `Order` does not tell of a refusal; only the slot's state afterwards does.
  if (!slot->isUnlocked()) throw Player::Stuck(fmt::format("{} was refused", name));
  // No design is chosen for such a slot; the level button coming within reach marks the end.
  if (slot->isCleanUpObject)
    return Player::RunUntil("the dust to settle", [] { return Player::CanTap("PlayLevel"); });
  if (slot->HasGift()) Player::Tap("ClaimGift");
  Player::Tap(fmt::format("Design{}", design));
  Player::Tap("DesignBar/Confirm");
}

void Earn(int amount) {
  const bool seasonal = GameManager::instance->IsSeasonal();
  // The balance is read again after each level. With enough in hand, no level is played.
  while ((seasonal ? GameConstants::ChristmasCoins : GameConstants::Coins) < amount) {
    Player::Tap("PlayLevel");
    if (seasonal) Player::Tap("Track/StartGame");
    Player::RunUntil("the level", [] { return Scenes::IsLoaded("Game") && !DontDestroy::IsChangingScene(); });
    LevelPlayer::Autoplay({.likeAPerson = true});
    Player::Tap("ExitToRoom");
    AwaitRoom();
    if (seasonal) TakeCheckpoint();
    TakeDailyGift();
  }
}

void Furnish() {
  int bought = 0;
  do {
    Player::RunUntil("a price tag", [] { return static_cast<bool>(CheapestOnOffer()); });
    // The name is copied and the slot looked up again, since `Earn` may go off to play levels and
    // come back in between.
    const std::string name = CheapestOnOffer()->displayName;
    Earn(SlotNamed(name)->costToUnlock);
    // Takes the designs in turn: with three per slot, the purchases would get 1, 2, 3, 1.
    Buy(name, 1 + bought++ % kDesignsPerSlot);
  } while (!GameManager::instance->LevelComplete());
}

void Claim() {
  for (const char* button : {"Thanks/Continue", "Thanks/Continue", "ClaimRoomReward"}) Player::Tap(button);
  Player::RunUntil("the reward to close", [] { return Player::FindVisible("RoomReward").empty(); });
}

}  // namespace nestwell::Decorator
