#include "server/window_forward.h"

#include "platform/net/http.h"
#include "platform/net/local_socket.h"
#include "platform/services/later.h"
#include "server/embedded_server.h"

namespace nestwell::ContentServer {
namespace {

/// The running game answers at once, from a thread of its server's; it is the player who waits.
constexpr Http::Limits kLimits{.seconds = 3, .bytes = 1 << 10};

}  // namespace

void AddForwardRoute(std::function<void()> bring_forward) {
  EmbeddedServer::Instance().AddRoute(EmbeddedServer::kOpenPath, [bring_forward](const Call&) {
    Later::FromAnyThread(bring_forward);
    return Reply{"The window comes forward"};
  });
}

bool AskToComeForward(const std::filesystem::path& data_folder) {
  LocalSocket socket;
  if (LocalSocket::Find(data_folder, socket)) return false;
  Http::ReachOwnServer({.origin = EmbeddedServer::kOrigin, .socket = socket.Path()});
  return Http::GetBlocking(std::string(EmbeddedServer::kOrigin) + EmbeddedServer::kOpenPath, kLimits)
      .Succeeded();
}

}  // namespace nestwell::ContentServer
