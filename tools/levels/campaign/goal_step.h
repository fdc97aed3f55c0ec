#pragma once

#include <string>
#include <string_view>

/// A finer step than a whole move: the counts of a level's goals, raised or lowered by a share.
namespace nestwell::Levels::GoalStep {

/// The most that a level's counts are moved either way, in percent.
inline constexpr int kWidest = 20;

/// The source with the counts of its `colors`, `stones`, `pearls`, `dynamite` and `ingredients` goals moved
/// by that many percent, each by at least one when the share is not nothing, and none below one.
std::string Apply(std::string_view source, int percent);

/// Whether the source has a goal that counts, so that a step changes it.
bool Counts(std::string_view source);

}  // namespace nestwell::Levels::GoalStep
