/*
 * Fetches typed settings from a server and hands the outcome to the handlers. Fetch starts the
 * request, Await looks at it on each run of Later until it is done, and ResponseTo picks the fresh
 * answer, else the cached one, else an empty response of default origin. The handlers are read
 * when a request ends, the user id when it starts.
 */
#include "platform/services/remote_settings.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/platform.h"
#include "platform/services/later.h"
#include "platform/text/json.h"
#include "platform/text/strings.h"

namespace nestwell::RemoteSettings {
namespace {

using Json = nlohmann::json;

// 64 << 10 is 65,536 bytes; the same limit holds when the cached copy is read.
constexpr Http::Limits kLimits{.seconds = 10, .bytes = 64 << 10};

std::vector<std::function<void(const Response&)>> handlers;
std::string user_id;

std::filesystem::path CachePath() { return Platform::DataFolder() / "remote_settings.json"; }

Response ResponseTo(const Http::Request& request) {
  if (const auto fresh = request.Succeeded() ? Parse(request.Body(), Origin::Remote) : std::nullopt) {
    // Only an answer that Parse accepted is cached, so a broken one cannot displace the last good
    // one. If the write fails, the fresh answer is still used.
    if (const Failure failure = Files::Write(CachePath(), request.Body())) Log::Warning("{}", *failure);
    return *fresh;
  }
  Log::Warning("no remote settings: {}", request.Error().value_or("the server's answer cannot be read"));
  return Parse(Files::Read(CachePath(), kLimits.bytes).value_or(""), Origin::Cached).value_or(Response{});
}

void Await(const Http::Request& request) {
  if (!request.IsDone()) return Later::Call(0, [request] { Await(request); });
  const Response response = ResponseTo(request);
  // Loops over a copy, as a handler may add another or shut the service down.
  for (const auto& handler : std::vector(handlers)) handler(response);
}

// The type must match exactly: a setting of 1 is a number and is not found as a bool.
template <class T>
const T* Find(const Response& response, std::string_view key) {
  const auto found = response.values.find(key);
  return found == response.values.end() ? nullptr : std::get_if<T>(&found->second);
}

// The range is checked before the cast, as converting a double that does not fit an int is
// undefined. As an int, 3.7 reads as 3, while 3000000000 gives the fallback.
template <class T>
T NumberOr(const Response& response, std::string_view key, T fallback) {
  const double* number = Find<double>(response, key);
  return number && std::abs(*number) <= std::numeric_limits<T>::max() ? static_cast<T>(*number) : fallback;
}

}  // namespace

std::optional<Response> Parse(std::string_view text, Origin origin) {
  const Json root = JsonText::ParseOrDiscard(text);
  if (!root.is_object() || !root.contains("settings") || !root["settings"].is_object()) return std::nullopt;

  Response response{origin};
  if (const auto id = root.find("assignmentId"); id != root.end() && id->is_string())
    response.assignmentId = *id;
  for (const auto& [key, value] : root["settings"].items()) {
    // Whole numbers become doubles too. A null, an array or an object is left out, and so reads as
    // the fallback.
    if (value.is_boolean()) response.values[key] = value.get<bool>();
    if (value.is_number()) response.values[key] = value.get<double>();
    if (value.is_string()) response.values[key] = value.get<std::string>();
  }
  return response;
}

bool Response::GetBool(std::string_view key, bool fallback) const {
  const bool* value = Find<bool>(*this, key);
  return value ? *value : fallback;
}

int Response::GetInt(std::string_view key, int fallback) const { return NumberOr(*this, key, fallback); }

float Response::GetFloat(std::string_view key, float fallback) const {
  return NumberOr(*this, key, fallback);
}

std::string Response::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(*this, key);
  return value ? *value : std::string(fallback);
}

void AddHandler(std::function<void(const Response&)> handler) { handlers.push_back(std::move(handler)); }

void SetCustomUserID(std::string id) { user_id = std::move(id); }

// The user id is taken now, so setting it later affects only later fetches. An address that
// already has a query, such as one ending in ?a=1, goes on with &user=.
void Fetch(std::string_view url) {
  const char joint = Strings::Contains(url, "?") ? '&' : '?';
  const auto request =
      Http::Get(fmt::format("{}{}user={}", url, joint, Strings::PercentEncode(user_id)), kLimits);
  Later::Call(0, [request] { Await(request); });
}

void ShutDown() {
  handlers.clear();
  user_id.clear();
}

}  // namespace nestwell::RemoteSettings
