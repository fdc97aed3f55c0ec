#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/maths/grid.h"
#include "gamecore/maths/ranges.h"

namespace nestwell::Levels {

/// "3" or "2-4"; none for anything else.
std::optional<IntRange> ParseSpan(std::string_view text);

/// One line of a level source, as words, with the indented lines below it. Whatever is asked of it and is not
/// there throws a `FormatError` that begins "line N: ".
struct SourceLine {
  int number = 0;
  std::vector<std::string> words;
  std::vector<SourceLine> body;

  /// Blank lines, and those that begin with `#`, are left out.
  static std::vector<SourceLine> Split(std::string_view text);

  const std::string& Word(std::size_t index) const;
  int Int(std::size_t index) const;
  float Number(std::size_t index) const;
  /// "3,4" is one cell, and "2-4,0-1" a rectangle of them.
  std::vector<int2> Cells(std::size_t index) const;

  [[noreturn]] void Reject(std::string_view why) const;
};

}  // namespace nestwell::Levels
