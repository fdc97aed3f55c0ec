#pragma once

#include <string_view>

#include "match3/board/item_color.h"
#include "match3/content/effects/animation_effect.h"

namespace nestwell {

class Text;

/// A number that floats up over the board. Without a `reference`, the first such original is used.
class ScoreEffect : public AnimationEffect {
 public:
  Ref<Text> label;

  /// Shows nothing unless the score is positive.
  static void ShowScore(Vec2 position, int score, ItemColor color, float scale = 1,
                        Ref<ScoreEffect> reference = {});
  static void Emit(Vec2 position, std::string_view score, ItemColor color, float scale = 1,
                   Ref<ScoreEffect> reference = {});
  void SetScore(std::string_view score);

  void Describe(Schema& schema) override;

 private:
  static inline Ref<ScoreEffect> mainReference;
};

}  // namespace nestwell
