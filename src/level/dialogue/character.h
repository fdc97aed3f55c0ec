#pragma once

#include <string_view>

#include "gamecore/live_content.h"
#include "match3/presentation/cues.h"

namespace nestwell {

/// One look of a character, named by its node.
class CharacterPose final : public Component {
 public:
  /// Where a speech bubble's arrow ends.
  Ref<Node> bubbleConnector;

  void Describe(Schema& schema) override;
};

/// Something that a dialogue brings on and off with the clips "Show" and "Hide".
class DialogueProp : public ILiveContent, public IAnimated {
 public:
  Task Show();
  Task Hide();
  bool IsMoving() const;

  std::vector<std::string> GetAnimationNames() const override { return {"Show", "Hide"}; }
};

/// Someone who speaks in a dialogue.
class Character final : public DialogueProp {
 public:
  Ref<CharacterPose> currentPose;

  /// An unknown name shows no pose at all.
  void SetPose(std::string_view name);

 private:
  void OnCreate() override;

  std::vector<Ref<CharacterPose>> poses;
};

}  // namespace nestwell
