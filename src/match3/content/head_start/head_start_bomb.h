#pragma once

#include <string_view>

#include "base/saves/game_constants.h"

namespace nestwell {

/// Where the state of one of the three head-start bombs is kept.
struct HeadStartBomb {
  static constexpr int kCount = 3;

  /// What is chosen for the next level.
  GameConstants::BombBoosts& choice;
  /// What its switch chooses; bomb 2 is as often the upright one instead.
  GameConstants::BombBoosts usual;
  const Persisted<int>& stock;
  /// It is on the board and not yet paid for.
  const Persisted<bool>& placed;
  /// The one on the board came from an unlimited supply.
  Persisted<bool> placedFree;
  std::string_view analyticsName;

  /// Bombs are numbered from 1.
  static const HeadStartBomb& Number(int bomb);

  bool IsChosen() const { return choice != GameConstants::BombBoosts::NONE; }
};

}  // namespace nestwell
