/*
 * Turns the text of a level source into numbered lines of words, and the words into numbers and
 * cells. `Split` builds the lines; the accessors parse a word when they are asked for it, and send
 * what does not fit through `Reject`, which adds the line number.
 */
#include "levels/source_line.h"

#include <fmt/core.h>

#include "gamecore/format_error.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace nestwell::Levels {

std::optional<IntRange> ParseSpan(std::string_view text) {
  const auto ends = Strings::Split(text, '-');
  const auto first = Numbers::ParseInt(ends.front());
  const auto last = Numbers::ParseInt(ends.back());
  // Without a dash both ends are the same piece, so "3" gives 3 to 3. "4-2" gives nothing.
  if (ends.size() > 2 || !first || !last || *last < *first) return {};
  return IntRange(*first, *last);
}

std::vector<SourceLine> SourceLine::Split(std::string_view text) {
  std::vector<SourceLine> lines;
  int count = 0;
  for (const std::string& raw : Strings::Split(text, '\n')) {
    // Counted before any line is skipped, so that the number matches the file.
    SourceLine line{++count, Strings::SplitTrimmed(raw, ' '), {}};
    if (line.words.empty() || raw.starts_with('#')) continue;
    if (raw.starts_with(' ') && lines.empty()) line.Reject("nothing stands above this indented line");
    (raw.starts_with(' ') ? lines.back().body : lines).push_back(std::move(line));
  }
  return lines;
}

const std::string& SourceLine::Word(std::size_t index) const {
  // `Split` keeps no line without words, so there is a first word to name.
  if (index >= words.size()) Reject(words.front() + " needs more after it");
  return words[index];
}

int SourceLine::Int(std::size_t index) const {
  if (const auto value = Numbers::ParseInt(Word(index))) return *value;
  Reject(Word(index) + " is not a whole number");
}

float SourceLine::Number(std::size_t index) const {
  if (const auto value = Numbers::ParseFloat(Word(index))) return *value;
  Reject(Word(index) + " is not a number");
}

std::vector<int2> SourceLine::Cells(std::size_t index) const {
  const auto axes = Strings::Split(Word(index), ',');
  const auto x = ParseSpan(axes.front());
  const auto y = ParseSpan(axes.back());
  if (axes.size() != 2 || !x || !y) Reject(Word(index) + " is not a cell");
  // "2-4,0-1" starts at 2,0 and is 3 wide and 2 high: six cells.
  return area{{x->min, y->min}, {x->count(), y->count()}}.GetPoints();
}

void SourceLine::Reject(std::string_view why) const {
  throw FormatError(fmt::format("line {}: {}", number, why));
}

}  // namespace nestwell::Levels
