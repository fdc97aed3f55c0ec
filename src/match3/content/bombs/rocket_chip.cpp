/*
 * Picks cells worth hitting, flies there and strikes them. A rocket that is destroyed flies
 * itself, while a mixed one sends projectiles that finish in Deliver. Both rank the cells from
 * FindTargets by their use to the open goals and reserve them through Claim on the static `stack`,
 * so that two rockets do not choose the same cell. A landing frees its cell, and the cleaner
 * empties the stack in its reaction.
 */
#include "match3/content/bombs/rocket_chip.h"

#include "engine/core/time.h"
#include "gamecore/utils.h"
#include "match3/board/slot.h"
#include "match3/content/effects/strike_effect.h"
#include "match3/kit/visual_helpers.h"
#include "match3/rules/goals/level_goal.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_info.h"
#include "platform/log.h"

namespace nestwell {
namespace {

constexpr float kShoveRadius = 2;
// Negative, so the launch acts in the opposite direction to the landing shove.
constexpr float kLaunchPull = -30;
constexpr float kLandingShove = 20;
constexpr std::size_t kTargetsOfAPair = 4;

constexpr float kFastestSpin = 270;
/// In world units a second, and then in flights a second.
constexpr FloatRange kSpeed{5, 8};
constexpr FloatRange kPace{0.5f, 2};
constexpr float kSwell = 2;
constexpr float kHalfTurn = 3.14f;

// Adds up what the unfinished goals give for the cell. A cell that helps none is worth 0 but
// remains a candidate.
int WorthOf(const Slot& cell) {
  int worth = 0;
  for (const auto& goal : SessionInfo::current->goals) {
    if (!goal->IsComplete()) worth += goal->GetAssess(cell);
  }
  return worth;
}

// Rockets are never targets, nor is anything already being destroyed or born at the date of the
// current match. Without `any`, bombs and content that is no chip are left out too.
bool IsFairGame(const ISlotContent& content, bool any) {
  if (content.Is<RocketChip>() || (!any && (!content.Is<IChip>() || content.Is<IBomb>()))) return false;
  return content.Is<IDestroyable>() && !content.destroying() &&
         content.birthDate != SessionInfo::current->rule->matchDate;
}

}  // namespace

void RocketChip::Describe(Schema& schema) {
  BombChip::Describe(schema);
  schema.Field("mixingPriority", mixingPriority);
  schema.Field("reachedTheTargetEffect", reachedTheTargetEffect);
  schema.Field("mixingNodeEffect", mixingNodeEffect);
}

std::vector<std::string> RocketChip::GetAnimationNames() const {
  auto names = BombChip::GetAnimationNames();
  names.emplace_back("Flight");
  return names;
}

OrderedMap<Ref<Slot>, int> RocketChip::FindTargets(bool any) const {
  OrderedMap<Ref<Slot>, int> targets;
  for (const auto& [position, cell] : Slot::allActive) {
    const Ref<ISlotContent> content = cell->GetCurrentContent();
    if (cell == slot || !content || !IsFairGame(*content, any) || Utils::Contains(stack, cell)) continue;
    targets.Set(cell, WorthOf(*cell));
  }
  return targets;
}

std::vector<Ref<Slot>> RocketChip::Claim(const OrderedMap<Ref<Slot>, int>& candidates, std::size_t count) {
  // The shuffle decides between equals, because the stable sort keeps their order. With worths 3,
  // 1 and 3 and a count of 1, either of the two threes may be claimed.
  auto ranked = Utils::Unsort(Utils::ToList(candidates));
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  ranked.resize(std::min(count, ranked.size()));
  const auto claimed = Utils::ToDictionary(ranked).Keys();
  stack.insert(stack.end(), claimed.begin(), claimed.end());
  return claimed;
}

Task RocketChip::Destroying() {
  Explode(GetNode().Position(), kShoveRadius, kLaunchPull);
  // With nowhere to go it bursts where it stands.
  for (const Ref<Slot>& target : Claim(FindTargets(true), 1)) {
    RiseAboveBoard();
    co_await FlyTo(target->Centre());
    target->HitAndScore(HitContext(HitReason::Matching));
    Explode(GetNode().Position(), kShoveRadius, kLandingShove);
    // Until this, FindTargets passes over the cell for every other rocket.
    std::erase(stack, target);
  }
  Perform("Destroying");
  IEffect::Show(reachedTheTargetEffect, GetNode().Position(), color());
  co_await ClipEnd();
}

void RocketChip::RiseAboveBoard() {
  // Moves only the parts on the chips' layer, inactive ones included, and leaves parts on other
  // layers as they are.
  for (const auto& part : GetNode().GetAllInChildren<SetSortingLayer>(Include::Inactive)) {
    if (part->sorting.layerID != SortingLayer::Parse("Chips")) continue;
    part->sorting.layerID = SortingLayer::Parse("UI");
    part->Refresh();
  }
}

Task RocketChip::FlyTo(Vec2 goal) {
  Node& node = GetNode();
  const Vec2 start = node.Position();
  const float distance = Distance(start, goal);
  const float spin = Random::Cosmetic().Range(-kFastestSpin, kFastestSpin);
  // Turns a speed into flights a second. At speed 6, a distance of 4 gives 1.5, while a distance
  // of 20 gives 0.3, which is raised to 0.5 and so takes two seconds.
  const float pace = std::clamp(kSpeed.Lerp(Random::Game().Value()) / distance, kPace.min, kPace.max);
  PlayClip("Flight");
  for (float t = 0; t < 1; t += Time::Delta() * pace) {
    // The point aimed at sinks to the goal during the flight, which bends the path upward. Halfway
    // through a flight of 4 units the rocket is 1 unit above the straight line, and about three
    // times its size.
    node.SetPosition(Lerp(start, goal + Vec2(0, distance * (1 - t)), t));
    node.scale = Vec2(1 + kSwell * std::sin(kHalfTurn * t));
    node.rotation += Time::Delta() * spin;
    co_await NextFrame();
  }
  // The last step rarely ends at exactly 1, so the position is set once more.
  node.SetPosition(goal);
}

Task RocketChip::Mixing(Ref<IChip> secondChip) {
  const bool pair = secondChip->Is<RocketChip>();
  const Ref<IChip> cargo = pair ? nullptr : secondChip->original()->Get<IChip>();
  auto candidates = FindTargets(false);
  // FindTargets leaves out this rocket's own cell but knows nothing of the partner's.
  candidates.Remove(secondChip->slot);

  Explode(GetNode().Position(), kShoveRadius, kLaunchPull);
  for (const Ref<Slot>& cell : Claim(candidates, pair ? kTargetsOfAPair : 1)) {
    Log::Info("target is slot {}", cell->Name());
    StrikeEffect::Fire(mixingNodeEffect, GetNode().Position(), *cell, color())->onReachCoroutine =
        Deliver(cell, slot, cargo, color());
  }
  co_return;
}

// Takes its arguments by value and is static, as it can run on after the rocket that sent it is
// gone. The cell is freed only after the hit.
Task RocketChip::Deliver(Ref<Slot> cell, Ref<Slot> home, Ref<IChip> bomb, ItemColor paint) {
  co_await PlantAndHit(cell, bomb, paint, HitContext({cell, home}, HitReason::Matching), 0);
  Explode(cell->Centre(), kShoveRadius, kLandingShove);
  std::erase(stack, cell);
}

Task RocketChip::RocketChipStackCleaner::React() {
  stack.clear();
  co_return;
}

}  // namespace nestwell
