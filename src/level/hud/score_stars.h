#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "match3/session/session_info.h"

namespace nestwell {

class Image;
class SpriteRenderer;

/// The score that earns the star; 0 for none.
int StarScore(const LevelDesign& design, StarType star);

/// Base of the widgets that show whether a star was earned.
class StarWidget : public Component {
 public:
  StarType starType = StarType::None;
  /// By the running level's score, or else by the player's best on the selected level.
  bool fromCurrentScore = true;

  virtual bool GetStar(StarType star);
  void Describe(Schema& schema) override;
};

/// Shows each of three nodes when its star was earned.
class ScoreStar : public StarWidget {
 public:
  Ref<Node> star1, star2, star3;
  /// By the latest test, which also switches the node's animator.
  bool filled = false;

  bool GetStar(StarType star) override;
  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
};

/// Shows the image on its node when its star was earned.
class StarImageActivator : public StarWidget {
 private:
  void OnEnable() override;
};

/// The stars of a level's best score, as one picture. Here a score must be above a star's, not just reach it.
class ScoreStarFromMemory : public Component {
 public:
  Ref<Image> image;
  Ref<SpriteRenderer> srenderer;
  Sprite oneStar, twoStar, threeStar;
  int level = 0;

  static int HowManyStars(int level_number);
  int HowManyStars() const { return HowManyStars(level); }
  void Resresh();

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override { Resresh(); }
};

}  // namespace nestwell
