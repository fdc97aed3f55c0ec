#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/failure.h"
#include "platform/tunable.h"
#include "server/content_server.h"

/// The embedded server's HTTP, in a library of its own that is loaded when the server first starts, so that
/// the program's start holds none of it.
namespace nestwell::ContentServer {

/// What a stranger's connection may hold. The game's own requests arrive whole within a millisecond, and it
/// never has more than a dozen under way, each of which passes the gate at once.
struct ListenerLimits {
  using Milliseconds = std::chrono::milliseconds;

  Tunable<std::size_t> workers{"listener.workers", 2, "threads that answer requests that passed the gate"};
  Tunable<std::size_t> maxBody{"listener.max_body", 4 << 20, "bytes in a request's body"};
  /// The game's heads are under 300 bytes.
  Tunable<std::size_t> maxHead{"listener.max_head", 16 << 10, "bytes in a request's head"};
  /// Far more than the game sends (five), and few enough that a head is read in no time.
  Tunable<std::size_t> maxHeaders{"listener.max_headers", 64, "headers in a request's head"};
  /// For a request's head and body, and for a pause without a byte.
  Tunable<Milliseconds> requestTime{"listener.request_time", Milliseconds{5000},
                                    "for a request's head and body"};
  Tunable<Milliseconds> idleTime{"listener.idle_time", Milliseconds{2000}, "for a pause without a byte"};
  /// For the answer to leave, and then for what the client still sends after it to be read and dropped
  /// (closing on unread bytes would reset the connection and could lose the answer on the way).
  Tunable<Milliseconds> sendIdleTime{"listener.send_idle_time", Milliseconds{10000},
                                     "for a pause while the answer leaves"};
  Tunable<Milliseconds> lingerTime{"listener.linger_time", Milliseconds{1000},
                                   "for what the client sends after the answer"};
  /// Connections at once, and from one process, that have not yet sent a request that passed the gate.
  Tunable<std::size_t> maxWaiting{"listener.max_waiting", 64, "connections at once without a request yet"};
  Tunable<std::size_t> maxWaitingPerPeer{"listener.max_waiting_per_peer", 32,
                                         "connections from one process without a request yet"};
  /// However many connections come, one is given so long to send its head before a newer one may take its
  /// place: the game's own sends it in its next frame.
  Tunable<Milliseconds> grace{"listener.grace", Milliseconds{250},
                              "for a connection's head before a newer one may take its place"};
  /// New connections taken before those already open are read again, so that a flood of them cannot push
  /// out a request that has already arrived.
  Tunable<int> acceptsAtOnce{"listener.accepts_at_once", 8, "new connections taken before the open are read"};
  /// When the process has no file left to give, how long to leave the queue of new connections alone.
  Tunable<Milliseconds> fullPause{"listener.full_pause", Milliseconds{100},
                                  "for the queue of new connections when no file is left"};

  /// Every one of them, in the order above.
  std::vector<TunableEntry> Entries() const {
    return EntriesOf(workers, maxBody, maxHead, maxHeaders, requestTime, idleTime, sendIdleTime, lingerTime,
                     maxWaiting, maxWaitingPerPeer, grace, acceptsAtOnce, fullPause);
  }
};

/// Where and for whom a listener answers.
struct Opening {
  /// A Unix-domain socket's path, short enough for one (at most 107 bytes), in a folder that only `owner`
  /// may enter. A socket left there by a run that ended without closing it is replaced.
  std::string socket;
  /// The one Host that the game's requests carry.
  std::string host;
  std::string secret;
  /// Answered without the secret, for a program that does not know it: only as "GET PATH", with no query
  /// and no body.
  std::string openPath;
  /// The only user whose connections are taken, by the credentials that the system gives of a peer.
  uid_t owner = 0;
  ListenerLimits limits;
};

/// Answers the game on a socket of this machine, on threads of its own, until it is destroyed. A call reaches
/// `answer` only once its head has passed every check below, and with its path and query decoded; the reply
/// goes back as it is, and the connection is closed after it.
///
/// What it takes: a connection from the owner's processes alone; GET, or POST of "application/json" with a
/// length; the Host of the opening; no Origin, which only a browser sends; "Authorization: Bearer SECRET"
/// with the secret of the opening. Anything else is refused before its body is read. A request has a few
/// seconds for its head and body, and the connections that have not yet sent one are capped, at once and for
/// each process, the oldest of them giving way to a new one once it has had a moment to send its head. The
/// game's own process is never pushed out.
///
/// Where it cannot go on (the system refuses to wait on its connections), it closes them all and its socket,
/// so that every request fails at once rather than waits, and tells `stopped` why, once, from its thread.
class Listener {
 public:
  virtual ~Listener() = default;

  [[nodiscard]] virtual Failure Listen(const Opening& opening) = 0;
};

using Stopped = std::function<void(const std::string& reason)>;

/// The library's one entry, by this name.
using MakeListener = Listener* (*)(const Handler& answer, const Stopped& stopped);
constexpr const char* kMakeListener = "NestwellMakeListener";
constexpr const char* kListenerLibrary = "libnestwell-listener.so";

}  // namespace nestwell::ContentServer
