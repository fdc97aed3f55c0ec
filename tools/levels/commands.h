#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "bot/players.h"
#include "levels/catalogue.h"

/// What `nestwell-levels` does. Each command prints its findings and says whether all was well. Those that
/// play need `Trials::Prepare` first.
namespace nestwell::Levels {

struct Options {
  /// Games at a time; 0 for one on each core.
  int jobs = 0;
  /// For each level when rating; in all when soaking.
  int games = 40;
  std::uint64_t seed = 0;
  /// In place of the one that suits the level's number.
  std::optional<double> winRate{};
  /// Whether ratings go into the sources and the table, and the curve into the docs.
  bool write = false;
  /// Whether rating keeps each level's moves, and finds only its stars.
  bool starsOnly = false;
  /// Who plays the games that rate, curve and verify go by.
  Bot::Skill skill = Bot::Skill::Bot;
  /// Where rate and curve write a line for each game; nowhere if empty.
  std::filesystem::path lines{};
};

/// Writes the levels' files under `resources`, touching only those that changed, and removes any others.
bool Build(const std::vector<Entry>& levels, const std::filesystem::path& resources);
bool Show(const std::vector<Entry>& levels);
/// Finds the moves and the star scores that give the wanted win rate.
bool RateLevels(const std::vector<Entry>& levels, const Options& options);
/// Checks each level's structure, and wins it as it stands on a seed that rating never uses.
bool Verify(const std::vector<Entry>& levels, const Options& options);
/// Looks for hangs, errors and disordered boards, taking the levels in turn.
bool Soak(const std::vector<Entry>& levels, const Options& options);

}  // namespace nestwell::Levels
