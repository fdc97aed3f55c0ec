#pragma once

#include <string_view>

#include "match3/board/effect.h"
#include "match3/presentation/cues.h"

namespace nestwell {

/// An effect that lasts as long as its one clip.
class AnimationEffect : public IEffect, public IAnimated {
 public:
  static constexpr std::string_view clipName = "Effect";

  bool IsComplete() const override;
  std::vector<std::string> GetAnimationNames() const override { return {std::string(clipName)}; }

 protected:
  void Launch() override;
};

}  // namespace nestwell
