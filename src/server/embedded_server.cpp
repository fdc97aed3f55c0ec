#include "server/embedded_server.h"

#include <algorithm>

#include <fnmatch.h>
#include <sys/random.h>

#include "platform/files.h"
#include "platform/loaded_library.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace nestwell::ContentServer {
namespace {

constexpr const char* kHost = "127.0.0.1";
/// 256 bits, well past guessing.
constexpr std::size_t kSecretBytes = 32;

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

/// From the system's own source of randomness, in hex; empty where it has none to give.
std::string MakeSecret() {
  unsigned char bytes[kSecretBytes];
  for (std::size_t filled = 0; filled < sizeof bytes;) {
    const ssize_t count = getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (count < 0 && errno != EINTR) return "";
    if (count > 0) filled += static_cast<std::size_t>(count);
  }
  std::string secret;
  for (const unsigned char byte : bytes) secret += fmt::format("{:02x}", byte);
  return secret;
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

// Only the game knows the secret, which lives in this process's memory alone: a page in the player's browser
// or another user of the machine, who can reach the port, cannot ask anything of the server.
void EmbeddedServer::Start() {
  folder_ = Resources::Root().parent_path() / "content";
  LoadAhead();
  std::string secret = MakeSecret();
  if (secret.empty()) Log::Warning("the content server cannot start: the system gives no random numbers");
  if (*make_listener_ && !secret.empty())
    listener_.reset((*make_listener_)([this](const Call& call) { return AnswerDated(call); }));
  const int port = listener_ ? listener_->Listen(kHost, secret) : -1;
  origin_ = fmt::format("http://{}:{}", kHost, std::max(port, 0));
  if (listener_ && port < 0) Log::Warning("the content server cannot listen on {}", kHost);
  if (port >= 0) Http::ShowSecretTo(origin_, std::move(secret));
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
