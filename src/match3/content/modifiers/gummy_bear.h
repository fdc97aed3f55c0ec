#pragma once

#include "gamecore/sorting.h"
#include "match3/board/big_object.h"

namespace nestwell {

/// Lies under the dirt of a rectangle of cells. Once that is gone, a hit on any of them frees it.
class GummyBear final : public IBigModifier, public IGoalExclusive, public IDestroyable {
 public:
  /// Where its picture, the child "Icon", is drawn once it is free.
  SortingLayerAndOrder cleanSorting;
  int2 size{2, 3};

  int Hit(const HitContext& hit) override;
  std::vector<int2> Shape() const override { return area{{}, size}.GetPoints(); }
  Task Destroying() override;
  int destroyReward() const override { return 10; }
  bool IsCompatibleWithGoal(const ILevelGoal& goal) const override;
  void Describe(Schema& schema) override;
};

}  // namespace nestwell
