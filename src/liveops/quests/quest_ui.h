#pragma once

#include <span>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "liveops/quests/star_bar.h"

namespace nestwell {

class Button;
class GiftStatus;
class ScrollView;
class Slider;
class Text;
struct DailyQuest;

/// The quest screen: the day's list, the two star bars, and the opening and paying of their chests, one after
/// another. Rewards that are not claimed before it closes are shown again the next time.
class QuestUI : public Component {
 public:
  static inline Ref<QuestUI> instance;

  Ref<Node> mainPanel;
  Ref<Node> questInfoStat;  ///< the original of a row
  Ref<Node> questsContainer;
  Ref<Text> dailyQuestPointText, weeklyQuestPointsText;
  Ref<Slider> progressSlider, weeklyProgressSlider;
  Ref<Text> remainingTimeDailyQuest;
  Ref<GiftStatus> dailyGift1, dailyGift2, dailyGift3;
  Ref<GiftStatus> weeklyGift1, weeklyGift2, weeklyGift3;

  // An opened chest
  Ref<Node> rewardPanel;
  Ref<Node> rewardInfo;  ///< the original of a reward
  std::vector<Ref<Node>> rewardContainers;
  Ref<Node> giftsBlast;
  Ref<Node> dailyQuestClaimButtons, weeklyQuestClaimButtons;
  Ref<Button> doubleRewardDailyButton, doubleRewardWeeklyButton;

  // Popups
  Ref<Node> detailsPanel;
  std::vector<Ref<Node>> rewardContainersDetails;
  Ref<Node> noAdsPanel;
  Ref<Node> dailyCompletePanel, weeklyCompletePanel;
  Ref<Node> feedbackThankYou, shareThankYou;
  Ref<Node> loadingScreen;

  bool showingUnlockAnimation = false;
  /// Whether the screen may be closed.
  bool canClick = true;
  /// Covers the screen for a moment when the player comes back from another app.
  bool showLoadingForQuest = false;

  // The list (quest_ui.cpp)

  /// Builds the rows anew and updates the counters.
  void ShowProgress();
  void ClearQuestsUI();
  void AddTodaysQuests();
  void CreateQuestsList(const DailyQuest& quest);
  void UpdateQuestPoints();
  void ExitQuests();
  /// Unloads the screen, with none of the manners of `ExitQuests`.
  void Close();

  void ShowHideNoads(bool show);
  void ShowHidedailyCompleted(bool show);
  void ShowHideWeeklyCompleted(bool show);
  void ShowHideFeedbackThankYou(bool show) { ShowHideThankYou(*feedbackThankYou, show); }
  void ShowHideShareThankYou(bool show) { ShowHideThankYou(*shareThankYou, show); }
  /// Shows that thank-you panel after a pause, in which the screen cannot be closed.
  void Thank(Ref<Node> panel);
  void ShowHideLoadingScreen(bool show);
  void ShowLoadingScreen();
  static void PlayButtonSound();

  // The chests (quest_ui_chests.cpp)

  void ClaimReward();
  void ClaimRewardWeekly();
  void DoubleReward();
  void DoubleRewardWeekly();
  void AdSuccess();
  /// Shows what is in the day's first, second or third chest.
  void ShowRewardDetails(int number);
  /// The same for a weekly chest, by its stars.
  void ShowRewardDetailsWeekly(int chest);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnUpdate() override;
  void OnBack() override;
  void OnFocus(bool focused) override;

  void DescribeChests(Schema& schema);

  void Open();
  /// Once ever: runs the list to its end and back, when nothing covers it.
  Task HintAtScrolling();
  bool IsListCovered() const;
  void OnScroll();
  void ShowHideThankYou(Node& panel, bool show);

  using Chests = std::array<Ref<GiftStatus>, StarBar::kChests>;
  Chests DailyGifts() const { return {dailyGift1, dailyGift2, dailyGift3}; }
  Chests WeeklyGifts() const { return {weeklyGift1, weeklyGift2, weeklyGift3}; }

  void ShowRewardsDaily();
  void ShowRewardsWeekly();
  void ShowAllDone();
  void OpenChest(GiftStatus& chest, std::span<const ChestReward> rewards, bool weekly);
  void FinishClaim(Button& double_button);
  void StartAd(bool weekly);
  void ShowDetails(std::span<const ChestReward> contents);
  void Fill(std::span<const Ref<Node>> slots, std::span<const ChestReward> rewards, bool plus) const;

  /// The position of the daily chest on the reward panel.
  int dailyRewardClaimedLast = 0;
  Ref<ScrollView> rows_;
  Ref<Node> title_;
  Tween hinting_;
  /// A chest has been opened since the screen was loaded.
  bool isGiftUnlocking = false;
  int dailyRewardMultiplier = 1;
  int weeklyRewardMultiplier = 1;
  bool watchingAdForDailyQuest = false;
  bool watchingAdForWeeklyQuest = false;
};

}  // namespace nestwell
