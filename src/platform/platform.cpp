#include "platform/platform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <fmt/core.h>
#include <sys/resource.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/saves/prefs.h"
#include "platform/services/ad_network.h"
#include "platform/services/later.h"
#include "platform/services/remote_settings.h"
#include "platform/settings.h"
#include "platform/temporary_folder.h"
#include "platform/text/localization.h"
#include "platform/time/clock.h"

namespace nestwell::Platform {
namespace {

namespace fs = std::filesystem;

Options start_options;
fs::path data_folder;
std::optional<TemporaryFolder> temporary_folder;
std::optional<Prefs::Transaction> frame_saves;

fs::path UserDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "nestwell";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/nestwell";
  return {};
}

/// What the platform keeps in the data folder beside the saves, which keep their own files private. An
/// earlier version let every user read them; new ones are made private as they are written.
constexpr const char* kPrivateFiles[] = {
    "device_id", "purchases.json", "remote_settings.json", "bundles", "backend",
};

void KeepPrivate(const fs::path& folder) {
  for (const char* name : kPrivateFiles) {
    if (const int error = Files::KeepPrivate(folder / name)) {
      Log::Warning("cannot make {} the player's alone: {}", (folder / name).string(), std::strerror(error));
    }
  }
}

Failure OpenDataFolder(const Options& options) {
  if (options.dataFolder.empty() && options.savesInMemory) return std::nullopt;
  const fs::path folder = DataFolderFor(options);
  if (folder.empty()) return "there is no home folder to save in; name a folder with --data";

  if (const int error = Files::MakePrivateFolder(folder)) {
    return fmt::format("cannot create the data folder {}: {}", folder.string(), std::strerror(error));
  }
  // A folder that an earlier version made, or one that already holds a save, is the game's, and others lose
  // their rights to it; any other folder that the player names keeps its own, as a home folder would.
  std::error_code error;
  if (options.dataFolder.empty() || fs::exists(folder / "prefs.db", error)) {
    if (const int failed = Files::KeepPrivate(folder)) {
      Log::Warning("cannot make {} the player's alone: {}", folder.string(), std::strerror(failed));
    }
  }
  KeepPrivate(folder);
  if (!options.savesInMemory) {
    if (Failure failure = Prefs::Open(folder / "prefs.db")) return failure;
  }
  data_folder = fs::absolute(folder);
  return std::nullopt;
}

/// Files, sockets and the graphics driver's handles all count against one limit. Below this many at once a
/// picture, a scene or the embedded server's answer would fail as if damaged or missing, so the game rather
/// says why it cannot start.
constexpr rlim_t kOpenFilesNeeded = 64;

/// Enough that outside connections, which the embedded server caps, never take the files that the game needs,
/// and few enough that a child that closes every descriptor up to the limit does not take long over it.
constexpr rlim_t kOpenFilesWanted = 1 << 16;

/// The soft limit is often 1,024 where the hard one is far higher; a program that never uses select(), as
/// this one does not, may raise it.
Failure RaiseOpenFiles() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return std::nullopt;
  const rlim_t wanted = std::min(limit.rlim_max, kOpenFilesWanted);
  if (limit.rlim_cur < wanted) {
    limit.rlim_cur = wanted;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) getrlimit(RLIMIT_NOFILE, &limit);
  }
  if (limit.rlim_cur >= kOpenFilesNeeded) return std::nullopt;
  return fmt::format("the game needs to open {} files at once, and may open only {} (ulimit -n)",
                     kOpenFilesNeeded, limit.rlim_cur);
}

/// The graphics driver and the threads reserve far more address space than they use: 3.2 GB with 36 threads
/// on a machine of 15 cores, where a limit of 2.8 GB already failed.
constexpr rlim_t kAddressSpaceWanted = rlim_t{4} << 30;

}  // namespace

void WarnOfSmallAddressSpace() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur >= kAddressSpaceWanted) return;
  limit.rlim_cur = std::min(limit.rlim_max, kAddressSpaceWanted);
  if (setrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur >= kAddressSpaceWanted) return;
  getrlimit(RLIMIT_AS, &limit);
  Log::Warning(
      "the game may use only {} MB of address space (ulimit -v), and its graphics driver may need more "
      "than that to open the window",
      limit.rlim_cur >> 20);
}

Failure Start(const Options& options) {
  Stop();
  if (Failure failure = RaiseOpenFiles()) return failure;
  if (Failure failure = Settings::Load(options.settingsFile)) return failure;
  if (Failure failure = OpenDataFolder(options)) return failure;
  options.virtualClock ? Clock::UseVirtual() : Clock::UseReal();
  Localization::Reload();
  start_options = options;
  return std::nullopt;
}

void BeginFrame(double real_seconds) {
  if (Clock::IsVirtual()) Clock::Advance(TimeSpan::FromSeconds(real_seconds));
  Http::Poll(real_seconds);
  frame_saves.emplace();
  Later::Run(real_seconds);
}

void EndFrame() { frame_saves.reset(); }

void Stop() {
  Later::CancelAll();
  AdNetwork::ShutDownAll();
  RemoteSettings::ShutDown();
  Http::AbortAll();
  EndFrame();
  Prefs::Close();
  data_folder.clear();
  temporary_folder.reset();
  start_options = {};
}

const Options& StartOptions() { return start_options; }

fs::path DataFolderFor(const Options& options) {
  return options.dataFolder.empty() ? UserDataFolder() : options.dataFolder;
}

const fs::path& DataFolder() {
  if (data_folder.empty()) data_folder = temporary_folder.emplace().Path();
  std::error_code error;
  if (!fs::exists(data_folder, error) && !error) {
    std::ignore = Files::MakePrivateFolder(data_folder);
    Log::Warning("the data folder {} was deleted while the game ran, and is made again",
                 data_folder.string());
  }
  return data_folder;
}

bool DevMode() { return start_options.dev; }

}  // namespace nestwell::Platform
