/*
 * Ties each bomb number to its saved values through one table, built on the first call.
 */
#include "match3/content/head_start/head_start_bomb.h"

#include <array>

namespace nestwell {

const HeadStartBomb& HeadStartBomb::Number(int bomb) {
  using Saved = GameConstants;
  using enum GameConstants::BombBoosts;
  static const std::array<HeadStartBomb, kCount> bombs{{
      {Saved::bombBoost1, SIMPLEBOMB, Saved::BombBoost1Count, Saved::bombBoost1Used,
       Persisted<bool>("bombBoost1Free"), "simplebomb"},
      {Saved::bombBoost2, HORIZONTALBOMB, Saved::BombBoost2Count, Saved::bombBoost2Used,
       Persisted<bool>("bombBoost2Free"), "crossbomb"},
      {Saved::bombBoost3, CAKE, Saved::BombBoost3Count, Saved::bombBoost3Used,
       Persisted<bool>("bombBoost3Free"), "fireballbomb"},
  }};
  // Number 1 is index 0. Numbers outside 1 to 3 make at() throw std::out_of_range instead of
  // reading past the table.
  return bombs.at(bomb - 1);
}

}  // namespace nestwell
