/*
 * Raises a soda surface by one row for each collected soda chip and reverses the falling direction
 * beneath it. The value count drives everything: Collect() raises it, TurnGravity() redirects the
 * slots by it, and the ShowSoda() task moves the picture after it. SetInfo() hooks these to the
 * level's events, so gravity is first turned when the level is created and the soda appears once
 * it is being played.
 */
#include "match3/content/goals/flood_goal.h"

#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "match3/board/slot.h"
#include "match3/content/chips/simple_chip.h"
#include "match3/content/effects/collection_effect.h"
#include "match3/design/level_design.h"
#include "match3/design/xml_fields.h"
#include "match3/presentation/content_sound.h"
#include "match3/presentation/game_camera.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"
#include "platform/log.h"

namespace nestwell {
namespace {

constexpr int kSodaChipWorth = 1000;
constexpr float kRowsPerSecond = 5;
/// The soda pours in from this far below its level, in world units.
constexpr float kEntranceDepth = 5;

}  // namespace

void FloodGoal::Describe(Schema& schema) {
  CounterGoal::Describe(schema);
  schema.Field("sodaChip", sodaChip);
  schema.Field("collectionEffect", collectionEffect);
  schema.Field("sodaLevel", sodaLevel);
}

void FloodGoal::SetInfo(LevelGoalInfo& info, SessionInfo& session) {
  rows_ = session.design->area().height();
  // The inner max keeps the upper bound from dropping below 0, which std::clamp requires.
  count = std::clamp(info[targetCount_parameter].Int(), 0, std::max(rows_, 0));
  sodaLevel->SetActive(false);
  Project::onSlotContentPrepareToDestroy.Connect(this, &FloodGoal::Collect);
  Project::onLevelCreate.Connect(this, [this] { TurnGravity(); });
  Project::onLevelStart.Connect(this, [this] { StartTask(ShowSoda()); });
}

void FloodGoal::Collect(Ref<ISlotContent> content) {
  if (IsComplete() || !sodaChip->EqualContent(content)) return;
  CollectionEffect::Collect(collectionEffect, *content, _counter, *this, [this] {
    ++count;
    Control();
    TurnGravity();
  });
}

// With count = 3, rows 0 and 1 fall towards the top, rows 4 and up towards the bottom, and rows 2
// and 3, on either side of the surface, get no direction here. Each slot is cleared first so that
// its former direction doesn't stay beside the new one.
void FloodGoal::TurnGravity() const {
  for (const auto& [position, cell] : Slot::all) {
    cell->falling.Clear();
    if (position.y < count - 1) cell->falling.Set(Side::Top, nullptr);
    if (position.y > count) cell->falling.Set(Side::Bottom, nullptr);
    cell->CulculateFallingSlot();
  }
}

Task FloodGoal::ShowSoda() {
  co_await Until(SessionInfo::IsBeingPlayed);
  const float row = Project::main->slot_offset;
  // Worked out afresh at each use, so the target follows both the camera and a count that rises
  // during the movement.
  const auto surface = [this, row] {
    return Vec2(GameCamera::main->GetNode().Position().x, row * static_cast<float>(count));
  };
  sodaLevel->SetActive(true);
  sodaLevel->SetPosition(surface() - Vec2(0, kEntranceDepth));

  // Starting from -1, which count never equals, makes the soda rise into view even when count is
  // 0. Rows gained on the way are covered by the same movement and sound, as shown takes the count
  // that was just reached.
  for (int shown = -1;; shown = count) {
    while (shown == count) co_await NextFrame();
    Log::Info("FloodLevel");
    if (sound) sound->Play("FloodLevel");
    while (!Near(sodaLevel->Position(), surface())) {
      sodaLevel->SetPosition(
          MoveTowards(sodaLevel->Position(), surface(), row * kRowsPerSecond * Time::Delta()));
      co_await NextFrame();
    }
  }
}

int FloodGoal::GetAssess(const Slot& slot) const {
  const Ref<ISlotContent> content = slot.GetCurrentContent();
  if (!content) return 0;
  return sodaChip->EqualContent(content) ? kSodaChipWorth : content->RewardOrZero();
}

// The shift that brings deepIndex plus half the design's height level with count: for count 6,
// deepIndex 1 and height 9 it is 6 - 1 - 4 = 1.
int FloodGoal::ChangeDeepIndex() const {
  return count - SessionInfo::current->deepIndex - SessionInfo::current->design->height() / 2;
}

std::string FloodGoal::TargetText(const LevelDesign& design, const LevelGoalInfo& /*info*/) const {
  return std::to_string(design.area().height());
}

void FloodGoal::Serialize(pugi::xml_node element) const {
  XmlFields::Write(element, targetCount_parameter, count);
}

// Without the attribute the parameter is left as it was.
void FloodGoal::Deserialize(pugi::xml_node element, LevelGoalInfo& info) const {
  if (!element.attribute(targetCount_parameter)) return;
  info[targetCount_parameter].SetInt(XmlFields::Int(element, targetCount_parameter));
}

}  // namespace nestwell
