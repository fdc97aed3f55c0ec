#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The remote-settings service: typed values that the server may change between launches. The last good
/// answer is kept in the data folder.
namespace nestwell::RemoteSettings {

enum class Origin { Default, Cached, Remote };

/// A value that is absent, of another type or out of range reads as the fallback.
struct Response {
  Origin origin = Origin::Default;
  std::string assignmentId;
  std::map<std::string, std::variant<bool, double, std::string>, std::less<>> values;

  bool GetBool(std::string_view key, bool fallback = false) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
};

/// None for a text that is not the server's document.
std::optional<Response> Parse(std::string_view text, Origin origin);

/// Every handler hears the end of every fetch, whoever asked for it.
void AddHandler(std::function<void(const Response&)> handler);
void SetCustomUserID(std::string id);

/// Ends in a later frame, within a few seconds whatever the server does.
void Fetch(std::string_view url);

/// Forgets the handlers and the user.
void ShutDown();

}  // namespace nestwell::RemoteSettings
