#pragma once

namespace nestwell {

/// The stages that a running level passes through, again and again, until it is won or lost.
enum class PlayingMode {
  NA,
  Wait,
  Matching,
  Gravity,
  Reaction,
  TargetChecking,
  Shuffle,
  ResourceChecking,
  Bonus,
  YouWin,
  YouLose,
  Booster,
};

}  // namespace nestwell
