/*
 * Runs one booster's button, from showing its stock to picking it or offering it for gems. OnClick
 * checks the board, the dialogue and the level's settings, then goes to Select when the player
 * owns the booster and to ShowBuyPanel when not. Select starts nothing itself: it leaves the
 * choice in the current SessionInfo. Buying goes through BuyBoosterWithGems at the price in
 * buyAmount, which UpdateButtonStats brings up to date first. SetBooster has to come before any
 * tap, since the click path reads the booster directly.
 */
#include "level/boosters/booster_button.h"

#include "base/analytics/glint_analytics.h"
#include "base/audio/audio_manager.h"
#include "economy/profile/current_user.h"
#include "engine/animation/animator.h"
#include "engine/core/schema.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/boosters/booster_offer.h"
#include "level/boosters/booster_ui.h"
#include "level/dialogue/dialogue.h"
#include "level/gui_script.h"
#include "match3/content/boosters/booster.h"
#include "match3/kit/item_counter.h"
#include "match3/rules/swap/match_three_swap_rule.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr float kButtonScale = 0.7f;
constexpr double kBuyPanelFadeSeconds = 0.2;

// Both conditions count: no chips in motion, and the game waiting for the player's move.
bool IsBoardAtRest() {
  return !gui_script::ins->chipsMoving && gui_script::ins->curPlayingMode == PlayingMode::Wait;
}

void Click() { AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON); }

}  // namespace

void BoosterButton::OnCreate() {
  Get<Button>()->onClick.Connect(this, &BoosterButton::OnClick);
  // Closes the offer at once, without the closing animation of HideBuyPanel.
  HideBuy();
  GetNode().scale = Vec2(kButtonScale);
}

void BoosterButton::OnEnable() {
  ItemCounter::refresh.Connect(this, &BoosterButton::Refresh);
  // Changes signalled while the button was disabled did not reach it, so it catches up here.
  Refresh();
}

void BoosterButton::OnDisable() { ItemCounter::refresh.Disconnect(this); }

void BoosterButton::SetBooster(Ref<IBooster> booster) {
  booster_ = booster;
  GetNode().name = booster->Name();
  icon->sprite = boosterImage->sprite = booster->icon;
  Refresh();
}

void BoosterButton::Refresh() {
  // OnEnable can get here before SetBooster has supplied a booster, as BoosterPanel creates the
  // button first and sets the booster after.
  if (!booster_) return;
  // Without a user the stock display keeps its last state, but the texts below are still filled
  // in.
  if (CurrentUser::main) {
    const int stock = CurrentUser::main->Item(booster_->itemID);
    counter->SetCount(stock);
    nullCounter->SetActive(stock <= 0);
  }
  if (title) title->SetText(booster_->ShownTitle());
  if (description) description->SetText(booster_->ShownDescription());
}

void BoosterButton::ToggleSprite(bool selected) {
  buttonImage->sprite = selected ? selectedSprite : unselectedSprite;
}

void BoosterButton::OnClick() {
  // A dialogue may wait for one move on a board that a booster would change.
  if (!IsBoardAtRest() || Dialogue::instance) return;
  UpdateButtonStats();
  // A booster kind that the level turns off ends the tap here, with no sound, event or offer.
  if (IsSwitchedOff()) return;
  GlintAnalytics::Event("Booster Button Pressed", GlintAnalytics::Keys{booster_->AnalyticsKey()});
  if (CurrentUser::main->Item(booster_->itemID) > 0) {
    Select();
  } else {
    ShowBuyPanel();
  }
}

// Single-use boosters follow `sBoostersEnable`; all others follow `mBoostersEnable`.
bool BoosterButton::IsSwitchedOff() const {
  const SessionInfo::Settings& settings = SessionInfo::current->settings;
  return !(booster_->Is<ISingleUseBooster>() ? settings.sBoostersEnable : settings.mBoostersEnable);
}

void BoosterButton::Select() {
  Click();
  SessionInfo& session = *SessionInfo::current;
  if (!session.mBooster) ToggleSprite(true);
  session.mBooster = booster_;
  session.boosterSelected = true;
  // Closes the small offers of the other buttons; HideBuyPanel does nothing where none is open.
  for (const auto& other : World::FindAll<BoosterButton>()) {
    if (other != this) other->HideBuyPanel();
  }
}

// For the tornado this sets the price to 150 and its two terms. A booster without an offer keeps
// the price and texts it already had, and the price is still written to the label.
void BoosterButton::UpdateButtonStats() {
  if (const BoosterOffer* offer = BoosterOffer::For(booster_->itemID)) {
    buyAmount = offer->price;
    header->SetTerm(std::string(offer->headerTerm));
    descriptionText->SetTerm(std::string(offer->descriptionTerm));
  }
  buyValue->SetCount(buyAmount);
}

// Repeats the checks of OnClick because it is public and can be called without a tap. It also
// refuses while BoosterUI is up.
void BoosterButton::ShowBuyPanel() {
  if (!IsBoardAtRest() || Dialogue::instance || BoosterUI::IsShown()) return;
  Click();
  if (const BoosterOffer* offer = BoosterOffer::For(booster_->itemID)) {
    // This opens the shared popup at the offer's page, 3 for the firework, and not this button's
    // own `buyPanel`.
    gui_script::ins->ShowHideBuyBooster(true, offer->number);
  }
  UpdateButtonStats();
}

void BoosterButton::HideBuyPanel() {
  if (!buyPanel->IsActive()) return;
  buyPanel->Get<Animator>()->Play("booster_buy_in");
  // The node is switched off only after the delay, or the closing animation would be cut short.
  Invoke("HideBuy", kBuyPanelFadeSeconds, [this] { HideBuy(); });
}

void BoosterButton::HideBuy() { buyPanel->SetActive(false); }

void BoosterButton::BuyBooster() {
  Click();
  UpdateButtonStats();
  // A successful purchase returns here and leaves the panel open. After a refused one, the panel
  // closes and the store opens, provided that gui_script admits it.
  if (BuyBoosterWithGems(booster_->itemID, buyAmount) || !gui_script::ins->AdmitsStore()) return;
  HideBuyPanel();
  gui_script::ShowStore();
}

// Does nothing outside a session or under a rule other than MatchThreeSwapRule.
void BoosterButton::ResetSlot() {
  if (!SessionInfo::current) return;
  if (const auto rule = SessionInfo::current->rule.As<MatchThreeSwapRule>()) rule->SetPressedSlotNull();
}

void BoosterButton::Describe(Schema& schema) {
  schema.Field("counter", counter);
  schema.Field("nullCounter", nullCounter);
  schema.Field("icon", icon);
  schema.Field("title", title);
  schema.Field("description", description);
  schema.Field("buttonImage", buttonImage);
  schema.Field("selectedSprite", selectedSprite);
  schema.Field("unselectedSprite", unselectedSprite);
  schema.Field("buyPanel", buyPanel);
  schema.Field("buyValue", buyValue);
  schema.Field("header", header);
  schema.Field("descriptionText", descriptionText);
  schema.Field("boosterImage", boosterImage);
  schema.Field("buyAmount", buyAmount);
  // OnClick is not listed among the actions, because OnCreate connects it in code.
  schema.Action("BuyBooster", this, &BoosterButton::BuyBooster);
  schema.Action("HideBuyPanel", this, &BoosterButton::HideBuyPanel);
  schema.Action("ResetSlot", this, &BoosterButton::ResetSlot);
}

}  // namespace nestwell
