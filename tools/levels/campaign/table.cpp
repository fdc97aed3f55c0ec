/*
 * Reads and writes the table of generated levels and rebuilds a level's source from its row;
 * parser and writer share one order of columns, so a column that moves must move in both.
 */
#include "levels/campaign/table.h"

#include <cstdlib>
#include <string>

#include <fmt/core.h>

#include "levels/campaign/goal_step.h"
#include "levels/campaign/recipe.h"
#include "levels/source_line.h"

namespace nestwell::Levels {

std::string TableRow::Source() const {
  const std::string expanded = GoalStep::Apply(Recipe::Named(recipe).Expand(seed), goalStep);
  return WithRating(fmt::format("# {} {}\n{}", recipe, seed, expanded), rating);
}

Table ParseTable(std::string_view text) {
  Table table;
  for (const SourceLine& line : SourceLine::Split(text)) {
    const Rating rating{line.Int(3), {line.Int(4), line.Int(5), line.Int(6)}, line.Number(7)};
    // The goals' step is there only where it is not nothing.
    const int step = line.words.size() > 8 ? line.Int(8) : 0;
    if (std::abs(step) > GoalStep::kWidest)
      line.Reject("the goals' step is at most " + std::to_string(GoalStep::kWidest));
    // `try_emplace` leaves the first row of a number in place, so a repeat is rejected instead of
    // replacing it.
    if (!table.try_emplace(line.Int(0), TableRow{line.Word(1), line.Int(2), rating, step}).second)
      line.Reject("this level is there twice");
  }
  return table;
}

std::string TableText(const Table& table) {
  std::string text =
      "# Written by nestwell-levels generate: level, recipe, seed, moves, the three stars, measured win "
      "rate.\n";
  for (const auto& [number, row] : table) {
    const auto [first, second, third] = row.rating.stars;
    // The win rate keeps two decimals: 0.678 is read back as 0.68.
    text += fmt::format("{:<4} {:<16} {:>7} {} {:>3} {:>3} {:>3} {:.2f}\n", number, row.recipe, row.seed,
                        row.rating.moves, first, second, third, row.rating.winRate);
    // Goes in before the line's closing newline, as the ninth word that `ParseTable` looks for. A
    // zero step is left out and reads back as zero.
    if (row.goalStep != 0) text.insert(text.size() - 1, fmt::format(" {}", row.goalStep));
  }
  return text;
}

}  // namespace nestwell::Levels
