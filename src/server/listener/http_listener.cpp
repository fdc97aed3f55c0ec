// Built alone into the library that server/listener.h names. It may use nothing of the game's but headers.
//
// One thread waits on every connection at once and reads each request whole before a worker answers it, so a
// connection that is slow or silent holds no thread, and only a request that has passed the gate costs one.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/listener.h"
#include "server/listener/request_head.h"

namespace nestwell::ContentServer {
namespace {

using Moment = std::chrono::steady_clock::time_point;
using std::chrono::milliseconds;

constexpr std::size_t kWorkers = 2;
constexpr std::size_t kMaxUploadBytes = 4 << 20;
/// A head larger than this is refused: the game's are under 300 bytes.
constexpr std::size_t kMaxHeadBytes = 16 << 10;
/// The game's own requests arrive whole within a millisecond; these bound what a stranger's may hold.
constexpr milliseconds kRequestTime{5000};
constexpr milliseconds kIdleTime{2000};
/// For the answer to leave, and then for what the client still sends after it to be read and dropped (closing
/// on unread bytes would reset the connection and could lose the answer on the way).
constexpr milliseconds kSendIdleTime{10000};
constexpr milliseconds kLingerTime{1000};
/// Connections at once, and from one address, that have not yet sent a request that passed the gate. The
/// game never has more than a dozen under way, each of which passes the gate at once.
constexpr std::size_t kMaxWaiting = 64;
constexpr std::size_t kMaxWaitingPerClient = 32;
/// However many connections come, one is given so long to send its head before a newer one may take its
/// place: the game's own sends it in its next frame.
constexpr milliseconds kGrace{250};
/// New connections taken before those already open are read again, so that a flood of them cannot push out a
/// request that has already arrived.
constexpr int kAcceptsAtOnce = 8;
/// When the process has no file left to give, how long to leave the queue of new connections alone.
constexpr milliseconds kFullPause{100};

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 417: return "Expectation Failed";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
  }
}

bool IsSafeHeader(const std::string& name, const std::string& value) {
  const auto breaks = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
  return !name.empty() && name.find(':') == std::string::npos && std::ranges::none_of(name, breaks) &&
         std::ranges::none_of(value, breaks);
}

std::string Encode(const Reply& reply) {
  std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
  head +=
      "Content-Type: " + (IsSafeHeader("Content-Type", reply.contentType) ? reply.contentType : "text/plain");
  head += "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n";
  for (const auto& [name, value] : reply.headers) {
    if (IsSafeHeader(name, value)) head += name + ": " + value + "\r\n";
  }
  return head + "\r\n" + reply.body;
}

std::string Refused(int status) { return Encode({.body = Reason(status), .status = status}); }

enum class Stage {
  kHead,       ///< reading the head
  kBody,       ///< reading a body that the gate let in
  kAnswering,  ///< with a worker
  kSending,
  kLingering,  ///< sent, and reading what is left until the client closes
};

struct Connection {
  int socket = -1;
  std::string client;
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

class HttpListener final : public Listener {
 public:
  explicit HttpListener(Handler answer) : answer_(std::move(answer)) {}

  ~HttpListener() override {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    work_ready_.notify_all();
    Wake();
    if (loop_.joinable()) loop_.join();
    for (std::thread& worker : workers_) worker.join();
    for (const auto& [id, connection] : connections_) close(connection.socket);
    for (const int fd : {listening_, wake_[0], wake_[1]}) {
      if (fd >= 0) close(fd);
    }
  }

  int Listen(const std::string& host, const std::string& secret) override {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return -1;
    // No SO_REUSEADDR: with it, two games could be given the same port.
    listening_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    socklen_t size = sizeof address;
    if (listening_ < 0 || bind(listening_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listening_, SOMAXCONN) != 0 ||
        getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0)
      return -1;
    const int port = ntohs(address.sin_port);
    gate_ = {.host = host + ":" + std::to_string(port), .secret = secret, .maxBody = kMaxUploadBytes};
    loop_ = std::thread([this] { Loop(); });
    for (std::size_t i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { Work(); });
    return port;
  }

 private:
  void Wake() const {
    if (wake_[1] >= 0) std::ignore = write(wake_[1], "", 1);
  }

