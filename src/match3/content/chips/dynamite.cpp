/*
 * Counts dynamites down and fails the level when one runs out. DynamiteReaction lowers each layer,
 * plays the explosion at zero and leaves a one-time handler that fails the rule at the next Wait.
 * FailIfSpent covers a dynamite that is already spent when it starts. The two paths share
 * GameConstants::showTimerMildFail, and ResetDynamite puts moves back on the counter.
 */
#include "match3/content/chips/dynamite.h"

#include <pugixml.hpp>

#include "base/saves/game_constants.h"
#include "engine/core/schema.h"
#include "engine/ui/text.h"
#include "gamecore/maths/urandom.h"
#include "level/gui_script.h"
#include "match3/board/effect.h"
#include "match3/design/slot_settings.h"
#include "match3/kit/ui_assistant.h"
#include "match3/rules/level_rule.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"
#include "platform/log.h"

namespace nestwell {
namespace {

constexpr int kWarningMoves = 3;
constexpr int kBoughtMoves = 5;
constexpr double kResumeSeconds = 2.2;
constexpr float kShoveRadius = 10;
constexpr float kShoveForce = 60;

void FailMildlyAtNextWait() {
  // The handler stays connected after it has run, so this flag makes it act once. Modes other than
  // Wait return before the exchange and leave the flag set.
  const auto due = std::make_shared<bool>(true);
  Project::onPlayingModeChanged.Connect(SessionInfo::current->rule.Get(), [due](PlayingMode mode) {
    if (mode != PlayingMode::Wait || !std::exchange(*due, false)) return;
    SessionInfo::current->rule->FailMild();
    if (!SessionInfo::current->OutOfLimit()) UIAssistant::main->ShowPage("Question");
  });
}

}  // namespace

void Dynamite::Describe(Schema& schema) {
  ScoringChip::Describe(schema);
  schema.Field("explosionEffect", explosionEffect);
  schema.Field("counter", counter);
  schema.Field("randomLayerRange", randomLayerRange);
  schema.Field("warningObject", warningObject);
}

std::vector<std::string> Dynamite::GetAnimationNames() const {
  auto names = ScoringChip::GetAnimationNames();
  names.emplace_back("Explosion");
  return names;
}

void Dynamite::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
  ScoringChip::OnSetupByContentInfo(cell, info);
  OnChangeLayer(layer = LayerFrom(info, 0));
}

void Dynamite::OnSetup(Slot& cell) {
  ScoringChip::OnSetup(cell);
  OnChangeLayer(layer = URandom::main().Range(randomLayerRange));
}

void Dynamite::Deserialize(pugi::xml_node element, SlotContent& info) const {
  ScoringChip::Deserialize(element, info);
  Log::Info("dynamite out {}", info["layer"].Int());
}

// Updates only the counter and the warning; it does not store the layer. Callers therefore assign
// layer within the argument, and one that forgets leaves the number shown and the real countdown
// apart.
void Dynamite::OnChangeLayer(int new_layer) {
  counter->SetCount(new_layer);
  if (warningObject) warningObject->SetActive(new_layer <= kWarningMoves);
}

// zeroReasonHit tells FailIfSpent that this zero came from a hit and not from the countdown, so a
// defused dynamite does not fail the level.
int Dynamite::Hit(const HitContext& hit) {
  layer = 0;
  zeroReasonHit = true;
  return ScoringChip::Hit(hit);
}

void Dynamite::Explosion() {
  PlayClip("Explosion");
  Explode(GetNode().Position(), kShoveRadius, kShoveForce);
  IEffect::Show(explosionEffect, GetNode().Position(), color());
}

void Dynamite::ResetDynamite() {
  // A spent layer may be below zero, as the countdown has no floor. Clamping first gives the full
  // five moves: -2 becomes 5, not 3. A layer of 4 becomes 9.
  OnChangeLayer(layer = std::max(layer, 0) + kBoughtMoves);
  if (const Ref<Node> icon = GetNode().Find("Icon")) icon->scale = {1, 1};
}

Task Dynamite::FailIfSpent() {
  Log::Info("dynamite blast {}", layer);
  if (!gui_script::ins) co_return;
  gui_script::ins->CancelBooster();
  if (layer > 0) co_return;  // one that runs out from now on is the countdown's business
  co_await Seconds(kResumeSeconds);
  // Asks again because the layer may have been reset or the chip hit during the wait. The exchange
  // comes last, so only a dynamite that is still spent claims dynamiteReset; with several spent
  // ones, the first fails the level and the others stop here.
  if (layer > 0 || zeroReasonHit || std::exchange(gui_script::ins->dynamiteReset, true)) co_return;
  gui_script::ins->touch->SetActive(false);
  GameConstants::showTimerMildFail = true;
  SessionInfo::current->rule->FailMild();
}

Task DynamiteReaction::React() {
  Log::Info("Should show level fail 1");
  const auto ticking = ILiveContent::GetAll<Dynamite>(&Dynamite::isActiveContent);
  if (ticking.empty()) co_return;

  GameConstants::showTimerMildFail = false;
  for (const Ref<Dynamite>& dynamite : ticking) {
    // A layer of 1 drops to 0 and explodes. One left at 0 goes to -1 in the next run and explodes
    // again.
    dynamite->OnChangeLayer(--dynamite->layer);
    if (dynamite->layer > 0) continue;
    GameConstants::showTimerMildFail = true;
    dynamite->Explosion();
  }
  if (!GameConstants::showTimerMildFail) co_return;
  // Connected before control is handed back, so that a Wait that follows the yield is not missed.
  FailMildlyAtNextWait();
  co_yield ReactionResult::Gravity;
}

}  // namespace nestwell
