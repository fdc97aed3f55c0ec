#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "liveops/quests/star_bar.h"
#include "platform/time/date_time.h"

namespace nestwell {

class Animator;
class Image;
class Shine;
class Text;
struct DailyQuest;
struct QuestInfo;

/// The daily quests. It draws a list for each of the server's UTC days, counts what the rest of the game
/// reports, and pays each finished quest its stars once. The static operations are safe without an instance.
class QuestManager : public Component {
 public:
  /// A kind's name is the key of its saved progress.
  enum class AllQuests {
    SPEND_GEMS_RANGE = 1,
    SPEND_MONEY_RANGE,
    SHARE_GAME,
    UNLOCK_FURNITURE_RANGE,
    USE_HEADSTART_BOOSTER,
    MAKE_IN_APP_PURCHASE,
    CREATE_BOOSTERS_IN_LEVEL,
    CLEAR_LEVELS_IN_ROW,
    CLEAR_LEVELS_WITH_QUIT,
    EARN_MONEY,
    WATCH_AD_FOR_2X_REWARD,
    FEEDBACK,
    COLLECT_DAILY_LOGIN_BONUS,
    COMPLETE_ROOM,
    USE_BOOSTER_IN_MATCH_THREE,
    USE_HEADSTART_BOOSTER_IN_COMBINATION,
    PURCHASE_BOOSTER,
    EARN_GEMS,
    EARN_INFINITE_LIVES,
    EARN_HEADSTART_BOOSTERS,
    EARN_MAGIC_BOOSTERS,
    PURCHASE_3_HEADSTART_BOOSTERS,
    PURCHASE_MAGICAL_BOOSTER,
    GET_FURNITURE_BONUS,
  };

  static constexpr int kStarsPerQuest = 10;

  /// A day has begun since the room last showed its badge.
  static constexpr Persisted<int> newQuestAvailable{"newQuestAvailable"};
  // What today's quests for levels in a row and for bombs at once ask for.
  static constexpr Persisted<int> ClearLevelsInARowCount{"ClearLevelsInARowCount"};
  static constexpr Persisted<int> UseHeadstartBoostersTogetherCount{"UseHeadstartBoostersTogetherCount"};
  static constexpr Persisted<std::string> DailyQuestStartDate{"DailyQuestStartDate"};
  /// The Sunday that ends the week.
  static constexpr Persisted<std::string> WeeklyhQuestStartDate{"WeeklyhQuestStartDate"};
  // These two quests come at most once a week.
  static constexpr Persisted<int> feedbackQuestAvailable{"feedbackQuestAvailable"};
  static constexpr Persisted<int> inAppQuestAvailable{"inAppQuestAvailable"};
  static constexpr Persisted<bool> RewardsPending{"RewardsPending"};
  static constexpr Persisted<bool> screenWasOpened{"FirtAnimationQuest"};
  static constexpr Persisted<bool> ShowedQuestUnlock{"ShowedQuestUnlock"};

  static inline Ref<QuestManager> instance;
  /// How far the list is scrolled.
  static inline float snapPosition = 0;

  /// A player keeps an older version's tables until the day ends; then `nextQuestManager` takes over.
  int questVersion = 1;
  Ref<Node> nextQuestManager;
  /// Kind n is at position n - 1.
  std::vector<QuestInfo> allQuestsInfo;
  std::vector<RewardQuests> rewardsDailyQuests;
  std::vector<RewardQuests> rewardsWeeklyQuests;
  int dailyQuestsCoutMax = 11;

  /// Reports are dropped while this is false.
  bool receivedTimeFromInternet = false;
  bool useLocalTime = false;
  /// In UTC, at the last fetch.
  DateTime currentDateTime;
  /// "07h:05m:09s"
  std::string remainingTimeForDailyQuest;
  TimeSpan dailyQuestTimeLeft;
  /// By the last completion pass.
  int totalDailyQuestCompleted = 0;
  /// The positions of the last draw.
  std::vector<int> GeneratedTasks;

  // The notice of finished quests
  Ref<Animator> notificationObject;
  Ref<Shine> shiny;
  Ref<Image> questIcon;
  Ref<Text> completedTaskText;
  Ref<Text> completedTaskDesc;
  Ref<Text> dailyStarCountText;

