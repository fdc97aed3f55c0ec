/*
 * Reads the recipes once and expands them, with a seed, into the source text of a level.
 * `ReadRecipe` turns each word into a pointer to an entry of the mechanics table, and `Expand`
 * lets those entries work on one draft. The list does not change once read, so references to
 * recipes stay valid.
 */
#include "levels/campaign/recipe.h"

#include <algorithm>

#include "gamecore/format_error.h"
#include "gamecore/utils.h"
#include "levels/campaign/draft.h"
#include "levels/catalogue.h"
#include "levels/source_line.h"

namespace nestwell::Levels {
namespace {

Recipe ReadRecipe(const SourceLine& line) {
  Recipe recipe{line.Word(0), line.Int(1), {}};
  for (std::string_view word : std::span(line.words).subspan(2)) {
    // In a line such as "quarry 2 colors stones!" the mark is cut off before the lookup, since the
    // table has the bare words.
    const bool as_goal = word.ends_with('!');
    word.remove_suffix(as_goal ? 1 : 0);
    const auto mechanic = std::ranges::find(Mechanics(), word, &Mechanic::word);
    if (mechanic == Mechanics().end()) line.Reject("there is no mechanic " + std::string(word));
    recipe.parts.push_back({&*mechanic, as_goal});
  }
  return recipe;
}

}  // namespace

std::span<const Recipe> Recipe::All() {
  static const std::vector<Recipe> all = [] {
    std::vector<Recipe> recipes;
    for (const SourceLine& line : SourceLine::Split(ReadSource("recipes/recipes.txt")))
      recipes.push_back(ReadRecipe(line));
    return recipes;
  }();
  return all;
}

const Recipe& Recipe::Named(std::string_view name) {
  const auto found = std::ranges::find(All(), name, &Recipe::name);
  if (found == All().end()) throw FormatError("there is no recipe " + std::string(name));
  return *found;
}

// The newest part decides: introductions of 0, 27 and 52 give 52, and a recipe without parts gives
// 0.
int Recipe::Introduction() const {
  int last = 0;
  for (const Part& part : parts) last = std::max(last, part.mechanic->introduction);
  return last;
}

std::string Recipe::Expand(int seed) const {
  // The draft takes the depth in its constructor, so the parts are searched for it before any of
  // them runs.
  Draft draft(seed, Utils::Contains(parts, [](const Part& part) { return !part.mechanic->add; }));
  for (const Part& part : parts) {
    if (part.mechanic->add) part.mechanic->add(draft, part.asGoal);
  }
  return draft.Source();
}

}  // namespace nestwell::Levels
