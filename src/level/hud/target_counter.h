#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "match3/board/item_color.h"
#include "match3/presentation/cues.h"

namespace nestwell {

class ILevelGoal;
class Text;

/// Shows how much of one thing a goal still asks for, and a tick once it is done.
class TargetCounter : public Component, public IAnimated {
 public:
  Ref<Text> counter;
  /// Where collected pieces fly to.
  Ref<Node> nodeTarget;
  /// The goal that owns the counter.
  Ref<ILevelGoal> mode;
  bool complete = false;

  void SetGoal(Ref<ILevelGoal> goal) { mode = goal; }
  void ShowValue(std::string_view value);
  void Complete();

  std::vector<std::string> GetAnimationNames() const override;
  void Describe(Schema& schema) override;
};

/// A counter of chips of one colour.
class TargetCounterColor : public TargetCounter {
 public:
  /// Inactive at first, each named as its colour.
  std::vector<Ref<Node>> icons;

  ItemColor color() const { return color_; }
  void SetColor(ItemColor color);

  void Describe(Schema& schema) override;

 private:
  ItemColor color_ = ItemColor::Unknown;
};

}  // namespace nestwell
