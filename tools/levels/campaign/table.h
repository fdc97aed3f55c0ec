#pragma once

#include <map>
#include <string>
#include <string_view>

#include "levels/rating.h"

namespace nestwell::Levels {

/// All that is kept of a generated level.
struct TableRow {
  std::string recipe;
  int seed = 0;
  Rating rating;
  /// The percent by which its goals' counts are moved from what the recipe gives, a step finer than a move.
  int goalStep = 0;

  std::string Source() const;
};

/// By level number.
using Table = std::map<int, TableRow>;

/// Below `SourceFolder`.
inline constexpr std::string_view kTableFile = "campaign.txt";

Table ParseTable(std::string_view text);
std::string TableText(const Table& table);

}  // namespace nestwell::Levels
