#pragma once

#include <optional>
#include <string>

#include <sys/socket.h>
#include <sys/types.h>

#include "platform/failure.h"

// The listener's Unix-domain socket, as a file. It uses nothing of the game's but headers.
namespace nestwell::ContentServer {

/// A socket listening at a path, which it removes when it is destroyed if the file there is still its own.
class BoundSocket {
 public:
  BoundSocket() = default;
  ~BoundSocket();
  BoundSocket(const BoundSocket&) = delete;
  BoundSocket& operator=(const BoundSocket&) = delete;

  /// Listens at `path`, readable and writable by its owner alone. A socket that a run which ended without
  /// removing it left there is replaced; one on which another server answers is not, nor a file of another
  /// kind.
  [[nodiscard]] Failure Listen(const std::string& path);

  /// Stops listening and removes the file.
  void Close();

  int Handle() const { return handle_; }

 private:
  Failure Bind();

  std::string path_;
  int handle_ = -1;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

/// Who is at the other end of a connection, as the system tells it; none where it does not.
std::optional<ucred> PeerOf(int connection);

/// Whether the peer may be answered: it runs as `owner`. The credentials are taken as the peer connected, so
/// a process cannot borrow another's.
bool IsOwnersPeer(const std::optional<ucred>& peer, uid_t owner);

}  // namespace nestwell::ContentServer
