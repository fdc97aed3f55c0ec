/*
 * Lists every match-3 level, rolls rewards for them through CoinReward and shows the sum. OnStart
 * builds the labels and the scores side by side, both indexed by level - 1, so it must run before
 * any roll. The actions move the current level, roll that one or roll them all, and each roll
 * action ends by refreshing the total.
 */
#include "level/coins/score_calculator.h"

#include <numeric>

#include <fmt/core.h>

#include "base/saves/game_constants.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/view/canvas.h"
#include "level/coins/coin_reward.h"

namespace nestwell {
namespace {

// Differs from the game's own table at the start: level 22 is already in the second band here,
// with base 555, while the game still pays from 550.
constexpr int kLastLevelsOfBands[] = {21, 46, 81, 104, 140, 173, 209, 239, 272, 299, 332};
constexpr int kLongStep = 10;

}  // namespace

void ScoreCalculator::OnStart() {
  for (int level = 1; level <= GameConstants::maxNumberOfMatch3Levels; ++level) {
    scoreTexts.push_back(scoreLabel->Instantiate(scoreContainer)->GetInChildren<Text>());
    scoreTexts.back()->SetText(fmt::format("level - {}", level));
  }
  // New entries are zero, so levels not yet rolled add nothing to the total.
  scores.resize(scoreTexts.size());
}

void ScoreCalculator::OnUpdate() {
  // Written each frame, so the methods that change `levelCounter` need not touch the label.
  levelNumber->SetText(levelCounter);
  // Only the canvas is disabled, so this update goes on and can hear the key that brings it back.
  if (Input::WasKeyPressed("5")) Get<Canvas>()->SetEnabled(false);
  if (Input::WasKeyPressed("6")) Get<Canvas>()->SetEnabled(true);
}

void ScoreCalculator::SwitchLevel(int by) {
  // From level 5 a long step back gives -5, which becomes 1.
  levelCounter = std::clamp(levelCounter + by, 1, GameConstants::maxNumberOfMatch3Levels);
}

// The level must lie between 1 and the highest level, since level - 1 indexes both lists.
void ScoreCalculator::Roll(int level) {
  const int coins =
      eventCalculator ? CoinReward::ForSeasonalLevel() : CoinReward::ForLevel(level, kLastLevelsOfBands);
  scores[level - 1] = coins;
  scoreTexts[level - 1]->SetText(fmt::format("level - {} : {}", level, coins));
}

void ScoreCalculator::ShowTotal() { grandTotalText->SetCount(std::reduce(scores.begin(), scores.end())); }

void ScoreCalculator::GenerateAndUpdateScore() {
  Roll(levelCounter);
  ShowTotal();
}

void ScoreCalculator::AutoGenerate() {
  // The counter serves as the loop's end and stays there, so the screen is left on the last level.
  levelCounter = GameConstants::maxNumberOfMatch3Levels;
  for (int level = 1; level <= levelCounter; ++level) Roll(level);
  ShowTotal();
}

void ScoreCalculator::Describe(Schema& schema) {
  schema.Field("eventCalculator", eventCalculator);
  schema.Field("levelNumber", levelNumber);
  schema.Field("grandTotalText", grandTotalText);
  schema.Field("scoreContainer", scoreContainer);
  schema.Field("scoreLabel", scoreLabel);
  schema.Action("NextLevel", [this] { SwitchLevel(1); });
  schema.Action("PrevLevel", [this] { SwitchLevel(-1); });
  schema.Action("NextNextLevel", [this] { SwitchLevel(kLongStep); });
  schema.Action("PrevPrevLevel", [this] { SwitchLevel(-kLongStep); });
  schema.Action("SwitchLevel", this, &ScoreCalculator::SwitchLevel);
  schema.Action("GenerateAndUpdateScore", this, &ScoreCalculator::GenerateAndUpdateScore);
  schema.Action("AutoGenerate", this, &ScoreCalculator::AutoGenerate);
  schema.Action<bool>("SetEventCalculator", [this](bool on) { eventCalculator = on; });
}

}  // namespace nestwell
