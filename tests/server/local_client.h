#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

// Strangers and the game's own, at the embedded server's socket, for its tests.
namespace nestwell {

/// A connection to a Unix-domain socket, made at once.
class Client {
 public:
  /// Or only when asked, where `now` is false.
  explicit Client(const std::string& path, double wait_seconds = 3, bool now = true);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool IsConnected() const { return connected_; }
  bool Connect() const;
  void Send(std::string_view bytes) const;
  /// All that comes until the server closes, or the wait passes.
  std::string Receive() const;
  /// Whether the server closed the connection within the wait, whatever it sent before.
  bool IsClosed() const;

 private:
  std::string path_;
  int socket_;
  mutable bool connected_ = false;
};

std::string Exchange(const std::string& path, std::string_view request);

/// Lowers the soft limit on open files, as on a machine whose hard limit is low, until it is destroyed.
class FileLimit {
 public:
  explicit FileLimit(rlim_t files);
  ~FileLimit();
  FileLimit(const FileLimit&) = delete;
  FileLimit& operator=(const FileLimit&) = delete;

  /// The lowest number that a new file would have: with the limit there, no file can be opened.
  static rlim_t NextFile();

 private:
  rlimit saved_{};
};

/// A process of its own that holds so many idle connections to the socket, until it is destroyed.
class Crowd {
 public:
  Crowd(const std::string& path, int count);
  ~Crowd();
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

 private:
  pid_t child_ = -1;
};

/// A process of its own that makes new connections as fast as it can to the socket and to every TCP port
/// that this process listens on, holding the latest few hundred, until it is destroyed.
class Flood {
 public:
  explicit Flood(const std::string& path);
  ~Flood();
  Flood(const Flood&) = delete;
  Flood& operator=(const Flood&) = delete;

 private:
  pid_t child_ = -1;
};

/// The TCP ports on which this process listens, on any address.
std::vector<int> ListeningPorts();

}  // namespace nestwell
