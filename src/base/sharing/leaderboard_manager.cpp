/*
 * Makes the silent sign-in to the social service available as an action, next to one for showing
 * leaderboards.
 */
#include "base/sharing/leaderboard_manager.h"

#include "engine/core/schema.h"
#include "platform/log.h"
#include "platform/services/accounts.h"

namespace nestwell {

Task LeaderboardManager::SilentLogin() {
  const Accounts::Call call = Accounts::SignInToSocial();
  // The call is captured by reference, which holds because it lives in the coroutine's frame until
  // the wait ends.
  co_await Until([&call] { return call.IsDone(); });
  if (call.Result().error) Log::Warning("Failed to authenticate");
}

void LeaderboardManager::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Action("ShowLeaderboard", ShowLeaderboard);
  schema.Action("SilentLogin", [this] { StartTask(SilentLogin()); });
}

}  // namespace nestwell
