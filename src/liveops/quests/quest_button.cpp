/*
 * Picks the chest icon for the quest button from the number that `QuestManager` returns, where 0
 * hides the icon.
 */
#include "liveops/quests/quest_button.h"

#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "liveops/quests/quest_manager.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {

void QuestButton::UpdateStat() {
  // This call also clears `RewardsPending` unless the chest is a weekly one.
  const int chest = QuestManager::CheckIfAnyGiftIsAvailable();
  giftIcon->SetActive(chest != 0);
  // A chest's position on its bar is also its icon's index, so both icon lists must follow the
  // order of the bars.
  for (int position = 0; position < StarBar::kChests; ++position) {
    if (chest == kDailyBar.chests[position]) giftIcon->sprite = dailyIcons[position];
    if (chest == kWeeklyBar.chests[position]) giftIcon->sprite = weeklyIcons[position];
  }
}

void QuestButton::UpdateInRoom() {
  if (const auto hud = UIManager::instance; hud && hud->questButton) hud->questButton->UpdateStat();
}

void QuestButton::Describe(Schema& schema) {
  schema.Field("giftIcon", giftIcon);
  schema.Field("dailyIcons", dailyIcons);
  schema.Field("weeklyIcons", weeklyIcons);
}

}  // namespace nestwell
