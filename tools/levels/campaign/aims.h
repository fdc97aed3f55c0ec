#pragma once

#include "levels/catalogue.h"

/// The share of first tries that a casual player should win on each level: the curve that refitting aims at
/// and `curve` holds the campaign to.
namespace nestwell::Levels::Aims {

/// So far off its aim, on fresh seeds, a level counts as a miss.
inline constexpr double kTolerance = 0.10;
/// No level may be harder than this for the casual player.
inline constexpr double kHardest = 0.10;
/// Levels in a wave, the last of which is the hard one.
inline constexpr int kWave = 7;

/// For a level of the campaign or the gift box; none for any other.
double For(const Entry& level);
/// The aim of that main level.
double ForCampaign(int number);

/// Whether the level is the hard one at the end of a wave, whose aim is the middle of the band it must lie
/// in.
bool IsPeak(const Entry& level);
inline constexpr double kPeakLeast = 0.12;
/// A peak is rated and measured by at least so many games, as its band is narrow.
inline constexpr int kPeakGames = 400;
inline constexpr double kPeakMost = 0.20;

/// Whether the level is one of the first, which teach: for them the aim is a floor.
bool IsGentle(const Entry& level);

}  // namespace nestwell::Levels::Aims
