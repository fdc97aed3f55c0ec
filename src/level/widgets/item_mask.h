#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "match3/kit/reference.h"

namespace nestwell {

/// Shows nodes, or unlocks their buttons, exactly while a comparison holds. It looks again whenever a stock
/// changes.
class ItemMask : public Component {
 public:
  enum class ComparisonSource { Number, Reference, Item };
  enum class ComparisonAction { Deactivate, LockButton };
  using ComparisonOperator = Comparer::ComparisonOperator;

  struct Value {
    ComparisonSource source = ComparisonSource::Number;
    int value = 0;
    std::string reference;
    ItemID compareItemID = ItemID::coin;

    void Describe(Schema& schema);
  };

  Value A;
  ComparisonOperator mustBe = ComparisonOperator::Less;
  Value B;
  /// Acts on its node's children as well as on the targets.
  bool allChild = false;
  std::vector<Ref<Node>> targets;
  ComparisonAction action = ComparisonAction::Deactivate;

  static int GetValue(const Value& value);
  void Refresh();

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
  void Apply(Node& target, bool holds) const;
};

}  // namespace nestwell
