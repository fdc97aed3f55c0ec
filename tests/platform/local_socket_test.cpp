/*
 * Checks where the game's local socket is placed and that a real socket can be bound there. The
 * place depends on XDG_RUNTIME_DIR, which the tests change through a scoped guard, and on the data
 * folder, made afresh in temporary folders. A path too long for a socket address is reached by a
 * shorter one, while the place that is told stays the true one.
 */
#include "platform/net/local_socket.h"

#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/log.h"
#include "platform/temporary_folder.h"

namespace nestwell {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

/// Sets an environment variable, or clears it for an empty value, until it is destroyed.
class Environment {
 public:
  // The old value is copied before the change, since setenv may make the pointer from getenv
  // stale. The name is kept as a pointer, so it must outlive the object.
  Environment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    value.empty() ? unsetenv(name) : setenv(name, value.c_str(), 1);
  }
  ~Environment() { saved_ ? setenv(name_, saved_->c_str(), 1) : unsetenv(name_); }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

unsigned ModeOf(const fs::path& path) {
  struct stat status{};
  // A path that cannot be read gives 01000, a bit outside the mask, so it never equals a real set
  // of permissions.
  return stat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 01000;
}

// A failure comes back as text, so a comparison shows its reason instead of stopping the test.
std::string Found(const fs::path& data_folder) {
  LocalSocket found;
  if (const Failure failure = LocalSocket::Find(data_folder, found)) return "failed: " + *failure;
  return found.Place().string();
}

TEST(LocalSocket, OneForEachDataFolderInAFolderOfThePlayersAlone) {
  const TemporaryFolder runtime;
  const TemporaryFolder data;
  const fs::path first = data.Path() / "first";
  const fs::path second = data.Path() / "second";
  fs::create_directories(first);
  fs::create_directories(second);
  // The empty session clears the variable, and the socket then belongs in the data folder's own
  // "run".
  for (const std::string& session : {runtime.Path().string(), std::string()}) {
    const Environment environment("XDG_RUNTIME_DIR", session);
    const fs::path folder = session.empty() ? first / "run" : runtime.Path() / "nestwell";
    EXPECT_THAT(Found(first), StartsWith(folder.string() + "/")) << session;
    EXPECT_EQ(ModeOf(folder), 0700u) << session;
    // Opened to others on purpose: the next search must narrow the folder to 0700 again.
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(Found(first / "." / ".." / "first"), Found(first)) << "one folder by two paths";
    EXPECT_EQ(ModeOf(folder), 0700u) << "closed again";
    EXPECT_NE(Found(second), Found(first)) << session;
  }
  // A relative path is not accepted as the session's folder, so the data folder is used as if none
  // were set.
  const Environment elsewhere("XDG_RUNTIME_DIR", "relative/path");
  EXPECT_THAT(Found(first), StartsWith((first / "run").string()));
}

TEST(LocalSocket, APathTooLongForASocketIsReachedThroughItsFolder) {
  const Environment environment("XDG_RUNTIME_DIR", "");
  const TemporaryFolder data;
  // The two names alone take 200 characters, well over the 107 that fit in a socket address with
  // its closing zero.
  const fs::path deep = data.Path() / std::string(100, 'd') / std::string(100, 'e');
  fs::create_directories(deep);
  std::string warned;
  const Log::Hook hook([&](Log::Level, std::string_view line) { warned = line; });
  LocalSocket found;
  ASSERT_EQ(LocalSocket::Find(deep, found), std::nullopt);
  found.WarnIfShortened();
  EXPECT_THAT(warned, HasSubstr("longer than a socket's may be (107)"));
  EXPECT_EQ(found.Place(), deep / "run" / "server.sock");
  ASSERT_LT(found.Path().size(), sizeof(sockaddr_un::sun_path));

  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  // At most 107 characters are copied, so the last byte of the zeroed array still ends the path.
  found.Path().copy(address.sun_path, sizeof address.sun_path - 1);
  const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
  const int client = socket(AF_UNIX, SOCK_STREAM, 0);
  EXPECT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(listen(listening, 1), 0);
  // The connection waits in the listener's queue, so it succeeds without an accept and on one
  // thread.
  EXPECT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  EXPECT_TRUE(fs::is_socket(found.Place()));
  close(client);
  close(listening);
}

}  // namespace
}  // namespace nestwell
