/*
 * Counts pieces down from a number set by the level or, when all targets must go, counts those
 * still standing each time it is asked. Destruction events pass through the collection effect to
 * `CountOne`, which refreshes the counters. `SetInfo` must run first, since it connects the event
 * and loads the number.
 */
#include "match3/rules/goals/collection_goal.h"

#include "engine/core/schema.h"
#include "gamecore/content.h"
#include "gamecore/utils.h"
#include "level/hud/target_counter.h"
#include "match3/board/slot.h"
#include "match3/content/effects/collection_effect.h"
#include "match3/design/level_design.h"
#include "match3/design/xml_fields.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr int kWorthOfATarget = 10;
/// A deep level's window stops this many rows below the piece that it goes down to.
constexpr int kRowsBelowTarget = 2;

// A piece stops counting as soon as it is marked as being destroyed.
bool IsStanding(ISlotContent& content) { return !content.destroying(); }

}  // namespace

void CollectionGoal::Describe(Schema& schema) {
  CounterGoal::Describe(schema);
  schema.Field("collectionEffect", collectionEffect);
  schema.Field("target", target);
  schema.Field("toDestroyAllTargets", toDestroyAllTargets);
}

void CollectionGoal::SetInfo(LevelGoalInfo& info, SessionInfo& /*session*/) {
  Project::onSlotContentPrepareToDestroy.Connect(this, &CollectionGoal::OnSlotContentPrepareToDestroy);
  if (!toDestroyAllTargets) count = info[targetCount_parameter].Int();
}

int CollectionGoal::Remaining() const {
  return toDestroyAllTargets ? ILiveContent::Count<ISlotContent>(IsStanding, target) : count;
}

void CollectionGoal::OnSlotContentPrepareToDestroy(Ref<ISlotContent> content) {
  // Pieces whose icons are still on their way have not lowered `count` yet. With 1 to go and two
  // pieces destroyed together, both pass and `count` ends at -1, which `IsComplete` still accepts.
  if ((!toDestroyAllTargets && count < 1) || !target->EqualContent(content)) return;
  CollectionEffect::Collect(collectionEffect, *content, _counter, *this, [this] { CountOne(); });
}

void CollectionGoal::CountOne() {
  --count;
  Control();
}

std::string CollectionGoal::TargetText(const LevelDesign& design, const LevelGoalInfo& info) const {
  const auto holds_target = [this](const SlotSettings& slot) { return slot.HasContent(target->Name()); };
  return std::to_string(toDestroyAllTargets ? Utils::Count(design.slots, holds_target)
                                            : info[targetCount_parameter].Int());
}

void CollectionGoal::ShowThisValue() {
  if (_counter) ShowValue(*_counter);
}

int CollectionGoal::GetAssess(const Slot& slot) const {
  const int targets =
      Utils::Count(slot.Content(), [this](const auto& each) { return target->EqualContent(each); });
  const Ref<ISlotContent> current = slot.GetCurrentContent();
  // A cell with two targets and a current content worth 3 gives 10 * 2 + 3 = 23.
  return kWorthOfATarget * targets + (current ? current->RewardOrZero() : 0);
}

void CollectionGoal::Serialize(pugi::xml_node element) const {
  if (!toDestroyAllTargets) XmlFields::Write(element, targetCount_parameter.data(), count);
}

void CollectionGoal::Deserialize(pugi::xml_node element, LevelGoalInfo& info) const {
  // The saved remainder goes into `info`, from where `SetInfo` takes it. Without the attribute the
  // number already there stands.
  if (!toDestroyAllTargets && element.attribute(targetCount_parameter.data())) {
    info[targetCount_parameter].SetInt(XmlFields::Int(element, targetCount_parameter.data()));
  }
}

int CollectionGoal::ChangeDeepIndex() const {
  const auto pieces = ILiveContent::GetAll<ISlotContent>({}, target);
  if (pieces.empty() || Utils::Contains(pieces, [](const auto& piece) { return piece->isActiveContent(); }))
    return 0;
  const auto highest = Utils::GetMax(pieces, [](const auto& piece) { return piece->slot->y(); });
  // With the highest piece at row 9 and the window at 12, 9 - 2 - 12 gives -5, which brings the
  // window to 7.
  return highest->slot->y() - kRowsBelowTarget - SessionInfo::current->deepIndex;
}

}  // namespace nestwell
