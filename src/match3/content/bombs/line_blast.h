#pragma once

#include <vector>

#include "engine/core/task.h"
#include "gamecore/maths/grid.h"

namespace nestwell {

class IEffect;
class Schema;

/// Rays from one cell to the edges of the board, over any holes.
struct LineBlast {
  /// How a wave along the rays behaves.
  struct Wave {
    /// 0 for one that starts in the centre itself.
    int firstDistance;
    float shoveRadius;
    float shoveForce;
  };

  /// By how many cells each ray is widened on either hand.
  int offset = 0;
  bool top = false, topRight = false, right = false, bottomRight = false;
  bool bottom = false, bottomLeft = false, left = false, topLeft = false;

  /// Clockwise from the top.
  std::vector<Side> Sides() const;
  /// Gives a line explosion its rays; other effects are left alone.
  void Aim(IEffect& effect) const;
  /// Hits the cells outward from the centre, a step at a time and none twice.
  Task Sweep(int2 centre, Wave wave) const;

  void Describe(Schema& schema);
};

}  // namespace nestwell
