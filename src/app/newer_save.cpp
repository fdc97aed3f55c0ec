/*
 * Shows the one screen for a save that the game may not touch. `ShowNewerSave` calls
 * `StartNewerSave`, which starts the platform with other storage and loads the screen, then runs
 * the window until it closes and stops the game again.
 */
#include "app/app.h"
#include "engine/graphics/window.h"
#include "engine/scene/scenes.h"
#include "engine/view/screen.h"
#include "engine/window_loop.h"
#include "platform/device/device.h"
#include "platform/text/localization.h"

namespace nestwell {
namespace {

constexpr const char* kScene = "NewerSave";

}  // namespace

/// The player's folder is left alone: the screen's own saves stay in memory, and whatever the platform
/// writes goes to a temporary folder.
Failure App::StartNewerSave(const Options& options, const std::string& language) {
  // A copy, so that the caller's options keep naming the player's folder.
  Platform::Options platform = options.platform;
  platform.dataFolder.clear();
  platform.savesInMemory = true;
  if (Failure failure = Platform::Start(platform)) return failure;
  Screen::SetSize(options.width, options.height);
  RegisterTypes();
  if (!Localization::SetLanguage(language)) Localization::SetLanguage(Device::SystemLanguage());
  // Loaded directly and not through `Launch`, which would load the usual first scene.
  Scenes::Load(kScene);
  return std::nullopt;
}

Failure App::ShowNewerSave(const Options& options, const std::string& language) {
  // Nothing to stop here: `StartNewerSave` fails only when the platform did not start.
  if (Failure failure = StartNewerSave(options, language)) return failure;
  try {
    using Sizing = WindowShape::Sizing;
    const WindowShape shape{.sizing = options.sizeGiven ? Sizing::Picture : Sizing::Comfortable,
                            .fullscreen = options.fullscreen};
    // The window lives inside the `try` block, so it is destroyed before `Stop` runs, whether the
    // loop ends normally or throws.
    Window window("Nestwell", options.width, options.height, Sprite::Find("icons/window"), RehearseFrame,
                  shape);
    RunInWindow(window);
  } catch (const std::runtime_error& failure) {
    Stop();
    return failure.what();
  }
  Stop();
  return std::nullopt;
}

}  // namespace nestwell
