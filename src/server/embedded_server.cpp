#include "server/embedded_server.h"

#include <algorithm>

#include <fnmatch.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/loaded_library.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "platform/services/later.h"
#include "platform/settings.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace nestwell::ContentServer {
namespace {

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

EmbeddedServer::~EmbeddedServer() { EndListener(); }

const std::string& EmbeddedServer::Origin() {
  if (NeedsStart()) Start();
  return origin_;
}

const std::string& EmbeddedServer::Socket() const { return socket_.Path(); }

void EmbeddedServer::AddRoute(std::string pattern, Handler handler) {
  const std::scoped_lock lock(routes_mutex_);
  routes_.insert(routes_.begin(), {std::move(pattern), std::move(handler)});
}

void EmbeddedServer::LoadAhead() {
  if (!make_listener_) make_listener_ = LoadListenerLibrary();
}

/// The server belongs to its data folder, and to the socket there: a new folder, as each test has, or a
/// socket deleted with the folder that held it, needs a new one. One that could not start, or stopped, is
/// not tried again on the same folder, which would only say the same again.
bool EmbeddedServer::NeedsStart() {
  const std::filesystem::path& data = Platform::DataFolder();
  if (!started_for_ || *started_for_ != data) return true;
  if (!listener_ || stopped_) return false;
  struct stat status{};
  return stat(socket_.Path().c_str(), &status) != 0;
}

// Only the player's own processes can reach the socket, and of them only the game knows the secret, which
// lives in this process's memory alone.
void EmbeddedServer::Start() {
  EndListener();
  started_for_ = Platform::DataFolder();
  started_in_ = getpid();
  stopped_ = false;
  Http::ReachOwnServer({.origin = origin_});
  folder_ = Resources::Root().parent_path() / "content";
  LoadAhead();
  if (!*make_listener_) return;
  if (const Failure failure = LocalSocket::Find(*started_for_, socket_))
    return Log::Warning("the content server cannot start: {}", *failure);
  socket_.WarnIfShortened();
  std::string secret = MakeSecret();
  if (secret.empty())
    return Log::Warning("the content server cannot start: the system gives no random numbers");
  listener_.reset((*make_listener_)([this](const Call& call) { return AnswerDated(call); },
                                    [this](const std::string& reason) { Stopped(reason); }));
  const Opening opening{
      .socket = socket_.Path(), .host = kHost, .secret = secret, .openPath = kOpenPath, .owner = geteuid()};
  if (const Failure failure = listener_->Listen(opening)) {
    listener_.reset();
    return Log::Warning("the content server cannot start: {}", *failure);
  }
  Http::ReachOwnServer({.origin = origin_, .socket = socket_.Path(), .secret = std::move(secret)});
}

void EmbeddedServer::Stopped(const std::string& reason) {
  stopped_ = true;
  Http::ReachOwnServer({.origin = origin_});
  Later::FromAnyThread([reason] {
    Log::Warning(
        "the content server inside the game has stopped, and downloads fail until the game starts "
        "again: {}",
        reason);
  });
}

void EmbeddedServer::EndListener() {
  if (started_in_ != getpid()) std::ignore = listener_.release();
  listener_.reset();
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
