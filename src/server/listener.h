#pragma once

#include <string>

#include "server/content_server.h"

/// The embedded server's HTTP, in a library of its own that is loaded when the server first starts, so that
/// the program's start holds none of it.
namespace nestwell::ContentServer {

/// Answers the game on a port of this machine, on threads of its own, until it is destroyed. A call reaches
/// `answer` only once its head has passed every check below, and with its path and query decoded; the reply
/// goes back as it is, and the connection is closed after it.
///
/// What it takes: GET, or POST of "application/json" with a length; a Host of the address and port that it
/// listens on; no Origin, which only a browser sends; "Authorization: Bearer SECRET" with the secret given
/// to `Listen`. Anything else is refused before its body is read. A request has a few seconds for its head
/// and body, and the connections that have not yet sent one are capped, at once and for each client, the
/// oldest of them giving way to a new one once it has had a moment to send its head.
class Listener {
 public:
  virtual ~Listener() = default;

  /// Listens on a free port of `host` and gives it, or a negative number where it cannot.
  virtual int Listen(const std::string& host, const std::string& secret) = 0;
};

/// The library's one entry, by this name.
using MakeListener = Listener* (*)(const Handler& answer);
constexpr const char* kMakeListener = "NestwellMakeListener";
constexpr const char* kListenerLibrary = "libnestwell-listener.so";

}  // namespace nestwell::ContentServer
