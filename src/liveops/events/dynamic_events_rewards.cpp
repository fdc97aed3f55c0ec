/*
 * Turns a count of won levels into payment for the current event. PayStep finds the step for that
 * count, marks it claimed, sends its prizes through Pay and, at the last gift of the event's kind,
 * calls Complete. The steps come from the event's data, while the completing count comes from
 * EventKind.
 */
#include <algorithm>

#include "base/saves/game_constants.h"
#include "engine/core/names.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/events/event_kind.h"
#include "liveops/level_screen.h"
#include "platform/log.h"

namespace nestwell {

std::vector<EventPrize> DynamicEvents::PrizesAt(int wins) const {
  std::vector<EventPrize> prizes;
  for (const AllRewards& step : currentEvent.eventRewards) {
    if (step.rewardAtLevel != wins) continue;
    for (const EventPrize& prize : step.Prizes()) {
      const bool useless =
          prize.kind == RewardKind::UNLIMITEDLIVESFORTIME && GameConstants::HeartForeverPurchased == 1;
      if (!useless) prizes.push_back(prize);
    }
  }
  return prizes;
}

void DynamicEvents::PayStep(int wins) {
  const EventKind& kind = EventKind::Of(currentEvent);
  const auto& steps = currentEvent.eventRewards;
  const auto found = std::ranges::find(steps, wins, &AllRewards::rewardAtLevel);
  const int step = static_cast<int>(found - steps.begin());
  if (!kind.HasGifts() || found == steps.end() || GetRewardAccepted(step) == 1) return;

  // A step whose data pays nothing keeps its claim, for the day the data is mended.
  if (found->Prizes().empty()) {
    Log::Warning("Step {} of the event \"{}\" has nothing to pay", step + 1, currentEvent.eventName);
  } else {
    // Claimed before anything is paid, so a later call for the same count cannot pay again. The
    // claim is made even if PrizesAt leaves nothing for this player.
    AcceptReward(step, 1);
    for (const EventPrize& prize : PrizesAt(wins)) Pay(prize);
  }
  // For Stack Cards, whose gifts open at 2, 6 and 12, the twelfth win completes the event, also
  // when that step had nothing to pay.
  if (wins == kind.gifts.back()) Complete();
}

void DynamicEvents::Pay(const EventPrize& prize) {
  Log::Info("event reward {} {}", EnumName(prize.kind), prize.amount);
  if (prize.kind == RewardKind::UNLIMITEDLIVESFORTIME) {
    GameConstants::HeartForeverTemporaryTime = prize.Hours();
    StartUnlimitedLives(prize.Hours());
  } else {
    Rewards::Grant({RewardTypeOf(prize.kind), prize.amount});
  }
}

void DynamicEvents::Complete() {
  SetEventComplete(1);
  if (currentEvent.eventName != EventNames::kGiftBox) return;
  GameConstants::isPlayingEventLevel = 0;
  if (LevelScreen::Shown()) LevelScreen::OfferOnlyExit();
}

}  // namespace nestwell
