/*
 * Keeps one bomb's switch in step with its stock and its unlimited supply. Refresh() runs on every
 * update and redraws the badges, while Choose() writes the player's choice to the shared state and
 * sets the selection marks. A running unlimited supply selects the bomb by itself, once.
 */
#include "match3/content/head_start/bomb_boost.h"

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/gui_script.h"
#include "match3/content/head_start/head_start_bomb.h"
#include "match3/content/head_start/headstart_booster_timer.h"
#include "match3/kit/audio_assistant.h"
#include "platform/log.h"

namespace nestwell {

void BombBoost::OnStart() {
  tick->SetActive(false);
  Init();
}

// Bound only while enabled; a purchase then calls Init() to show the new stock at once.
void BombBoost::OnEnable() { gui_script::BuyBomb.Connect(this, &BombBoost::Init); }

void BombBoost::OnDisable() { gui_script::BuyBomb.Disconnect(this); }

void BombBoost::OnUpdate() { Refresh(); }

bool BombBoost::IsUnlimited() const {
  const auto timer = HeadstartTimer::OfBomb(Bomb());
  return timer && timer->InfiniteLifeActive();
}

void BombBoost::Init() {
  Log::Info("bomb initialized {}", Name());
  Refresh();
}

void BombBoost::Refresh() {
  // Passes at most once for each component, because nothing resets the flag. Without it the bomb
  // would be chosen again on every update and the player couldn't switch it off. The flag is set
  // before Choose(), which reads it to pick the marks for an unlimited supply.
  if (!timerWasOnWhenEntered && IsUnlimited()) {
    timerWasOnWhenEntered = true;
    gui_script::ins->TimerWasOn(Bomb()) = true;
    AudioAssistant::Shot("UIButton");
    Choose(true);
  }
  const int stock = HeadStartBomb::Number(Bomb()).stock;
  boostCount->SetCount(stock);
  boostCount->GetNode().Parent()->SetActive(!timerWasOnWhenEntered);
  plus->SetActive(stock <= 0 && !timerWasOnWhenEntered);
  infiniteTimerText->GetNode().Parent()->SetActive(timerWasOnWhenEntered);
  if (timerWasOnWhenEntered) infiniteTimerText->SetDuration(HeadstartTimer::OfBomb(Bomb())->TimeLeft());
}

// Toggles the bomb if it can be had from stock or an unlimited supply, and otherwise opens the
// purchase.
void BombBoost::SelectBoost() {
  AudioAssistant::Shot("UIButton");
  const HeadStartBomb& bomb = HeadStartBomb::Number(Bomb());
  if (bomb.stock > 0 || IsUnlimited() || timerWasOnWhenEntered) {
    Choose(!bomb.IsChosen());
  } else {
    gui_script::ins->OpenBombPurchase(Bomb());
  }
}

void BombBoost::Choose(bool chosen) {
  using enum GameConstants::BombBoosts;
  // The record is const, but choice is a reference in it, so the assignment below changes the
  // shared value.
  const HeadStartBomb& bomb = HeadStartBomb::Number(Bomb());
  // Drawn anew each time bomb 2 is switched on: 0 gives VERTICALBOMB, otherwise it stays
  // HORIZONTALBOMB. The order of the tests keeps the other bombs, and switching off, from using up
  // a random number.
  const bool upright = chosen && isBombBoost2 && Random::Game().Range(0, 2) == 0;
  bomb.choice = !chosen ? NONE : upright ? VERTICALBOMB : bomb.usual;

  const bool unlimited = timerWasOnWhenEntered;
  // The selected sprite belongs to the unlimited supply; a bomb chosen from stock keeps the
  // unselected one and shows the tick.
  myImage->sprite = chosen && unlimited ? selected : unselected;
  tick->SetActive(chosen && !unlimited);
  infiniteTimerSelectedTick->SetActive(chosen && unlimited);
  infiniteIcon->SetActive(chosen && unlimited);
  infiniteIconUnselected->SetActive(!chosen && unlimited);
}

void BombBoost::Describe(Schema& schema) {
  schema.Field("isBombBoost1", isBombBoost1);
  schema.Field("isBombBoost2", isBombBoost2);
  schema.Field("isBombBoost3", isBombBoost3);
  schema.Field("boostCount", boostCount);
  schema.Field("infiniteTimerText", infiniteTimerText);
  schema.Field("tick", tick);
  schema.Field("plus", plus);
  schema.Field("myImage", myImage);
  schema.Field("selected", selected);
  schema.Field("unselected", unselected);
  schema.Field("infiniteTimerSelectedTick", infiniteTimerSelectedTick);
  schema.Field("infiniteIconUnselected", infiniteIconUnselected);
  schema.Field("infiniteIcon", infiniteIcon);
  schema.Action("SelectBoost", this, &BombBoost::SelectBoost);
}

}  // namespace nestwell
