#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/listener.h"

namespace nestwell::ContentServer {

/// The server inside the game. It listens on loopback alone, and serves no file outside its folder.
class EmbeddedServer {
 public:
  static EmbeddedServer& Instance();
  ~EmbeddedServer();

  /// "http://127.0.0.1:PORT". The first call starts the server; if it cannot start, nothing answers there.
  const std::string& Origin();
  /// Loads the library that the start needs.
  void LoadAhead();

  void AddRoute(std::string pattern, Handler handler);

 private:
  struct Route {
    std::string pattern;
    Handler handler;
  };

  EmbeddedServer();
  void Start();
  Reply AnswerDated(const Call& call);
  Reply Answer(const Call& call);
  std::optional<Reply> AnswerByRoute(const Call& call);

  std::filesystem::path folder_;
  std::string origin_;
  std::mutex routes_mutex_;
  std::vector<Route> routes_;
  /// Null where the library is missing.
  std::optional<MakeListener> make_listener_;
  std::unique_ptr<Listener> listener_;
};

}  // namespace nestwell::ContentServer
