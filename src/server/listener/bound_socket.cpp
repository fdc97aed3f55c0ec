#include "server/listener/bound_socket.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace nestwell::ContentServer {
namespace {

std::string Reason(std::string_view what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

/// Whether a server still answers there. A full queue of connections is as good an answer as any.
bool Answers(const sockaddr_un& address) {
  const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (probe < 0) return true;  // cannot tell, so leave it be
  const bool answers = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                       errno == EAGAIN || errno == EINPROGRESS;
  close(probe);
  return answers;
}

}  // namespace

BoundSocket::~BoundSocket() { Close(); }

Failure BoundSocket::Listen(const std::string& path) {
  Close();
  path_ = path;
  if (path_.size() >= sizeof(sockaddr_un::sun_path)) return "the socket's path " + path_ + " is too long";
  handle_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (handle_ < 0) return Reason("cannot make a socket for", path_);
  if (Failure failure = Bind()) {
    close(std::exchange(handle_, -1));
    return failure;
  }
  struct stat status{};
  // Within a folder that only the player may enter this is a second lock on the same door, for a folder
  // that was opened to others later.
  if (chmod(path_.c_str(), S_IRUSR | S_IWUSR) != 0 || stat(path_.c_str(), &status) != 0 ||
      listen(handle_, SOMAXCONN) != 0) {
    Failure failure = Reason("cannot listen at", path_);
    close(std::exchange(handle_, -1));
    unlink(path_.c_str());
    return failure;
  }
  device_ = status.st_dev;
  inode_ = status.st_ino;
  return std::nullopt;
}

Failure BoundSocket::Bind() {
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
  const auto* any = reinterpret_cast<const sockaddr*>(&address);
  if (bind(handle_, any, sizeof address) == 0) return std::nullopt;
  if (errno != EADDRINUSE) return Reason("cannot listen at", path_);
  struct stat status{};
  if (lstat(path_.c_str(), &status) == 0 && !S_ISSOCK(status.st_mode))
    return path_ + " is there already, and is no socket";
  if (Answers(address)) return "another server already answers at " + path_;
  // Left by a run that ended without removing it.
  if (unlink(path_.c_str()) != 0 && errno != ENOENT) return Reason("cannot replace the old socket", path_);
  if (bind(handle_, any, sizeof address) == 0) return std::nullopt;
  return Reason("cannot listen at", path_);
}

void BoundSocket::Close() {
  if (handle_ < 0) return;
  close(std::exchange(handle_, -1));
  // Only the file of this socket: another run may have taken the path since.
  struct stat status{};
  if (stat(path_.c_str(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_)
    unlink(path_.c_str());
}

std::optional<ucred> PeerOf(int connection) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer)
    return std::nullopt;
  return peer;
}

bool IsOwnersPeer(const std::optional<ucred>& peer, uid_t owner) { return peer && peer->uid == owner; }

}  // namespace nestwell::ContentServer
