/*
 * Fills the panel from the stock each time it is enabled and carries a purchase through its steps.
 * `BuyIAP` toggles the alert, shows the store's failure or starts the purchase. `IAPSuccess` and
 * `IAPFailed` both end the running state; success also sells the bank and opens the popup, and
 * `OkayOnGemsReceived` then closes the panel. `receivedGemsCount` carries the amount between those
 * two, since the sale empties the stock.
 */
#include "economy/piggy/piggy_bank_ui.h"

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "economy/piggy/piggy_bank_manager.h"
#include "economy/purchases/generic_iap_manager.h"
#include "economy/purchases/products.h"
#include "economy/rewards.h"
#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "liveops/quests/quest_manager.h"
#include "platform/text/strings.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kInfoRowStagger = 0.2f;
constexpr double kAlertSeconds = 2;
constexpr float kFlightDelay = 0.1f;

void Grow(const Ref<Node>& node, float delay = 0) {
  // A tween still running from an earlier showing would go on changing the scale beside the new
  // one.
  Tween::Kill(node);
  node->scale = {};
  Tween::Scale(node, 1, kGrowSeconds).Ease(Easing::OutBack).Delay(delay);
}

std::string Advice(int gems) {
  // Checked first, as a full bank passes the next test as well. Below 400 the text counts what is
  // missing: 250 held gives 150.
  if (gems >= PiggyBankManager::kCapacity) return Term{"Piggybank/yourPiggyBankIsFull"}.Translated();
  if (gems >= PiggyBankManager::kLeastForSale) return Term{"Piggybank/canBuyNowAndSaveAgain"}.Translated();
  return Term{"Piggybank/piggyBankDesc"}.Counted(PiggyBankManager::kLeastForSale - gems);
}

}  // namespace

void PiggyBankUI::OnEnable() {
  const int gems = PiggyBankManager::Gems();
  const bool for_sale = gems >= PiggyBankManager::kLeastForSale;
  const bool full = gems >= PiggyBankManager::kCapacity;
  // Stores the clamped count, so that `BuyIAP`, which reads the preference itself, works with the
  // figure shown: a stored 620 becomes 600.
  GameConstants::GemsPiggyBank = gems;

  mainObject->SetActive(true);
  infoPanel->SetActive(false);
  tickTarget1->SetActive(for_sale);
  tickTarget2->SetActive(full);
  grayButton->SetActive(!for_sale);
  fullPiggy->SetActive(full);
  unfillPiggy->SetActive(!full);
  currentGemsText->SetCount(gems);
  progressSlider->SetValue(static_cast<float>(gems));
  atLeastGemsText->SetText(Advice(gems));
}

void PiggyBankUI::OnLateUpdate() { actualGemIndicator->SetPosition(gemIndicatorMark->Position()); }

void PiggyBankUI::BuyIAP() {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  if (GameConstants::GemsPiggyBank < PiggyBankManager::kLeastForSale) {
    return buyButtonAlertActive ? CloseBuyButtonAlert() : OpenBuyButtonAlert();
  }
  // Tested before the loading panel comes up, so a store that cannot sell leaves nothing to take
  // down.
  if (!GenericIAPManager::CanBuy()) return storeFailedPopup->SetActive(true);
  // Comes before the request, since an outcome reported within that call would otherwise be
  // followed by a loading panel that stays.
  SetPurchaseRunning(true);
  GenericIAPManager::instance->OnPurchaseClicked(Products::kPiggyBank);
}

void PiggyBankUI::SetPurchaseRunning(bool running) {
  if (UIManager::instance) UIManager::instance->piggyInappInProgress = running;
  loadingPanel->SetActive(running);
}

void PiggyBankUI::IAPSuccess() {
  SetPurchaseRunning(false);
  // The gems are granted here, before the player confirms the popup.
  receivedGemsCount = PiggyBankManager::Sell();
  receivedGemsText->SetCount(receivedGemsCount);
  mainObject->SetActive(false);
  youReceivedPopup->SetActive(true);
}

void PiggyBankUI::IAPFailed() { SetPurchaseRunning(false); }

void PiggyBankUI::OkayOnGemsReceived() {
  QuestManager::CheckIfAnyQuestIsCompleted();
  Rewards::Fly(ERewardType::Gems, receivedGemsCount, kFlightDelay);
  youReceivedPopup->SetActive(false);
  SetActive(false);
  if (UIManager::instance) UIManager::instance->piggyBankButton->SetActive(false);
}

void PiggyBankUI::OpenBuyButtonAlert() {
  buyButtonAlertActive = true;
  buyButtonAlert->SetActive(true);
  Grow(buyButtonAlert);
  Invoke("CloseBuyButtonAlert", kAlertSeconds, [this] { CloseBuyButtonAlert(); });
}

void PiggyBankUI::CloseBuyButtonAlert() {
  // Without this, an alert closed by hand after 1 second and reopened at 1.5 would be shut at 2 by
  // the first timer, half a second after it opened.
  CancelInvoke("CloseBuyButtonAlert");
  Tween::Kill(buyButtonAlert);
  buyButtonAlert->SetActive(false);
  buyButtonAlertActive = false;
}

void PiggyBankUI::ShowHideInfoPanel(bool show) {
  CloseBuyButtonAlert();
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  infoPanel->SetActive(show);
  mainObject->SetActive(!show);
  if (!show) return;
  Grow(infoObject1);
  Grow(infoObject2, kInfoRowStagger);
  // The rows start at 0, 0.2 and 0.4 seconds, so the last is fully grown at 0.7.
  Grow(infoObject3, 2 * kInfoRowStagger);
}

void PiggyBankUI::Describe(Schema& schema) {
  schema.Field("gemIndicatorMark", gemIndicatorMark);
  schema.Field("actualGemIndicator", actualGemIndicator);
  schema.Field("infoPanel", infoPanel);
  schema.Field("currentGemsText", currentGemsText);
  schema.Field("fullPiggy", fullPiggy);
  schema.Field("unfillPiggy", unfillPiggy);
  schema.Field("progressSlider", progressSlider);
  schema.Field("buyButton", buyButton);
  schema.Field("storeFailedPopup", storeFailedPopup);
  schema.Field("loadingPanel", loadingPanel);
  schema.Field("youReceivedPopup", youReceivedPopup);
  schema.Field("receivedGemsText", receivedGemsText);
  schema.Field("tickTarget1", tickTarget1);
  schema.Field("tickTarget2", tickTarget2);
  schema.Field("grayButton", grayButton);
  schema.Field("mainObject", mainObject);
  schema.Field("infoObject1", infoObject1);
  schema.Field("infoObject2", infoObject2);
  schema.Field("infoObject3", infoObject3);
  schema.Field("buyButtonAlert", buyButtonAlert);
  schema.Field("atLeastGemsText", atLeastGemsText);
  schema.Action("BuyIAP", this, &PiggyBankUI::BuyIAP);
  schema.Action("ShowHideInfoPanel", this, &PiggyBankUI::ShowHideInfoPanel);
  schema.Action("OkayOnGemsReceived", this, &PiggyBankUI::OkayOnGemsReceived);
  schema.Action("CloseBuyButtonAlert", this, &PiggyBankUI::CloseBuyButtonAlert);
  // Bound although the method is empty, so that the name still leads to an action.
  schema.Action("BuyPiggyGems", this, &PiggyBankUI::BuyPiggyGems);
}

}  // namespace nestwell
