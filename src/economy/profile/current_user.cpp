/*
 * Holds the item stocks of the match-3 profile and reports their changes. Reads and writes both go
 * through `Stock`, which adds an unknown item at its initial count, so even a read can lengthen
 * `inventory`.
 */
#include "economy/profile/current_user.h"

#include <algorithm>

#include "base/analytics/glint_analytics.h"
#include "base/saves/game_constants.h"
#include "base/time/true_time.h"
#include "economy/profile/profile_assistant.h"
#include "engine/core/names.h"
#include "platform/device/device.h"

namespace nestwell {

CurrentUser::CurrentUser() : hardwareID(Device::Id()) {}

void CurrentUser::SetMain(std::shared_ptr<CurrentUser> profile) {
  // `main` is dereferenced below, so the profile must not be null.
  main = std::move(profile);
  TrueTime::Schedule(main->lifeSystem);
  TrueTime::Schedule(main->dailySpin);
  TrueTime::Schedule(main->rewardedSpin);
}

// The reference points into a vector and holds only until another item is added.
int& CurrentUser::Stock(ItemID id) {
  const auto found = std::ranges::find(inventory, id, &std::pair<ItemID, int>::first);
  if (found != inventory.end()) return found->second;
  return inventory.emplace_back(id, ProfileAssistant::InitialCount(id)).second;
}

int CurrentUser::Item(ItemID id) { return Stock(id); }

void CurrentUser::SetItem(ItemID id, int value) {
  // Going from 5 to 8 gives 3. The sum is done in 64 bits, as the gap between two ints may not fit
  // in one.
  const std::int64_t delta = std::int64_t{value} - std::exchange(Stock(id), value);
  if (delta == 0) return;
  GlintAnalytics::Event("Item Count Changed", static_cast<double>(delta),
                        {"ItemID:" + std::string(EnumName(id)), "Balance:" + std::to_string(delta),
                         "Total:" + std::to_string(value)});
}

void CurrentUser::AddItem(ItemID id, int amount) {
  // A sum beyond the range of int stops at its limit instead of overflowing.
  SetItem(id, __builtin_elementwise_add_sat(Item(id), amount));
}

void CurrentUser::MirrorGems() {
  if (main) main->SetItem(ItemID::coin, GameConstants::Gems);
}

void CurrentUser::UpdateLevelStatistic(int level_number, const std::function<void(LevelStatistic&)>& change) {
  change(sessions[level_number]);
}

bool CurrentUser::IsEmpty() const {
  const auto untouched = [](const auto& entry) {
    return entry.second == ProfileAssistant::InitialCount(entry.first);
  };
  // Holds for an empty inventory too, where no item was ever read.
  return level() < 2 && std::ranges::all_of(inventory, untouched);
}

void CurrentUser::Save() const { UserUtils::WriteProfileOnDevice(*this); }

}  // namespace nestwell
