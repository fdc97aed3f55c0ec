/*
 * Shows the current deal and carries a purchase from the button to the confirmation. On start it
 * lets SpecialDeals move the chain on, starts the clock of a deal that was flagged, and then picks
 * the panel by the current number. BuyIAP sets inAppInProgress and raises the wait popup; Deliver
 * or PurchaseFailed clears both, and until then Exit does nothing. SpecialDeals writes isDealOn,
 * and the layout follows it at every update.
 */
#include "economy/deals/special_deals_ui.h"

#include <algorithm>

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "economy/deals/deal_offers.h"
#include "economy/deals/special_deals.h"
#include "economy/purchases/generic_iap_manager.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "liveops/quests/quest_manager.h"
#include "platform/log.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

constexpr float kDailyPanelAside = -310;

struct IconField {
  DealOffer::Icon icon;
  std::string_view name;
  Ref<Node> SpecialDealsUI::* node;
};

// Serves both the schema and the confirmation: an icon without a row here would be neither
// described nor switched.
constexpr IconField kIcons[] = {
    {DealOffer::Icon::StarterPack, "starterPackIcon", &SpecialDealsUI::starterPackIcon},
    {DealOffer::Icon::BestDeal, "bestDealIcon", &SpecialDealsUI::bestDealIcon},
    {DealOffer::Icon::FubqOrta, "fubqOrtaIcon", &SpecialDealsUI::fubqOrtaIcon},
    {DealOffer::Icon::GoodDeal, "goodDealIcon", &SpecialDealsUI::goodDealIcon},
    {DealOffer::Icon::AwesomeDeal, "awesomeDealIcon", &SpecialDealsUI::awesomeDealIcon},
    {DealOffer::Icon::SpecialDeal, "specialDealIcon", &SpecialDealsUI::specialDealIcon},
    {DealOffer::Icon::CheapestDeal, "cheapestDealIcon", &SpecialDealsUI::cheapestDealIcon},
    {DealOffer::Icon::InsaneDeal, "insaneDealIcon", &SpecialDealsUI::insaneDealIcon},
};

// With the counter at 2, an offer whose key is set and whose loop count is 1 gives true; one
// bought at 2 gives false and stays on show. HasLoopKey has to come first, because it also checks
// the index used after it.
bool WasBoughtInEarlierLoop(const DealsInfo& deal, std::size_t offer) {
  return deal.HasLoopKey(offer) && Prefs::GetInt(deal.conditionForSkippingThisDealOnLoop[offer] +
                                                 "loopCount") < GameConstants::SpecialDealsRepeatCounter;
}

/// Hides the offers that are no longer for sale, and centres one that is left alone. True when none is left.
bool ArrangeOffers(const DealsInfo& deal, const std::vector<Ref<Node>>& offers, bool event) {
  if ((event ? deal.conditionForSkippingThisDeal : deal.conditionForSkippingThisDealOnLoop).empty()) {
    Log::Info(" not applicable");
  }
  // The centring below finds the other offer as 1 - offer, which works for exactly two. Any other
  // number is left as laid out and not reported as sold out.
  if (offers.size() != 2) return false;
  for (std::size_t offer = 0; offer < offers.size(); ++offer) {
    // An event deal hides offers by their skip keys alone; a regular one also hides those bought
    // in an earlier loop.
    if (!deal.HasSkipKey(offer) && (event || !WasBoughtInEarlierLoop(deal, offer))) continue;
    offers[offer]->SetActive(false);
    // Hiding offer 0 centres offer 1 and the reverse. If both are hidden, both are moved, which
    // does not show.
    offers[1 - offer]->anchoredPosition = {};
    Log::Info("should move {}", offers[1]->name);
  }
  return std::ranges::none_of(offers, [](const Ref<Node>& offer) { return offer->IsActive(); });
}

}  // namespace

void SubDeals::Describe(Schema& schema) { schema.Field("subDeals", subDeals); }

void SpecialDealsUI::OnStart() {
  const auto sequencer = SpecialDeals::instance;
  if (!sequencer) return;
  // Comes before the flag is read, because this very call may flag a deal, whose clock then starts
  // at once.
  sequencer->ProcessDeals();
  if (GameConstants::ShouldStartDeal == 1) {
    sequencer->StartDealReal();
    // Cleared so that the next opening does not try to start a clock for a deal already dealt
    // with.
    GameConstants::ShouldStartDeal = 0;
  }
  sequencer->RefreshStatus();  // or a deal that has just started would jump in a second late
  ShowDeal();
}

