/*
 * Fills a panel with goal counters whenever it is enabled, then scales it to its parent. The
 * virtual `EmitCounters` supplies the counters: the base takes them from the session's goals and
 * subscribes them to updates, while the preview takes preview counters for the goals that the
 * selected design lists, without subscribing them.
 */
#include "level/hud/target_panel.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/schema.h"
#include "engine/ui/layout.h"
#include "gamecore/content.h"
#include "gamecore/scene_utils.h"
#include "level/hud/target_counter.h"
#include "match3/design/level_design.h"
#include "match3/session/session_info.h"
#include "platform/log.h"

namespace nestwell {
namespace {

/// A lone counter grows, but not beyond this.
constexpr float kLargestScale = 1.5f;

}  // namespace

void TargetPanel::OnEnable() {
  Utils::DestroyChilds(GetNode(), true);
  for (const Ref<TargetCounter>& counter : EmitCounters()) {
    counter->GetNode().SetParent(GetNode(), false);
    Utils::Reset(counter->GetNode());
  }
  FitParent();
}

void TargetPanel::FitParent() {
  // The children must be in their final places before their reach is measured.
  Get<Layout>()->Arrange();
  // Starting from 1 keeps the division below valid for a panel without children.
  Vec2 reach{1, 1};
  for (const Ref<Node>& child : GetNode().Children()) {
    const Vec2 corner = glm::abs(child->LocalPosition()) + child->Size() * 0.5f;
    reach = glm::max(reach, corner);
  }
  // Compares half the parent's size with the farthest edge from the centre. In a parent 400 wide,
  // a child 100 wide at x 250 reaches 300, so the scale is at most 200 / 300, about 0.67.
  const Vec2 room = GetNode().Parent()->Size() * 0.5f / reach;
  GetNode().scale = Vec2(std::min({room.x, room.y, kLargestScale}));
}

ILevelGoal::Counters TargetPanel::EmitCounters() {
  ILevelGoal::Counters all;
  if (!SessionInfo::current) return all;
  for (const Ref<ILevelGoal>& goal : SessionInfo::current->goals) {
    if (!goal) continue;
    for (const Ref<TargetCounter>& counter : goal->GetCurrentCounters(*SessionInfo::current)) {
      goal->SubsribeToUpdate(counter);
      all.push_back(counter);
    }
    // Comes after the subscriptions, so that this goal's new counters are included.
    goal->ForceUpdateCounters();
  }
  return all;
}

ILevelGoal::Counters TargetPanelPreview::EmitCounters() {
  ILevelGoal::Counters all;
  const auto design = LevelDesign::selected;
  if (!design || (type == PreviewType::Current && !SessionInfo::current)) return all;
  Log::Info("goals for level ");
  for (const Ref<ILevelGoal>& goal :
       type == PreviewType::Current ? SessionInfo::current->goals : Content::GetPrefabList<ILevelGoal>()) {
    if (!goal) continue;
    const auto entry = std::ranges::find(design->goals, goal->Name(), &LevelGoalInfo::prefab);
    if (entry == design->goals.end()) continue;
    Log::Info("goals for level {}", entry->prefab);
    std::ranges::copy(goal->GetPreviewCounters(*goal, *design, *entry, type), std::back_inserter(all));
  }
  return all;
}

void TargetPanelPreview::Describe(Schema& schema) { schema.Field("type", type); }

}  // namespace nestwell
