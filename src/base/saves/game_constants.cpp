/*
 * Answers questions about saved progress, the device, the calendar and number ranges. Progress
 * lives in persisted values whose keys are built from a scene name or level number, and the range
 * functions share BlockOf and log their results.
 */
#include "base/saves/game_constants.h"

#include <algorithm>
#include <limits>

#include "engine/view/screen.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/time/clock.h"

namespace nestwell {
namespace {

constexpr int kLowEndBelowMegabytes = 2400;
constexpr float kUltraWideAbove = 1.8f;
constexpr int kLevelsPerFolder = 100;

// The key is part of the player's save: changing its form would lose sight of progress already
// stored.
PersistedAt<bool> StoryCompleted(std::string_view scene_name) {
  return PersistedAt<bool>(fmt::format("{}Completed", scene_name));
}

PersistedAt<int> LevelUnlocked(int level) {
  return PersistedAt<int>(fmt::format("LevelIsUnlocked{}", level));
}

/// Blocks are counted from 1; all that lies below falls in the one that ends at 0.
std::pair<int, int> BlockOf(int number, int size) {
  // With size 100, level 100 gives 1 to 100, level 101 gives 101 to 200, and 0 or less gives -99
  // to 0.
  const int first = number > 0 ? (number - 1) / size * size + 1 : 1 - size;
  // Limiting first before adding keeps the sum from overflowing: for the largest int and size 100,
  // first is 2147483601 and the end stops at 2147483647.
  return {first, std::min(first, std::numeric_limits<int>::max() - size + 1) + (size - 1)};
}

std::string Logged(std::string label) {
  Log::Info("range is {}", label);
  return label;
}

std::string RangeLabel(int number, int size) {
  const auto [first, last] = BlockOf(number, size);
  // Only 0 itself gets the short label; with size 5, a negative number gives "-4-0".
  return Logged(number == 0 ? "0" : fmt::format("{}-{}", first, last));
}

}  // namespace

void GameConstants::SetStoryToComplete(std::string_view /*scene_name*/) {
  // The story is taken from currentStorySceneName, not the argument, so that has to be set
  // beforehand.
  StoryCompleted(currentStorySceneName.Get()) = true;
}

bool GameConstants::IsStoryCompleted(std::string_view scene_name) { return StoryCompleted(scene_name); }

int GameConstants::GetIsLevelUnlocked(int level) { return LevelUnlocked(level); }

void GameConstants::SetIsLevelUnlocked(int level) { LevelUnlocked(level) = 1; }

bool GameConstants::isLowEndDevice() { return Device::MemoryMegabytes() < kLowEndBelowMegabytes; }

bool GameConstants::isUltraWideDevice() { return Screen::Ratio() > kUltraWideAbove; }

int GameConstants::isChristmasEventOn() {
  const DateTime now = Clock::Now();
  Log::Info("month {} day {} year {}", now.Month(), now.Day(), now.Year());
  // Start days are included and end days are not. The result is 0 outside the whole period, 1 in
  // its first stretch and 2 in the rest.
  if (now < DateTime(2018, 12, 22) || now >= DateTime(2020, 1, 1)) return 0;
  return now < DateTime(2019, 1, 26) ? 1 : 2;
}

std::pair<int, int> GameConstants::GetFolderFromLevel(int level) {
  const auto block = BlockOf(level, kLevelsPerFolder);
  Logged(fmt::format("{}-{}", block.first, block.second));
  return block;
}

std::string GameConstants::GetRangeForNumber3(int number) { return RangeLabel(number, 3); }

std::string GameConstants::GetRangeForNumber5(int number) { return RangeLabel(number, 5); }

std::string GameConstants::GetRangeForNumber10(int number) { return RangeLabel(number, 10); }

std::string GameConstants::GetRangeForNumberLarge(int number) {
  if (number > 9999) return Logged("10000+");
  // Blocks widen with the number: 120 gives "101-150" and 2500 gives "2001-3000".
  return RangeLabel(number, number < 1000 ? 50 : 1000);
}

}  // namespace nestwell
