#pragma once

#include <filesystem>
#include <string>

#include "platform/failure.h"

/// Starts, paces and stops the platform's services. A program that never starts them gets saves in memory,
/// the default settings and the real clock, and opens no links.
namespace nestwell::Platform {

struct Options {
  /// Empty for the user's own: $XDG_DATA_HOME/nestwell, or with `savesInMemory` a temporary one.
  std::filesystem::path dataFolder;
  std::filesystem::path settingsFile;
  bool virtualClock = false;
  bool savesInMemory = false;
  bool dev = false;
  /// Whether links reach the browser, besides their journal.
  bool openLinks = false;
};

[[nodiscard]] Failure Start(const Options& options);

/// Before the window opens: the graphics driver may die without a word when the address space is limited
/// (`ulimit -v`), so this raises the limit as far as it may, and otherwise says first why the window may
/// fail.
void WarnOfSmallAddressSpace();

/// Advances a virtual clock, moves downloads along, and opens the frame's save transaction.
void BeginFrame(double real_seconds);

/// Commits the frame's saves. Call it before the frame is shown.
void EndFrame();

/// Aborts downloads, and syncs and closes the saves.
void Stop();

/// What `Start` was given.
const Options& StartOptions();

/// The data folder that `Start` opens with these options; empty where there is no home folder to make it in.
std::filesystem::path DataFolderFor(const Options& options);

/// The game's private folder, which exists: one deleted while the game runs is made again, with a warning.
/// Until `Start` it is a temporary one that goes with the process.
const std::filesystem::path& DataFolder();

bool DevMode();

}  // namespace nestwell::Platform
