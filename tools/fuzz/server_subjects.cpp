/*
 * Feeds fuzzed input to the embedded content server by two routes, raw bytes over its Unix socket
 * and requests through the HTTP client, and to the settings loader. Each function that returns
 * samples supplies starting inputs for the function after it, which runs one input and calls abort
 * when a rule is broken. The two server routes share the records folder: the raw route demands
 * that it does not exist, while the client route deletes it before each request and inspects it
 * afterwards.
 */
#include "fuzz/server_subjects.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/text/json.h"
#include "server/content_server.h"
#include "server/embedded_server.h"

namespace nestwell::Fuzz {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::string>;

// The one file name that may appear among the records; the sample that writes as "player-other"
// probes exactly this rule.
constexpr const char* kPlayerFile = "player-tester.json";

/// The status line of the answer to `bytes`, or nothing where the server closed without one.
std::string Exchange(std::string_view bytes) {
  // Called only for its effect, as the result is dropped, and before the socket's path is asked
  // for.
  std::ignore = ContentServer::Url();
  const std::string& path = ContentServer::EmbeddedServer::Instance().Socket();
  const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  // Copying one byte less than the array holds keeps the final zero from the initializer, so the
  // path stays terminated.
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  const timeval wait{.tv_sec = 10, .tv_usec = 0};
  // A server that neither answers nor closes ends the read loop after ten seconds without data,
  // instead of blocking the run.
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::abort();
  for (std::size_t sent = 0; sent < bytes.size();) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would
    // kill the process. A send may also take only part of the bytes, hence the loop.
    const ssize_t count = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) break;  // refused before the end
    sent += static_cast<std::size_t>(count);
  }
  // Closes only the sending half, so the server sees the end of a truncated request while its
  // answer can still be read.
  shutdown(connection, SHUT_WR);
  std::string answer;
  char chunk[4096];
  for (ssize_t count; (count = recv(connection, chunk, sizeof chunk, 0)) > 0;) answer.append(chunk, count);
  close(connection);
  // With no line break, find gives npos and the whole answer is returned, which is empty if
  // nothing came.
  return answer.substr(0, answer.find("\r\n"));
}

fs::path RecordsFolder() { return Platform::DataFolder() / "backend"; }

/// Aborts where the server has written anything but the game's own player's records, or them damaged.
void CheckRecords() {
  std::error_code error;
  // With the error code passed, a missing folder yields no entries instead of throwing, so a
  // request that stored nothing passes.
  for (const auto& entry : fs::directory_iterator(RecordsFolder(), error)) {
    if (entry.path().filename() != kPlayerFile) std::abort();
    const auto records = JsonText::ParseOrDiscard(Files::Read(entry.path()).value_or(""));
    if (!records.is_object()) std::abort();
  }
}

}  // namespace

Samples StrangersRequests() {
  const std::string host = fmt::format("Host: {}\r\n", ContentServer::EmbeddedServer::kHost);
  const std::string write = R"({"id": "player-tester", "records": {"Coins": "1"}})";
  // The lengths must match the bodies: the first is computed, and the doubled braces in the second
  // format string come out as the two bytes {}.
  return {
      "GET / HTTP/1.1\r\n" + host + "Accept: */*\r\n\r\n",
      "GET /news/today.json?a=1&b=%20 HTTP/1.1\r\n" + host + "Authorization: Bearer 00\r\n\r\n",
      fmt::format(
          "POST /backend/7E2A/write HTTP/1.1\r\n{}Content-Type: text/plain\r\nContent-Length: {}\r\n\r\n{}",
          host, write.size(), write),
      fmt::format("POST /backend/7E2A/read HTTP/1.1\r\n{}Origin: http://page.example\r\nContent-Type: "
                  "application/json\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n{{}}",
                  host),
      "OPTIONS / HTTP/1.1\r\nHost: rebound.example\r\nAccess-Control-Request-Method: POST\r\n\r\n",
  };
}

void SendAsAStranger(std::string_view request) {
  const std::string status = Exchange(request);
  // What the game would answer: its pages, its routes' answers, a missing file, a handler that threw.
  if (status.starts_with("HTTP/1.1 2") || status.starts_with("HTTP/1.1 3") ||
      status == "HTTP/1.1 404 Not Found" || status.starts_with("HTTP/1.1 500"))
    std::abort();
  // A refusal must also leave no trace, so the folder's mere existence counts as a failure.
  if (fs::exists(RecordsFolder())) std::abort();
}

Samples GamesRequests() {
  return {
      "GET /",
      "GET /remote_settings.json",
      "GET /news/../content?x=%2e%2e",
      "/social/sign-in\n{\"id\": \"tester\"}",
      "/backend/7E2A/sign-in\n{\"id\": \"tester\"}",
      "/backend/7E2A/read\n{\"id\": \"player-tester\"}",
      "/backend/7E2A/write\n{\"id\": \"player-tester\", \"records\": {\"Coins\": \"1\", \"Gems\": null}}",
      "/backend/7E2A/write\n{\"id\": \"player-other\", \"records\": {\"Coins\": \"1\"}}",
  };
}

void SendAsTheGame(std::string_view request) {
  std::error_code error;
  // Records left by an earlier input would otherwise be blamed on this one.
  fs::remove_all(RecordsFolder(), error);
  const std::size_t line_end = request.find('\n');
  const std::string_view first = request.substr(0, line_end);
  const std::string url = ContentServer::Url(first.starts_with("GET ") ? first.substr(4) : first);
  // The line break alone picks the method: "GET /" has none and fetches "/", while
  // "/social/sign-in" followed by a line break and JSON posts that JSON. A first line starting
  // with "GET " still posts if a body follows.
  Http::Request answer =
      line_end == std::string_view::npos ? Http::Get(url) : Http::PostJson(url, request.substr(line_end + 1));
  while (!answer.IsDone()) Http::Poll(0);
  if (answer.Status() == 500) std::abort();  // a handler that threw
  CheckRecords();
}

Samples SettingsFiles() {
  return {
      Resources::Read("data/settings.json").value(),
      R"({"remote_settings": {"overrides": {"Notice": "Hello", "NoticeCount": 3}}, "accounts": {"social_user": "x"}})",
      R"({"content_server": "", "device": {"online": true}, "links": {"allowed_schemes": ["https"]}})",
  };
}

void ReadSettingsFile(std::string_view file) {
  const fs::path path = Platform::DataFolder() / "settings.json";
  std::ignore = Files::Write(path, file);
  // Load returns something truthy on failure, so the block runs only for a file that was accepted.
  if (!Settings::Load(path.string())) {
    std::ignore = std::tuple(Settings::GetJson("remote_settings"), Settings::GetJson("accounts"));
    // Only ever from the game's own server: the file may name any address.
    if (Settings::Override(R"({"content_server": "", "device": {"online": true}})")) std::abort();
    const Http::Request served = Http::GetBlocking(ContentServer::Url("remote_settings.json"));
    if (served.Status() == 500) std::abort();
  }
  // Loads the default settings again, so that this input's values do not carry over to the next.
  if (Settings::Load()) std::abort();
}

}  // namespace nestwell::Fuzz
