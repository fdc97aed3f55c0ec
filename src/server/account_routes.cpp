#include "server/account_routes.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/later.h"
#include "platform/settings.h"
#include "platform/text/json.h"
#include "platform/text/strings.h"
#include "server/content_server.h"

namespace nestwell::ContentServer {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr std::size_t kMaxNameLength = 64;

/// The one form of an id, and so of a record file's name: nothing that a path could read as more than a name.
bool IsAccountName(std::string_view id) {
  const auto is_plain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
  return !id.empty() && id.size() <= kMaxNameLength && std::ranges::all_of(id, is_plain);
}

struct Account {
  std::string user;
  std::string player;
};

/// None where the setting names no sound account.
std::optional<Account> OwnAccount() {
  const std::string user = Settings::GetString("accounts.social_user");
  if (!IsAccountName(user) || user.size() > kMaxNameLength - 7) return std::nullopt;
  return Account{user, "player-" + user};
}

bool IsRecords(const Json& records) {
  return records.is_object() &&
         std::ranges::all_of(records, [](const Json& value) { return value.is_string() || value.is_null(); });
}

Json Load(const fs::path& file) {
  Json records = JsonText::ParseOrDiscard(Files::Read(file).value_or("{}"));
  return IsRecords(records) ? records : Json::object();
}

/// Given on the main thread as the routes are added: the data folder is the main thread's, which may even
/// change it while a route runs.
fs::path FileOf(const fs::path& data_folder, const std::string& player) {
  const fs::path chosen = Settings::GetString("accounts.records_folder");
  return (chosen.empty() ? data_folder / "backend" : chosen) / (player + ".json");
}

Reply Refusal(int status, std::string reason) { return {.body = std::move(reason), .status = status}; }

using Answer = std::function<Reply(const Account& account, const Json& request)>;

/// Answers a request whose "id" is `whom` of the own account, under the title of the setting where `titled`.
void AddAccountRoute(std::string pattern, std::string Account::* whom, bool titled, Answer answer) {
  AddRoute(std::move(pattern), [whom, titled, answer = std::move(answer)](const Call& call) -> Reply {
    const auto segments = Strings::SplitTrimmed(call.path, '/');
    if (titled && (segments.size() < 2 || segments[1] != Settings::GetString("accounts.title_id")))
      return Refusal(404, "No such title");
    Json request;
    if (const Failure failure = JsonText::Parse(call.body, request)) return Refusal(400, *failure);
    if (!request.is_object() || !request.contains("id") || !request["id"].is_string())
      return Refusal(400, "The request names no account");
    const auto account = OwnAccount();
    if (!account || request["id"].get<std::string>() != (*account).*whom)
      return Refusal(403, "No such account");
    return answer(*account, request);
  });
}

Reply JsonReply(const Json& body) { return {body.dump(), "application/json"}; }

}  // namespace

void AddAccountRoutes() {
  const fs::path data_folder = Platform::DataFolder();
  AddAccountRoute("/social/sign-in", &Account::user, false,
                  [](const Account& account, const Json&) { return JsonReply({{"id", account.user}}); });
  AddAccountRoute("/backend/*/sign-in", &Account::user, true,
                  [](const Account& account, const Json&) { return JsonReply({{"id", account.player}}); });
  AddAccountRoute(
      "/backend/*/read", &Account::player, true, [data_folder](const Account& account, const Json&) {
        return JsonReply({{"id", account.player}, {"records", Load(FileOf(data_folder, account.player))}});
      });
  AddAccountRoute(
      "/backend/*/write", &Account::player, true, [data_folder](const Account& account, const Json& request) {
        const auto changes = request.find("records");
        if (changes == request.end() || !IsRecords(*changes))
          return Refusal(400, "The records must be an object of texts, or of nulls for those to delete");
        const fs::path file = FileOf(data_folder, account.player);
        Json records = Load(file);
        records.merge_patch(*changes);
        if (const Failure failure = Files::Write(file, records.dump(1))) {
          // The log is the main thread's.
          Later::FromAnyThread(
              [reason = *failure] { Log::Warning("the backend's records cannot be written: {}", reason); });
          return Refusal(500, "The records cannot be written");
        }
        return JsonReply({{"id", account.player}});
      });
}

}  // namespace nestwell::ContentServer
