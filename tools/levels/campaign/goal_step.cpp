/*
 * Moves the counts in a level's source text by a percentage, working on the text alone. `Apply`
 * and `Counts` pick their lines by the same test, so `Counts` tells beforehand whether `Apply` has
 * a count to work on. Lines that fail the test are passed through as they are.
 */
#include "levels/campaign/goal_step.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/text/strings.h"

namespace nestwell::Levels::GoalStep {
namespace {

/// The goals whose numbers count pieces, and how many of their numbers do: all of a colour goal's, and of
/// the ingredients only the total, as the number on the board at once stays.
constexpr std::pair<std::string_view, std::size_t> kCounting[] = {
    {"colors", 99}, {"stones", 1}, {"pearls", 1}, {"dynamite", 1}, {"ingredients", 1}};

// "goal colors 30 30" gives 2, "goal ingredients 4 2" gives 1 and "goal glass" gives 0.
std::size_t CountingNumbers(const std::vector<std::string>& words) {
  if (words.size() < 3 || words[0] != "goal") return 0;
  for (const auto& [word, numbers] : kCounting) {
    if (words[1] == word) return std::min(numbers, words.size() - 2);
  }
  return 0;
}

int Moved(int count, int percent) {
  if (percent == 0) return count;
  const int moved = static_cast<int>(std::lround(count * (100.0 + percent) / 100.0));
  // Rounding alone could leave a small count where it was: 10 raised by 3 percent rounds to 10, so
  // it is pushed to 11. A count of 1 cannot be lowered.
  const int least_change = percent > 0 ? count + 1 : count - 1;
  return std::max(1, percent > 0 ? std::max(moved, least_change) : std::min(moved, least_change));
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  for (std::string& word : Strings::Split(line, ' ')) {
    if (!word.empty()) words.push_back(std::move(word));
  }
  return words;
}

}  // namespace

std::string Apply(std::string_view source, int percent) {
  std::vector<std::string> lines = Strings::Split(source, '\n');
  for (std::string& line : lines) {
    std::vector<std::string> words = Words(line);
    const std::size_t numbers = CountingNumbers(words);
    // `Words` drops leading blanks, so the indent has to be checked on the line itself.
    if (numbers == 0 || line.starts_with(' ')) continue;
    for (std::size_t index = 2; index < 2 + numbers; ++index)
      words[index] = std::to_string(Moved(std::atoi(words[index].c_str()), percent));
    // The second number may not exceed the total: "goal ingredients 2 2" lowered by 20 percent
    // becomes 1 and 1.
    if (words[1] == "ingredients" && words.size() > 3)
      words[3] = std::to_string(std::min(std::atoi(words[3].c_str()), std::atoi(words[2].c_str())));
    line = Strings::Join(words, " ");
  }
  return Strings::Join(lines, "\n");
}

bool Counts(std::string_view source) {
  return std::ranges::any_of(Strings::Split(source, '\n'), [](const std::string& line) {
    return !line.starts_with(' ') && CountingNumbers(Words(line)) > 0;
  });
}

}  // namespace nestwell::Levels::GoalStep
