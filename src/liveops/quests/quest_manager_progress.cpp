/*
 * Keeps each quest's progress and paid mark in saved values whose keys come from the enum name,
 * such as FEEDBACK and FEEDBACKComplete. Renaming an enumerator therefore loses touch with what
 * was saved.
 */
#include "engine/core/names.h"
#include "liveops/quests/quest_manager.h"

namespace nestwell {
namespace {

PersistedAt<int> ProgressOf(QuestManager::AllQuests quest) {
  return PersistedAt<int>(std::string(EnumName(quest)));
}

PersistedAt<bool> PaidFor(QuestManager::AllQuests quest) {
  return PersistedAt<bool>(std::string(EnumName(quest)) + "Complete");
}

}  // namespace

// Counts only while HasTime holds. A value without a name is ignored, as its key would be empty.
void QuestManager::AddProgressForTask(AllQuests quest, int count) {
  if (HasTime() && !EnumName(quest).empty()) ProgressOf(quest) += count;
}

int QuestManager::GetProgressForTask(AllQuests quest) { return ProgressOf(quest); }

void QuestManager::SetProgressForTask(AllQuests quest, int count) { ProgressOf(quest) = count; }

bool QuestManager::GetTaskComplete(AllQuests quest) { return PaidFor(quest); }

void QuestManager::SetTaskComplete(AllQuests quest) { PaidFor(quest) = true; }

void QuestManager::ReSetTaskComplete(AllQuests quest) { PaidFor(quest) = false; }

}  // namespace nestwell
