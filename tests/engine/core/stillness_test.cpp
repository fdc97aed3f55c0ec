// What tells a window that sleeps over a still screen when it must wake, and how time then moves on.
#include <utility>

#include <gmock/gmock.h>

#include "engine/animation/shine.h"
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/probe.h"
#include "engine/ui/image.h"

namespace nestwell {
namespace {

using testing::DoubleNear;
using testing::Eq;
using testing::Optional;

constexpr double kFrame = 1.0 / 60;

class Stillness : public EngineTest {
 protected:
  Task Wait(nestwell::Wait wait) { co_await wait; }
};

TEST_F(Stillness, WakesForWaitsForTimeAndInvocationsAtTheGamesPace) {
  EXPECT_EQ(Engine::SecondsToChange(), std::nullopt);
  const auto owner = NewProbe("Owner");
  // Waits for a frame or a condition can only be asked, at the window's own looks.
  owner->StartTask(Wait(NextFrame()));
  owner->StartTask(Wait(Until([] { return false; })));
  EXPECT_EQ(Engine::SecondsToChange(), std::nullopt);

  owner->StartTask(Wait(Seconds(2)));
  EXPECT_THAT(Engine::SecondsToChange(), Optional(DoubleNear(2, 1e-3)));
  Time::scale = 0.5f;
  EXPECT_THAT(Engine::SecondsToChange(), Optional(DoubleNear(4, 1e-3)));
  owner->StartTask(Wait(RealSeconds(3)));
  EXPECT_THAT(Engine::SecondsToChange(), Optional(DoubleNear(3, 1e-3)));
  Time::scale = 0;
  owner->Invoke("Soon", 1, [] {});
  EXPECT_THAT(Engine::SecondsToChange(), Optional(DoubleNear(3, 1e-3)));  // game time stands still
  Time::scale = 1;
  EXPECT_THAT(Engine::SecondsToChange(), Optional(DoubleNear(1, 1e-3)));
}

// Timers started a frame or two apart, as a screen's once-a-second ones are, wake the window once for all.
TEST_F(Stillness, TimersThatComeDueCloseTogetherAreRunInOneFrame) {
  const auto owner = NewProbe("Owner");
  owner->Invoke("First", 1, [] {});
  owner->Invoke("Second", 1 + 2 * kFrame, [] {});
  owner->StartTask(Wait(Seconds(1 + kFrame)));
  owner->Invoke("Later", 2, [] {});
  EXPECT_THAT(Engine::SecondsToChange(), Optional(DoubleNear(1, 1e-3)));
  EXPECT_THAT(Engine::SecondsToChange(0.06), Optional(DoubleNear(1 + 2 * kFrame, 1e-3)));
  EXPECT_THAT(Engine::SecondsToChange(0.001), Optional(DoubleNear(1, 1e-3)));
}

TEST_F(Stillness, AnythingThatMovesKeepsItAwake) {
  const auto owner = NewProbe("Owner");
  Tween::Fade(owner->GetNode().Add<Image>(), 0, 1);
  EXPECT_THAT(Engine::SecondsToChange(), Optional(Eq(0)));
  Player::RunSeconds(1.1);
  EXPECT_EQ(Engine::SecondsToChange(), std::nullopt);
}

TEST_F(Stillness, AShineWakesItForItsNextSweep) {
  const auto node = Node::Create("Button");
  node->Add<Image>();
  const auto shine = node->Add<Shine>();
  Player::RunFrames();
  EXPECT_THAT(Engine::SecondsToChange(), Optional(Eq(0)));  // sweeping
  Player::RunSeconds(1);
  const double pause_left = shine->duration + shine->pause - 1 - kFrame;
  EXPECT_THAT(Engine::SecondsToChange(), Optional(DoubleNear(pause_left, 0.02)));
  shine->Stop();
  EXPECT_EQ(Engine::SecondsToChange(), std::nullopt);
}

TEST_F(Stillness, AMotionThatOnlyDecoratesWakesItForTheStepsOfItsPaceAlone) {
  for (const auto [pace, ticks] :
       {std::pair{Pace::Brisk, Time::kFramesPerBriskStep}, std::pair{Pace::Slow, Time::kFramesPerSlowStep}}) {
    const auto node = Node::Create("Button");
    node->Add<Image>();
    const auto shine = node->Add<Shine>();
    shine->pace = pace;
    shine->duration = 2;  // four steps of either pace, all within the sweep
    Player::RunFrames();
    for (int wake = 0; wake < 4; ++wake) {
      const auto due = Engine::SecondsToChange();
      ASSERT_TRUE(due);
      EXPECT_GT(*due, 0);
      EXPECT_LE(*due, ticks * kFrame + 1e-9);
      Engine::RunFrame(*due);  // as a window that slept until then
      EXPECT_TRUE(Time::IsShown(pace)) << wake;
    }
    node->Destroy();
  }
}

TEST(IdleTime, MovesTheNextFrameOnByAllOfItAndALongFrameByNoMoreThanTheCap) {
  Time::Advance(3);
  EXPECT_FLOAT_EQ(Time::UnscaledDelta(), Time::kLongestFrame);
  Time::PassIdle(3);
  Time::Advance(3 + kFrame);
  EXPECT_FLOAT_EQ(Time::UnscaledDelta(), static_cast<float>(3 + kFrame));
  Time::Advance(kFrame);  // the spell is used up
  EXPECT_FLOAT_EQ(Time::UnscaledDelta(), static_cast<float>(kFrame));
}

}  // namespace
}  // namespace nestwell
