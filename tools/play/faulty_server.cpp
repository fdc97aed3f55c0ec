/*
 * Relays the game's requests to its embedded server and damages the replies on the way back.
 * `Serve` opens a loopback port and starts a thread in `Relay`, which takes one connection at a
 * time: `Ask` fetches the full answer, `Spoil` applies the fault, and closing the client's socket
 * ends the reply. The real server has therefore handled a request even when its answer is then
 * lost. The random choices come from one seeded `Random` that lives in that thread.
 */
#include "play/faulty_server.h"

#include <array>
#include <system_error>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "platform/time/clock.h"
#include "server/embedded_server.h"

namespace nestwell::FaultyServer {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr int kChangedBytes = 4;

constexpr std::array kFalseDates{"Thu, 01 Jan 1970 00:00:00 GMT", "Mon, 01 Jan 0001 00:00:00 GMT",
                                 "Fri, 31 Dec 9999 23:59:59 GMT", "Sun, 31 Feb 2027 25:61:00 GMT", "soon"};
constexpr std::array kFalseBodies{"<html><h1>Please sign in to use this network</h1></html>", "", "null",
                                  "[[]]", R"({"Data":7})"};

class Socket {
 public:
  explicit Socket(int handle = socket(AF_INET, SOCK_STREAM, 0)) : handle(handle) {}
  ~Socket() { close(handle); }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  /// Empty once the peer has hung up.
  std::string Receive() const {
    std::array<char, 1 << 16> bytes;
    return {bytes.data(),
            static_cast<std::size_t>(std::max<ssize_t>(read(handle, bytes.data(), bytes.size()), 0))};
  }

  // `MSG_NOSIGNAL` makes a write to a peer that has gone fail, where SIGPIPE would by default end
  // the process.
  void Send(std::string_view bytes) const { send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  const int handle;
};

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

/// Passes the client's request on to the game's own server, and returns the whole answer.
std::string Ask(const std::string& own_socket, const Socket& client) {
  const Socket server(socket(AF_UNIX, SOCK_STREAM, 0));
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  own_socket.copy(address.sun_path, sizeof address.sun_path - 1);
  if (connect(server.handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0) return "";
  std::string answer;
  std::array<pollfd, 2> ends{{{client.handle, POLLIN}, {server.handle, POLLIN}}};
  while (poll(ends.data(), ends.size(), -1) > 0) {
    // Any event counts, as `poll` also reports a hang-up that was not asked for. Once nothing is
    // left to read, `Receive` comes back empty and ends the loop.
    const bool from_client = ends[0].revents != 0;
    const std::string bytes = (from_client ? client : server).Receive();
    if (bytes.empty()) break;
    from_client ? server.Send(bytes) : void(answer += bytes);
  }
  return answer;
}

// `Range` leaves out its upper end: five items give 0 to 4.
int AnyIndex(const auto& items, Random& random) { return random.Range(0, static_cast<int>(items.size())); }

/// With no length, so that only hanging up ends it.
std::string Success(std::string_view date, std::string_view body) {
  return fmt::format("HTTP/1.1 200 OK\r\nDate: {}{}{}", date, kEndOfHead, body);
}

std::string Lie(std::string body, Random& random) {
  if (body.empty() || random.Range(0, 2) == 0) {
    body = kFalseBodies[AnyIndex(kFalseBodies, random)];
  } else {
    // A value of 1 to 15 flips only the low half of a byte, and at least one bit of it: 5 turns
    // the digit 7 into 2. The same place can be drawn twice, so four is the most that change.
    for (int i = 0; i < kChangedBytes; ++i)
      body[AnyIndex(body, random)] ^= static_cast<char>(random.Range(1, 16));
  }
  return Success(kFalseDates[AnyIndex(kFalseDates, random)], body);
}

std::string Spoil(const std::string& answer, Fault fault, Random& random) {
  const std::size_t head = answer.find(kEndOfHead);
  // An answer without a full head, such as the empty one after a failed connection, goes back as
  // it is.
  if (head == std::string::npos) return answer;
  const std::string body = answer.substr(head + kEndOfHead.size());
  const bool heads = random.Range(0, 2) == 0;
  switch (fault) {
    case Fault::None: break;
    case Fault::Down: return heads ? "" : fmt::format("HTTP/1.1 503 Service Unavailable{}", kEndOfHead);
    case Fault::Truncating:
      if (heads) return answer.substr(0, AnyIndex(answer, random));
      // This head is new and promises no length, so the client cannot tell from it that the body
      // was cut.
      return Success(Clock::ServerUtcNow().ToRfc1123(), body.substr(0, AnyIndex(body, random)));
    case Fault::Lying: return Lie(body, random);
  }
  return answer;
}

void Relay(int listener, std::string own_socket, Fault fault, Random random) {
  while (true) {
    const Socket client(accept(listener, nullptr, nullptr));
    client.Send(Spoil(Ask(own_socket, client), fault, random));
  }
}

}  // namespace

std::string Serve(Fault fault, std::uint64_t seed) {
  const std::string& origin = ContentServer::EmbeddedServer::Instance().Origin();
  if (fault == Fault::None) return origin;

  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system choose a free one, which `getsockname` then writes into this address.
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  auto* any_address = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, any_address, size) < 0 || listen(listener, SOMAXCONN) < 0 ||
      getsockname(listener, any_address, &size) < 0) {
    throw std::system_error(errno, std::generic_category(), "cannot listen");
  }
  // The socket listens already, so a client may connect before the thread first accepts. The
  // thread outlives this call, and so gets its own copies.
  std::thread(Relay, listener, ContentServer::EmbeddedServer::Instance().Socket(), fault, Random(seed))
      .detach();
  return fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
}

}  // namespace nestwell::FaultyServer