  // Progress (quest_manager_progress.cpp)

  static bool HasTime() { return instance && instance.Get()->receivedTimeFromInternet; }
  /// Counts for today, whether or not the kind is on the list.
  static void AddProgressForTask(AllQuests quest, int count);
  static int GetProgressForTask(AllQuests quest);
  static void SetProgressForTask(AllQuests quest, int count);
  /// Whether the kind has paid its stars today.
  static bool GetTaskComplete(AllQuests quest);
  static void SetTaskComplete(AllQuests quest);
  static void ReSetTaskComplete(AllQuests quest);

  // Completion (quest_manager_completion.cpp)

  /// Pays the finished quests, in a room and once the returning player's gift is settled.
  static void CheckIfAnyQuestIsCompleted();
  /// The same, a moment later.
  void CheckQuestDelayed();
  /// 0 when no chest can be opened; otherwise the highest chest reached on the bar that has one.
  static int CheckIfAnyGiftIsAvailable();

  // Notices (quest_manager_notices.cpp)

  static bool IsShowingNotification();
  static void HideNotification();
  void OnClickNotification();
  /// Soon tells the player about quests, unless they know or something else has the screen.
  void ShowQuestsUnlocked();

  // Days and weeks (quest_manager_clock.cpp)

  /// Starts the clock again, which also counts what was flagged for it meanwhile.
  static void EnableInternetTime();
  void DisableInternetTime() { clock_.Stop(); }
  /// For the win that unlocks quests.
  static void TriggerAtLevel();
  /// The first such date on or after `start`.
  static DateTime GetNextWeekday(DateTime start, Weekday weekday);

  // The day's list (quest_manager_draw.cpp)

  void GenerateTodaysQuests();
  static void ResetWeeklyQuests();
  /// Draws positions from `min` up to `max` into `GeneratedTasks`; fewer when there are not enough.
  void GenerateRandom(int count, int min, int max);
  /// Without the stored entries that name no quest.
  std::vector<DailyQuest> GetTodaysQuest() const;
  static int GetQuest(int index);
  static int GetQuestCount(int index);
  static int GetLastQuestCount(int position);
  static void SetQuest(int index, int position, int target);
  static void SetLastQuestCount(int position, int target);

  /// For developers: finishes the next kind in turn.
  void CompleteTaskCheat();

  void Describe(Schema& schema) override;

 private:
  static constexpr int kLatestVersion = 2;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFocus(bool focused) override;

  void CompleteTaskCheat(int last_kind);

  void CompleteQuests();
  void ShowHideNotification(std::span<const DailyQuest> completed);
  void HideCanvas();
  static void ShowUnlockedInvoke();

  Task GetInternetTime();
  Task CountDown();
  static void FoldPendingFlags();
  void CheckWeek() const;
  /// False when a newer manager takes over instead.
  bool StartDay(DateTime date);
  static bool IsNewDay(DateTime day);

  bool MayPick(int position) const;
  int DrawTarget(int position) const;

  TaskHandle clock_;
  int counterTaskComplete = 0;
};

/// A quest that can be drawn.
struct QuestInfo {
  Sprite questIcon;
  QuestManager::AllQuests quest = QuestManager::AllQuests::SPEND_GEMS_RANGE;
  /// Never drawn on two days running.
  bool strictlyDontRepeat = false;
  /// The target is at least the one and below the other.
  int rangeMin = 1;
  int rangeMax = 2;
  /// A term below "Quests/", with "XX" for the number.
  std::string descriptionKey;

  void Describe(Schema& schema);
};

/// A quest on today's list.
struct DailyQuest {
  QuestInfo info;
  int target = 0;

  int Progress() const { return QuestManager::GetProgressForTask(info.quest); }
  bool IsReached() const { return Progress() >= target; }
  /// The number that the description names. Two kinds count one success of several at once: five wins in a
  /// row, or two head starts in one level.
  int Goal() const;
  /// Progress in the units of `Goal`, from 0 to it.
  int ShownProgress() const;
  /// In the player's language.
  std::string Description() const;
};

}  // namespace nestwell
