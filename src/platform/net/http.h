#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/failure.h"

/// The HTTP client, moved along once a frame on the main thread. It speaks HTTPS with the certificate and
/// host checked, and plain HTTP only to this machine; redirects lead only to HTTPS. On the virtual clock a
/// request to this machine is answered on a fixed frame, so that a run can be repeated exactly.
namespace nestwell::Http {

class Transfer;

struct Limits {
  double seconds = 30;
  std::size_t bytes = std::size_t{64} << 20;
};

/// A request under way or ended; it never ends inside the call that made it. Copies share it, and dropping
/// the last one aborts it. One that was never made reads as aborted.
class Request {
 public:
  Request();
  explicit Request(std::shared_ptr<Transfer> transfer);

  bool IsDone() const;
  /// Done, with a status of 2xx and the whole body.
  bool Succeeded() const;
  /// Why it did not succeed, once it is done. It never quotes the address, which may hold a secret.
  const Failure& Error() const;

  /// From 0 to 1, and exactly 1 once done.
  float Progress() const;
  std::size_t DownloadedBytes() const;

  /// 0 until it is done, and when the server did not answer in full.
  int Status() const;
  /// The name's case does not matter.
  std::optional<std::string> Header(std::string_view name) const;
  const std::string& Body() const;

  void Abort();

 private:
  std::shared_ptr<Transfer> transfer_;
};

[[nodiscard]] Request Get(std::string_view url, Limits limits = {});
[[nodiscard]] Request PostJson(std::string_view url, std::string_view json, Limits limits = {});

/// Holds up the caller until the request is done, which is within the limit. For tools and tests only: the
/// game's frames never wait on the network.
Request GetBlocking(std::string_view url, Limits limits = {.seconds = 3});

/// Moves every request along by a frame, unless they are held.
void Poll(double frame_seconds);

/// While held, requests are made but not begun. A window holds them until its first picture is shown, which
/// loading the HTTP client would delay.
void Hold(bool held);

void AbortAll();

/// The game's own server, on a Unix-domain socket of this machine.
struct OwnServer {
  /// "http://NAME", a name that no network resolves.
  std::string origin;
  /// Where requests to `origin` go; with none, they fail at once, as the server is not running.
  std::string socket;
  /// Carried by requests to `origin`, and by no other request, nor one that a redirect leads elsewhere.
  std::string secret;
};

/// For every later request. Safe from any thread.
void ReachOwnServer(OwnServer server);

/// On the virtual clock, makes this machine take so long over each later request.
void SetLockstepDelay(double seconds);

}  // namespace nestwell::Http
