#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/failure.h"
#include "platform/platform.h"

namespace CLI {
class App;
}

/// The whole game, put together: the one place that knows every folder.
namespace nestwell::App {

struct Options {
  Platform::Options platform;
  int width = 1280;
  int height = 720;
  /// The window is as large as the picture, and on the whole screen only if `fullscreen`, whatever was kept.
  bool sizeGiven = false;
  /// The window opens on the whole screen, whatever was kept.
  bool fullscreen = false;
  /// Shown in place of the menu.
  std::string scene;
};

/// The flags that the game and its tools share.
void AddFlags(CLI::App& command, Options& options);

/// Runs the body of a program's `main`. An exception that escapes it, which would abort the program, is told
/// on standard error as "PROGRAM: what" and fails it instead. A write to a closed pipe fails rather than ends
/// the program, so that standard error on one costs only its lines.
int Main(std::string_view program, const std::function<int()>& body) noexcept;

/// Starts the services and makes the component types known. No scene is loaded yet.
[[nodiscard]] Failure Start(const Options& options);

/// Makes the component types known, without starting any service, and connects the layers' hooks.
void RegisterTypes();

/// Sets the hooks through which a lower layer calls the layers above it (`app/layer_hooks.cpp`).
void ConnectLayers();

/// Asks for the first scene, and once the managers are up, for `scene` if one is named.
void Launch(const std::string& scene = {});

/// Whether the launch is over and its screen is waiting for the player.
bool IsReady();

/// Opens the window, launches, and returns when the player has closed it. The window opens as the player last
/// left it, unless the options say otherwise, and is kept so for the next time.
[[nodiscard]] Failure PlayInWindow(const Options& options, void (*on_first_frame)() = nullptr);

/// For a save of a newer version, which `Start` refused: starts with nothing written to the data folder,
/// and loads the one screen that says so, in `language` (the save's, or "" for the system's), whose only
/// way on is out.
[[nodiscard]] Failure StartNewerSave(const Options& options, const std::string& language);

/// The same in the window, until the player quits.
[[nodiscard]] Failure ShowNewerSave(const Options& options, const std::string& language);

void Stop();

}  // namespace nestwell::App
