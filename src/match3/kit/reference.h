#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/saves/item_id.h"

namespace nestwell {

class Schema;

/// Named numbers that scenes can compare, worked out from the current profile whenever they are asked for.
namespace Reference {

/// 0 for an unknown key.
int Get(std::string_view key);
/// In ascending order.
std::vector<std::string> Keys();

}  // namespace Reference

/// A condition on two numbers, stocks or references, written in a scene.
struct Comparer {
  enum class ComparisonOperator { Less, Greater, Equal, EqualLess, EqualGreater };

  struct Value {
    enum class ComparisonSource { Number, Item, Reference };

    ComparisonSource source = ComparisonSource::Number;
    int value = 1;
    std::string reference;
    ItemID compareItemID = ItemID::coin;

    int GetValue() const;
    void Describe(Schema& schema);
  };

  ComparisonOperator comparionOperator = ComparisonOperator::Less;
  Value valueA;
  Value valueB;

  static bool Holds(int a, ComparisonOperator comparison, int b);
  bool GetResult() const { return Holds(valueA.GetValue(), comparionOperator, valueB.GetValue()); }
  void Describe(Schema& schema);
};

}  // namespace nestwell
