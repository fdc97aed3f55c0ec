#include "engine/core/schema.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "shell/dont_destroy.h"
#include "shell/game_constants.h"

// What the developer panel's buttons do. An action that needs a level or a room does nothing elsewhere.
namespace nestwell {
namespace {

constexpr int kPiggyGems = 10;

void AddPiggyGems() { GameConstants::GemsPiggyBank += kPiggyGems; }

void ClearData() {
  Prefs::DeleteAll();
  Engine::Quit();
}

}  // namespace

void DontDestroy::AddCoins(int amount) {
  GameConstants::Coins += amount;
  GameConstants::ChristmasCoins += amount;
}

void DontDestroy::AddGems(int amount) { GameConstants::Gems += amount; }

void DontDestroy::DescribeDeveloperActions(Schema& schema) {
  schema.Action<int>("AddCoins", AddCoins);
  schema.Action<int>("AddGems", AddGems);
  schema.Action("AddPiggyGems", AddPiggyGems);
  schema.Action("ScoreCalc", [] { Scenes::Load("ScoreCalculator"); });
  schema.Action("ClearData", ClearData);
  schema.Action("DeleteAll", Prefs::DeleteAll);
}

}  // namespace nestwell
