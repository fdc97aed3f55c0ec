/*
 * Runs the store screen from opening to exit. `BuyIAP` raises the waiting popup and hands the
 * product to `GenericIAPManager`; `Deliver` then credits an item and shows the matching thanks,
 * while `PurchaseFailed` just lowers the popup. Between the two, `inAppInProgress` keeps
 * `ExitStore` from leaving. What opening hides (the room's main panel and price tags, or the
 * level's gem displays) is brought back on the way out. `ShowPack` leaves the pack's counts in
 * `item1` to `item5`, from which `ShowGemsParticle` later flies the icons.
 */
#include "economy/store/store.h"

#include <array>

#include <fmt/core.h>

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "economy/purchases/generic_iap_manager.h"
#include "economy/rewards.h"
#include "economy/store/store_items.h"
#include "engine/core/schema.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "engine/ui/back_key.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/gui_script.h"
#include "liveops/quests/quest_manager.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/slots/unlock_button.h"
#include "rooms/story/ui_particle_handler.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"

namespace nestwell {
namespace {

constexpr int kGemIcons = 6;
constexpr int kPackGemIcons = 5;

void PlayButtonSound() { AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON); }

// A level takes precedence: once `gui_script::ins` is set this is false, even if a `UIManager`
// exists too.
bool IsOverRoom() { return UIManager::instance && !gui_script::ins; }

void ShowLevelGems(bool show) {
  if (!gui_script::ins) return;
  for (const auto& gems : {gui_script::ins->buyBoosterGems, gui_script::ins->questionGems}) {
    if (gems) gems->SetActive(show);
  }
}

/// The level's offer of a bomb is out of date once a pack has brought some.
void CloseBombOffer(const gui_script& level) {
  const auto is_stale = [](const Ref<Node>& offer, int stock) {
    return offer && offer->IsActive() && stock > 0;
  };
  // One stale offer closes the whole panel. With the first bomb's offer on screen and 4 of that
  // bomb in stock it closes; with none in stock it stays, whatever the player holds of the other
  // two.
  if (is_stale(level.buyBomb1, GameConstants::BombBoost1Count) ||
      is_stale(level.buyBomb2, GameConstants::BombBoost2Count) ||
      is_stale(level.buyBomb3, GameConstants::BombBoost3Count)) {
    level.buyBombPanel->SetActive(false);
  }
}

void Fly(ERewardType type, int icons, float delay) {
  // A pack may hold none of a kind: bronze has no boosters, so its tornado and glove flights end
  // here.
  if (icons == 0) return;
  gui_script::ins ? gui_script::ins->particles->ShowParticle(type, icons, delay)
                  : Rewards::Fly(type, icons, delay);
}

}  // namespace

void Store::OnEnable() { ShowLevelGems(false); }

void Store::OnStart() {
  if (IsOverRoom()) UIManager::instance->mainPanel->SetActive(false);
  gemTextElement->SetCount(GameConstants::Gems);
  // The tags are kept in a list so that `ReturnToRoom` can bring back the very ones hidden here.
  allUnlockButtons = World::FindAll<UnlockButton>();
  for (const auto& tag : allUnlockButtons) tag->SetActive(false);
  // Opening the store gives a purchase service that is not ready yet another chance to start.
  if (GenericIAPManager::instance && !GenericIAPManager::isInitialized)
    GenericIAPManager::instance->Register();
}

// The level's popups under the store leave the back key to it.
void Store::OnCreate() {
  instance = this;
  BackKeyCloses::Cover(*this);
}

void Store::OnBack() {
  // The flights must start before `ExitStore`, which hides the popups that these two tests look
  // at. With the failure popup open, the key only leads back to the offers.
  if (youReceivedGemsPopup->IsActive()) OnEnableGemParticle();
  if (receivedPackPanel->IsActive()) ShowGemsParticle();
  storeFailedPopUp->IsActive() ? ShowHideStoreFailed(false) : ExitStore();
}

// Flag and popup change together. Each way in which a purchase ends has to pass false here, or
// `ExitStore` goes on refusing to leave.
void Store::SetPurchaseRunning(bool running) {
  inAppInProgress = running;
  storewaitPopUp->SetActive(running);
}

void Store::BuyIAP(const std::string& product_id) {
  PlayButtonSound();
  // Tested before the waiting popup goes up, because no purchase would follow to take it down
  // again.
  if (!GenericIAPManager::CanBuy()) return ShowHideStoreFailed(true);
  SetPurchaseRunning(true);
  GenericIAPManager::instance->OnPurchaseClicked(product_id);
}

void Store::Deliver(const StoreItem& item) {
  // Credited first, so that the counter set below already reads the new total.
  item.Grant();
  SetPurchaseRunning(false);
  gemTextElement->SetCount(GameConstants::Gems);
  storePanel->SetActive(false);

  const bool is_pack = item.pack > 0;
  // Exactly one of the two popups is shown. `OnBack` later tells from them which icons to fly.
  youReceivedGemsPopup->SetActive(!is_pack);
  receivedPackPanel->SetActive(is_pack);
  if (is_pack) ShowPack(item);
  if (!is_pack) ShowPile(item);
  receivedCoinsText->SetText(std::string(item.amountText));
  const auto popup = is_pack ? receivedPackPanel : youReceivedGemsPopup;
  receivedCoinsText->GetNode().Parent()->SetParent(popup->Find("AmountPlace"), false);
}

