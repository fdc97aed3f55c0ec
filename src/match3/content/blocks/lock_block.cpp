/*
 * Counts a coloured lock down by plain hits and by chains drawn through it. While pressed it
 * follows the chain: the counter previews what would be left, and the release stores the number of
 * plain chips as `damage`, which the next Hit spends. The cell's gravity is off from the setup
 * until Destroying.
 */
#include "match3/content/blocks/lock_block.h"

#include "engine/core/schema.h"
#include "engine/ui/text.h"
#include "gamecore/utils.h"
#include "match3/board/slot.h"
#include "match3/content/chips/simple_chip.h"
#include "match3/rules/chain/match_chain_rule.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

int PlainChipsIn(const std::vector<Ref<Slot>>& chain) {
  // Compares the exact class, so a chip of a class derived from SimpleChip would not count.
  return Utils::Count(chain,
                      [](const Ref<Slot>& cell) { return cell->GetCurrentType() == &typeid(SimpleChip); });
}

}  // namespace

void LockBlock::Describe(Schema& schema) {
  IBlock::Describe(schema);
  schema.Field("counter", counter);
}

std::vector<std::string> LockBlock::GetSoundNames() const {
  auto names = IBlock::GetSoundNames();
  names.emplace_back("StackChanged");
  return names;
}

void LockBlock::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
  WithColor::OnSetupByContentInfo(cell, info);
  counter_value(layer = LayerFrom(info));
  cell.gravity = false;
}

void LockBlock::counter_value(int value) {
  counter->SetCount(std::max(value, 0));
  counter->SetActive(value > 0);
}

void LockBlock::OnPress() {
  IBlock::OnPress();
  pressed = true;
  Project::onStackCountChanged.Connect(this, &LockBlock::OnStackCountChanged);
  Project::onReleaseStack.Connect(this, &LockBlock::OnReleaseStack);
}

void LockBlock::OnUnpress() {
  IBlock::OnUnpress();
  pressed = false;
  Project::onStackCountChanged.Disconnect(this);
  Project::onReleaseStack.Disconnect(this);
  counter_value(layer);
}

void LockBlock::OnStackCountChanged() {
  const auto* rule = SessionInfo::current->rule->As<MatchChainRule>();
  if (rule == nullptr) return;
  // Only the display changes: with 5 layers and 2 plain chips it shows 3, while `layer` stays 5. A
  // longer chain gives a negative number, which hides the counter.
  counter_value(layer - PlainChipsIn(rule->slot_stack));
  PlaySound("StackChanged");
}

void LockBlock::OnReleaseStack(const std::vector<Ref<Slot>>& chain) {
  damage = pressed ? PlainChipsIn(chain) : 0;
}

int LockBlock::Hit(const HitContext& hit) {
  int score = 0;
  // With 5 layers and a damage of 3, three base hits leave 2. Without damage it is still one blow.
  // The damage is cleared as it is read, so the next hit does not spend it again.
  for (int blows = std::max(1, std::exchange(damage, 0)); blows > 0; --blows) score += IBlock::Hit(hit);
  return score;
}

void LockBlock::OnChangeLayer(int new_layer) {
  SessionInfo::current->AddScorePoint(1);
  // Ends the preview first, so that a later change of the chain cannot overwrite the new count.
  if (pressed) OnUnpress();
  Perform("LayerDown");
  counter_value(new_layer);
}

Task LockBlock::Destroying() {
  counter_value(0);
  slot->DetachContent(*this);
  slot->gravity = true;
  co_await Perform("Destroying");
}

}  // namespace nestwell
