/*
 * Runs the boosters that wait for the player to pick a cell: one hit, a strike on every cell of a
 * colour, or a shuffle. Each Logic is a coroutine that suspends in AwaitPick and asks IsCanceled
 * before it changes any chip; slot is read only past that check. The glove raises matchDate before
 * its hit, the firework after its strikes are sent.
 */
#include "match3/content/boosters/targeted_boosters.h"

#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "level/gui_script.h"
#include "match3/board/chip.h"
#include "match3/board/slot.h"
#include "match3/content/boosters/booster_assistant.h"
#include "match3/content/effects/strike_effect.h"
#include "match3/kit/audio_assistant.h"
#include "match3/presentation/game_camera.h"
#include "match3/rules/swap/match_three_swap_rule.h"
#include "match3/session/session_info.h"
#include "platform/log.h"

namespace nestwell {
namespace {

/// The firework bursts within this of the screen's centre, and rises from this far below that.
constexpr float kBurstScatter = 2;
constexpr Vec2 kRocketClimb{4, 12};
constexpr double kWhirlPause = 0.1;

// Each axis is drawn on its own, so the point falls in a square around the camera's node, not a
// circle: an offset of (2, 2) is about 2.8 units away.
Vec2 BurstPoint() {
  const float x = Random::Game().Range(-kBurstScatter, kBurstScatter);
  const float y = Random::Game().Range(-kBurstScatter, kBurstScatter);
  return GameCamera::main->GetNode().Position() + Vec2{x, y};
}

void NoteBoardChanged() { ++SessionInfo::current->rule->matchDate; }

}  // namespace

void GloveBooster::OnClick(Ref<Slot> tapped) {
  gui_script::ins->CancelBooster();
  IMultipleUseBooster::OnClick(tapped);
}

Task GloveBooster::Logic() {
  co_await AwaitPick(ColoredCells());
  if (IsCanceled()) co_return;
  // First, or a bomb that the last match made would still count as newborn and refuse the hit.
  NoteBoardChanged();
  AudioAssistant::Shot("board/glove");
  slot->HitAndScore();
  gui_script::ins->setGameStarted = true;
}

Task FireworkBooster::Logic() {
  std::vector<Ref<Slot>> targets = ColoredCells();
  co_await AwaitPick(targets);
  if (IsCanceled()) co_return;

  const ItemColor color = slot->color();
  Log::Info("firework 1");
  gui_script::ins->CancelBooster();
  // The player chose among all the coloured cells, so the list can be cut down to one colour only
  // now.
  std::erase_if(targets, [color](const Ref<Slot>& cell) { return cell->color() != color; });

  const Vec2 burst_point = BurstPoint();
  // For a burst point of (1, 2) the rocket starts at (-3, -10) and climbs to it.
  const Ref<RocketEffect> rocket = IEffect::Place(rocketEffect, burst_point - kRocketClimb);
  rocket->SetTarget(burst_point);
  rocket->onReach.Connect(this, [this] { burst_ = true; });
  rocket->Play();
  gui_script::ins->setGameStarted = true;
  Log::Info("firework 2");
  // Holds the strikes back until the rocket's onReach has set the flag.
  co_await Until([this] { return burst_; });

  Log::Info("firework 3");
  Strike(burst_point, targets, color);
  Log::Info("firework 4");
  NoteBoardChanged();
}

// Returns once the strikes are fired; each cell is hit later, when its own strike arrives. The
// handler keeps a copy of the Ref because the caller's vector may be gone by then.
void FireworkBooster::Strike(Vec2 from, const std::vector<Ref<Slot>>& cells, ItemColor color) const {
  for (const Ref<Slot>& cell : cells) {
    const auto strike = StrikeEffect::Fire(strikeEffect, from, *cell, color);
    strike->onReach.Connect(cell.Get(), [cell] { cell->HitAndScore(); });
  }
}

void FireworkBooster::Describe(Schema& schema) {
  IBooster::Describe(schema);
  schema.Field("rocketEffect", rocketEffect);
  schema.Field("strikeEffect", strikeEffect);
}

Task TornadoBooster::Logic() {
  std::vector<Ref<Slot>> targets = ColoredCells();
  std::erase_if(targets, [](const Ref<Slot>& cell) { return static_cast<bool>(cell->block); });
  co_await AwaitPick(targets);
  gui_script::ins->EnableInput(false);
  if (!IsCanceled()) co_await Whirl();

  // Reached after a cancel as well. Whirl sets the Gravity mode and leaves it to this line to lift
  // it.
  BoosterAssistant::main->boosterMode.reset();
  if (const auto swap_rule = SessionInfo::current->rule.As<MatchThreeSwapRule>()) swap_rule->ShowHintCor();
}

Task TornadoBooster::Whirl() {
  gui_script::ins->CancelBooster();
  BoosterAssistant::main->boosterMode = PlayingMode::Gravity;  // chips move only under gravity
  gui_script::ins->setGameStarted = true;
  AudioAssistant::Shot("board/tornado");
  co_await Seconds(kWhirlPause);
  SessionInfo::current->rule->Shuffle(false);
  // The pause comes before the test, so chips have a moment to start falling before the first
  // look; after that the board is polled every 0.1 seconds until none falls.
  do {
    co_await Seconds(kWhirlPause);
  } while (ILiveContent::Contains<IChip>([](const IChip& chip) { return chip.falling; }));
}

std::vector<std::string> TornadoBooster::RequriedLocalizationKeys() const {
  auto keys = IBooster::RequriedLocalizationKeys();
  keys.push_back(MixingLocalizedKey());
  return keys;
}

}  // namespace nestwell
