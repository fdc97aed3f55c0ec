#pragma once

#include <array>
#include <span>
#include <vector>

#include "economy/rewards.h"
#include "engine/core/component.h"
#include "liveops/offers/daily_rewards_manager.h"

namespace nestwell {

class Image;
class Text;
struct Offer;

/// The daily offers on the deals screen: it shows the three of this period and pays them. It also handles the
/// back key for the whole screen.
class DailyRewardsUI : public Component {
 public:
  /// One offer's part of the screen.
  struct Slot {
    /// The look of each option.
    std::array<Ref<Node>, DailyRewardsManager::kOptions> rewardOptions;
    Ref<Node> collectedButton;

    void Describe(Schema& schema);
  };

  /// One line of the popup that says what was received.
  struct Line {
    Ref<Text> rewardText;
    Ref<Image> rewardThumb;

    void Describe(Schema& schema);
  };

  static inline Ref<DailyRewardsUI> instance;

  std::array<Slot, DailyRewardsManager::kSlots> slots;
  Ref<Node> timer;
  Ref<Text> timeReaimingForNextRewardText;
  /// Shown in place of the timer.
  Ref<Node> noInternet;
  Ref<Node> receivedPopup;
  std::vector<Line> lines;
  Ref<Node> noAdsAvailable;
  // For developers.
  Ref<Node> refreshDealsbutton;
  Ref<Text> currentWorldTimeText;

  /// Buys with gems, or opens the store when they are short.
  void ClaimReward1();
  void ClaimReward2();
  /// Plays the ad, which pays through `WatchedVideoForReward3`.
  void ClaimReward3();
  void WatchedVideoForReward3();

  void ProcessDailyRewards();
  void UpdateRewardButtons();
  void UpdateTimeRemainingForNextReward();
  void UpdateRewardsPopUp(std::span<const Reward> received);
  void ReceivedPopUpClose();
  void ShowNoAds(bool show);
  void ShowNoAdsDelayed() { ShowNoAds(true); }

  /// For developers: new offers, all open, in the same period.
  void RefreshDeals();
  /// Loads the screen again.
  void RefreshDealsAtMidnight();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnUpdate() override { UpdateTimeRemainingForNextReward(); }
  void OnBack() override;

  /// Clicks, and tells the player when the offers are out of reach.
  bool BeginClaim(int slot);
  void Give(int slot, const Offer& offer);
};

}  // namespace nestwell
