/*
 * Turns a tap into a collected group, a mix or an explosion. Control hands the pressed cell to
 * Match, which sends a bomb to Detonate and a large enough group to Collect. Both raise
 * `matching`, switch to the Matching mode and spend a move, and SessionModes holds back gravity
 * until the flag is down again. Matcher finds the groups for taps, for the search for moves and
 * for the helper pictures, so all three agree on what a group is.
 */
#include "match3/rules/tap/match_click_rule.h"

#include <algorithm>
#include <utility>

#include "base/fitting/sprite_helper.h"
#include "engine/core/schema.h"
#include "gamecore/timing.h"
#include "gamecore/utils.h"
#include "level/hud/feedback.h"
#include "match3/board/field_assistant.h"
#include "match3/content/mixes/chip_mix.h"
#include "match3/kit/score_effect.h"
#include "match3/rules/gathering.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

// Match and FindMoves share this limit, so a group listed as a move is never too small to collect.
constexpr std::size_t kSmallestGroup = 2;
constexpr float kMixSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;
/// A group draws the chips around it in.
constexpr float kPullRadius = 3;
// The pull grows with the group: five chips give -100.
constexpr float kPullPerChip = -20;

// Cells without content are skipped, so the result can be shorter than the group and its indexes
// need not line up with it.
MatchClickRule::Contents ContentsOf(const MatchClickRule::Group& group) {
  MatchClickRule::Contents contents;
  for (const auto& slot : group) {
    if (const auto content = slot->GetCurrentContent()) contents.push_back(content);
  }
  return contents;
}

}  // namespace

void MatchClickRule::Combination::Describe(Schema& schema) {
  schema.Field("bomb", bomb);
  schema.Field("minCount", minCount);
  schema.Field("minVCount", minVCount);
  schema.Field("minHCount", minHCount);
  schema.Field("helper", helper);
  schema.Field("vert", vert);
}

void MatchClickRule::Describe(Schema& schema) {
  GroupRule::Describe(schema);
  schema.Field("combinations", combinations);
  schema.Field("bombMixes", bombMixes);
}

bool MatchClickRule::Combination::IsSuitable(const Contents& contents) const {
  // The test for an empty list also protects `minmax` below, which needs at least one element.
  if (contents.empty() || std::ssize(contents) < minCount) return false;
  const auto span = [&contents](int int2::* axis) {
    const auto along = [axis](const Ref<ISlotContent>& content) { return content->slot->position.*axis; };
    const auto [low, high] = std::ranges::minmax(contents, {}, along);
    // A distance, not a count: columns 2 to 5 give 3, and a straight row has a height of 0. With
    // the default minimums of 1 and 1, such a row does not fit, however long it is.
    return along(high) - along(low);
  };
  const int width = span(&int2::x);
  const int height = span(&int2::y);
  // The orientation matters only when the two minimums differ. With minimums of 1 down and 2
  // across, a group 3 wide and 1 high fits when `vert` is false and fails when it is true.
  return height >= minVCount && width >= minHCount && (minVCount == minHCount || (height < width) != vert);
}

const MatchClickRule::Combination* MatchClickRule::CombinationFor(const Group& group) const {
  const Contents contents = ContentsOf(group);
  const auto row =
      std::ranges::find_if(combinations, [&](const auto& each) { return each.IsSuitable(contents); });
  // Points into `combinations`, so the table must not change while a caller holds the row. Collect
  // keeps it across a wait.
  return row == combinations.end() ? nullptr : &*row;
}

// A depth-first search that passes the growing list along. A start without a coloured piece
// returns the list unchanged, so a tap on one yields an empty group.
MatchClickRule::Group MatchClickRule::Matcher(Group all, Ref<Slot> first) {
  if (!GameCore::Is<IColored>(first->GetCurrentContent())) return all;
  // Added before the neighbours are visited, so the search cannot come back to it. This also makes
  // the tapped cell the front of its group, which Collect relies on.
  all.push_back(first);
  for (const Side side : Utils::straightSides) {
    const Ref<Slot> near = (*first)[side];
    if (near && near->isActiveSlot && ItemColorUtils::IsMatchWith(near->color(), first->color()) &&
        !Utils::Contains(all, near)) {
      all = Matcher(std::move(all), near);
    }
  }
  return all;
}

std::vector<MatchClickRule::Group> MatchClickRule::FindMoves() {
  std::vector<Group> groups;
  Group seen;
  for (const auto& [position, slot] : Slot::allActive) {
    // A cell already placed in a group is not searched again, so each group is listed once. Groups
    // of one are remembered too, but not returned.
    if (Utils::Contains(seen, slot)) continue;
    Group group = Matcher({}, slot);
    seen.insert(seen.end(), group.begin(), group.end());
    if (group.size() >= kSmallestGroup) groups.push_back(std::move(group));
  }
  return groups;
}

// A lone bomb is a move, because Match sets it off without needing a group.
bool MatchClickRule::IsThereAnyMoves() const {
  return GroupRule::IsThereAnyMoves() || Utils::Contains(Slot::allActive, [](const auto& cell) {
           return GameCore::Is<IBomb>(cell.second->GetCurrentContent());
         });
}

void MatchClickRule::Control(bool is_began, bool /*is_press*/, bool is_over_ui, Vec2 point) {
  if (!is_began || is_over_ui) return;
  if (const Ref<Slot> slot = Slot::At(point)) StartTask(Match(slot));
}

