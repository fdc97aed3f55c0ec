#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/content_server.h"

namespace httplib {
class Server;
}

namespace nestwell::ContentServer {

/// The server inside the game. It listens on loopback alone, and serves no file outside its folder.
class EmbeddedServer {
 public:
  static EmbeddedServer& Instance();
  ~EmbeddedServer();

  /// "http://127.0.0.1:PORT". The first call starts the server; if it cannot start, nothing answers there.
  const std::string& Origin();

  void AddRoute(std::string pattern, Handler handler);

 private:
  struct Route {
    std::string pattern;
    Handler handler;
  };

  EmbeddedServer();
  void Start();
  Reply Answer(const Call& call);
  std::optional<Reply> AnswerByRoute(const Call& call);

  std::filesystem::path folder_;
  std::string origin_;
  std::mutex routes_mutex_;
  std::vector<Route> routes_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};

}  // namespace nestwell::ContentServer
