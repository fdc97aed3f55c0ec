#include "server/embedded_server.h"

#include <algorithm>

#include <fnmatch.h>
#include <httplib.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace nestwell::ContentServer {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kThreads = 2;
constexpr std::size_t kMaxUploadBytes = 4 << 20;

Reply RootPage(const Call& /*call*/) {
  const std::string marker = Settings::GetString("connectivity.marker");
  return {fmt::format("<!-- {} -->\n<title>Nestwell</title>\n<p>The content server is up.</p>\n", marker),
          "text/html"};
}

std::optional<std::string> ReadBelow(const std::filesystem::path& folder, std::string_view path) {
  const auto segments = Strings::SplitTrimmed(path, '/');
  if (!std::ranges::all_of(segments, Files::IsPlainSegment)) return std::nullopt;
  return Files::Read(folder / Strings::Join(segments, "/"));
}

Call CallOf(const httplib::Request& request) {
  return {.method = request.method,
          .path = '/' + Strings::Join(Strings::SplitTrimmed(request.path, '/'), "/"),
          .query = {request.params.begin(), request.params.end()},
          .body = request.body};
}

void Send(const Reply& reply, httplib::Response& response) {
  response.status = reply.status;
  auto headers = reply.headers;
  headers.emplace("Date", Clock::ServerUtcNow().ToRfc1123());
  headers.emplace("Cache-Control", "no-store");
  response.headers.insert(headers.begin(), headers.end());
  response.set_content(reply.body, reply.contentType);
}

}  // namespace

EmbeddedServer& EmbeddedServer::Instance() {
  static EmbeddedServer server;
  return server;
}

EmbeddedServer::EmbeddedServer() : routes_{{"/", RootPage}} {}

EmbeddedServer::~EmbeddedServer() {
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

const std::string& EmbeddedServer::Origin() {
  if (!server_) Start();
  return origin_;
}

void EmbeddedServer::AddRoute(std::string pattern, Handler handler) {
  const std::scoped_lock lock(routes_mutex_);
  routes_.insert(routes_.begin(), {std::move(pattern), std::move(handler)});
}

void EmbeddedServer::Start() {
  folder_ = Resources::Root().parent_path() / "content";
  server_ = std::make_unique<httplib::Server>();
  server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server_->set_socket_options([](socket_t) {});  // by default two games could be given the same port
  server_->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(kMaxUploadBytes);
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    Send(Answer(CallOf(request)), response);
  };
  server_->Get(".*", handle).Post(".*", handle);

  const int port = server_->bind_to_any_port(kHost);
  origin_ = fmt::format("http://{}:{}", kHost, std::max(port, 0));
  if (port < 0) return Log::Warning("the content server cannot listen on {}", kHost);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();  // until then it would not hear `stop`
}

Reply EmbeddedServer::Answer(const Call& call) {
  if (auto reply = AnswerByRoute(call)) return std::move(*reply);
  if (auto bytes = ReadBelow(folder_, call.path)) return {std::move(*bytes), "application/octet-stream"};
  return {.body = "Not found", .status = 404};
}

std::optional<Reply> EmbeddedServer::AnswerByRoute(const Call& call) {
  const std::scoped_lock lock(routes_mutex_);
  for (const Route& route : routes_) {
    if (fnmatch(route.pattern.c_str(), call.path.c_str(), FNM_PATHNAME) == 0) return route.handler(call);
  }
  return std::nullopt;
}

}  // namespace nestwell::ContentServer
