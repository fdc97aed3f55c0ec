#pragma once

#include "engine/core/component.h"

namespace nestwell {

class Camera;
class LevelRule;
class Slot;

/// Feeds the pointer to the running rule, or, for a booster that needs a target, turns taps into cells.
class ControlAssistant final : public Component {
 public:
  enum class ControlMode { Regular, Click, Autopilot };

  static inline Ref<ControlAssistant> main;

  Ref<Camera> controlCamera;
  ControlMode currentMode = ControlMode::Regular;
  /// The cell that was tapped in `Click` mode.
  Signal<Ref<Slot>> onClick;

  void ChangeMode(ControlMode mode) { currentMode = mode; }
  ControlMode GetMode() const { return currentMode; }

  bool IsOverUI() const;
  /// Whether the board may take input: a level is being played, and not paused.
  static bool IsControl();
  /// Runs for as long as the rule that starts it.
  Task ControlRoutine(Ref<LevelRule> rule);
  void ClickControl();
  Ref<Slot> GetSlotFromTouch() const;

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { main = this; }

  /// The pointer, in the world.
  Vec2 Point() const;
};

}  // namespace nestwell
