// Built alone into the library that server/listener.h names. It may use nothing of the game's but headers.
#include <thread>

#include <httplib.h>

#include "server/listener.h"

namespace nestwell::ContentServer {
namespace {

constexpr std::size_t kThreads = 2;
constexpr std::size_t kMaxUploadBytes = 4 << 20;

Call CallOf(const httplib::Request& request) {
  return {.method = request.method,
          .path = request.path,
          .query = {request.params.begin(), request.params.end()},
          .body = request.body};
}

void Send(const Reply& reply, httplib::Response& response) {
  response.status = reply.status;
  response.headers.insert(reply.headers.begin(), reply.headers.end());
  response.set_content(reply.body, reply.contentType);
}

class HttpListener final : public Listener {
 public:
  explicit HttpListener(Handler answer) : answer_(std::move(answer)) {
    server_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server_.set_socket_options([](socket_t) {});  // by default two games could be given the same port
    server_.set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(kMaxUploadBytes);
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
      Send(answer_(CallOf(request)), response);
    };
    server_.Get(".*", handle).Post(".*", handle);
  }

  ~HttpListener() override {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
  }

  int Listen(const std::string& host) override {
    const int port = server_.bind_to_any_port(host);
    if (port < 0) return port;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();  // until then it would not hear `stop`
    return port;
  }

 private:
  Handler answer_;
  httplib::Server server_;
  std::thread thread_;
};

}  // namespace
}  // namespace nestwell::ContentServer

extern "C" nestwell::ContentServer::Listener* NestwellMakeListener(
    const nestwell::ContentServer::Handler& answer) {
  return new nestwell::ContentServer::HttpListener(answer);
}

static_assert(std::is_same_v<decltype(&NestwellMakeListener), nestwell::ContentServer::MakeListener>);
