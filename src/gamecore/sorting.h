#pragma once

#include "engine/core/schema.h"
#include "engine/view/drawable.h"

namespace nestwell::inline Quorvin::inline GameCore {

/// A place in the drawing order.
struct SortingLayerAndOrder {
  SortingLayer layerID;
  int order = 0;

  void ApplyTo(Drawable& drawable) const {
    drawable.sortingLayer = layerID;
    drawable.order = order;
  }

  void Describe(Schema& schema) {
    schema.Field("layerID", layerID);
    schema.Field("order", order);
  }
};

}  // namespace nestwell::inline Quorvin::inline GameCore
