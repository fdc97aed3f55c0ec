#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/saves/item_id.h"
#include "base/time/scheduled_task.h"
#include "economy/profile/user_match3.h"
#include "liveops/spin/spin_tasks.h"

namespace nestwell {

/// The player's profile in the match-3 kit: item stocks, level statistics and timers. Changing it does not
/// save it.
class CurrentUser : public UserMatch3 {
 public:
  /// The kit's own lives: refills the item `life` up to `lifeslot`, one a period, on the kit clock.
  class LifeSystemTask : public ScheduledTask {
   public:
    explicit LifeSystemTask(CurrentUser& owner) : ScheduledTask("Life"), user(owner) {}

    /// The board's tuning replaces it when the task starts.
    TimeSpan cooldownTime = TimeSpan::FromMinutes(30);
    /// None while no refill is pending.
    std::optional<DateTime> nextLifeTime;
    std::optional<DateTime> unlimitedLivesEnd;

    /// The time left of unlimited lives, or else until the next life; "..." when there is none to tell.
    std::string GetTimer() const;
    /// Negative once the period has passed.
    float GetUnlimitedHours() const;
    /// How far the next life has come, from 0 to 1.
    float GetLifeProgression() const;
    bool IsFull() const { return !nextLifeTime; }
    bool HasLife() const;

    /// Does nothing while the kit clock has no time.
    void SetUnlimitedLives(double hours);
    void Refuel();
    void BurnLife();

    using ScheduledTask::Deserialize;
    using ScheduledTask::Serialize;
    Values Serialize() const override;
    void Deserialize(const Values& values) override;

   private:
    std::optional<NextCall> OnStart(DateTime time) override;
    void Refill();
    void CollectArrivedLives();
    NextCall RefillAt(std::optional<DateTime> time);
    bool IsBelowCapacity() const;
    bool IsRefilling() const;

    CurrentUser& user;
  };

  /// Null until the first level scene has loaded it. Replace it with `SetMain`.
  static inline std::shared_ptr<CurrentUser> main;
  /// Makes it the current profile and schedules its tasks.
  static void SetMain(std::shared_ptr<CurrentUser> profile);

  LifeSystemTask lifeSystem{*this};
  DailySpinTask dailySpin{*this};
  RewardedSpinTask rewardedSpin{*this};
  std::string userID;
  std::string hardwareID;
  /// In the order the items were first read.
  std::vector<std::pair<ItemID, int>> inventory;
  int sessionCount = 0;
  /// By the online layer.
  std::optional<DateTime> lastSave;

  CurrentUser();

  /// An item that was never read starts at its first-start count.
  int Item(ItemID id);
  void SetItem(ItemID id, int value);
  void AddItem(ItemID id, int amount);
  /// Copies the gem balance into the item `coin`, when there is a profile.
  static void MirrorGems();

  void UpdateLevelStatistic(int level_number, const std::function<void(LevelStatistic&)>& change);
  /// No level is complete and no stock has changed.
  bool IsEmpty() const;
  /// Whether both belong to the same player.
  bool CompareTo(const CurrentUser& other) const { return userID == other.userID; }

  void Save() const;

  /// The XML text; reading gives null for one that does not parse.
  std::string Serialize() const;
  static std::shared_ptr<CurrentUser> Deserialize(std::string_view text);
  /// The same in JSON, which carries neither the identity nor the counts of plays.
  std::string SerializeJSON() const;
  static std::shared_ptr<CurrentUser> DeserializeJSON(std::string_view text);

 private:
  int& Stock(ItemID id);
};

/// Keeps the profile in the preference store, beside a checksum of its text.
namespace UserUtils {

void WriteProfileOnDevice(const CurrentUser& profile);
/// A new profile when none is stored or the stored one is not sound.
std::shared_ptr<CurrentUser> ReadProfileFromDevice();
void RemoveProfileFromDevice();

}  // namespace UserUtils

}  // namespace nestwell
