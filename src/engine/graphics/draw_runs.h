#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/picture.h"

namespace nestwell {

/// Triangles of one batch that are drawn from the same rendition of its picture. The window and the
/// snapshot both draw these, which is why they look alike.
struct DrawRun {
  const DrawList::Batch& batch;
  Rendition rendition;
  std::span<const int> indices;
};

/// Picks for each triangle a rendition close to its size on screen, so that small pictures do not shimmer.
/// `zoom` is the number of real pixels to one of the list's.
std::vector<DrawRun> SplitIntoRuns(const DrawList& list, float zoom);

}  // namespace nestwell
