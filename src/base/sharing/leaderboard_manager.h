#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace nestwell {

/// Where a platform's own leaderboards would be reached. The game has none, so nobody counts as signed in to
/// them and their buttons lead nowhere.
class LeaderboardManager : public Component {
 public:
  static inline Ref<LeaderboardManager> instance;

  static void ShowLeaderboard() {}
  static void AuthenticateUser() {}
  static void ReportScore(int /*score*/, std::string_view /*leaderboard_id*/) {}
  static void ReportScoreWithGlobalID(std::string_view /*leaderboard_id*/) {}
  static bool IsAuthenticated() { return false; }

  /// Signs in to the social service unseen; only a failure is logged.
  Task SilentLogin();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { ClaimInstance(instance); }
};

}  // namespace nestwell
