/*
 * Keeps a period's stars, claims, gem amounts and unpaid rewards in saved values, under the key
 * names that each bar carries. Reset draws the gems and stores them, so Contents gives the same
 * amounts each time it is asked until the next Reset.
 */
#include "liveops/quests/star_bar.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "liveops/quests/stored_list.h"
#include "platform/log.h"

namespace nestwell {
namespace {

/// Each chest's gems are drawn from its own entry up to, but not including, the next.
constexpr std::array<int, StarBar::kChests + 1> kGemSteps{25, 40, 50, 75};

// Gem keys count positions from 1, so the first daily chest uses "dailyQuestGems1", while its
// claim is keyed by its stars, as "DailyQuestsClaimed20".
PersistedAt<int> GemsAt(const StarBar& bar, int position) {
  return PersistedAt<int>(bar.gemsPrefix + std::to_string(position + 1));
}

}  // namespace

void RewardQuests::Describe(Schema& schema) {
  schema.Field("rewardAt", rewardAt);
  schema.Field("curType", curType);
  schema.Field("rewardValue", rewardValue);
}

PersistedAt<bool> StarBar::Claimed(int chest) const {
  return PersistedAt<bool>(claimedPrefix + std::to_string(chest));
}

bool StarBar::CanOpenAny() const {
  return std::ranges::any_of(chests, [this](int chest) { return CanOpen(chest); });
}

int StarBar::HighestReached() const {
  // Needs the chests in ascending order. With 60 stars on {20, 60, 100} the bound is position 2,
  // which gives 1; with 19 stars it is 0, which gives -1.
  return static_cast<int>(std::ranges::upper_bound(chests, stars.Get()) - chests.begin()) - 1;
}

std::vector<ChestReward> StarBar::Contents(int chest, std::span<const RewardQuests> table) const {
  const int gems = GemsAt(*this, static_cast<int>(std::ranges::find(chests, chest) - chests.begin()));
  std::vector<ChestReward> contents;
  for (const RewardQuests& entry : table) {
    if (entry.rewardAt != chest) continue;
    contents.push_back({entry.curType, entry.curType == RewardKind::GEMS ? gems : entry.rewardValue});
  }
  return contents;
}

std::vector<ChestReward> StarBar::Waiting() const {
  const std::vector<int> kinds = StoredList::Get(waitingKindsKey);
  const std::vector<int> amounts = StoredList::Get(waitingAmountsKey);
  if (kinds.size() != amounts.size()) Log::Warning("{} has rewards without amounts", waitingKindsKey);

  std::vector<ChestReward> rewards;
  // Kinds and amounts pair up by index, so a surplus in the longer list is dropped.
  for (std::size_t i = 0; i < std::min(kinds.size(), amounts.size()); ++i) {
    const auto kind = static_cast<RewardKind>(kinds[i]);
    if (RewardTypeOf(kind) != ERewardType::None) rewards.push_back({kind, amounts[i]});
  }
  return rewards;
}

void StarBar::SetWaiting(std::span<const ChestReward> rewards) const {
  std::vector<int> kinds;
  std::vector<int> amounts;
  for (const ChestReward& reward : rewards) {
    kinds.push_back(static_cast<int>(reward.kind));
    amounts.push_back(reward.amount);
  }
  StoredList::Set(waitingKindsKey, kinds);
  StoredList::Set(waitingAmountsKey, amounts);
}

void StarBar::Reset() const {
  stars = 0;
  SetWaiting({});
  for (int position = 0; position < kChests; ++position) {
    Claimed(chests[position]) = false;
    // The first chest draws 25 to 39 and the last 50 to 74, which is why the steps have one entry
    // more than there are chests.
    GemsAt(*this, position) = Random::Game().Range(kGemSteps[position], kGemSteps[position + 1]);
  }
}

}  // namespace nestwell
