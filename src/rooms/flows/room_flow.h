#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace nestwell {

class Group;

/// What the rooms with a script of their own share: messages from their hosts and buttons for their tasks,
/// which step aside while another screen needs the room.
class RoomFlow : public Component {
 public:
  /// Holds the messages and the task buttons.
  Ref<Group> prompts;
  std::vector<Ref<Node>> characters;

  /// Gives the screen to the HUD, unless a screen is using it.
  static void ShowUI();
  /// Closes the task's pop-out that is open, if one is; true if it closed one.
  bool CloseOpenPop();

  void Describe(Schema& schema) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

  /// Opens or closes the pop-out at that path below `prompts`; true when it opens.
  virtual bool ShowHideButtonPop(const std::string& pop);
  void ShowUISoon();

  /// The pop-out that the last tap opened, until a tap closes it.
  Ref<Node> open_pop_;
};

}  // namespace nestwell
