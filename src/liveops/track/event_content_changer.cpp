/*
 * Puts the seasonal icon, level and coin balance into the room's counters, and leaves them as they
 * are when there is no EventRewardSystem.
 */
#include "liveops/track/event_content_changer.h"

#include "base/saves/game_constants.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/track/event_reward_system.h"

namespace nestwell {

void EventContentChanger::UpdateBalance() {
  if (!EventRewardSystem::instance) return;
  memoryPoints->sprite = memoryPointsSprite;
  // The stored level carries the track's offset, so 544 is shown as 1.
  levelNum->SetText(GameConstants::CurrentChristmasLevel - EventRewardSystem::kLevelOffset);
  coinsValueText->SetCount(GameConstants::ChristmasCoins);
}

void EventContentChanger::Describe(Schema& schema) {
  schema.Field("memoryPoints", memoryPoints);
  schema.Field("memoryPointsSprite", memoryPointsSprite);
  schema.Field("levelNum", levelNum);
  schema.Field("coinsValueText", coinsValueText);
}

}  // namespace nestwell
