#pragma once

#include "gamecore/maths/grid.h"
#include "level/dialogue/action_info.h"
#include "level/dialogue/dialogue_helper.h"

// The actions that guide the player on the board.
namespace nestwell {

class IChip;

/// Sets the pointing hand going over some cells, or with none, hides it. Does not wait.
class ActionHelper final : public ActionInfo {
 public:
  std::vector<int2> slots;
  DialogueHelper::LoopingMode looping = DialogueHelper::LoopingMode::Loop;
  /// Until the next move.
  bool autohide = true;

  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element) override;
  Task Logic() override;
};

/// Frames some cells, in place of those framed before.
class ActionHighlightSlots final : public ActionInfo {
 public:
  std::vector<int2> slots;
  /// Until the next move.
  bool autohide = true;

  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element) override;
  Task Logic() override;
  void OnDialogueStart() override;
  void OnDialogueComplete() override;
};

/// Lets the player touch only some cells. A script that has one of these starts with the whole board locked.
class ActionLimitInteraction final : public ActionInfo {
 public:
  std::vector<int2> slots;
  /// Lifts the limit instead.
  bool disable = false;

  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element) override;
  Task Logic() override;
  void OnDialogueStart() override;
  void OnDialogueComplete() override;
};

/// Puts a chip in each of some cells, one after another.
class ActionAddBomb final : public ActionInfo {
 public:
  Ref<IChip> prefab;
  std::vector<int2> slots;

  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element) override;
  Task Logic() override;
  std::string GetDetails() const override;
};

/// Waits for the player's move, and then for the board to settle.
class ActionWaitNextMove final : public ActionInfo {
 public:
  bool skipMatching = false;

  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element) override;
  Task Logic() override;
};

}  // namespace nestwell
