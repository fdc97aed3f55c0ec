#pragma once

#include "levels/commands.h"

namespace nestwell::Levels {

/// Below `SourceFolder`: each refitted level, with the casual player's win rate and the games it was rated
/// by.
inline constexpr std::string_view kRefittedFile = "refitted.txt";

/// Gives each level the move limit and stars with which the casual player wins its aim, playing on seeds
/// that neither generating, verifying nor the curve uses. A generated level that misses by too much even at
/// the extremes of the limit is tried a grade easier or harder. The table, the hand-made files and the list
/// of refitted levels are written as each level is settled, so a run that is stopped can be taken up again;
/// a level in that list is skipped.
bool Refit(const std::vector<Entry>& levels, const Options& options);

}  // namespace nestwell::Levels
