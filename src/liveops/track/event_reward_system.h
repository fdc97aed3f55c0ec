#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "platform/saves/persisted.h"

namespace nestwell {

class Animator;
class Slider;
class Text;

/// The seasonal room's own track of levels, which pay the snow coins that furnish it. Each checkpoint on the
/// way pays its gems once, when the player is next in the room.
class EventRewardSystem : public Component {
 public:
  /// Track levels are stored with this added to the number that the player sees.
  static constexpr int kLevelOffset = 543;
  static constexpr int kLastLevel = 589;

  static inline Ref<EventRewardSystem> instance;

  Ref<Node> mainPanel;
  std::string eventName;
  /// The bar is full when this level is the next.
  int endLevelNum = kLastLevel + 1;
  // An entry for each checkpoint.
  std::vector<int> checkpointLevelNums;
  std::vector<int> checkpointRewards;
  std::vector<Ref<Animator>> checkPops;
  std::vector<Ref<Node>> checkMarks;
  std::vector<Ref<Node>> ui2Checkmarks;

  Ref<Text> winsCountText;
  Sprite memoryPointsSprite;
  Ref<Slider> progressSlider;
  Ref<Node> playButton;
  Ref<Node> gemsReceivedPop;
  Ref<Text> gemsReceivedText;

  static bool isRewardCollected(int levelNum);
  /// Marks that track level collected, and pays it if it is a checkpoint that was not.
  void CollectReward(int levelNum);
  /// When the level before the last one won is a checkpoint, opens its bubble and collects it.
  void PopLastCompletedLevel();
  PersistedAt<int> RewardsCollectedCheckpoint() const {
    return PersistedAt<int>("RewardsCollectedCheckpoint" + eventName);
  }

  /// Showing also brings back the canvas.
  void ShowHideMainPanel(bool show);
  void ShowHideCanvas(bool show);
  void StartGame();
  /// Opens that checkpoint's bubble in place of any other, or closes it.
  void PopOut(int checkpoint);
  void Exit();
  void HideGemsReceived();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnUpdate() override;
  void OnBack() override;

  void CollectAllUpTo(int levelNum);
  void UpdateCheckMarks();

  int lastCompletedLevel = 0;
  Ref<Animator> lastPopedAnimator;
  /// What the popup has to tell.
  int gems_received_ = 0;
};

}  // namespace nestwell
