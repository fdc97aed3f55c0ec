/*
 * Works out from the stored preferences whether the bank is on offer, and pays it out when sold.
 * `ProcessPiggyBank` sets the static flag afresh at each call and, past its early returns, hands
 * the stored end to the instance for its countdown. `Sell` grants the gems, resets the stored
 * state and then calls `ProcessPiggyBank`, so the flag follows the sale at once.
 */
#include "economy/piggy/piggy_bank_manager.h"

#include <algorithm>

#include "base/saves/game_constants.h"
#include "economy/rewards.h"
#include "platform/log.h"
#include "platform/time/clock.h"
#include "platform/time/sane_time.h"

namespace nestwell {
namespace {

constexpr int kRestingLevels = 101;

std::string_view SaleEvent(int gems) {
  if (gems <= 450) return "piggybankbelow450gems";
  if (gems <= 500) return "piggybankbelow500gems";
  if (gems <= 550) return "piggybankabove550gems";
  return gems < PiggyBankManager::kCapacity ? "piggybankabove600gems" : "piggybank600gems";
}

/// An end that cannot be read is no end, nor is one further ahead than a period of grace.
std::optional<DateTime> StoredEnd() {
  const auto end = SaneTime::Scheduled(DateTime::ParseUtc(GameConstants::PiggyEndDateTime.Get()),
                                       Clock::UtcNow(), PiggyBankManager::kGrace);
  if (!end && GameConstants::PiggyEndDateTime != "") {
    Log::Warning("the piggy bank's stored end date cannot be read or lies too far ahead, and was dropped");
    // Cleared so that later reads find no end at all and do not warn again.
    GameConstants::PiggyEndDateTime = "";
  }
  return end;
}

}  // namespace

void PiggyBankManager::OnCreate() { ClaimInstance(instance); }

void PiggyBankManager::OnUpdate() {
  remainingTime = timerEnabled ? endDateTime - Clock::UtcNow() : TimeSpan();
}

void PiggyBankManager::ProcessPiggyBank() {
  if (GameConstants::PiggyReviewModeOn && GameConstants::Level > 1 &&
      GameConstants::TutorialBluePrintComplete) {
    isPiggyBankOn = true;
    GameConstants::GemsPiggyBank = kCapacity;
    return;
  }
  isPiggyBankOn = false;
  if (!GameConstants::gameWinOnceForPiggy) return;

  const auto end = StoredEnd();
  if (instance) {
    instance->timerEnabled = end.has_value();
    if (end) instance->endDateTime = *end;
    Log::Info("enddatetime {}", instance->endDateTime.ToString());
  }
  // Without a stored end this holds until a purchase, so the server's switch closes the bank only
  // after a stored end has passed or the bank was bought.
  const bool in_grace = (!end || *end >= Clock::UtcNow()) && !GameConstants::PiggyPurchased;
  if (GameConstants::PiggyBankOffFromServer && !in_grace) return;
  isPiggyBankOn = GameConstants::Level >= GameConstants::NextPiggyBankStartLevel;
  // The mark of the last sale lasts through the rest and is dropped when the next bank opens.
  if (isPiggyBankOn) GameConstants::PiggyPurchased = false;
}

int PiggyBankManager::Gems() { return std::clamp(GameConstants::GemsPiggyBank.Get(), 0, kCapacity); }

int PiggyBankManager::Sell() {
  // A payment delivered late may find the bank emptied by the server; it held at least this much when bought.
  const int gems = std::max(Gems(), kLeastForSale);
  EventsHelper::LogEventGA(SaleEvent(gems));
  Rewards::Grant({ERewardType::Gems, gems}, {.source = EventsHelper::AllRewardSources::IN_APP});

  // Must come before `ProcessPiggyBank`, which could otherwise fill the bank again and leave it on
  // offer.
  GameConstants::PiggyReviewModeOn = false;
  GameConstants::PiggyEndDateTime = "";
  GameConstants::PiggyPurchased = true;
  GameConstants::GemsPiggyBank = 0;
  GameConstants::LastGemsPiggyBank = 0;
  GameConstants::LastButtonGemsPiggyBank = 0;
  GameConstants::NoAdsPurchased = 1;
  GameConstants::NextPiggyBankStartLevel = GameConstants::Level;
  // Sold at level 20, the bank comes back at level 121.
  GameConstants::NextPiggyBankStartLevel += kRestingLevels;
  ProcessPiggyBank();
  return gems;
}

}  // namespace nestwell
