#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/app.h"
#include "app/command_line.h"
#include "app/tunables.h"
#include "platform/log.h"
#include "platform/saves/prefs.h"
#include "server/window_forward.h"

namespace {

int Program(int argc, char** argv) {
  using namespace nestwell;

  App::Options options{.platform = {.openLinks = true}};
  CLI::App command("Win coins in match-3 levels and furnish cosy rooms with them.", "nestwell");
  App::AddFlags(command, options);
  command.footer("Keys: Escape is the back key, F11 or Alt+Enter toggles fullscreen, and Ctrl+Q quits.");
  if (const auto status = App::ReadCommandLine(command, argc, argv)) return *status;
  if (options.platform.dev) App::PrintTunables();

  Failure failure = App::Start(options);
  // The saves' lock refuses a second start on the same data folder. A game that answers on that folder's
  // socket is the one that holds the lock: its window comes forward instead, which is what the player who
  // started this one wanted. Where none answers, the refusal stands. Any other failure is told as it is.
  const auto folder = Platform::DataFolderFor(options.platform);
  if (failure && Prefs::FolderTakenAtOpen() && ContentServer::AskToComeForward(folder)) {
    Log::PrintLine(stdout, "nestwell: the game is already running on {}, and its window comes forward",
                   folder.string());
    return EXIT_SUCCESS;
  }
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
