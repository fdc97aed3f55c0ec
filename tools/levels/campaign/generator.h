#pragma once

#include "gamecore/maths/ranges.h"
#include "levels/commands.h"

namespace nestwell::Levels {

inline constexpr int kLastGentleLevel = 20;

/// The share of games that the bot should win. It falls in waves, with an easy level after each hard one.
double WantedWinRate(int number);

/// Finds a recipe, a seed and a rating for each of those levels that has neither a file nor a row that still
/// fits among its neighbours. It writes the table as it goes, so a run that is stopped can be taken up again.
bool Generate(IntRange numbers, const Options& options);

}  // namespace nestwell::Levels
