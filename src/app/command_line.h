#pragma once

#include <optional>

namespace CLI {
class App;
}

/// One convention for the command lines of the game and its tools. `--help` and `--version` print on standard
/// output and succeed. A mistake is one line on standard error, "PROGRAM: what is wrong with which argument
/// (see
/// --help)", and ends the program with `kUsageError`, the status of a program that was called wrongly.
namespace nestwell::App {

inline constexpr int kUsageError = 2;

/// Adds `--version`, then reads the command line into the options bound to `command`. Returns the status that
/// the program is to end with now, or none when it is to go on.
[[nodiscard]] std::optional<int> ReadCommandLine(CLI::App& command, int argc, const char* const* argv);

}  // namespace nestwell::App
