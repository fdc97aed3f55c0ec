/*
 * Folds each enabled modifier into the state that a node's tree inherits: groups and masks combine
 * with what is above them, while a sorting group replaces it.
 */
#include "engine/view/group.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"

namespace nestwell {

void Group::Modify(ViewState& state) const {
  if (!IsEnabled()) return;
  // Half inside half shows at 0.25.
  state.opacity *= Clamp01(opacity);
  state.grey |= grey;
  // One group that does not block is enough: no group below it can turn hits on again.
  state.takesHits &= blocks;
}

void Group::Describe(Schema& schema) {
  schema.Field("opacity", opacity);
  schema.Field("grey", grey);
  schema.Field("interactable", interactable);
  schema.Field("blocks", blocks);
}

void SortingGroup::Modify(ViewState& state) const {
  if (!IsEnabled()) return;
  state.grouped = true;
  state.sortingLayer = sortingLayer;
  state.order = order;
}

void SortingGroup::Describe(Schema& schema) {
  schema.Field("sortingLayer", sortingLayer);
  schema.Field("order", order);
}

void Mask::Modify(ViewState& state) const {
  if (!IsEnabled()) return;
  const Rect bounds = GetNode().WorldBounds();
  state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
}

}  // namespace nestwell
