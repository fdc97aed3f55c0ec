#pragma once

#include <string>

#include "engine/core/component.h"
#include "platform/saves/persisted.h"

namespace nestwell {

namespace RemoteSettings {
struct Response;
}
class Text;

/// Applies the server's switches for ads and the piggy bank, asks the player to update an old app, and
/// rewards one who did. Only values fetched in this run are applied.
class UpdateManager : public Component {
 public:
  static inline Ref<UpdateManager> instance;
  /// The player went to the app store from the notice, and has not had the reward.
  static constexpr Persisted<bool> updateRewardAvailable{"updateRewardAvailable", false};

  Ref<Node> mainPanel;
  Ref<Node> closeButton;
  Ref<Node> rewardPanel;
  Ref<Text> updateDesc;
  bool xMasEffectOn = false;
  /// How many showings of the notice can be closed.
  int noticeCount = 0;
  std::string noticeKey;
  bool UpdateNoticeEnabled = false;
  bool noticeShowed = false;
  /// The version on sale; 0 turns the notice and the reward off.
  float liveVersion = 0;
  float currVersionFormatted = 0;
  /// One of the two panels is up; screens below leave the back key alone.
  bool VersionUpdateAvailable = false;
  std::string assignmentId;

  PersistedAt<int> NoticeCountShowed() const {
    return PersistedAt<int>(noticeKey + "NoticeCountShowedUpdate");
  }

  void ApplyRemoteSettings(const RemoteSettings::Response& response);
  /// The player has updated and is owed the reward, which comes before other gifts.
  bool IsRewardDue() const;
  /// Shows a reward that is due, in a room.
  void CheckForReward();
  void UpdateGame();
  /// Closes both panels, and pays a reward that is due.
  void Exit();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { ClaimInstance(instance); }
  void OnStart() override;

  void ShowNoticeIfOutdated();
};

}  // namespace nestwell
