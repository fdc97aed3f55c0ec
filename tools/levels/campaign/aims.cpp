#include "levels/campaign/aims.h"

#include <algorithm>

#include "base/saves/game_constants.h"

namespace nestwell::Levels::Aims {
namespace {

/// The first levels teach, and nearly every first try should win.
constexpr int kLastGentleLevel = 20;
constexpr double kGentle = 0.92;
/// Then the mean of each wave falls gently until this level, and slowly after it.
constexpr int kLastEarlyLevel = 100;
constexpr double kEarlyMeans[] = {0.66, 0.58};
constexpr double kLaterMeans[] = {0.42, 0.32};
/// The peak of each wave, the same all along, so that a hard level feels like one.
constexpr double kPeak = (kPeakLeast + kPeakMost) / 2;
/// How the six levels before a peak lie about their share of the wave: an easy one after each peak, then a
/// slope with a breather in it. They add up to nothing, so the wave keeps its mean.
constexpr double kSlope[kWave - 1] = {0.15, 0.04, -0.02, -0.06, 0.02, -0.13};
/// The gift box climbs from an easy first parcel to a grand gift that is one of the hardest.
constexpr double kGiftBoxFirst = 0.75;
constexpr double kGiftBoxLast = 0.25;
constexpr int kGiftBoxLevels = 15;

double Between(double from, double to, double share) { return from + (to - from) * share; }

double WaveMean(int number) {
  if (number <= kLastEarlyLevel) {
    const double share = (number - kLastGentleLevel - 1.0) / (kLastEarlyLevel - kLastGentleLevel - 1);
    return Between(kEarlyMeans[0], kEarlyMeans[1], share);
  }
  const double share =
      (number - kLastEarlyLevel - 1.0) / (GameConstants::maxNumberOfMatch3Levels - kLastEarlyLevel - 1);
  return Between(kLaterMeans[0], kLaterMeans[1], share);
}

}  // namespace

double ForCampaign(int number) {
  if (number <= kLastGentleLevel) return kGentle;
  const double peak = kPeak;
  const int place = (number - 1) % kWave;
  if (place == kWave - 1) return peak;
  // The others carry what the peak leaves of the wave's mean.
  const double others = (kWave * WaveMean(number) - peak) / (kWave - 1);
  return std::max(others + kSlope[place], kHardest + 0.05);
}

double For(const Entry& level) {
  if (level.set == kGiftBox)
    return Between(kGiftBoxFirst, kGiftBoxLast, (level.number - 1.0) / (kGiftBoxLevels - 1));
  return ForCampaign(level.number);
}

bool IsPeak(const Entry& level) {
  return level.set == kCampaign && level.number > kLastGentleLevel && level.number % kWave == 0;
}

bool IsGentle(const Entry& level) { return level.set == kCampaign && level.number <= kLastGentleLevel; }

}  // namespace nestwell::Levels::Aims
