#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "bot/level_player.h"
#include "levels/catalogue.h"

namespace nestwell::Levels {

/// One line for each game played, tab-separated under a heading, for a designer to plot: which level and
/// seed, who played, and how it went within the level's own move limit.
class GameLines {
 public:
  explicit GameLines(Bot::Skill skill) : skill_(skill) {}

  /// `limit` is the move limit that the game is judged by, which may be below the one it was played with.
  void Add(const Entry& level, std::uint64_t seed, int limit, const LevelPlayer::Outcome& game);
  /// Writes them all under the heading, unless the path is empty.
  bool Write(const std::filesystem::path& file) const;

  std::string Text() const;
  /// Without the heading, to follow another's.
  const std::string& Rows() const { return rows_; }

 private:
  Bot::Skill skill_;
  std::string rows_;
};

}  // namespace nestwell::Levels
