#pragma once

#include <string>

#include "engine/core/component.h"

namespace nestwell {

/// Receives the events inside a chip's clips.
class ChipAnimationEvent final : public Component {
 public:
  void PlayAnimation(const std::string& name);
  void SoundShot(const std::string& sound_name);
  void DestroyIt();
  /// Only complains: a chip must go through its destroying routine.
  void DestroySelf();

  void Describe(Schema& schema) override;
};

}  // namespace nestwell
