#pragma once

#include "engine/core/component.h"

namespace nestwell {

class Camera;

/// The level's camera. It keeps the cells in play over the `FieldArea`, flies in when the level starts and
/// slides away when it ends. Its moves take turns, and go on while the game is paused.
class GameCamera final : public Component {
 public:
  static inline Ref<GameCamera> main;
  static inline Ref<Camera> camera;

  /// A move is running.
  bool animate = false;
  Vec2 targetPosition{};
  float targetSize = 0;
  /// The screen's width over its height.
  float ratio = 0;

  /// Jumps to the board, if there is one.
  void OnScreenResize();
  /// The half-height at which the cells in play would just fill the field area.
  float GetTargetSize() const;

  /// Starts the fly-in; `speed` is in cells a second.
  void ShowField(float speed);
  Task ShowFieldRoutine(float speed);
  Task HideFieldRoutine();
  /// Where the fly-in starts from. `size` is ignored.
  void SetPosition(float y, float size);

 private:
  void OnCreate() override;

  Vec2 BoardOffset() const;
};

}  // namespace nestwell
