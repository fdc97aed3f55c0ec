#pragma once

#include <string>

#include "engine/core/component.h"
#include "platform/saves/persisted.h"

namespace nestwell {

namespace RemoteSettings {
struct Response;
}

/// Fetches the remote settings at launch, and shows the server's notice once a launch, as often as it says.
class RemoteConfig : public Component {
 public:
  static inline Ref<RemoteConfig> instance;

  std::string notice;
  int noticeCount = 0;
  /// A new key starts the count again.
  std::string noticeKey;
  bool noticeShowed = false;
  std::string assignmentId;
  int updateLocalization = 1;

  PersistedAt<int> NoticeCountShowed() const { return PersistedAt<int>(noticeKey + "NoticeCountShowed"); }

  /// Every handler hears the answer.
  static void Fetch();
  /// Whether the values came from the server just now. If not, it logs what they are.
  static bool IsFresh(const RemoteSettings::Response& response);
  /// Has the embedded server answer with its file and, laid over that, the setting
  /// "remote_settings.overrides".
  static void AddServerRoute();

  void ApplyRemoteSettings(const RemoteSettings::Response& response);

 private:
  void OnCreate() override;
};

}  // namespace nestwell
