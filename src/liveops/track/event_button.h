#pragma once

#include "engine/core/component.h"

namespace nestwell {

class Text;

/// One level in a list of an event's levels: open once the one before it is complete.
class EventButton : public Component {
 public:
  /// As the player sees it.
  int levelNum = 1;
  Ref<Text> levelNumText;
  Ref<Text> levelStatus;
  Ref<Node> lockedImage;
  bool unlockedByDefault = false;

  /// Does nothing for a level that is complete.
  void StartLevel();

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;

  bool levelComplete = false;
};

}  // namespace nestwell
