#pragma once

#include <optional>

#include "engine/audio/sound.h"
#include "engine/core/component.h"
#include "engine/graphics/color.h"

namespace nestwell {

/// Makes the moves label on its node jump when the count changes, and throb in red when few are left.
class MovesAlert : public Component {
 private:
  void OnCreate() override;
  void OnUpdate() override;

  Color calm_;
  std::optional<int> moves_;
};

/// When shown, counts the label on its node up to the number that it holds, in real time.
class CountUp : public Component {
 public:
  float delay = 0;
  float seconds = 1;
  /// Ticks along.
  Sound sound;

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
  Task Count(int total);
};

}  // namespace nestwell
