#pragma once

#include <string>

#include "server/content_server.h"

/// The embedded server's HTTP, in a library of its own that is loaded when the server first starts: linked to
/// the program, it and the libraries that it needs would slow the game's start.
namespace nestwell::ContentServer {

/// Answers GET and POST on a port of this machine, on threads of its own, until it is destroyed. Calls reach
/// `answer` with their path decoded but as sent, and the reply goes back as it is.
class Listener {
 public:
  virtual ~Listener() = default;

  /// Listens on a free port of `host` and gives it, or a negative number where it cannot.
  virtual int Listen(const std::string& host) = 0;
};

/// The library's one entry, by this name.
using MakeListener = Listener* (*)(const Handler& answer);
constexpr const char* kMakeListener = "NestwellMakeListener";
constexpr const char* kListenerLibrary = "libnestwell-listener.so";

}  // namespace nestwell::ContentServer
