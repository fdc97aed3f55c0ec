/*
 * Sends the sign-in and record requests as JSON and turns each response into an `Answer`. A
 * request goes through `Post` to the address that `server` gives and comes back as a `Call`, whose
 * `Result` is read once it is done. The record calls name their player, so that an answer about
 * another is refused; the sign-ins name none, as the id is what they ask for.
 */
#include "platform/services/accounts.h"

#include <nlohmann/json.hpp>

#include "platform/settings.h"
#include "platform/text/json.h"
#include "platform/text/strings.h"

namespace nestwell::Accounts {
namespace {

using Json = nlohmann::json;

constexpr Http::Limits kLimits{.seconds = 10, .bytes = 4 << 20};

/// Main thread only, as every call is.
Address server = nullptr;

Call Post(const std::string& path, const Json& body, std::string player_id = "") {
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  const std::string text = body.dump(-1, ' ', false, Json::error_handler_t::replace);
  const std::string url = server == nullptr ? "" : server(path);
  return Call(Http::PostJson(url, text, kLimits), std::move(player_id));
}

Call PostToBackend(const std::string& operation, const Json& body, std::string player_id = "") {
  return Post(
      "/backend/" + Strings::PercentEncode(Settings::GetString("accounts.title_id")) + "/" + operation, body,
      std::move(player_id));
}

}  // namespace

void UseServer(Address address) { server = address; }

Answer Call::Result() const {
  if (!request_.Succeeded()) return {.error = request_.Error()};
  Json root;
  if (JsonText::Parse(request_.Body(), root)) return {.error = "the server's answer cannot be read"};
  try {
    // A missing `id`, or a record that is not a string, throws into the catch below; missing
    // `records` merely leave the map empty.
    Answer answer{.id = root.at("id"), .records = root.value("records", Records{})};
    // Another player's records, taken into the save, would make this player someone else.
    if (!player_id_.empty() && answer.id != player_id_)
      return {.error = "the server answered for another player"};
    return answer;
  } catch (const Json::exception&) {
    return {.error = "the server's answer cannot be read"};
  }
}

Call SignInToSocial() {
  return Post("/social/sign-in", {{"id", Settings::GetString("accounts.social_user")}});
}

Call SignInToBackend(const std::string& social_id) { return PostToBackend("sign-in", {{"id", social_id}}); }

Call ReadRecords(const std::string& player_id) {
  return PostToBackend("read", {{"id", player_id}}, player_id);
}

Call WriteRecords(const std::string& player_id, const Changes& changes) {
  Json records = Json::object();
  // A deletion travels as null: "a" set to "1" and "b" without a value give {"a":"1","b":null}.
  for (const auto& [key, value] : changes) records[key] = value ? Json(*value) : Json();
  return PostToBackend("write", {{"id", player_id}, {"records", records}}, player_id);
}

}  // namespace nestwell::Accounts
