#include "server/local_client.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace nestwell {
namespace {

sockaddr_un AddressOf(const std::string& path) {
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  return address;
}

/// Forks a child that runs `body` and never returns, once `body` has said that it is ready.
template <class Body>
pid_t Fork(Body body) {
  int ready[2];
  EXPECT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    // Only calls that are safe after a fork: the test's threads are gone here.
    body([&] { std::ignore = write(ready[1], "!", 1); });
    _exit(0);
  }
  close(ready[1]);
  char done = 0;
  EXPECT_EQ(read(ready[0], &done, 1), 1);
  close(ready[0]);
  return child;
}

void End(pid_t child) {
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

void RaiseFiles(rlim_t files) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = std::min(limit.rlim_max, files);
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

Client::Client(const std::string& path, double wait_seconds, bool now)
    : path_(path), socket_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const auto whole = static_cast<long>(wait_seconds);
  const timeval wait{.tv_sec = whole, .tv_usec = static_cast<long>((wait_seconds - whole) * 1e6)};
  setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  if (now) Connect();
}

bool Client::Connect() const {
  const sockaddr_un address = AddressOf(path_);
  connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  return connected_;
}

Client::~Client() { close(socket_); }

void Client::Send(std::string_view bytes) const {
  std::ignore = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Client::Receive() const {
  std::string received;
  char bytes[4096];
  for (ssize_t count; (count = recv(socket_, bytes, sizeof bytes, 0)) > 0;) received.append(bytes, count);
  return received;
}

bool Client::IsClosed() const {
  char bytes[4096];
  ssize_t count = 0;
  while ((count = recv(socket_, bytes, sizeof bytes, 0)) > 0) {
  }
  return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

std::string Exchange(const std::string& path, std::string_view request) {
  const Client client(path);
  client.Send(request);
  return client.Receive();
}

FileLimit::FileLimit(rlim_t files) {
  getrlimit(RLIMIT_NOFILE, &saved_);
  rlimit lowered = saved_;
  lowered.rlim_cur = files;
  setrlimit(RLIMIT_NOFILE, &lowered);
}

FileLimit::~FileLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }

rlim_t FileLimit::NextFile() {
  const int next = dup(0);
  close(next);
  return static_cast<rlim_t>(next);
}

Crowd::Crowd(const std::string& path, int count) {
  const sockaddr_un address = AddressOf(path);
  child_ = Fork([&](auto ready) {
    RaiseFiles(count + 64);
    for (int i = 0; i < count; ++i) {
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    ready();
    pause();
  });
}

Crowd::~Crowd() { End(child_); }

Flood::Flood(const std::string& path) {
  const sockaddr_un local = AddressOf(path);
  std::vector<sockaddr_in> ports;
  for (const int port : ListeningPorts())
    ports.push_back({.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}});
  child_ = Fork([&](auto ready) {
    constexpr std::size_t kHeld = 256;
    std::array<int, kHeld> held;
    held.fill(-1);
    ready();
    for (std::size_t i = 0;; ++i) {
      int& slot = held[i % kHeld];
      if (slot >= 0) close(slot);
      const std::size_t target = i % (ports.size() + 1);
      slot = socket(target == 0 ? AF_UNIX : AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      if (target == 0) {
        connect(slot, reinterpret_cast<const sockaddr*>(&local), sizeof local);
      } else {
        connect(slot, reinterpret_cast<const sockaddr*>(&ports[target - 1]), sizeof ports[target - 1]);
      }
      usleep(1000);
    }
  });
}

Flood::~Flood() { End(child_); }

std::vector<int> ListeningPorts() {
  std::set<std::string> own;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (target.starts_with("socket:[")) own.insert(target.substr(8, target.size() - 9));
  }
  constexpr std::string_view kListening = "0A";
  std::vector<int> ports;
  for (const char* table : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
    std::ifstream file(table);
    std::string line;
    std::getline(file, line);  // the headings
    while (std::getline(file, line)) {
      std::istringstream fields(line);
      std::string number, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
      fields >> number >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >>
          inode;
      if (state == kListening && own.contains(inode))
        ports.push_back(std::stoi(local.substr(local.rfind(':') + 1), nullptr, 16));
    }
  }
  return ports;
}

}  // namespace nestwell
