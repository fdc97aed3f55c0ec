#pragma once

#include "match3/rules/level_rule.h"

namespace nestwell {

/// The base of the rules in which the player picks out neighbours of one colour. Nothing matches by itself.
class GroupRule : public LevelRule {
 public:
  /// Whether two neighbours match anywhere in play.
  bool IsThereAnyMoves() const override;
  bool IsThereAnySolutions() const override { return false; }
  std::optional<Colors> ColorGeneration(const Colors& colors, const NearColors& nears,
                                        GenerationType type) const override;
};

}  // namespace nestwell
