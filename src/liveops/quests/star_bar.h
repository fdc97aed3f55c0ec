#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "liveops/gifts/reward_kind.h"
#include "platform/saves/persisted.h"

namespace nestwell {

/// One reward in a quest chest.
struct RewardQuests {
  /// The stars that open the chest, which are also its number.
  int rewardAt = 0;
  RewardKind curType = RewardKind::GEMS;
  /// Not used for gems, whose amounts are drawn.
  int rewardValue = 0;

  void Describe(Schema& schema);
};

struct ChestReward {
  RewardKind kind = RewardKind::GEMS;
  int amount = 0;

  bool operator==(const ChestReward&) const = default;
};

/// The saved state of the day's or the week's stars, and of the three chests that they open.
struct StarBar {
  static constexpr int kChests = 3;

  std::array<int, kChests> chests;
  Persisted<int> stars;
  const char* claimedPrefix;
  const char* gemsPrefix;
  const char* waitingKindsKey;
  const char* waitingAmountsKey;

  PersistedAt<bool> Claimed(int chest) const;
  bool IsReached(int chest) const { return stars >= chest; }
  bool CanOpen(int chest) const { return IsReached(chest) && !Claimed(chest); }
  bool CanOpenAny() const;
  /// The position of the highest chest that the stars reach; -1 for none.
  int HighestReached() const;

  /// What the table puts in that chest, with the gems drawn for this period.
  std::vector<ChestReward> Contents(int chest, std::span<const RewardQuests> table) const;

  /// Rewards taken out of a chest and not yet paid.
  std::vector<ChestReward> Waiting() const;
  void SetWaiting(std::span<const ChestReward> rewards) const;

  /// Begins a period: no stars, nothing waiting, and the chests locked on newly drawn gems.
  void Reset() const;
};

inline constexpr StarBar kDailyBar{.chests = {20, 60, 100},
                                   .stars = Persisted<int>{"DailyQuestStars"},
                                   .claimedPrefix = "DailyQuestsClaimed",
                                   .gemsPrefix = "dailyQuestGems",
                                   .waitingKindsKey = "daiylyQuestRewardArrayType",
                                   .waitingAmountsKey = "daiylyQuestRewardArrayValue"};

inline constexpr StarBar kWeeklyBar{.chests = {200, 350, 600},
                                    .stars = Persisted<int>{"WeeklyQuestStars"},
                                    .claimedPrefix = "WeeklyQuestsClaimed",
                                    .gemsPrefix = "weeklyQuestGems",
                                    .waitingKindsKey = "weeklyQuestRewardArrayType",
                                    .waitingAmountsKey = "weeklyQuestRewardArrayValue"};

}  // namespace nestwell
