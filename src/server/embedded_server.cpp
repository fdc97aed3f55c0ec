#include "server/embedded_server.h"

#include <algorithm>

#include <fnmatch.h>

#include "platform/files.h"
#include "platform/loaded_library.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace nestwell::ContentServer {
namespace {

constexpr const char* kHost = "127.0.0.1";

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

/// Null, with the reason logged, where the library is missing.
MakeListener LoadListenerLibrary() {
  LoadedLibrary library(Resources::LibraryFile(kListenerLibrary).string());
  MakeListener make = nullptr;
  if (!library.Find(make, kMakeListener))
    Log::Warning("the content server cannot start: {}", library.Error());
  return make;
}

}  // namespace

EmbeddedServer& EmbeddedServer::Instance() {
  static EmbeddedServer server;
  return server;
}

EmbeddedServer::EmbeddedServer() : routes_{{"/", RootPage}} {}

EmbeddedServer::~EmbeddedServer() = default;

const std::string& EmbeddedServer::Origin() {
  if (origin_.empty()) Start();
  return origin_;
}

void EmbeddedServer::AddRoute(std::string pattern, Handler handler) {
  const std::scoped_lock lock(routes_mutex_);
  routes_.insert(routes_.begin(), {std::move(pattern), std::move(handler)});
}

void EmbeddedServer::LoadAhead() {
  if (!make_listener_) make_listener_ = LoadListenerLibrary();
}

void EmbeddedServer::Start() {
  folder_ = Resources::Root().parent_path() / "content";
  LoadAhead();
  if (*make_listener_)
    listener_.reset((*make_listener_)([this](const Call& call) { return AnswerDated(call); }));
  const int port = listener_ ? listener_->Listen(kHost) : -1;
  origin_ = fmt::format("http://{}:{}", kHost, std::max(port, 0));
  if (listener_ && port < 0) Log::Warning("the content server cannot listen on {}", kHost);
}

/// Every answer is dated by the server's clock and never cached.
Reply EmbeddedServer::AnswerDated(const Call& call) {
  Call normal = call;
  normal.path = '/' + Strings::Join(Strings::SplitTrimmed(call.path, '/'), "/");
  Reply reply = Answer(normal);
  reply.headers.emplace("Date", Clock::ServerUtcNow().ToRfc1123());
  reply.headers.emplace("Cache-Control", "no-store");
  return reply;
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
