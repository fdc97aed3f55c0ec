#pragma once

#include <optional>
#include <string_view>
#include <utility>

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
  /// Stands so that the pose fills `place` (in the world), facing right on the left and left on the right;
  /// with none, out of sight.
  void Stand(const std::optional<Rect>& place, float scale, bool on_left);
  /// Whether `Stand` would move the character.
  bool StandsElsewhere(const std::optional<Rect>& place, float scale, bool on_left) const;

 private:
  void OnCreate() override;
  /// The root's place and scale for `Stand`.
  std::pair<Vec2, Vec2> Footing(const std::optional<Rect>& place, float scale, bool on_left) const;

  std::vector<Ref<CharacterPose>> poses;
  /// A pose's rectangle in the root's own units, as drawn at rest.
  std::optional<Rect> figure_;
};

}  // namespace nestwell
