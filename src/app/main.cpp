#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/app.h"
#include "app/command_line.h"
#include "platform/log.h"
#include "platform/saves/prefs.h"

namespace {

int Program(int argc, char** argv) {
  using namespace nestwell;

  App::Options options{.platform = {.openLinks = true}};
  CLI::App command("Win coins in match-3 levels and furnish cosy rooms with them.", "nestwell");
  App::AddFlags(command, options);
  command.footer("Keys: Escape is the back key, F11 or Alt+Enter toggles fullscreen, and Ctrl+Q quits.");
  if (const auto status = App::ReadCommandLine(command, argc, argv)) return *status;

  Failure failure = App::Start(options);
  if (!failure) {
    failure = App::PlayInWindow(options);
    App::Stop();
  }
  if (failure) Log::PrintLine(stderr, "nestwell: {}", *failure);
  // A player who starts the game from a menu sees no standard error: a save that it may not touch is told
  // of in its window too, and the game still ends as having failed.
  if (const auto language = Prefs::NewerSaveLanguage(); failure && language) {
    if (const Failure shown = App::ShowNewerSave(options, *language)) {
      Log::PrintLine(stderr, "nestwell: {}", *shown);
    }
  }
  return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  return nestwell::App::Main("nestwell", [&] { return Program(argc, argv); });
}
