#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/rewards.h"
#include "engine/core/component.h"
#include "platform/saves/persisted.h"

namespace nestwell {

/// What completing a room pays.
struct RewardInfoFurniture {
  int rewardAmount = 1;
  ERewardType rewardType = ERewardType::None;
  int rewardAmount2 = 1;
  ERewardType rewardType2 = ERewardType::None;

  /// Of all the kinds, a room pays only items and unlimited lives.
  static bool IsPaid(ERewardType type);
  /// Pays something, or is a slot of nothing.
  static bool IsSound(Reward slot);
  /// Both slots are sound.
  bool IsSound() const;
};

/// Keeps the tables of room rewards and furniture gifts: built in, and replaced from the content server once
/// a day. The last good download is cached, encrypted; a bad one changes nothing.
class RoomRewardsManager : public Component {
 public:
  static constexpr Persisted<std::string> LastDataUpdatedDate{"LastDataUpdatedDate"};

  static inline Ref<RoomRewardsManager> instance;

  bool refreshEveryLaunch = false;
  /// Never downloads.
  bool loadLocal = false;
  /// The resource that holds the built-in document.
  std::string localData;
  /// On the content server, unless the setting "room_rewards.address" names another place.
  std::string dataUrl;
  /// By story number, less one.
  std::vector<RewardInfoFurniture> roomRewards;

  /// A pair of nothing for a room that has no row.
  RewardInfoFurniture RewardsOfRoom(int story_number) const;

  /// Applies the whole document or, with a warning, none of it. A room's row that would pay a kind or an
  /// amount that a room cannot pay is left as it was, with a warning.
  bool ProcessJsonData(std::string_view json);

  /// The cached document; empty when there is none that can be read.
  static std::string Load();
  static void Save(std::string_view text);
  /// The same in a second file, as one UTF-7 string after its length.
  static std::string LoadBinary();
  static void SaveBinary(std::string_view text);

  /// To Base64, and back; what cannot be decrypted gives an empty text.
  static std::string Encrypt(std::string_view text);
  static std::string Decrypt(std::string_view base64);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { ClaimInstance(instance); }
  void OnStart() override;

  bool ApplyCache();
  Task Download();
};

}  // namespace nestwell
