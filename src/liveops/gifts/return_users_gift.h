#pragma once

#include <vector>

#include "economy/rewards.h"
#include "engine/core/component.h"
#include "platform/time/date_time.h"

namespace nestwell {

class Animator;
class Button;
class GiftDetails;
class UnlockButton;

using GiftReward = Reward;

/// Welcomes back a player who was away for a week or more. It decides once a launch, by the server's time,
/// and shows the gift in a room after the login calendar. An unclaimed gift comes again at the next launch.
class ReturnUsersGift : public Component {
 public:
  static inline Ref<ReturnUsersGift> instance;
  /// No gift is due in this run, or it has been claimed. Quests complete only from then on.
  static inline bool returningUsersGiftDone = false;

  bool useLocalTime = false;
  std::vector<GiftReward> day7Rewards;
  std::vector<GiftReward> day14Rewards;

  Ref<Animator> mainAnime;
  /// A place for each entry of the longer list.
  std::vector<Ref<Node>> rewardPos;
  Ref<Node> giftTemplate;
  Ref<Node> noInternetPopup;
  Ref<Button> claimButton;
  Ref<Button> doubleButton;

  /// The gift is on the screen and not yet claimed.
  static bool IsShowing() { return instance && instance.Get()->showingRewards; }

  void CreateRewards(std::vector<GiftReward> rewards);
  void DoubleReward();
  void AdSuccess();
  void ClaimReward();
  void ShowHideNoInternet(bool show);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnBack() override;

  Task Launch();
  Task GetInternetTime();
  void Decide();
  void Show();
  Task CreateCo(std::vector<GiftReward> rewards);
  void Pay() const;
  void Settle();

  /// In UTC.
  DateTime currentDateTime;
  /// As read when the gift was decided.
  DateTime lastVisit;
  std::vector<GiftReward> currentRewards;
  std::vector<Ref<GiftDetails>> allGifts;
  std::vector<Ref<UnlockButton>> allUnlockButtons;
  int amountMult = 1;
  bool showingRewards = false;
  TaskHandle reveal_;
};

}  // namespace nestwell
