#include "platform/net/local_socket.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/log.h"
#include "platform/net/crypto.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

namespace fs = std::filesystem;

/// A socket's path, with its ending NUL, takes at most this much.
constexpr std::size_t kSocketPathBytes = sizeof(sockaddr_un::sun_path);
/// Of a hash of the data folder's path: enough that two folders never share a name.
constexpr std::size_t kNameHexDigits = 16;

bool IsPlayersFolder(const char* path) {
  struct stat status{};
  return stat(path, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
}

/// The session's own folder where there is one, shared by every game of the player's and gone at log-out;
/// else a folder in the data folder, which has the one socket.
std::pair<fs::path, std::string> PlaceOf(const fs::path& data_folder) {
  std::error_code error;
  fs::path folder = fs::weakly_canonical(data_folder, error);
  if (error) folder = fs::absolute(data_folder, error);
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime != '/' || !IsPlayersFolder(runtime)) return {folder / "run", "server"};
  const std::string hash = Strings::ToHex(Crypto::Sha256(folder.string())).substr(0, kNameHexDigits);
  return {fs::path(runtime) / "nestwell", hash};
}

/// Makes the folder, or takes one that is there if it is the player's, and closes it to everyone else.
Failure MakePrivate(const fs::path& folder) {
  if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
    return fmt::format("cannot make the folder {}: {}", folder.string(), std::strerror(errno));
  struct stat status{};
  if (lstat(folder.c_str(), &status) != 0)
    return fmt::format("cannot read the folder {}: {}", folder.string(), std::strerror(errno));
  if (!S_ISDIR(status.st_mode)) return fmt::format("{} is there, and is no folder", folder.string());
  if (status.st_uid != geteuid()) return fmt::format("the folder {} is another user's", folder.string());
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 && chmod(folder.c_str(), S_IRWXU) != 0)
    return fmt::format("cannot close the folder {} to others: {}", folder.string(), std::strerror(errno));
  return std::nullopt;
}

}  // namespace

LocalSocket::~LocalSocket() {
  if (folder_ >= 0) close(folder_);
}

LocalSocket::LocalSocket(LocalSocket&& other) noexcept
    : place_(std::move(other.place_)),
      path_(std::move(other.path_)),
      folder_(std::exchange(other.folder_, -1)) {}

LocalSocket& LocalSocket::operator=(LocalSocket&& other) noexcept {
  if (this == &other) return *this;
  if (folder_ >= 0) close(folder_);
  place_ = std::move(other.place_);
  path_ = std::move(other.path_);
  folder_ = std::exchange(other.folder_, -1);
  return *this;
}

Failure LocalSocket::Find(const fs::path& data_folder, LocalSocket& found) {
  const auto [folder, name] = PlaceOf(data_folder);
  if (Failure failure = MakePrivate(folder)) return failure;
  LocalSocket socket;
  socket.place_ = folder / (name + ".sock");
  socket.path_ = socket.place_.string();
  if (socket.path_.size() < kSocketPathBytes) {
    found = std::move(socket);
    return std::nullopt;
  }
  // A deep data folder: the system's view of this process's open files gives a short way to the same place.
  socket.folder_ = open(folder.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  socket.path_ = fmt::format("/proc/self/fd/{}/{}.sock", socket.folder_, name);
  if (socket.folder_ < 0 || access(fmt::format("/proc/self/fd/{}", socket.folder_).c_str(), F_OK) != 0) {
    return fmt::format(
        "the game's socket {} would have a path of {} bytes, longer than a socket's may be ({}), and the "
        "system gives no shorter way to its folder: name a shorter data folder with --data",
        socket.place_.string(), socket.place_.string().size(), kSocketPathBytes - 1);
  }
  found = std::move(socket);
  return std::nullopt;
}

void LocalSocket::WarnIfShortened() const {
  if (folder_ < 0) return;
  Log::Warning(
      "the game's socket {} has a path of {} bytes, longer than a socket's may be ({}), so it is reached "
      "through a handle on its folder",
      place_.string(), place_.string().size(), kSocketPathBytes - 1);
}

}  // namespace nestwell
