/*
 * Sets up the quest manager, restarts its clock when the game regains focus, and words each quest
 * for display. Only the manager whose version matches the player's saved one claims `instance`;
 * another switches itself off. A quest is stored as a target and a progress count, and `Goal` and
 * `ShownProgress` convert these into the numbers the player reads.
 */
#include "liveops/quests/quest_manager.h"

#include <algorithm>

#include "base/saves/game_constants.h"
#include "economy/ads/ads_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/shine.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/placeholder.h"
#include "liveops/quests/quest_ui.h"

namespace nestwell {
namespace {

constexpr int kCheatProgress = 50000;
// Must name the last value of `AllQuests`, since the developer shortcuts wrap around by it.
constexpr int kLastKind = static_cast<int>(QuestManager::AllQuests::GET_FURNITURE_BONUS);

}  // namespace

void QuestManager::OnCreate() {
  // A player on level 1 is moved to the latest version before the comparison below, so the latest
  // manager is the one that stays active.
  if (GameConstants::Level == 1) GameConstants::CurrentQuestVersion = kLatestVersion;
  if (GameConstants::CurrentQuestVersion != questVersion) return SetActive(false);
  ClaimInstance(instance);
}

void QuestManager::OnStart() {
  useLocalTime = AdsManager::IsTesting();
  if (GameConstants::Level >= GameConstants::levelToStartQuests) EnableInternetTime();
}

// There is no telling how long the player was away.
void QuestManager::OnFocus(bool focused) {
  if (!focused) return;
  // Reports are dropped from here until the clock has a time again. Below the starting level
  // `OnStart` does not ask for one.
  receivedTimeFromInternet = false;
  OnStart();
}

void QuestManager::OnUpdate() {
  if (Input::WasKeyPressed("R")) GenerateTodaysQuests();
  if (Input::WasKeyPressed("T")) ResetWeeklyQuests();
  if (Input::WasKeyPressed("S") && QuestUI::instance) QuestUI::instance->AddTodaysQuests();
  if (Input::WasKeyPressed("C")) CheckIfAnyQuestIsCompleted();
  if (Input::WasKeyPressed("F")) CompleteTaskCheat(kLastKind);
  if (Input::WasKeyPressed("P")) {
    SetProgressForTask(AllQuests::CLEAR_LEVELS_IN_ROW, 3);
    SetProgressForTask(AllQuests::WATCH_AD_FOR_2X_REWARD, 30);
  }
}

// Stops one kind short of the F key's round: here the counter wraps after 23, there after 24. Both
// share the same counter.
void QuestManager::CompleteTaskCheat() { CompleteTaskCheat(kLastKind - 1); }

void QuestManager::CompleteTaskCheat(int last_kind) {
  // The amount is meant to exceed any target, but like other reports it is dropped while the clock
  // has no time.
  AddProgressForTask(static_cast<AllQuests>(counterTaskComplete), kCheatProgress);
  CheckIfAnyQuestIsCompleted();
  if (++counterTaskComplete > last_kind) counterTaskComplete = 0;
}

void QuestManager::Describe(Schema& schema) {
  schema.Field("questVersion", questVersion);
  schema.Field("nextQuestManager", nextQuestManager);
  schema.Field("allQuestsInfo", allQuestsInfo);
  schema.Field("rewardsDailyQuests", rewardsDailyQuests);
  schema.Field("rewardsWeeklyQuests", rewardsWeeklyQuests);
  schema.Field("dailyQuestsCoutMax", dailyQuestsCoutMax);
  schema.Field("notificationObject", notificationObject);
  schema.Field("shiny", shiny);
  schema.Field("questIcon", questIcon);
  schema.Field("completedTaskText", completedTaskText);
  schema.Field("completedTaskDesc", completedTaskDesc);
  schema.Field("dailyStarCountText", dailyStarCountText);
  schema.Action("OnClickNotification", this, &QuestManager::OnClickNotification);
}

void QuestInfo::Describe(Schema& schema) {
  schema.Field("questIcon", questIcon);
  schema.Field("quest", quest);
  schema.Field("strictlyDontRepeat", strictlyDontRepeat);
  schema.Field("rangeMin", rangeMin);
  schema.Field("rangeMax", rangeMax);
  schema.Field("descriptionKey", descriptionKey);
}

std::string DailyQuest::Description() const {
  using enum QuestManager::AllQuests;
  // With a target of 1 these two kinds use a term of their own that takes no number.
  if (target == 1 && info.quest == PURCHASE_MAGICAL_BOOSTER)
    return Term{"Quests/purchaseBooster"}.Translated();
  if (target == 1 && info.quest == EARN_HEADSTART_BOOSTERS) {
    return Term{"Quests/earn1HeadstartBoosterInRewards"}.Translated();
  }
  return TranslateWith("Quests/" + info.descriptionKey, Goal());
}

int DailyQuest::Goal() const {
  using enum QuestManager::AllQuests;
  int count = target;
  if (info.quest == CLEAR_LEVELS_IN_ROW) count = QuestManager::ClearLevelsInARowCount;
  if (info.quest == USE_HEADSTART_BOOSTER_IN_COMBINATION)
    count = QuestManager::UseHeadstartBoostersTogetherCount;
  // A stored count of 0 or less falls back to the target, so the goal is not shown as zero.
  return count > 0 ? count : target;
}

int DailyQuest::ShownProgress() const {
  if (target < 1) return 0;
  // Multiplying before dividing keeps the whole-number result exact. Five wins in a row with a
  // target of 1 go from 0 to 1 * 5 / 1 = 5, while a target of 3 with the same goal gives 1 * 3 / 3
  // = 1, where dividing first would give 0.
  return std::clamp(Progress(), 0, target) * Goal() / target;
}

}  // namespace nestwell
