#pragma once

#include "engine/core/geometry.h"

namespace nestwell {

/// A component that bends the label on its node.
class TextWarp {
 public:
  /// How far the label is raised at that x, in the node's own units.
  virtual float LiftAt(float x) const = 0;

 protected:
  ~TextWarp() = default;
};

/// A component that narrows where the image on its node takes hits.
class HitFilter {
 public:
  /// `uv` is the point of the picture that is drawn under the pointer.
  virtual bool TakesHitAt(Vec2 uv) const = 0;

 protected:
  ~HitFilter() = default;
};

}  // namespace nestwell
