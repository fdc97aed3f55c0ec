/*
 * Draws a new day's quests and reads them back. GenerateTodaysQuests clears the old day's
 * progress, lets GenerateRandom choose distinct table positions, then gives each a target and
 * stores both in numbered saved slots. GetTodaysQuest later rebuilds the list from those slots
 * alone, so the draw need not be repeated. The order matters: the old slots and last targets are
 * read as history before they are overwritten.
 */
#include <algorithm>
#include <iterator>

#include "engine/core/names.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "liveops/quests/quest_button.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/quests/quest_ui.h"
#include "platform/log.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

using enum QuestManager::AllQuests;

// The enum counts from one and the quest table from zero, so the quest with value 5 sits at
// position 4. The table must keep the order of the enum.
constexpr int PositionOf(QuestManager::AllQuests quest) { return static_cast<int>(quest) - 1; }

constexpr int kOneBomb = PositionOf(USE_HEADSTART_BOOSTER);
constexpr int kBombsTogether = PositionOf(USE_HEADSTART_BOOSTER_IN_COMBINATION);
constexpr int kPurchase = PositionOf(MAKE_IN_APP_PURCHASE);
constexpr int kFeedback = PositionOf(FEEDBACK);

constexpr int kFewestInARow = 3;
constexpr int kMostInARow = 5;
constexpr int kFewestTogether = 2;
constexpr int kMostTogether = 3;
/// How often a target that is the same as last time is drawn again.
constexpr int kRedraws = 2;

// The number becomes part of the saved key: slot 0 uses "Quest0" and "QuestCount0".
PersistedAt<int> Numbered(const char* prefix, int number) {
  return PersistedAt<int>(prefix + std::to_string(number));
}

bool Contains(const std::vector<int>& positions, int position) {
  return std::ranges::find(positions, position) != positions.end();
}

void ShowNewDayInRoom() {
  const auto hud = UIManager::instance;
  if (!hud) return;
  hud->ShowQuestNotification();
  if (hud->questButton) hud->questButton->giftIcon->SetActive(false);
}

}  // namespace

void QuestManager::GenerateTodaysQuests() {
  snapPosition = 0;
  RewardsPending = false;
  kDailyBar.Reset();
  // Goes through every quest, not just the old day's, so that none drawn now starts with leftover
  // progress or counts as already paid.
  for (const AllQuests quest : EnumValues<AllQuests>()) {
    SetProgressForTask(quest, 0);
    ReSetTaskComplete(quest);
  }

  // Must run before the SetQuest calls below, because it takes yesterday's picks from the same
  // slots.
  GenerateRandom(dailyQuestsCoutMax, 0, static_cast<int>(allQuestsInfo.size()));
  // Range leaves out its upper end, so the + 1 lets 5 be drawn: the result is 3, 4 or 5.
  ClearLevelsInARowCount = Random::Game().Range(kFewestInARow, kMostInARow + 1);
  UseHeadstartBoostersTogetherCount = Random::Game().Range(kFewestTogether, kMostTogether + 1);
  // If fewer quests than slots were drawn, the rest get target 0, which GetTodaysQuest skips. With
  // five slots and three picks, slots 3 and 4 are blanked instead of keeping yesterday's quests.
  int index = 0;
  for (const int position : GeneratedTasks) {
    // Drawn before SetLastQuestCount, as it is compared with the target stored there.
    const int target = DrawTarget(position);
    SetQuest(index++, position, target);
    SetLastQuestCount(position, target);
    Log::Info("quest {} has the target {}", position, target);
  }
  while (index < dailyQuestsCoutMax) SetQuest(index++, 0, 0);

  newQuestAvailable = 1;
  ShowNewDayInRoom();
  if (QuestUI::instance) QuestUI::instance->ExitQuests();
}

void QuestManager::ResetWeeklyQuests() {
  Log::Info("reset weekly quest");
  kWeeklyBar.Reset();
  // GenerateRandom clears these flags when it picks the quest, so each of the two comes up at most
  // once between weekly resets.
  feedbackQuestAvailable = 1;
  inAppQuestAvailable = 1;
}

void QuestManager::GenerateRandom(int count, int min, int max) {
  std::vector<int> previous;
  // A negative count would turn into a huge unsigned size and make reserve throw.
  previous.reserve(std::max(count, 0));
  for (int index = 0; index < count; ++index) previous.push_back(GetQuest(index));

  GeneratedTasks.clear();
  // The candidates are listed anew for each pick, since a pick can rule out others. This also ends
  // cleanly when nothing is left, with fewer than count picks.
  while (std::ssize(GeneratedTasks) < count) {
    std::vector<int> candidates;
    for (int position = min; position < max; ++position) {
      const bool too_soon = allQuestsInfo.at(position).strictlyDontRepeat && Contains(previous, position);
      if (!too_soon && MayPick(position)) candidates.push_back(position);
    }
    if (candidates.empty()) return;

    const int pick = candidates[Random::Game().Range(0, static_cast<int>(candidates.size()))];
    GeneratedTasks.push_back(pick);
    if (pick == kFeedback) feedbackQuestAvailable = 0;
    if (pick == kPurchase) inAppQuestAvailable = 0;
  }
}

// The two bomb quests exclude each other, whichever is picked first.
bool QuestManager::MayPick(int position) const {
  if (Contains(GeneratedTasks, position)) return false;
  switch (position) {
    case kFeedback: return feedbackQuestAvailable != 0;
    case kPurchase: return inAppQuestAvailable != 0;
    case kOneBomb: return !Contains(GeneratedTasks, kBombsTogether);
    case kBombsTogether: return !Contains(GeneratedTasks, kOneBomb);
    default: return true;
  }
}

// Makes a repeated target rarer, not impossible: with two equally likely values, three draws in a
// row must match, so the chance falls from 1/2 to 1/8.
int QuestManager::DrawTarget(int position) const {
  const QuestInfo& info = allQuestsInfo[position];
  const auto draw = [&info] { return Random::Game().Range(info.rangeMin, info.rangeMax); };
  int target = draw();
  for (int redraw = 0; redraw < kRedraws && target == GetLastQuestCount(position); ++redraw) target = draw();
  return target;
}

std::vector<DailyQuest> QuestManager::GetTodaysQuest() const {
  std::vector<DailyQuest> quests;
  for (int index = 0; index < dailyQuestsCoutMax; ++index) {
    const int position = GetQuest(index);
    // Skips blanked slots and saved positions that the table does not have.
    if (position < 0 || position >= std::ssize(allQuestsInfo) || GetQuestCount(index) < 1) continue;
    quests.push_back({allQuestsInfo[position], GetQuestCount(index)});
  }
  return quests;
}

int QuestManager::GetQuest(int index) { return Numbered("Quest", index); }

int QuestManager::GetQuestCount(int index) { return Numbered("QuestCount", index); }

// Kept by table position, not by slot, so it outlasts days on which the quest is not drawn.
int QuestManager::GetLastQuestCount(int position) { return Numbered("LastQuestCount", position); }

void QuestManager::SetQuest(int index, int position, int target) {
  Numbered("Quest", index) = position;
  Numbered("QuestCount", index) = target;
}

void QuestManager::SetLastQuestCount(int position, int target) {
  Numbered("LastQuestCount", position) = target;
}

}  // namespace nestwell