  void Loop() {
    std::vector<pollfd> polled;
    std::vector<std::uint64_t> ids;
    Moment full_until;
    while (true) {
      {
        const std::scoped_lock lock(mutex_);
        if (stopping_) return;
        for (auto& [id, answer] : answered_) {
          if (const auto found = connections_.find(id); found != connections_.end()) {
            found->second.answer = std::move(answer);
            found->second.stage = Stage::kSending;
            found->second.deadline = std::chrono::steady_clock::now() + kSendIdleTime;
          }
        }
        answered_.clear();
      }
      const Moment now = std::chrono::steady_clock::now();
      polled.assign({{wake_[0], POLLIN, 0}, {now < full_until ? -1 : listening_, POLLIN, 0}});
      ids.clear();
      Moment soonest = now + kRequestTime;
      for (const auto& [id, connection] : connections_) {
        if (connection.stage == Stage::kAnswering) continue;
        const short events = connection.stage == Stage::kSending ? POLLOUT : POLLIN;
        polled.push_back({connection.socket, events, 0});
        ids.push_back(id);
        soonest = std::min(soonest, connection.deadline);
      }
      const auto wait = std::chrono::ceil<milliseconds>(soonest - now).count();
      if (poll(polled.data(), polled.size(), static_cast<int>(std::max<std::int64_t>(wait, 0))) < 0 &&
          errno != EINTR)
        return;

      if (polled[0].revents != 0) {
        char drained[64];
        while (read(wake_[0], drained, sizeof drained) > 0) {
        }
      }
      for (std::size_t i = 0; i < ids.size(); ++i) {
        if (polled[i + 2].revents != 0) Step(ids[i]);
      }
      if (polled[1].revents != 0 && !Accept()) full_until = std::chrono::steady_clock::now() + kFullPause;
      CloseExpired();
    }
  }

  /// False where the process has no file left for a new connection.
  bool Accept() {
    for (int taken = 0; taken < kAcceptsAtOnce; ++taken) {
      sockaddr_in peer{};
      socklen_t size = sizeof peer;
      const int fd =
          accept4(listening_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) return errno != EMFILE && errno != ENFILE && errno != ENOBUFS && errno != ENOMEM;
      char client[INET_ADDRSTRLEN] = "";
      inet_ntop(AF_INET, &peer.sin_addr, client, sizeof client);
      if (!MakeRoomFor(client)) {
        close(fd);
        continue;
      }
      const int on = 1;
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      const Moment now = std::chrono::steady_clock::now();
      connections_.emplace(
          next_id_++, Connection{.socket = fd, .client = client, .opened = now, .deadline = now + kIdleTime});
    }
    return true;
  }

  /// Where too many connections wait to pass the gate, in all or from this client, closes the oldest of them,
  /// or is false where even that one has had too little time to send its head. Those that have passed it are
  /// the game's, which makes few.
  bool MakeRoomFor(const std::string& client) {
    std::size_t waiting = 0;
    std::size_t from_client = 0;
    auto oldest = connections_.end();
    auto oldest_of_client = connections_.end();
    for (auto each = connections_.begin(); each != connections_.end(); ++each) {
      if (each->second.passed) continue;
      ++waiting;
      if (oldest == connections_.end()) oldest = each;  // ids grow with time
      if (each->second.client != client) continue;
      ++from_client;
      if (oldest_of_client == connections_.end()) oldest_of_client = each;
    }
    const auto evicted = from_client >= kMaxWaitingPerClient ? oldest_of_client
                         : waiting >= kMaxWaiting            ? oldest
                                                             : connections_.end();
    if (evicted == connections_.end()) return true;
    if (std::chrono::steady_clock::now() - evicted->second.opened < kGrace) return false;
    Close(evicted);
    return true;
  }

  void Close(std::map<std::uint64_t, Connection>::iterator connection) {
    close(connection->second.socket);
    connections_.erase(connection);
  }

  void CloseExpired() {
    const Moment now = std::chrono::steady_clock::now();
    std::erase_if(connections_, [now](const auto& entry) {
      const Connection& connection = entry.second;
      if (connection.stage == Stage::kAnswering || now < connection.deadline) return false;
      close(connection.socket);
      return true;
    });
  }

