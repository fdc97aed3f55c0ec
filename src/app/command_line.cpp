#include "app/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "platform/log.h"
#include "platform/product.h"

namespace nestwell::App {
namespace {

/// Wide enough for the longest of the flags and their values, "--settings FILE", with room to spare.
constexpr std::size_t kFlagColumn = 30;

/// The requirements are checked before the words that nothing took, so that a misspelt flag would be told as
/// the missing argument that it was meant to precede. The word is the mistake.
std::string Reason(const CLI::App& command, const CLI::ParseError& error) {
  const auto unexpected = command.remaining();
  if (!unexpected.empty() && dynamic_cast<const CLI::ExtrasError*>(&error) == nullptr) {
    return CLI::ExtrasError(unexpected).what();
  }
  return error.what();
}

}  // namespace

std::optional<int> ReadCommandLine(CLI::App& command, int argc, const char* const* argv) {
  command.set_version_flag("--version", fmt::format("{} {}", command.get_name(), Product::Version()));
  command.get_formatter()->column_width(kFlagColumn);
  try {
    command.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // Help and the version are told by way of an error that succeeds.
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return command.exit(error);
    Log::PrintLine(stderr, "{}: {} (see --help)", command.get_name(), Reason(command, error));
    return kUsageError;
  }
}

}  // namespace nestwell::App
