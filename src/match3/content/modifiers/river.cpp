/*
 * Carries chips and boats one cell along closed loops of rivers. The reaction collects the active
 * rivers with a chip, keeps those on loops, lets all of them pick up their load and then moves the
 * loads together over kStepSeconds. Every cell on a loop is both a source and a target, so all
 * must be emptied before the first chip is put down.
 */
#include "match3/content/modifiers/river.h"

#include "engine/core/time.h"
#include "gamecore/utils.h"
#include "match3/design/slot_settings.h"
#include "match3/design/xml_fields.h"
#include "match3/presentation/slot_renderer.h"
#include "platform/log.h"

namespace nestwell {
namespace {

constexpr const char* kDirection = "direction";
constexpr float kStepSeconds = 0.3f;

/// The rivers that lie on loops of candidates. One that only leads into a loop is not among them.
std::vector<Ref<River>> Loops(std::vector<Ref<River>> candidates) {
  std::vector<Ref<River>> moving;
  while (!candidates.empty()) {
    std::vector<Ref<River>> chain;
    Ref<River> next = candidates.front();
    // Erasing marks a river as visited, and the walk ends at none, at a river that is no candidate
    // or at one seen before. For A to B to C and back to B, the chain is A, B, C and next is B, so
    // B and C are kept. If next is not in this chain, nothing is added.
    for (; std::erase(candidates, next) > 0; next = next->GetTarget()) chain.push_back(next);
    moving.insert(moving.end(), std::ranges::find(chain, next), chain.end());
  }
  return moving;
}

}  // namespace

void River::Describe(Schema& schema) {
  ISlotModifier::Describe(schema);
  schema.Field("slotRenderer", slotRenderer);
  schema.Field("boat", boat);
}

bool River::IsTagVisible(const SlotSettings& settings) { return settings.HasContent("River"); }

void River::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
  renderer.DrawOnce<River>(slotRenderer);
  moveDirection = static_cast<Side>(info[kDirection].Int());
  // A number that is no known side becomes Null instead of being used as a direction.
  if (!Utils::Contains(Utils::allSides, moveDirection)) {
    Log::Warning("The river at {} flows nowhere", cell.position.ToString());
    moveDirection = Side::Null;
  }
  if (boat) boat->rotation = Utils::ToAngle(moveDirection);
}

void River::Serialize(pugi::xml_node element) const {
  XmlFields::Write(element, kDirection, static_cast<int>(moveDirection));
}

void River::Deserialize(pugi::xml_node element, SlotContent& info) const {
  info[kDirection].SetInt(XmlFields::Int(element, kDirection));
}

Ref<River> River::GetTarget() const {
  const Ref<Slot> next = (*slot)[moveDirection];
  return next && !slot->block && !next->block ? next->GetModifier<River>() : nullptr;
}

void River::GetReady() {
  target = GetTarget();
  chip = target ? slot->chip() : nullptr;
  // Without a chip the river sits out the step, as Swim also returns at once.
  if (!chip) return;
  slot->SetChip(nullptr);
  // The boat moves to a field of its own because the river behind will write its boat into this
  // one on arrival. The order in which rivers arrive then does not matter.
  zboat = std::exchange(boat, nullptr);
}

void River::Swim(float t) {
  if (!chip) return;
  // The first call seats the chip in its new cell; later calls find it seated and only move its
  // picture.
  if (!chip->slot) target->slot->SetChip(chip);
  const Vec2 position = Lerp(slot->Centre(), target->slot->Centre(), t);
  chip->GetNode().SetPosition(position);
  if (zboat) {
    const float heading = Utils::ToAngle(moveDirection);
    // The remainder gives the shorter turn: from 270 to 0 degrees the difference of -270 becomes
    // +90.
    zboat->rotation = heading + std::remainder(Utils::ToAngle(target->moveDirection) - heading, 360.0f) * t;
    zboat->SetPosition(position);
  }
  if (t < 1) return;
  if (zboat) zboat->SetParent(target->GetNode());
  target->boat = std::exchange(zboat, nullptr);
  chip = nullptr;
}

Task RiverReaction::React() {
  const auto moving = Loops(ILiveContent::GetAll<River>([](const River& river) {
    return river.isActiveContent() && Is<IChip>(river.slot->GetCurrentContent());
  }));
  if (moving.empty()) co_return;

  moving.front()->PlaySound("Splash");
  for (const Ref<River>& river : moving) river->GetReady();
  for (float t = 0; t < 1; t += Time::Delta() / kStepSeconds) {
    for (const Ref<River>& river : moving) river->Swim(t);
    co_await NextFrame();
  }
  // The loop passes only values below 1, so this last call is what sets the loads down exactly and
  // hands over the boats.
  for (const Ref<River>& river : moving) river->Swim(1);
  co_yield ReactionResult::Gravity;
}

}  // namespace nestwell
