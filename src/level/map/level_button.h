#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace nestwell {

class ScoreStarFromMemory;
class Text;

/// Something on the level map that answers a tap within its node's rectangle.
class IMapButton : public Component {
 public:
  virtual void OnClick() = 0;
};

/// A level on the map, with its number and the stars it was won with.
class LevelButton : public IMapButton {
 public:
  /// The one created last.
  static inline Ref<LevelButton> ins;

  int level = 0;
  /// Either may be absent.
  Ref<ScoreStarFromMemory> stars;
  Ref<Text> levelNumber;

  static bool IsLocked(int level_number);
  static bool IsItCurrentLevel(int level_number);

  void Initialize();
  /// Starts its level at once.
  void OnClick() override;
  /// Opens the pre-level panel of a level that was left in the middle.
  void OnClick2();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { ins = this; }
};

/// The pictures of the players who stand at one level.
class LevelMapAvatars : public Component {
 public:
  /// Inactive at first, each with a `UserAvatar` on or below it.
  std::vector<Ref<Node>> avatars;

  /// Once only: the avatars left over are destroyed.
  void Set(const std::vector<std::string>& user_ids);

  void Describe(Schema& schema) override;
};

}  // namespace nestwell
