#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "liveops/calendar/daily_bonus_data.h"
#include "platform/saves/persisted.h"
#include "platform/time/date_time.h"

namespace nestwell {

class Button;
class GiftDetails;
class GiftTween;
class Image;
class RewardDetails;
class Slider;
class Text;
class UnlockButton;

/// The login calendar of a room: one gift for each of the server's days on a seven-day track, and larger ones
/// at milestones. Enabling it checks whether a gift is due; once it is open, the only way out is to claim.
class DailyRewardHandler : public Component {
 public:
  static constexpr int kDays = 7;

  template <class T>
  using PerDay = std::array<Ref<T>, kDays>;

  /// Days collected since the milestones last began again.
  static constexpr Persisted<int> dailyLoginCollectedCount{"dailyLoginCollectedCount"};
  /// That count when a milestone was last claimed.
  static constexpr Persisted<int> LastdailyLoginCollected{"LastdailyLoginCollected"};
  /// A milestone was claimed, and the same day's gift not yet.
  static constexpr Persisted<bool> dailyLoginCollectionIncomplete{"dailyLoginCollectionIncomplete"};

  /// What days 1 to 6 draw from.
  std::vector<DailyBonusData> dailyBonus;
  /// Day 7 draws one index for both: unlimited lives, and a booster or bomb.
  std::vector<DailyBonusData> dailyBonusReward1;
  std::vector<DailyBonusData> dailyBonusReward2;
  /// By rising day; the last closes the cycle.
  std::vector<SpecialRewards> allSpecialRewards;
  bool useLocalTime = false;

  // Which gift is waiting for its claim, and so is doubled by an ad.
  bool specialRewardAvailable = false;
  bool rewardAvailable = false;

  // The page
  Ref<Node> background;
  Ref<Node> containerPanel;
  PerDay<Button> tabButtons;
  PerDay<GiftTween> giftTween;
  PerDay<Node> sparkImage;
  PerDay<Node> confirmImages;
  PerDay<Node> greenTabImages;
  PerDay<GiftDetails> allGiftDetails;
  PerDay<Text> titleTextElement;

  // The reveal of a day's gift
  Ref<Node> giftAnotherParent;
  Ref<Node> confettiBlast;
  Ref<Node> giftContainer;
  Ref<Node> giftContaienrGift1, giftContaienrGift2;
  Ref<Image> giftContaienrGift1ImageElement, giftContaienrGift2ImageElement;
  Ref<Text> giftContaienrGift1TextElement, giftContaienrGift2TextElement;
  /// What each revealed gift is, under its amount.
  Ref<Text> giftContaienrGift1NameElement, giftContaienrGift2NameElement;
  Ref<Node> giftClaimButton, giftDobleClaimButton;

  // Milestones; the first four lists run parallel to `allSpecialRewards`
  std::vector<Ref<RewardDetails>> allRewardDetails;
  std::vector<Ref<Node>> giftOpened;
  std::vector<Ref<Button>> giftButtons;
  std::vector<Ref<GiftTween>> giftTweenSpecial;
  std::vector<Ref<Node>> giftContainerSpecial;
  Ref<Node> specialGiftPanel;
  Ref<Slider> progressSlider;
  Ref<Node> giftTemplate;
  Ref<Node> containerPanelSpecial;
  Ref<Node> giftClaimButtonSpecial, giftDobleClaimButtonSpecial;

  // Notes
  Ref<Node> internetNotAvailable;
  Ref<Node> noAdAvailable;
  Ref<Node> notificationReminder;

  // The rules (daily_reward_handler.cpp)

  /// Starts over, from the question of what day it is.
  void EnableInternetTime();
  void DisableInternetTime() { calendar_.Stop(); }
  /// The calendar, or its question about reminders, is on the screen.
  bool IsShowingDailyLogin() const;

  /// What a day of this week gave; days count from 0.
  static int GetRewardTypeForDay(int day);
  static int GetRewardCountForDay(int day);
  static void SetCollectedReward(int day, int rewardType, int rewardCount);

  // Claiming (daily_reward_handler_claims.cpp)

  void OnGiftButtonClicked() { buttonClicked = true; }
  void OnClickClaimButton();
  void OnClickClaimSpecialButton();
  void OnClickDoubleReward();
  void OnClickDoubleSpecialReward();
  void OnAdSucessful();
  void OnAdSucessfulSpecial();
  void ShowNoAdPanel();

  // The screen (daily_reward_handler_screen.cpp)

  void UpdateClaimInDaysTexts();
  /// Opens that milestone's list of rewards, or closes it when it was the open one.
  void ShowSpecialRewardDetails(int reward);
  void HideDetailsAll();
  void HideDetailsAll(int except);
  /// Closes the screen and brings the HUD back.
  void DelayUpdate();
  /// Asks once in the life of an installation; false when it has asked before.
  bool ShowNotificationPermission();
  void AcceptNotification();
  void DeclinePermission();

  void Describe(Schema& schema) override;

 private:
  static constexpr int kNoDetails = -1;

  void OnEnable() override;
  void OnDisable() override { DisableInternetTime(); }
  void OnUpdate() override;
  void OnBack() override;

  void DescribePage(Schema& schema);
  void DescribeMilestones(Schema& schema);
  void DescribeActions(Schema& schema);

  Task GetInternetTime();
  bool IsDue() const;
  bool IsLastDay() const { return currnetDailyBonus == kDays - 1; }
  void PickGifts();
  /// One, or two on the last day.
  std::vector<DailyBonusData> PickedGifts() const;
  void ScheduleNextGift();

  void PayDay();
  void PayLastDay();
  void PayMilestone(const SpecialRewards& milestone) const;
  void HideNotes();

  void ResetScreen();
  Task Open();
  void ShowMilestone(int index);
  void ShowMilestoneOpened(int index);
  Task OfferMilestone(int index);
  void ShowDay(int day);
  void OfferToday();
  Task Reveal();
  void ShowPickedGifts();
  void FadePage(float opacity);
  void LiftBox(GiftTween& box, float delay);
  void PutBoxBack(GiftTween& box);

  TaskHandle calendar_;
  /// The server's time at the last fetch, in the device's zone.
  DateTime currentDateTimeAll;
  /// The day on the screen, from 0.
  int currnetDailyBonus = 0;
  // Multipliers of the day's gift and the milestone's.
  int amount = 1;
  int amountSpecial = 1;
  bool buttonClicked = false;
  bool specialGiftCollected = false;
  std::vector<Ref<UnlockButton>> allUnlockButtons;
  /// Where the box that is shown large came from.
  Ref<Node> giftParentTransform;
  int anyDetailOpen = kNoDetails;
  /// The press that closed a list has already clicked.
  bool disableSoundNext = false;
};

}  // namespace nestwell
