/*
 * Keeps one mesh per object: a living one is rebuilt in place, and a missing or killed one is
 * replaced by a new drawing.
 */
#include "match3/content/shared_area.h"

#include "match3/presentation/slot_renderer.h"

namespace nestwell {

bool SharedArea::IsDrawn() const { return mesh_ && !mesh_->IsKilled(); }

Ref<SlotRenderer> SharedArea::Cover(const Ref<SlotRenderer>& original, std::vector<int2> cells) {
  if (IsDrawn()) {
    mesh_->Rebuild(std::move(cells));
  } else {
    mesh_ = SlotRenderer::Draw(original, std::move(cells));
  }
  return mesh_;
}

}  // namespace nestwell
