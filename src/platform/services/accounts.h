#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/http.h"

/// The social sign-in, and the backend that keeps a signed-in player's records, both reached on the content
/// server. Nothing is sent until one of these is called.
namespace nestwell::Accounts {

using Records = std::map<std::string, std::string>;
/// A key with no value is deleted.
using Changes = std::map<std::string, std::optional<std::string>>;

struct Answer {
  /// When there is one, the rest is empty.
  Failure error;
  /// Of the user or player that the call was about.
  std::string id;
  Records records;
};

/// A question under way. Dropping it gives up on the answer.
class Call {
 public:
  /// An answer about another player than `player_id`, where one is named, is an error.
  explicit Call(Http::Request request, std::string player_id = "")
      : request_(std::move(request)), player_id_(std::move(player_id)) {}

  bool IsDone() const { return request_.IsDone(); }
  /// Once it is done.
  Answer Result() const;

 private:
  Http::Request request_;
  std::string player_id_;
};

/// Where the calls go: the address of a path on the content server. Until one is given, every call fails.
using Address = std::string (*)(std::string_view path);
void UseServer(Address address);

/// As the account of the setting "accounts.social_user".
[[nodiscard]] Call SignInToSocial();
/// A social user is always the same player.
[[nodiscard]] Call SignInToBackend(const std::string& social_id);

/// The answer holds the records of `player_id` alone, or else an error.
[[nodiscard]] Call ReadRecords(const std::string& player_id);
[[nodiscard]] Call WriteRecords(const std::string& player_id, const Changes& changes);

}  // namespace nestwell::Accounts
