#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"
#include "match3/session/session_info.h"

namespace nestwell {

/// Fills the image on its node as the score nears the third star, and announces each new count of stars.
class ScoreBar : public Component {
 public:
  static inline Signal<StarType> onStarGet;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  /// The stars announced so far.
  int current = 0;
};

/// Stands on the rim of its round parent, at the score that earns its star.
class ScoreBarNotch : public Component {
 public:
  StarType star = StarType::None;

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
};

/// A star that appears when it is earned.
class ScoreBarStar : public Component {
 public:
  StarType starType = StarType::None;
  /// Played as it appears.
  AnimationClip state;
  bool filled = false;

  void OnStarGet(StarType star);
  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
};

/// Counts the label on its node up to the score, in real time.
class ScoreCounter : public Component {
 private:
  void OnEnable() override;
  void OnUpdate() override;

  float current = 0;
};

}  // namespace nestwell
