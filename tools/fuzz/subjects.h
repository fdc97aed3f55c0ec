#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Everything that reads data from outside the game, as the fuzzer sees it.
namespace nestwell::Fuzz {

struct Subject {
  std::string_view name;
  /// Brings the game to where the reader works, and gives sound inputs to start from.
  std::vector<std::string> (*prepare)();
  /// May refuse the input, but must not crash, throw or log an error.
  void (*read)(std::string_view input);
};

std::span<const Subject> Subjects();

}  // namespace nestwell::Fuzz
