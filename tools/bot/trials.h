#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bot/level_player.h"
#include "match3/design/level_design.h"

/// Many bot games side by side, in processes forked from one that waits at the pre-level panel. A game's
/// result depends on its design and its seed alone, and its crash takes no other along.
namespace nestwell::Trials {

struct Trial {
  LevelDesign design;
  std::uint64_t seed = 0;
  /// After so many moves the scene is left as by a kill, and must resume the same board. Other games are not
  /// saved.
  std::optional<int> killAfter{};
  Bot::Skill skill = Bot::Skill::Bot;
  /// The move limit that the outcome's `goalsLeft` speaks of; the design's own if left out.
  std::optional<int> judgedAt{};
};

struct Result {
  LevelPlayer::Outcome outcome;
  /// A hang, a crash, a logged error or a board out of order; empty for a sound game.
  std::string fault;
};

/// Brings the game, which must have been started, to the pre-level panel with the common originals loaded.
void Prepare();

/// Plays `count` games, at most `jobs` at a time; 0 stands for one on each core. `make` is called in the
/// game's own process.
std::vector<Result> Play(std::size_t count, const std::function<Trial(std::size_t)>& make, int jobs = 0);

}  // namespace nestwell::Trials
