#pragma once

#include <optional>
#include <stdexcept>

namespace CLI {
class App;
}

/// One convention for the command lines of the game and its tools. `--help` and `--version` print on standard
/// output and succeed. A mistake is one line on standard error, "PROGRAM: what is wrong with which argument
/// (see
/// --help)", and ends the program with `kUsageError`, the status of a program that was called wrongly.
namespace nestwell::App {

inline constexpr int kUsageError = 2;

/// A mistake in the arguments that only the program itself can see, such as a name that means nothing to it.
/// `Main` tells it as it tells the command line's own, and ends with `kUsageError`.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Adds `--version`, then reads the command line into the options bound to `command`. Returns the status that
/// the program is to end with now, or none when it is to go on.
[[nodiscard]] std::optional<int> ReadCommandLine(CLI::App& command, int argc, const char* const* argv);

}  // namespace nestwell::App
