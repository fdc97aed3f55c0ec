/*
 * Plays a script against the game and turns the outcome into an exit code. `Program` reads the
 * flags, loads and parses the script, settles on a data folder and hands everything to
 * `ScriptRunner`; `main` runs it inside `App::Main`. The help text is put together from the same
 * command table that names the commands.
 */
#include <iostream>
#include <iterator>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "app/app.h"
#include "app/command_line.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/temporary_folder.h"
#include "play/script_runner.h"

namespace nestwell {
namespace {

/// A command too long for its column has its help on a line of its own.
constexpr std::size_t kCommandColumn = 38;

std::string CommandHelp() {
  const auto row = [](std::string_view usage, std::string_view help) {
    // A usage of 36 characters still fits, with two blanks before its help. One of 37 gets its own
    // line, and the padded empty text below puts its help at the same indent.
    if (usage.size() + 2 > kCommandColumn)
      return fmt::format("  {}\n  {:<{}}{}\n", usage, "", kCommandColumn, help);
    return fmt::format("  {:<{}}{}\n", usage, kCommandColumn, help);
  };
  std::string help =
      "Commands, one a line:\n" + row("launch", "cold start in a new process on the same data folder") +
      row("unless KEY VALUE|absent|LOW HIGH", "a deed: the steps up to `end`, unless that shows it done");
  for (const Play::Command& command : Play::AllCommands()) {
    help += row(fmt::format("{} {}", command.name, command.arguments), command.help);
  }
  return help;
}

std::optional<std::string> ReadScript(const std::string& name) {
  // Reads standard input to its end before the first step is played.
  if (name == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
  return Files::Read(name);
}

}  // namespace
}  // namespace nestwell

namespace {

int Program(int argc, char** argv) {
  using namespace nestwell;

  App::Options options{.platform = {.virtualClock = true}};
  std::uint64_t seed = 1;
  int kills = 0;
  std::string script_name;
  CLI::App command(
      "Plays Nestwell from a script, without a window. Saves are temporary unless --data is given.",
      "nestwell-play");
  App::AddFlags(command, options);
  command.add_option("--seed", seed, "Seed of all randomness");
  command.add_option(
      "--kills", kills,
      "Times to kill the script's last launch during its deeds, and then play that launch again");
  command.add_option("script", script_name, "The script, or - for standard input")->required();
  // Passes the function and not its result, so the text is built when help is asked for.
  command.footer(CommandHelp);
  // A status means that there is nothing to play, and becomes the exit code.
  if (const auto status = App::ReadCommandLine(command, argc, argv)) return *status;

  const auto script = ReadScript(script_name);
  if (!script) {
    Log::PrintLine(stderr, "nestwell-play: cannot read {}", script_name);
    return EXIT_FAILURE;
  }
  // Declared before the runner and so destroyed after it: the folder is there for as long as the
  // runner may use it.
  const TemporaryFolder scratch;
  if (options.platform.dataFolder.empty()) options.platform.dataFolder = scratch.Path();
  Play::ScriptRunner runner(options, seed, script_name, Play::ParseScript(*script));
  return runner.Run(kills) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  return nestwell::App::Main("nestwell-play", [&] { return Program(argc, argv); });
}
