/*
 * Lights a ring of dots in changing patterns. One dot becomes the shared controller, makes the
 * others and runs the coroutine that swaps the shared rule. On each update a dot puts its own
 * angle or index and the real time to that rule, so the dots keep step without any messages
 * between them.
 */
#include "liveops/spin/spin_wheel_dot.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace nestwell {
namespace {

constexpr double kPatternSeconds = 2;
constexpr double kLeastFillSeconds = 0.2;

/// Whether the dot is within so many degrees of a point that has gone that many times round.
bool IsNear(const SpinWheelDot& dot, double turns, double degrees) {
  // The remainder measures the shorter way round: a dot at 0.9 and a point at 3.0 turns are 0.1 of
  // a turn apart, or 36 degrees.
  return std::abs(std::remainder(turns - dot.angle, 1.0)) * 360 < degrees;
}

bool Blink(const SpinWheelDot& /*dot*/, double t) { return std::lround(2 * t) % 2 == 0; }
bool Arc(const SpinWheelDot& dot, double t) { return IsNear(dot, t, 40); }
bool Alternate(const SpinWheelDot& dot, double t) { return std::lround(t) % 2 == dot.index % 2; }
bool CrossingArcs(const SpinWheelDot& dot, double t) { return IsNear(dot, t, 30) || IsNear(dot, -t, 15); }
// At 7.25 seconds the dots below 0.25 of the rim are lit.
bool Fill(const SpinWheelDot& dot, double t) { return dot.angle < t - std::floor(t); }

Wait WholeSecond() { return RealSeconds(std::ceil(Time::Real()) - Time::Real()); }

}  // namespace

void SpinWheelDot::OnCreate() {
  // The copies run OnCreate as well. As the controller is set before the first copy is made, they
  // stop here and make no copies of their own.
  if (controller) return;
  controller = this;
  for (int i = 1; i < count; ++i) {
    const Ref<SpinWheelDot> dot = Instantiate(controller, GetNode().Parent());
    dot->index = i;
    dot->angle = static_cast<float>(i) / static_cast<float>(count);
    dot->GetNode().SetLocalPosition(Rotated(GetNode().LocalPosition(), dot->angle * 360));
  }
}

void SpinWheelDot::OnEnable() {
  if (controller.Get() == this) StartTask(RunPatterns());
}

void SpinWheelDot::OnUpdate() {
  if (func != nullptr) Get<Image>()->sprite = func(*this, Time::Real()) ? litSprite : unlitSprite;
}

Task SpinWheelDot::RunPatterns() {
  while (true) {
    for (const Rule pattern : {Blink, Arc, Alternate, CrossingArcs}) {
      func = pattern;
      co_await RealSeconds(kPatternSeconds);
    }
    // Fill follows the fraction of the second, so it has to start on a whole one for the ring to
    // begin empty.
    co_await WholeSecond();
    func = Fill;
    // On an exact second WholeSecond would not wait at all. This moves past it, so that the next
    // wait lasts until the ring is full.
    co_await RealSeconds(kLeastFillSeconds);
    co_await WholeSecond();
  }
}

void SpinWheelDot::Describe(Schema& schema) {
  schema.Field("count", count);
  schema.Field("unlitSprite", unlitSprite);
  schema.Field("litSprite", litSprite);
}

}  // namespace nestwell
