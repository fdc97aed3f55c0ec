#pragma once

#include "levels/commands.h"

namespace nestwell::Levels {

/// Plays the campaign's and the gift box's levels as they stand, with the casual player, on seeds that
/// neither rating nor verifying uses. It holds each level to its aim and each band's mean to its bounds, and
/// fails when more levels miss than chance explains, or any band is out. With `write` the bot plays them too,
/// on the same seeds, and both are drawn into `docs/win_rates.svg`.
bool Curve(const std::vector<Entry>& levels, const Options& options);

/// Draws `docs/win_rates.svg` from the per-game lines that `curve --lines` wrote: the levels among those
/// given that the casual player played, and the bot's rates where it played too (`curve --write`).
bool Plot(const std::vector<Entry>& levels, const std::filesystem::path& lines);

/// For each band that the levels lie in, in their order, the casual player's mean over all the band's levels,
/// as `Curve` tells it from those played, with these win rates.
std::vector<double> BandWinRates(const std::vector<const Entry*>& levels, const std::vector<double>& rates);

}  // namespace nestwell::Levels