// Not a coroutine itself: a refused tap gets an empty task before the mode changes or a move is
// spent. The bomb test comes first, so a tapped bomb never goes through the group search.
Task MatchClickRule::Match(Ref<Slot> slot) {
  if (!IsAwaitingMove() || !slot->isActiveSlot || !Slot::IsInteractive(*slot)) return {};
  if (GameCore::Is<IBomb>(slot->GetCurrentContent())) return Detonate(slot);
  Group group = Matcher({}, slot);
  return group.size() < kSmallestGroup ? Task() : Collect(std::move(group));
}

Task MatchClickRule::Collect(Group group) {
  // Raised before the mode changes, because SessionModes checks it on entering Matching. The other
  // way round, the board could seem calm while the tap is still at work.
  matching = true;
  SetMode(PlayingMode::Matching);
  // The pieces may be gone by the time the bomb is made.
  const Combination* row = CombinationFor(group);
  const Ref<Slot> tapped = group.front();
  const HitContext context(group, HitReason::Matching);
  ++matchDate;
  int points = 0;
  for (const auto& slot : group) points += slot->Hit(context);
  ScoreEffect::ShowScore(tapped->Centre(), points, tapped->color());

  const Contents chips =
      Utils::Where(ContentsOf(group), [](const auto& content) { return IsPlainChip(*content); });
  // The pieces gather at the tap if its own piece is a plain chip, or if no plain chips remain.
  // Otherwise a random plain chip of the group marks the place.
  const bool gathers_at_tap = chips.empty() || Utils::Contains(chips, tapped->GetCurrentContent());
  const Ref<Slot> centre = gathers_at_tap ? tapped : Utils::GetRandom(chips)->slot;
  const ItemColor color = chips.empty() ? ItemColor::Unknown : chips.front()->ColorOrUnknown();
  IChip::Explode(centre->Centre(), kPullRadius, kPullPerChip * static_cast<float>(chips.size()));
  Gathering gathering;
  gathering.Add(chips, *centre);
  co_await gathering.Slide();

  // The bomb waits until the pieces have slid together, and is left out when there were no plain
  // chips to gather.
  if (row && !chips.empty()) FieldAssistant::main->Add(row->bomb, centre, color);
  SessionInfo::current->BurnMove();
  matching = false;
}

Task MatchClickRule::Detonate(Ref<Slot> slot) {
  matching = true;
  SetMode(PlayingMode::Matching);
  SessionInfo::current->BurnMove();
  // The order of the table outranks the order of the sides: the first row is tried against all
  // neighbours before the second. Only one mix is made per tap.
  for (const BombMix& row : bombMixes) {
    for (const Side side : Utils::straightSides) {
      const Ref<Slot> near = (*slot)[side];
      if (!near || !near->isActiveSlot || near->block || !near->chip() ||
          !row.Joins(*slot->chip(), *near->chip()))
        continue;
      mixTrick = true;
      co_await BombMix::Approach(near->chip(), slot, kMixSeconds);
      const Ref<IChipMix> mix = row.Merge(*near->chip(), *slot->chip());
      co_await While([mix] { return static_cast<bool>(mix); });
      // The mix ends the task here, so the flag has to be lowered on this path as well as at the
      // end.
      matching = false;
      co_return;
    }
  }
  // Reached only when no neighbour joins the bomb in any row.
  slot->HitAndScore(HitContext(HitReason::Matching));
  // The bomb holds gravity only from its next step on, and the pipeline must not get ahead of it.
  co_await NextFrame();
  co_await NextFrame();
  matching = false;
}

Task MatchClickRule::SessionModes(PlayingMode mode) {
  if (mode == PlayingMode::Wait) {
    ShowHelpers();
  } else if (mode == PlayingMode::Matching) {
    HideHelpers();
    // Calm means that the tap has finished and that no content is holding gravity back.
    const auto is_calm = [this] { return !matching && !ISlotContent::IsGravityLocked(); };
    // Taken only if nothing is at work when the mode begins. During a tap, the reaction step is
    // passed over and gravity follows once the board is calm.
    if (is_calm()) co_yield PlayingMode::Reaction;
    co_await WaitWithDelay(is_calm, kSettleSeconds);
    co_yield PlayingMode::Gravity;
  } else if (mode == PlayingMode::Gravity) {
    co_await NextFrame();
    // The flag is read and cleared in one step, so a mix is heard once and not at each later fall.
    if (std::exchange(mixTrick, false)) Feedback::Play("Mix");
  }
}

void MatchClickRule::ShowHelpers() const {
  for (const Group& group : FindMoves()) {
    const Combination* row = CombinationFor(group);
    if (!row || !row->helper) continue;
    for (const auto& content : ContentsOf(group)) ShowHelper(*content, row->helper);
  }
}

// Clears all live contents instead of just the marked ones, so no record of the marked pieces is
// needed.
void MatchClickRule::HideHelpers() {
  for (const auto& content : ILiveContent::GetAll<ISlotContent>()) ShowHelper(*content, {});
}

void MatchClickRule::ShowHelper(ISlotContent& content, const Sprite& texture) {
  for (const auto& helper : content.GetNode().GetAllInChildren<SpriteHelper>()) helper->SetTeture(texture);
}

}  // namespace nestwell
