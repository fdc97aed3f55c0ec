#pragma once

#include "engine/core/component.h"

namespace nestwell {

/// Marks the rectangle of the level screen that the board is to appear in.
class FieldArea final : public Component {
 public:
  /// Of the rectangle and of its parent, in canvas units, as of the last `UpdateParameters`.
  static inline Vec2 position{};
  static inline Vec2 size{};
  static inline Vec2 screen_size{};

  /// The one enabled last, or none.
  static Ref<FieldArea> main();

  void UpdateParameters() const;

 private:
  void OnCreate() override;
  void OnEnable() override;

  static inline Ref<FieldArea> main_;
};

}  // namespace nestwell
