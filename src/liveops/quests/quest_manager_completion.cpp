/*
 * Finds the quests on today's list that have reached their target, marks them as paid and adds
 * their stars to both the daily and the weekly bar. The notice, the room's button and the open
 * quest screen are refreshed afterwards, once for the whole batch, so they show the final star
 * totals. Nothing is paid until the clock has a time, the returning player's gift is settled and a
 * room is open; progress stays saved, so a later pass can still pay.
 */
#include <algorithm>
#include <array>

#include "base/analytics/events_helper.h"
#include "liveops/gifts/return_users_gift.h"
#include "liveops/quests/quest_button.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/quests/quest_ui.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

constexpr double kCheckDelay = 0.2;

enum class Targets { Any, One, Several };

struct Report {
  QuestManager::AllQuests quest;
  std::string_view event;
  Targets targets = Targets::Any;
};

using enum QuestManager::AllQuests;

// A kind may have several rows, and each row that fits the target is logged.
// EARN_HEADSTART_BOOSTERS, for instance, logs one event for a target of 1 and another for a higher
// one.
constexpr Report kReports[] = {
    {SPEND_GEMS_RANGE, "spend10gems_complete"},
    {SPEND_MONEY_RANGE, "spend200coins_complete"},
    {SHARE_GAME, "share_game_complete"},
    {UNLOCK_FURNITURE_RANGE, "unlockfurniture_complete"},
    {USE_HEADSTART_BOOSTER, "use1headstartbootser_complete"},
    {MAKE_IN_APP_PURCHASE, "make_in_app_complete"},
    {CREATE_BOOSTERS_IN_LEVEL, "create65boosters_complete"},
    {CLEAR_LEVELS_IN_ROW, "clear3row_complete"},
    {CLEAR_LEVELS_WITH_QUIT, "clear12levels_complete"},
    {EARN_MONEY, "earn300coins_complete"},
    {WATCH_AD_FOR_2X_REWARD, "watchanad2x_complete"},
    {FEEDBACK, "feedback_complete"},
    {COLLECT_DAILY_LOGIN_BONUS, "collect_daily_complete"},
    {COMPLETE_ROOM, "complete1room_complete"},
    {USE_BOOSTER_IN_MATCH_THREE, "use1magicbooster_complete", Targets::One},
    {USE_HEADSTART_BOOSTER_IN_COMBINATION, "use2headstart_complete"},
    {EARN_GEMS, "earn20gems_complete"},
    {EARN_INFINITE_LIVES, "earnlives_complete"},
    {EARN_HEADSTART_BOOSTERS, "earn1headstart_complete", Targets::One},
    {EARN_HEADSTART_BOOSTERS, "earn2headstart_complete", Targets::Several},
    {EARN_MAGIC_BOOSTERS, "earn3magic_complete"},
    {PURCHASE_3_HEADSTART_BOOSTERS, "purchase3headstart_complete"},
    {PURCHASE_MAGICAL_BOOSTER, "purchase1magicboo_complete", Targets::One},
    {PURCHASE_MAGICAL_BOOSTER, "purchase2magic_complete"},
    {GET_FURNITURE_BONUS, "unlock1bonusfurn_complete"},
};

void ReportCompleted(const DailyQuest& quest) {
  const Targets targets = quest.target == 1 ? Targets::One : Targets::Several;
  for (const Report& report : kReports) {
    if (report.quest != quest.info.quest) continue;
    if (report.targets == Targets::Any || report.targets == targets) EventsHelper::LogEvent(report.event);
  }
}

void PayStars(const StarBar& bar) {
  bar.stars += QuestManager::kStarsPerQuest;
  // Only an exact match counts, so a chest is logged when it is reached and not again at higher
  // totals. With a chest at 30, going from 20 to 30 logs "30_points_complete", and going on to 40
  // does not repeat it.
  if (std::ranges::count(bar.chests, bar.stars.Get()) > 0) {
    EventsHelper::LogEvent(std::to_string(bar.stars) + "_points_complete");
  }
}

}  // namespace

void QuestManager::CheckIfAnyQuestIsCompleted() {
  if (!HasTime() || !ReturnUsersGift::returningUsersGiftDone) return;
  instance->ShowQuestsUnlocked();
  // Reset here because `CompleteQuests` is skipped outside a room, and the count would otherwise
  // remain from an earlier pass.
  instance->totalDailyQuestCompleted = 0;
  if (UIManager::instance) instance->CompleteQuests();
  // Called for its side effect on `RewardsPending`; the chest it returns is not needed here.
  CheckIfAnyGiftIsAvailable();
}

void QuestManager::CheckQuestDelayed() {
  Invoke("CheckQuestDelayed", kCheckDelay, CheckIfAnyQuestIsCompleted);
}

void QuestManager::CompleteQuests() {
  std::vector<DailyQuest> completed;
  for (const DailyQuest& quest : GetTodaysQuest()) {
    if (!quest.IsReached() || GetTaskComplete(quest.info.quest)) continue;
    completed.push_back(quest);
    // Marked inside the loop, so a kind that is on the list twice is paid once even within a
    // single pass.
    SetTaskComplete(quest.info.quest);
    PayStars(kDailyBar);
    PayStars(kWeeklyBar);
    ReportCompleted(quest);
  }
  totalDailyQuestCompleted = static_cast<int>(completed.size());
  if (completed.empty()) return;

  ShowHideNotification(completed);
  QuestButton::UpdateInRoom();
  // A chest being unlocked on the screen is not disturbed; the stars are already saved by then.
  if (const auto screen = QuestUI::instance; screen && !screen->showingUnlockAnimation)
    screen->ShowProgress();
}

int QuestManager::CheckIfAnyGiftIsAvailable() {
  // The daily bar goes first: a weekly chest is returned only when no daily one can be opened, and
  // in that case `RewardsPending` keeps its value.
  if (!kDailyBar.CanOpenAny() && kWeeklyBar.CanOpenAny())
    return kWeeklyBar.chests[kWeeklyBar.HighestReached()];
  RewardsPending = false;
  return kDailyBar.CanOpenAny() ? kDailyBar.chests[kDailyBar.HighestReached()] : 0;
}

}  // namespace nestwell
