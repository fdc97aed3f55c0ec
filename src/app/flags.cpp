/*
 * Declares the shared flags and wraps a program's body. The flags write into the caller's
 * `Options` while CLI11 parses, and a value that will not do stops the parse with an error. `Main`
 * turns whatever escapes the body into a line on standard error and an exit status.
 */
#include <csignal>
#include <cstdlib>
#include <exception>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/app.h"
#include "app/command_line.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace nestwell::App {
namespace {

// Both bounds are themselves allowed: 240 and 8192 pass, 239 and 8193 do not.
constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

// A part that is missing or is no number becomes 0, which is below the smallest side, so the one
// range check refuses it too. "1280x720" gives 1280 and 720; "1280" and "1280x720x2" do not split
// into two parts, so their height is 0 and they are refused.
void ReadSize(const std::string& text, Options& options) {
  const auto sides = Strings::Split(text, 'x');
  options.width = Numbers::ParseInt(sides.front()).value_or(0);
  options.height = sides.size() == 2 ? Numbers::ParseInt(sides.back()).value_or(0) : 0;
  options.sizeGiven = true;
  for (const int side : {options.width, options.height}) {
    if (side < kSmallestSide || side > kLargestSide) {
      // This is a `CLI::ParseError`, so `ReadCommandLine` reports it like any other mistake in the
      // arguments.
      throw CLI::ValidationError(
          "--size", fmt::format("{} will not do: give it as 1280x720, each side from {} to {}", text,
                                kSmallestSide, kLargestSide));
    }
  }
}

}  // namespace

// The flags keep references into `options`, which must therefore outlive the parsing of `command`.
void AddFlags(CLI::App& command, Options& options) {
  command.add_option("--data", options.platform.dataFolder, "Folder for saves")->type_name("DIR");
  command
      .add_option("--settings", options.platform.settingsFile,
                  "JSON file that overrides the default settings")
      ->type_name("FILE");
  command
      .add_option_function<std::string>(
          "--size", [&options](const std::string& text) { ReadSize(text, options); },
          "Size of the picture, and of the window in place of the one kept")
      ->type_name("WxH");
  command.add_flag("--fullscreen", options.fullscreen,
                   "Open on the whole screen; F11 or Alt+Enter toggles it");
  command.add_flag("--dev", options.platform.dev, "Turn on the developer panel and debug keys");
  command.add_option("--scene", options.scene, "Show this scene in place of the menu")
      ->type_name("NAME")
      ->check([](const std::string& name) {
        // To CLI11 an empty string means that the value is accepted; any other text is the error.
        // `App::Start` checks the name again, for options that were not read from a command line.
        return Scenes::Exists(name) ? std::string() : fmt::format("there is no scene \"{}\"", name);
      });
  // Takes effect during the parse itself and leaves no trace in `options`.
  command.add_flag_callback(
      "--verbose", [] { Log::SetPrintedLevel(Log::Level::Info); }, "Print the whole log");
}

int Main(std::string_view program, const std::function<int()>& body) noexcept {
  std::signal(SIGPIPE, SIG_IGN);  // a closed pipe on standard error fails a write, which the log drops
  try {
    return body();
  } catch (const UsageError& mistake) {
    // `UsageError` is itself a `std::exception`, so its handler has to stand before the general
    // one, or the status would be `EXIT_FAILURE`.
    Log::PrintLine(stderr, "{}: {} (see --help)", program, mistake.what());
    return kUsageError;
  } catch (const std::exception& failure) {
    Log::PrintLine(stderr, "{}: {}", program, failure.what());
  } catch (...) {
    Log::PrintLine(stderr, "{}: an unknown exception", program);
  }
  // Reached only from the two handlers above that do not return.
  return EXIT_FAILURE;
}

}  // namespace nestwell::App