void SpecialDealsUI::ShowDeal() {
  Log::Info("calling show deals");
  // Both chains are cleared, so only the panel chosen below remains.
  for (const auto& deal : deals) deal->SetActive(false);
  for (const auto& deal : eventDeals) deal->SetActive(false);

  const SpecialDeals& sequencer = *SpecialDeals::instance;
  const bool event = sequencer.dealEventsOn;
  // One number indexes the panels, their offers and the chain, so the three lists have to keep the
  // same order. A negative number turns into a huge one here, and at() throws instead of reading
  // outside the list.
  const auto number =
      static_cast<std::size_t>(event ? sequencer.currentEventDealNumber : sequencer.currentDealNumber);
  (event ? eventDeals : deals).at(number)->SetActive(true);
  soldOut->SetActive(ArrangeOffers((event ? sequencer.eventDeals : sequencer.allDeals).at(number),
                                   (event ? subEventDeals : subDeals).at(number).subDeals, event));
}

void SpecialDealsUI::OnUpdate() {
  // With no deal on, the daily bonus moves back to 0 and gets its own close button.
  dailyBonus->anchoredPosition.x = isDealOn ? kDailyPanelAside : 0;
  specialDeals->SetActive(isDealOn);
  dailyClose->SetActive(!isDealOn);
  if (SpecialDeals::instance) dealsTimerText->SetDuration(SpecialDeals::instance->timeLeft);
}

void SpecialDealsUI::SetPurchaseRunning(bool running) {
  inAppInProgress = running;
  storeWaitPopup->SetActive(running);
}

void SpecialDealsUI::BuyIAP(const std::string& product_id) {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  // Tested before the wait popup is raised, since without a purchase no answer would come to take
  // it down.
  if (!GenericIAPManager::CanBuy()) return ShowHideStoreFailed(true);
  // Set before the request, so that even an answer given during the call would find the popup up
  // and clear it.
  SetPurchaseRunning(true);
  GenericIAPManager::instance->OnPurchaseClicked(product_id);
}

void SpecialDealsUI::Deliver(const DealOffer& offer) {
  const bool credited = offer.Grant();
  // Ends the wait also when nothing was credited; otherwise a repeated delivery would leave Exit
  // blocked.
  SetPurchaseRunning(false);
  if (!credited) return;
  confirmationText->SetTerm(std::string(offer.term));
  // Switches every icon, so one from an earlier purchase goes off. An offer with Icon::None shows
  // no icon at all.
  for (const IconField& field : kIcons) (this->*field.node)->SetActive(field.icon == offer.icon);
  ShowConfirmation();
}

void SpecialDealsUI::PurchaseFailed() { SetPurchaseRunning(false); }

void SpecialDealsUI::ShowHideStoreFailed(bool show) {
  // Only closing makes a sound here, because BuyIAP has already played it by the time it opens the
  // popup.
  if (!show) AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  storeFailedPopUp->SetActive(show);
}

void SpecialDealsUI::ShowConfirmation(std::string_view /*text*/) {
  mainPanel->SetActive(false);
  confirmationPanel->SetActive(true);
}

void SpecialDealsUI::Exit() {
  // Unloading the scene now would remove the screen on which the purchase is to be confirmed.
  if (inAppInProgress) return;
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  // Without the room's interface there is no button to bring back, and only the unloading remains.
  if (UIManager::instance) {
    QuestManager::CheckIfAnyQuestIsCompleted();
    UIManager::instance->dealsButton->SetActive(true);
  }
  Scenes::Unload(GetNode().SceneName());
}

void SpecialDealsUI::Describe(Schema& schema) {
  schema.Field("dailyBonus", dailyBonus);
  schema.Field("specialDeals", specialDeals);
  schema.Field("dailyClose", dailyClose);
  schema.Field("soldOut", soldOut);
  schema.Field("deals", deals);
  schema.Field("eventDeals", eventDeals);
  schema.Field("subDeals", subDeals);
  schema.Field("subEventDeals", subEventDeals);
  schema.Field("mainPanel", mainPanel);
  schema.Field("confirmationPanel", confirmationPanel);
  schema.Field("confirmationText", confirmationText);
  schema.Field("storeWaitPopup", storeWaitPopup);
  schema.Field("dealsTimerText", dealsTimerText);
  schema.Field("storeFailedPopUp", storeFailedPopUp);
  for (const IconField& field : kIcons) schema.Field(field.name, this->*field.node);

  schema.Action("BuyIAP", this, &SpecialDealsUI::BuyIAP);
  schema.Action("ShowHideStoreFailed", this, &SpecialDealsUI::ShowHideStoreFailed);
  schema.Action("Exit", this, &SpecialDealsUI::Exit);
  // Each row becomes an action named after its handler, so a new offer needs no code here.
  // Capturing the row by reference works because the table outlives the screen.
  for (const DealOffer& offer : DealOffer::All())
    schema.Action(offer.handler, [this, &offer] { Deliver(offer); });
}

}  // namespace nestwell
