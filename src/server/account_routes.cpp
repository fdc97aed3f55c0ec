#include "server/account_routes.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/text/json.h"
#include "server/content_server.h"

namespace nestwell::ContentServer {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

Json Load(const fs::path& file) {
  Json record = JsonText::ParseOrDiscard(Files::Read(file).value_or("{}"));
  return record.is_object() ? record : Json::object();
}

/// `answer` is given the request, whose "id" is safe as a file's name.
void AddJsonRoute(std::string pattern,
                  std::function<Json(const std::string& id, const Json& request)> answer) {
  AddRoute(std::move(pattern), [answer](const Call& call) -> Reply {
    Json request;
    if (const Failure failure = JsonText::Parse(call.body, request)) return {.body = *failure, .status = 400};
    const std::string id = request.at("id");
    if (!Files::IsPlainSegment(id)) return {.body = "No such account", .status = 403};
    return {answer(id, request).dump(), "application/json"};
  });
}

}  // namespace

void AddAccountRoutes() {
  const auto file_of = [data = Platform::DataFolder()](const std::string& player) {
    const fs::path chosen = Settings::GetString("accounts.records_folder");
    return (chosen.empty() ? data / "backend" : chosen) / (player + ".json");
  };
  AddJsonRoute("/social/sign-in", [](const std::string& user, const Json&) { return Json{{"id", user}}; });
  AddJsonRoute("/backend/*/sign-in",
               [](const std::string& user, const Json&) { return Json{{"id", "player-" + user}}; });
  AddJsonRoute("/backend/*/read", [file_of](const std::string& player, const Json&) {
    return Json{{"id", player}, {"records", Load(file_of(player))}};
  });
  AddJsonRoute("/backend/*/write", [file_of](const std::string& player, const Json& request) {
    Json records = Load(file_of(player));
    records.merge_patch(request.at("records"));
    if (const Failure failure = Files::Write(file_of(player), records.dump(1)))
      throw std::runtime_error(*failure);
    return Json{{"id", player}};
  });
}

}  // namespace nestwell::ContentServer
