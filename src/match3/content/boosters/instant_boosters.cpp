/*
 * Runs the boosters that need no pick from the player. Extra moves and paint go out one by one,
 * and each counts down `pending_` as it takes effect, so the logic ends only when the last has
 * arrived. Pearls are added at once and their provider then joins the session's reactions. A
 * surprise draws one of its inner boosters when it is initialized.
 */
#include "match3/content/boosters/instant_boosters.h"

#include "engine/core/schema.h"
#include "gamecore/utils.h"
#include "match3/board/slot.h"
#include "match3/content/chips/pearl.h"
#include "match3/content/effects/strike_effect.h"
#include "match3/content/generators/chips_provider.h"
#include "match3/kit/audio_assistant.h"
#include "match3/kit/object_tag.h"
#include "match3/rules/chain/match_chain_rule.h"
#include "match3/rules/tap/match_click_rule.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr double kWindUpSeconds = 0.1;
constexpr double kSecondsBetweenMoves = 0.2;
constexpr double kSecondsBetweenSplashes = 0.1;

constexpr int kFirstPearls = 8;
constexpr int kMovesBetweenPearls = 5;
constexpr int kFewestPearls = 2;
constexpr int kMostPearls = 3;

/// Off the bottom of the screen, where things are thrown from.
Ref<Node> LaunchPad() { return ObjectTag::GetFirst("BottomDeep"); }

}  // namespace

Task ExtraMovesBooster::Logic() {
  // Set to the full number before the first is sent, since AddMove may run at once and counts down
  // from it.
  pending_ = movesCount;
  co_await Seconds(kWindUpSeconds);
  // With five moves they leave at 0.1, 0.3, 0.5, 0.7 and 0.9 seconds.
  for (int sent = 0; sent < movesCount; ++sent) {
    SendMove();
    co_await Seconds(kSecondsBetweenMoves);
  }
  co_await Until([this] { return pending_ < 1; });
}

void ExtraMovesBooster::SendMove() {
  const auto counter = ObjectTag::GetFirst<ObjectTag>("MovesCounter");
  // With no effect, launch pad or counter to fly between, the move is added directly. The count
  // still goes down, so the wait in Logic ends.
  if (!effect || !LaunchPad() || !counter) return AddMove();
  StrikeEffect::Fire(effect, LaunchPad()->Position(), *counter)
      ->onReach.Connect(this, &ExtraMovesBooster::AddMove);
}

void ExtraMovesBooster::AddMove() {
  SessionInfo::current->AddMove();
  --pending_;
}

void ExtraMovesBooster::Describe(Schema& schema) {
  IBooster::Describe(schema);
  schema.Field("movesCount", movesCount);
  schema.Field("effect", effect);
}

bool GatheringBooster::IsCompatibleWith(const LevelRule& rule) const {
  return rule.Is<MatchChainRule>() || rule.Is<MatchClickRule>();
}

Task PaintBooster::Logic() {
  const std::vector<Ref<Slot>> patch = ChoosePatch();
  const ItemColor color = SessionInfo::current->RandomColor();
  // The size of the patch, not `chipsCount`: a board with few coloured cells gives a smaller
  // patch, and waiting for more would never end.
  pending_ = static_cast<int>(patch.size());
  co_await Seconds(kWindUpSeconds);
  for (const Ref<Slot>& cell : patch) {
    SendPaint(cell, color);
    co_await Seconds(kSecondsBetweenSplashes);
  }
  co_await Until([this] { return pending_ < 1; });
}

// Each cell touches the one before it, for as long as such a cell is left.
std::vector<Ref<Slot>> PaintBooster::ChoosePatch() const {
  std::vector<Ref<Slot>> pool = ColoredCells();
  std::vector<Ref<Slot>> patch;
  std::vector<Ref<Slot>> touching;
  while (!pool.empty() && std::ssize(patch) < chipsCount) {
    // A walk from the latest cell only. When none of its neighbours is left in the pool, the next
    // cell comes from anywhere in it, and the patch goes on in a second place.
    const Ref<Slot> next = Utils::GetRandom(touching.empty() ? pool : touching);
    patch.push_back(next);
    // Taken out before the neighbours are looked up, so no cell is painted twice.
    std::erase(pool, next);
    touching.clear();
    for (const auto& [side, neighbour] : next->nearSlot) {
      if (Utils::Contains(pool, neighbour)) touching.push_back(neighbour);
    }
  }
  return patch;
}

void PaintBooster::SendPaint(const Ref<Slot>& cell, ItemColor color) {
  if (!rocektEffect || !LaunchPad()) return Paint(*cell, color);
  const auto rocket = StrikeEffect::Fire(rocektEffect, LaunchPad()->Position(), *cell, color);
  // The cell and colour are captured by value, as the rocket arrives after this call has returned.
  rocket->onReach.Connect(this, [this, cell, color] { Paint(*cell, color); });
}

void PaintBooster::Paint(Slot& cell, ItemColor color) {
  cell.Repaint(color);
  AudioAssistant::Shot("WeedCrush");
  // Both ways into Paint pass here, once for each cell of the patch.
  --pending_;
}

void PaintBooster::Describe(Schema& schema) {
  IBooster::Describe(schema);
  schema.Field("chipsCount", chipsCount);
  schema.Field("rocektEffect", rocektEffect);
}

Task PearlBooster::Logic() {
  const auto provider =
      std::make_shared<ChipsProvider>(kMovesBetweenPearls, IntRange(kFewestPearls, kMostPearls),
                                      std::vector<Ref<IChip>>{Content::GetPrefab<Pearl>()});
  // The first eight pearls are awaited before the provider is registered, so it does not react
  // while they are still being added.
  co_await provider->AddChips(kFirstPearls);
  SessionInfo::current->AddReaction(provider);
}

void SurpriseBooster::Initialize() {
  IBooster::Initialize();
  // Only boosters that suit the running level are drawn from. If none does, `logic` is not set
  // here, which is why OnKill tests it.
  const auto suitable =
      Utils::Where(boostersInside, [](const auto& booster) { return booster->SuitsLevel(); });
  if (!suitable.empty()) logic = Content::Emit(Utils::GetRandom(suitable), GetNode());
}

void SurpriseBooster::OnKill() {
  // The inner copy was made by this booster and goes with it.
  if (logic) logic->Kill();
}

void SurpriseBooster::Describe(Schema& schema) {
  IBooster::Describe(schema);
  schema.Field("boostersInside", boostersInside);
}

}  // namespace nestwell
