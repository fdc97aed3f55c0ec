#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/catalogue.h"
#include "platform/failure.h"

namespace nestwell::Levels {

/// Keeps the campaign from repeating itself: no two levels share layout and goals, and neighbours differ both
/// in shape and in goals.
class Variety {
 public:
  /// Takes the level in, in place of any of its number, unless it clashes with another. Then it says how.
  [[nodiscard]] Failure Admit(int number, const LevelDesign& design);
  void Remove(int number);

 private:
  struct Looks {
    std::vector<int2> shape;
    std::vector<std::string> goals;
    std::string layout;
  };

  static Looks LooksOf(const LevelDesign& design);

  std::map<int, Looks> levels_;
  std::map<std::string, int> layouts_;
};

/// What is wrong with the game's levels as a whole: gaps, repetition, move limits out of range, mechanics
/// that come before their introduction or too seldom, and tutorials that say nothing.
std::vector<std::string> CampaignProblems(const std::vector<Entry>& levels);

}  // namespace nestwell::Levels