// The thanks show the pile of gems that the product's own card shows.
void Store::ShowPile(const StoreItem& item) {
  // The card is found by the number of gems, so 550 gems look for "Gems550". A new amount needs a
  // card of that name; without one the popup keeps the picture it has.
  const auto card = storePanel->Find(fmt::format("Gems{}", item.gems));
  const auto pile = youReceivedGemsPopup->Find("Pile");
  if (card && pile) pile->Get<Image>()->sprite = card->Find("Pile")->Get<Image>()->sprite;
}

void Store::ShowPack(const StoreItem& item) {
  const std::array pictures{pack1, pack2, pack3, pack4, pack5, pack6};
  // Packs count from 1 and the array from 0: silver, pack 3, shows the picture at index 2 and
  // hides the other five.
  for (int i = 0; i < std::ssize(pictures); ++i) pictures[i]->SetActive(i + 1 == item.pack);
  // Silver gives 4 to all five counts. They stay until the next pack overwrites them, since the
  // icons fly only when the popup is dismissed.
  item1 = item2 = item3 = item.bombs;
  item4 = item5 = item.boosters;
}

void Store::removeAdsClick() {
  // The end of ads does not pass through `Deliver`, so the waiting popup has to be lowered here as
  // well.
  SetPurchaseRunning(false);
  GameConstants::NoAdsPurchased = 1;
  youPurchasedNoAdsPopup->SetActive(true);
  storePanel->SetActive(false);
}

// Shows no message: the offers simply become usable again.
void Store::PurchaseFailed() { SetPurchaseRunning(false); }

void Store::ShowHideStoreFailed(bool show) {
  // Only closing makes the sound here; `BuyIAP` has already played it by the time it opens the
  // popup.
  if (!show) PlayButtonSound();
  storePanel->SetActive(!show);
  storeFailedPopUp->SetActive(show);
}

void Store::OnClickMoreOffer() {
  storeHandler1->SetActive(false);
  storeHandler2->SetActive(true);
  scroll2RectTransform->anchoredPosition.x = 0;
  PlayButtonSound();
}

void Store::OnEnableGemParticle() { Rewards::Fly(ERewardType::Gems, kGemIcons); }

// The delays stagger the flights: gems, tornadoes and gloves leave at 0.1 s, the three bombs after
// them at 0.2, 0.4 and 0.6 s. The gem icons are a fixed number, while the others match what the
// pack held.
void Store::ShowGemsParticle() {
  using enum ERewardType;
  Fly(Gems, kPackGemIcons, 0.1f);
  Fly(SimpleBomb, item1, 0.2f);
  Fly(CrossBomb, item2, 0.4f);
  Fly(FireworkBomb, item3, 0.6f);
  Fly(Tornado, item4, 0.1f);
  Fly(Glove, item5, 0.1f);
}

void Store::Restoreclick() { PlayButtonSound(); }

void Store::ExitStore() {
  // Leaving in mid-purchase would unload the screen that has to show the result.
  if (inAppInProgress) return;
  PlayButtonSound();
  ShowLevelGems(true);
  if (IsOverRoom()) ReturnToRoom();
  if (gui_script::ins) CloseBombOffer(*gui_script::ins);
  youReceivedGemsPopup->SetActive(false);
  receivedPackPanel->SetActive(false);
  // Comes last, because it unloads the scene to which this component itself belongs.
  Scenes::Unload(GetNode().SceneName());
}

void Store::ReturnToRoom() {
  for (const auto& tag : allUnlockButtons) {
    // A tag may have gone since `OnStart` collected it.
    if (!tag) continue;
    tag->SetActive(true);
    tag->ForcePopIN();
  }
  UIManager::instance->mainPanel->SetActive(true);
  QuestManager::CheckIfAnyQuestIsCompleted();
  UIStoryCanvasHandler::instance->storyHUDHandler->OnEnterAnimation();
}

void Store::Describe(Schema& schema) {
  schema.Field("storewaitPopUp", storewaitPopUp);
  schema.Field("youReceivedGemsPopup", youReceivedGemsPopup);
  schema.Field("youPurchasedNoAdsPopup", youPurchasedNoAdsPopup);
  schema.Field("receivedCoinsText", receivedCoinsText);
  schema.Field("storePanel", storePanel);
  schema.Field("storeFailedPopUp", storeFailedPopUp);
  schema.Field("storeHandler1", storeHandler1);
  schema.Field("storeHandler2", storeHandler2);
  schema.Field("gemTextElement", gemTextElement);
  schema.Field("receivedPackPanel", receivedPackPanel);
  schema.Field("pack1", pack1);
  schema.Field("pack2", pack2);
  schema.Field("pack3", pack3);
  schema.Field("pack4", pack4);
  schema.Field("pack5", pack5);
  schema.Field("pack6", pack6);
  schema.Field("scroll2RectTransform", scroll2RectTransform);

  schema.Action("BuyIAP", this, &Store::BuyIAP);
  schema.Action("removeAdsClick", this, &Store::removeAdsClick);
  schema.Action("ShowHideStoreFailed", this, &Store::ShowHideStoreFailed);
  schema.Action("OnClickMoreOffer", this, &Store::OnClickMoreOffer);
  schema.Action("OnEnableGemParticle", this, &Store::OnEnableGemParticle);
  schema.Action("ShowGemsParticle", this, &Store::ShowGemsParticle);
  schema.Action("Restoreclick", this, &Store::Restoreclick);
  schema.Action("ConsumeIAP", this, &Store::ConsumeIAP);
  schema.Action("ExitStore", this, &Store::ExitStore);
  // Capturing `item` by reference is sound because the table behind `All` has static storage and
  // outlives the store.
  for (const StoreItem& item : StoreItem::All())
    schema.Action(item.handler, [this, &item] { Deliver(item); });
}

}  // namespace nestwell