  void Step(std::uint64_t id) {
    const auto found = connections_.find(id);
    Connection& connection = found->second;
    if (connection.stage == Stage::kSending) {
      if (!Send(connection)) Close(found);
      return;
    }
    char bytes[16 << 10];
    const ssize_t count = recv(connection.socket, bytes, sizeof bytes, 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (count <= 0) return Close(found);
    if (connection.stage == Stage::kLingering) return;
    connection.received.append(bytes, static_cast<std::size_t>(count));
    const Moment now = std::chrono::steady_clock::now();
    connection.deadline = std::min(now + kIdleTime, connection.opened + kRequestTime);
    if (connection.stage == Stage::kHead) ReadHead(connection);
    if (connection.stage == Stage::kBody &&
        connection.received.size() >= connection.head_bytes + connection.body_bytes)
      Hand(id, connection);
  }

  void ReadHead(Connection& connection) {
    const std::size_t end = connection.received.find("\r\n\r\n");
    if (end == std::string::npos) {
      if (connection.received.size() <= kMaxHeadBytes) return;
      return Answer(connection, Refused(connection.received.find("\r\n") == std::string::npos ? 414 : 431));
    }
    if (end > kMaxHeadBytes) return Answer(connection, Refused(431));
    RequestHead head;
    if (const int status =
            ContentServer::ReadHead(std::string_view(connection.received).substr(0, end), head))
      return Answer(connection, Refused(status));
    if (const int status = Refusal(head, gate_, connection.body_bytes))
      return Answer(connection, Refused(status));
    if (!DecodeTarget(head.target, connection.call.path, connection.call.query))
      return Answer(connection, Refused(400));
    connection.passed = true;
    connection.call.method = head.method;
    connection.head_bytes = end + 4;
    connection.stage = Stage::kBody;
    if (const auto expect = head.headers.find("expect"); expect != head.headers.end()) {
      if (expect->second != "100-continue") return Answer(connection, Refused(417));
      constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
      std::ignore = send(connection.socket, kGoOn.data(), kGoOn.size(), MSG_NOSIGNAL);
    }
  }

  void Hand(std::uint64_t id, Connection& connection) {
    connection.call.body = connection.received.substr(connection.head_bytes, connection.body_bytes);
    connection.received.clear();
    connection.stage = Stage::kAnswering;
    {
      const std::scoped_lock lock(mutex_);
      work_.emplace_back(id, std::move(connection.call));
    }
    work_ready_.notify_one();
  }

  static void Answer(Connection& connection, std::string answer) {
    connection.received.clear();
    connection.answer = std::move(answer);
    connection.stage = Stage::kSending;
    connection.deadline = std::chrono::steady_clock::now() + kSendIdleTime;
  }

  /// False once the connection is to be closed.
  static bool Send(Connection& connection) {
    const ssize_t count = send(connection.socket, connection.answer.data() + connection.sent,
                               connection.answer.size() - connection.sent, MSG_NOSIGNAL);
    if (count < 0) return errno == EAGAIN || errno == EINTR;
    connection.sent += static_cast<std::size_t>(count);
    connection.deadline = std::chrono::steady_clock::now() + kSendIdleTime;
    if (connection.sent < connection.answer.size()) return true;
    shutdown(connection.socket, SHUT_WR);
    connection.answer.clear();
    connection.stage = Stage::kLingering;
    connection.deadline = std::chrono::steady_clock::now() + kLingerTime;
    return true;
  }

  void Work() {
    while (true) {
      std::pair<std::uint64_t, Call> job;
      {
        std::unique_lock lock(mutex_);
        work_ready_.wait(lock, [this] { return stopping_ || !work_.empty(); });
        if (stopping_) return;
        job = std::move(work_.front());
        work_.pop_front();
      }
      std::string answer;
      try {
        answer = Encode(answer_(job.second));
      } catch (...) {
        answer = Refused(500);
      }
      {
        const std::scoped_lock lock(mutex_);
        answered_.emplace_back(job.first, std::move(answer));
      }
      Wake();
    }
  }

  Handler answer_;
  Gate gate_;
  int listening_ = -1;
  int wake_[2] = {-1, -1};
  std::thread loop_;
  std::vector<std::thread> workers_;
  /// The loop's alone.
  std::map<std::uint64_t, Connection> connections_;
  std::uint64_t next_id_ = 0;

  std::mutex mutex_;
  std::condition_variable work_ready_;
  bool stopping_ = false;
  std::deque<std::pair<std::uint64_t, Call>> work_;
  std::vector<std::pair<std::uint64_t, std::string>> answered_;
};

}  // namespace
}  // namespace nestwell::ContentServer

extern "C" nestwell::ContentServer::Listener* NestwellMakeListener(
    const nestwell::ContentServer::Handler& answer) {
  return new nestwell::ContentServer::HttpListener(answer);
}

static_assert(std::is_same_v<decltype(&NestwellMakeListener), nestwell::ContentServer::MakeListener>);
