#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "server/listener.h"
#include "server/listener/bound_socket.h"
#include "server/listener/request_head.h"

// Built alone into the library that server/listener.h names. It may use nothing of the game's but headers.
namespace nestwell::ContentServer {

using Moment = std::chrono::steady_clock::time_point;

/// One connection, from its first byte to its last.
struct Connection {
  enum class Stage {
    kHead,       ///< reading the head
    kBody,       ///< reading a body that the gate let in
    kAnswering,  ///< with a worker
    kSending,
    kLingering,  ///< sent, and reading what is left until the client closes
  };

  int socket = -1;
  /// The process that connected; those of the game's own are never pushed out.
  pid_t peer = 0;
  bool own = false;
  Moment opened;
  Moment deadline;
  Stage stage = Stage::kHead;
  bool passed = false;  ///< its head passed the gate
  std::string received;
  std::size_t head_bytes = 0;
  std::size_t body_bytes = 0;
  Call call;
  std::string answer;
  std::size_t sent = 0;
};

/// One thread waits on every connection at once and reads each request whole before a worker answers it, so a
/// connection that is slow or silent holds no thread, and only a request that has passed the gate costs one.
class HttpListener final : public Listener {
 public:
  HttpListener(Handler answer, Stopped stopped);
  ~HttpListener() override;

  Failure Listen(const Opening& opening) override;

 private:
  using Connections = std::map<std::uint64_t, Connection>;

  void Wake() const;
  void Loop();
  /// Before each wait: hands back what the workers answered. False once the listener stops.
  bool TakeAnswers();
  /// Closes everything, so that no request waits on a listener that is gone, and says why.
  void Fail(const std::string& reason);
  /// False where the process has no file left for a new connection.
  bool Accept();
  bool MakeRoomFor(pid_t peer);
  void Close(Connections::iterator connection);
  void CloseExpired();
  void Work();

  // Reading a request and sending its answer, in http_exchange.cpp.
  void Step(std::uint64_t id);
  void ReadHead(Connection& connection);
  void Hand(std::uint64_t id, Connection& connection);
  void Answer(Connection& connection, std::string answer) const;
  /// False once the connection is to be closed.
  bool Send(Connection& connection) const;

  Handler answer_;
  Stopped stopped_;
  ListenerLimits limits_;
  Gate gate_;
  uid_t owner_ = 0;
  pid_t own_process_ = 0;
  BoundSocket listening_;
  int wake_[2] = {-1, -1};
  std::thread loop_;
  std::vector<std::thread> workers_;
  /// The loop's alone.
  Connections connections_;
  std::uint64_t next_id_ = 0;

  std::mutex mutex_;
  std::condition_variable work_ready_;
  bool stopping_ = false;
  std::deque<std::pair<std::uint64_t, Call>> work_;
  std::vector<std::pair<std::uint64_t, std::string>> answered_;
};

}  // namespace nestwell::ContentServer
