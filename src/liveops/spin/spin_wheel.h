#pragma once

#include <vector>

#include "engine/graphics/color.h"
#include "liveops/spin/spin_rewards.h"
#include "match3/presentation/cues.h"

namespace nestwell {

class Animator;
class Button;
class CollectionEffect;

/// One wedge of the wheel.
class SpinWhellItem : public Component {
 public:
  int index = 0;
  Ref<Text> counter;
  Ref<Image> icon;
  Ref<Image> background;
  Color oddColor, evenColor, rareColor, uniqueColor;
  Ref<CollectionEffect> collectionEffect;

  /// Shows the reward, and turns to its place.
  void SetInfo(const SpinWheelAssistant::Reward& shown);
  /// Celebrates, and sends its icons flying to the target.
  void Rewarded(Ref<Node> target);

  void Describe(Schema& schema) override;

 private:
  Color BackgroundColor() const;
  Task SendIcons(Ref<Node> target);

  SpinWheelAssistant::Reward reward;
};

/// The wheel of fortune. A prize is drawn and saved before the wheel turns, in real time, to show it.
class SpinWheel : public Component, public ISounded {
 public:
  /// In degrees a second.
  static constexpr float spinningMaxVelocity = 500;
  /// Degrees from one tick to the next.
  static constexpr float soundRate = 20;

  Ref<Button> spinButton;
  Ref<Node> wheel;
  Ref<Animator> notEnoughSpins;
  Ref<Button> rewardedSpinButton;
  /// Shown in place of that button.
  Ref<Node> rewardedSpinTimer;
  bool spinnig = false;

  /// Spends a spin. Ignored while the wheel turns.
  void Spin();
  void RewardedRefresh();

  std::vector<std::string> GetSoundNames() const override {
    return {"Tick", "ButtonSuccess", "ButtonFailed"};
  }
  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { spinnig = false; }

  Task Spinning();
  Task PressButton(float scale, float speed);
  Task SpeedUp();
  Task LandOn(int index);
  void TurnTo(float degrees, float velocity);

  /// By their index.
  std::vector<Ref<SpinWhellItem>> items;
  TaskHandle button_motion_;
  double lastTime = -1;
};

}  // namespace nestwell
