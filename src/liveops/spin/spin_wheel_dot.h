#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

/// A light on the wheel's rim. The first one copies itself round its parent, and runs the patterns for all.
class SpinWheelDot : public Component {
 public:
  int count = 1;
  int index = 0;
  /// How far round the rim it is, from 0 to 1.
  float angle = 0;
  Sprite unlitSprite, litSprite;

  void Describe(Schema& schema) override;

 private:
  using Rule = bool (*)(const SpinWheelDot& dot, double seconds);

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  Task RunPatterns();

  static inline Ref<SpinWheelDot> controller;
  /// Says whether a dot is lit.
  static inline Rule func = nullptr;
};

}  // namespace nestwell
