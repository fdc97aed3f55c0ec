#pragma once

#include <vector>

#include "engine/core/component.h"

namespace nestwell {

class Text;

/// A designer's screen that rolls a coin reward for each level and adds them up. Its bands are its own, and
/// it pays nothing.
class ScoreCalculator : public Component {
 public:
  /// Rolls as for the seasonal track.
  bool eventCalculator = false;
  Ref<Text> levelNumber;
  Ref<Text> grandTotalText;
  /// Gets a copy of `scoreLabel` for each level.
  Ref<Node> scoreContainer;
  Ref<Node> scoreLabel;
  int levelCounter = 1;

  /// Stops at the first and the last level.
  void SwitchLevel(int by);
  /// Rolls the current level, in place of its earlier roll.
  void GenerateAndUpdateScore();
  void AutoGenerate();

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Roll(int level);
  void ShowTotal();

  std::vector<Ref<Text>> scoreTexts;
  std::vector<int> scores;
};

}  // namespace nestwell
