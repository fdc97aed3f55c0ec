#pragma once

#include "levels/commands.h"

namespace nestwell::Levels {

/// Plays the campaign's levels as they stand, on seeds that neither rating nor verifying uses, and says
/// whether each band's win rate is within its bounds. With `write` it also draws them into
/// `docs/win_rates.svg`.
bool Curve(const std::vector<Entry>& levels, const Options& options);

}  // namespace nestwell::Levels
