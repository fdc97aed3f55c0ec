#include "match3/session/control_assistant.h"

#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/view/camera.h"
#include "gamecore/timing.h"
#include "match3/board/slot.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

/// Keeps the tap that closed a panel from reaching the board.
constexpr float kReadySeconds = 0.2f;

}  // namespace

void ControlAssistant::Describe(Schema& schema) {
  schema.Field("controlCamera", controlCamera);
  schema.Action("ChangeMode", this, &ControlAssistant::ChangeMode);
}

bool ControlAssistant::IsOverUI() const { return Input::IsOverInterface(); }

bool ControlAssistant::IsControl() { return Time::scale != 0 && SessionInfo::IsBeingPlayed(); }

Vec2 ControlAssistant::Point() const { return controlCamera->ScreenToWorld(Input::Position()); }

Ref<Slot> ControlAssistant::GetSlotFromTouch() const { return Slot::At(Point()); }

Task ControlAssistant::ControlRoutine(Ref<LevelRule> rule) {
  while (SessionInfo::current) {
    co_await WaitWithDelay(IsControl, kReadySeconds);
    while (IsControl()) {
      if (currentMode == ControlMode::Click) {
        ClickControl();
      } else if (currentMode == ControlMode::Regular) {
        // The hit test walks the whole scene, and no rule asks for it while nothing is pressed.
        const bool held = Input::IsHeld();
        rule->Control(Input::WasPressed(), held, held && IsOverUI(), held ? Point() : Vec2{});
      }
      co_await NextFrame();
    }
  }
}

void ControlAssistant::ClickControl() {
  if (!Input::WasPressed() || IsOverUI()) return;
  if (const Ref<Slot> slot = GetSlotFromTouch()) onClick.Emit(slot);
}

}  // namespace nestwell
