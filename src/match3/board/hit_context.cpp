/*
 * Drops missing cells before `Project::onHitSolution` is raised, so listeners get none; the
 * single-cell form delegates and therefore raises it once too.
 */
#include "match3/board/hit_context.h"

#include "match3/board/slot.h"
#include "match3/session/project.h"

namespace nestwell {

HitContext::HitContext(std::vector<Ref<Slot>> slots, HitReason why) : group(std::move(slots)), reason(why) {
  std::erase(group, nullptr);
  Project::onHitSolution.Emit(*this);
}

HitContext::HitContext(Slot& slot, HitReason why) : HitContext(std::vector<Ref<Slot>>{slot}, why) {}

}  // namespace nestwell
