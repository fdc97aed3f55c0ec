#include "levels/campaign/table.h"

#include <fmt/core.h>

#include "levels/campaign/recipe.h"
#include "levels/source_line.h"

namespace nestwell::Levels {

std::string TableRow::Source() const {
  return WithRating(fmt::format("# {} {}\n{}", recipe, seed, Recipe::Named(recipe).Expand(seed)), rating);
}

Table ParseTable(std::string_view text) {
  Table table;
  for (const SourceLine& line : SourceLine::Split(text)) {
    const Rating rating{line.Int(3), {line.Int(4), line.Int(5), line.Int(6)}, line.Number(7)};
    if (!table.try_emplace(line.Int(0), TableRow{line.Word(1), line.Int(2), rating}).second)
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
    text += fmt::format("{:<4} {:<16} {:>7} {} {:>3} {:>3} {:>3} {:.2f}\n", number, row.recipe, row.seed,
                        row.rating.moves, first, second, third, row.rating.winRate);
  }
  return text;
}

}  // namespace nestwell::Levels
