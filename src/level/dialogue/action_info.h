#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "gamecore/inheritors.h"

namespace pugi {
class xml_node;
}

namespace nestwell {

class Dialogue;

enum class Corner { Left, Right };

/// One step of a dialogue's script. In the script it is an element named after its class.
class ActionInfo {
 public:
  using Type = Utils::Inheritor<ActionInfo>;
  using State = std::vector<std::pair<std::string, std::string>>;

  /// The dialogue that it belongs to, which outlives it.
  Dialogue* dialogue = nullptr;

  virtual ~ActionInfo() = default;

  /// Every class of action, by name.
  static const std::vector<Type>& types();
  /// Null for an element that names no action or cannot be read.
  static std::unique_ptr<ActionInfo> Parse(pugi::xml_node element);
  /// Appends the action's element.
  static pugi::xml_node ToXML(const ActionInfo& action, pugi::xml_node parent);

  virtual void Serialize(pugi::xml_node element) const = 0;
  /// Throws `FormatError`.
  virtual void Deserialize(pugi::xml_node element) = 0;
  virtual Task Logic() = 0;

  /// While the board is built.
  virtual void OnDialogueCreated() {}
  virtual void OnDialogueStart() {}
  /// Every action hears of every action, itself included.
  virtual void OnActionStart(const ActionInfo& /*action*/) {}
  virtual void OnActionComplete(const ActionInfo& /*action*/) {}
  /// Also when the dialogue is killed, even before it started.
  virtual void OnDialogueComplete() {}

  // For level designers.

  /// "Wait Next Move" for an `ActionWaitNextMove`.
  std::string name() const;
  std::string ToString() const { return name(); }
  /// What it changes on the stage.
  virtual State GetState() const { return {}; }
  virtual std::string GetDetails() const { return {}; }
};

}  // namespace nestwell
