#pragma once

#include <vector>

#include "match3/rules/group_rule.h"

namespace nestwell {

class Line;
class Slot;

/// The chain game: the player draws a line through neighbours of one colour and lets go to collect them. A
/// long chain takes every piece of its colour with it.
class MatchChainRule final : public GroupRule {
 public:
  Ref<Line> line;
  /// From this length on, a chain is long.
  int maxStackSize = 7;
  /// The chain, in the order it was drawn.
  std::vector<Ref<Slot>> slot_stack;

  ItemColor GetStackColor() const { return stackColor; }
  bool IsFillingStack() const { return filling; }
  bool CanIWait() const;

  void Control(bool is_began, bool is_press, bool is_over_ui, Vec2 point) override;
  void StartFillingStack();
  /// Extends the chain, or takes a step back when the cell is the last but one. Any other cell is ignored.
  void AddSlotToStack(Ref<Slot> slot);
  void ReleaseStack();

  void Initialize() override;
  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element) override;
  void Describe(Schema& schema) override;

 private:
  Task SessionModes(PlayingMode mode) override;

  bool CanExtendTo(const Ref<Slot>& slot) const;
  /// Presses the cells that a release would collect, and lets go of the others.
  void OnStackSizeChanged();
  void OnAllTargetsIsReached() { longLineTrick = 0; }
  void UpdateStackLine();
  void ClearStack();
  Task ReleaseStackRoutine();

  /// Long chains since the last ordinary one.
  int longLineTrick = 0;
  bool filling = false;
  bool collecting_ = false;
  ItemColor stackColor = ItemColor::Unknown;
};

}  // namespace nestwell
