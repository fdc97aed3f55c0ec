/*
 * Gathers games as tab-separated rows, each judged by the limit passed with it, and writes them
 * under one heading.
 */
#include "levels/game_lines.h"

#include <algorithm>

#include <fmt/core.h>

#include "levels/report.h"

namespace nestwell::Levels {

void GameLines::Add(const Entry& level, std::uint64_t seed, int limit, const LevelPlayer::Outcome& game) {
  const bool won = game.won && game.movesUsed <= limit;
  // With a limit of 20, a win in 23 moves becomes a loss with 20 used and at least 1 goal left.
  const int used = std::min(game.movesUsed, limit);
  rows_ += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", level.name, seed, Bot::NameOf(skill_), won ? 1 : 0,
                       used, won ? limit - used : 0, won ? 0 : std::max(game.goalsLeft, 1));
}

std::string GameLines::Text() const {
  return "level\tseed\tplayer\twon\tmoves_used\tmoves_left\tgoals_left\n" + rows_;
}

bool GameLines::Write(const std::filesystem::path& file) const {
  return file.empty() || Update(file, Text());
}

}  // namespace nestwell::Levels
