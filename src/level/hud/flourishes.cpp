/*
 * Two effects for the label on their own node. One polls the session's move count on each update
 * and restyles the label when it differs from the last count seen; the other reads the label's
 * number when enabled and replays it from 0.
 */
#include "level/hud/flourishes.h"

#include "base/saves/game_constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/mixer.h"
#include "engine/core/schema.h"
#include "engine/ui/text.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr int kFewMoves = 5;
constexpr int kCountingSteps = 18;
constexpr int kStepsPerTick = 3;

}  // namespace

void MovesAlert::OnCreate() { calm_ = Get<Text>()->color; }

void MovesAlert::OnUpdate() {
  if (!SessionInfo::current) return;
  const int moves = SessionInfo::current->GetMovesCount();
  // `moves_` starts empty, so the first count seen also passes as a change and sets the colour.
  if (std::exchange(moves_, moves) == moves) return;
  const bool few = moves <= kFewMoves;
  Get<Text>()->color = few ? ParseField<Color>("coral-dark") : calm_;
  Get<Animator>()->Play(few ? "moves_running_out" : "moves_changed");
}

void CountUp::OnEnable() {
  const auto total = static_cast<int>(Get<Text>()->Count().value_or(0));
  if (total > 0) StartTask(Count(total));
}

Task CountUp::Count(int total) {
  Get<Text>()->SetCount(0);
  co_await RealSeconds(delay);
  for (int step = 1; step <= kCountingSteps; ++step) {
    // Multiplying before dividing makes the last step land exactly on the total: 100 gives 5 at
    // step 1, 50 at step 9 and 100 at step 18.
    Get<Text>()->SetCount(total * step / kCountingSteps);
    if (step % kStepsPerTick == 0) Mixer::PlayEffect(sound, GameConstants::SFXVolume);
    co_await RealSeconds(seconds / kCountingSteps);
  }
}

void CountUp::Describe(Schema& schema) {
  schema.Field("delay", delay);
  schema.Field("seconds", seconds);
  schema.Field("sound", sound);
}

}  // namespace nestwell
