#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/net/local_socket.h"
#include "server/listener.h"

namespace nestwell::ContentServer {

/// The server inside the game. It listens on a Unix-domain socket of the data folder's that only the player
/// can reach (`LocalSocket`), and serves no file outside its folder.
class EmbeddedServer {
 public:
  /// A name that no network resolves: the game's client reaches it on the socket alone.
  static constexpr const char* kHost = "nestwell.invalid";
  static constexpr const char* kOrigin = "http://nestwell.invalid";
  /// The one target answered without the secret (see `AddForwardRoute`).
  static constexpr const char* kOpenPath = "/window/forward";

  static EmbeddedServer& Instance();
  ~EmbeddedServer();

  /// `kOrigin`. The first call starts the server, and so does the first after the data folder changed or
  /// the socket was deleted; where it cannot start, or has stopped, requests there fail at once. Main thread
  /// only.
  const std::string& Origin();
  /// Where it listens, in this process; empty where it does not.
  const std::string& Socket() const;
  /// Loads the library that the start needs.
  void LoadAhead();

  void AddRoute(std::string pattern, Handler handler);

 private:
  struct Route {
    std::string pattern;
    Handler handler;
  };

  EmbeddedServer();
  bool NeedsStart();
  void Start();
  /// Tells the client that no server answers, and says why. From the listener's thread.
  void Stopped(const std::string& reason);
  Reply AnswerDated(const Call& call);
  Reply Answer(const Call& call);
  std::optional<Reply> AnswerByRoute(const Call& call);
  /// Ends the listener, unless this is a child of the process that started it, which has none of its threads.
  void EndListener();

  std::filesystem::path folder_;
  const std::string origin_ = kOrigin;
  /// The data folder that the server last started for, whether or not it could.
  std::optional<std::filesystem::path> started_for_;
  pid_t started_in_ = 0;
  std::atomic<bool> stopped_ = false;
  std::mutex routes_mutex_;
  std::vector<Route> routes_;
  /// Null where the library is missing.
  std::optional<MakeListener> make_listener_;
  LocalSocket socket_;
  std::unique_ptr<Listener> listener_;
};

}  // namespace nestwell::ContentServer
