/*
 * Draws weighted prizes and credits them to the current user, for both the spin wheel and the pig
 * in a poke. The two share one draw: the wheel saves and hands the prize back to its caller, while
 * the other fills a page and shows it.
 */
#include "liveops/spin/spin_rewards.h"

#include <fmt/core.h>

#include "economy/profile/current_user.h"
#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match3/kit/audio_assistant.h"
#include "match3/kit/localization_assistant.h"
#include "match3/kit/ui_assistant.h"

namespace nestwell {
namespace {

std::string PhraseKeyOf(ItemID item) { return fmt::format("id/{}", EnumName(item)); }

/// Null for an empty table.
template <class Prize>
const Prize* DrawAndCredit(const std::vector<Prize>& prizes) {
  float total = 0;
  for (const Prize& prize : prizes) total += prize.weight;
  // The draw falls somewhere along the summed weights, and the loop walks along until it is used
  // up. With weights 1, 2 and 1, a draw of 2.5 leaves 1.5 after the first prize and -0.5 after the
  // second, which wins; its chance is 2 in 4.
  float rest = Random::Game().Range(0.0f, total);
  for (const Prize& prize : prizes) {
    rest -= prize.weight;
    if (rest > 0 && &prize != &prizes.back()) continue;  // the last takes what rounding leaves over
    CurrentUser::main->AddItem(prize.item, prize.count);
    // The pointer leads into the caller's table, so it holds only while that table is left
    // unchanged.
    return &prize;
  }
  return nullptr;
}

}  // namespace

void ItemPrize::Describe(Schema& schema) {
  schema.Field("item", item);
  schema.Field("count", count);
  schema.Field("weight", weight);
  schema.Field("icon", icon);
}

void SpinWheelAssistant::Reward::Describe(Schema& schema) {
  ItemPrize::Describe(schema);
  schema.Field("type", type);
}

const SpinWheelAssistant::Reward* SpinWheelAssistant::EmitReward() {
  const Reward* reward = DrawAndCredit(rewards);
  CurrentUser::main->Save();
  return reward;
}

std::vector<std::string> SpinWheelAssistant::RequriedLocalizationKeys() {
  std::vector<std::string> keys = PigInAPokeRewarder::RequriedLocalizationKeys();
  keys.insert(keys.end(), {"notifications/daily-title", "notifications/daily-message"});
  return keys;
}

void SpinWheelAssistant::Describe(Schema& schema) { schema.Field("rewards", rewards); }

void PigInAPokeRewarder::GetReward() {
  const Reward* reward = DrawAndCredit(rewards);
  // An empty table credits nothing, so no page opens.
  if (reward == nullptr) return;
  // The page's text and icon are set before the task that shows it starts.
  description->SetText(
      fmt::format("{} (x{})", LocalizationAssistant::Phrase(PhraseKeyOf(reward->item)), reward->count));
  icon->sprite = reward->icon;
  AudioAssistant::Shot("RewardedAd");
  StartTask(UIAssistant::main->ShowPageWhenIdle("PigInAPoke"));
}

std::vector<std::string> PigInAPokeRewarder::RequriedLocalizationKeys() {
  std::vector<std::string> keys;
  // A key is listed for every item, so whichever prize the table holds, the phrase that GetReward
  // asks for is among them.
  for (const ItemID item : EnumValues<ItemID>()) keys.push_back(PhraseKeyOf(item));
  return keys;
}

void PigInAPokeRewarder::Describe(Schema& schema) {
  schema.Field("rewards", rewards);
  schema.Field("icon", icon);
  schema.Field("description", description);
  schema.Action("GetReward", this, &PigInAPokeRewarder::GetReward);
}

}  // namespace nestwell
