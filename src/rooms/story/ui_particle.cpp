/*
 * Plays one burst of icons from start to clean-up. OnInitialise clears what was running and starts
 * a task that waits for the delay and the landing place; OnEnterAnimation then schedules the
 * tweens, and ResetObject reports the end and puts the icons away.
 */
#include "rooms/story/ui_particle.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"

namespace nestwell {
namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kFirstFlightDelay = 0.25f;
constexpr float kFlightSeconds = 0.55f;
/// Long enough for a screen to give the counters back, short enough that a reward is never lost from sight.
constexpr float kLongestWaitForLanding = 1.5f;

}  // namespace

void UIParticle::OnInitialise(int icons, float start_delay) {
  // With 6 icons in the pool, a request for 10 gives 5. An empty pool gives -1, which the check
  // below turns into no burst.
  particleLength = std::min(icons, static_cast<int>(particles.size()) - 1);
  GatherIcons();
  if (particleLength < 1) return;
  SetActive(true);
  StartTask(ParticleEnumerator(start_delay));
}

void UIParticle::SetEndPositionParent(Vec2 position) {
  endPositionRectTransform->anchoredPosition = position;
}

Task UIParticle::ParticleEnumerator(float start_delay) {
  co_await Seconds(start_delay);
  // The icons are still hidden during this wait. Without a landing node there is no wait.
  for (float waited = 0; landing && !landing->IsActiveInScene() && waited < kLongestWaitForLanding;
       waited += Time::Delta()) {
    co_await NextFrame();
  }
  OnEnterAnimation();
}

void UIParticle::OnEnterAnimation() {
  float delay = kFirstFlightDelay;
  for (const auto& icon : std::span(particles).first(particleLength)) {
    icon->anchoredPosition = {};
    // Once the icon is the marker's child, a move to {} ends on the marker.
    icon->SetParent(endPositionRectTransform);
    icon->scale = {};
    icon->SetActive(true);
    Tween::Scale(icon, startScale, kPopSeconds).Ease(Easing::OutBack);
    Tween::AnchoredMove(icon, {}, kFlightSeconds).Delay(delay);
    Tween::Scale(icon, endScale, kFlightSeconds).Delay(delay);
    delay += delayValue;
  }
  // With 3 icons and a delayValue of 0.1, flights start at 0.25, 0.35 and 0.45. The last lands at
  // 1.0 and this fires at 1.2.
  Tween::After(this, delay + delayValue + kFlightSeconds, [this] { ResetObject(); });
}

void UIParticle::ResetObject() {
  // Emitted once for the burst, not once for an icon.
  callbackEvents.Emit();
  GatherIcons();
}

void UIParticle::GatherIcons() {
  Tween::Kill(this);
  // Goes through the whole pool, since an earlier burst may have used more icons than the next.
  for (const auto& icon : particles) {
    Tween::Kill(icon);
    icon->SetParent(GetNode(), false);
    icon->SetActive(false);
  }
  SetActive(false);
}

void UIParticle::Describe(Schema& schema) {
  schema.Field("particles", particles);
  schema.Field("endPositionRectTransform", endPositionRectTransform);
  schema.Field("startScale", startScale);
  schema.Field("endScale", endScale);
  schema.Field("delayValue", delayValue);
  schema.Field("callbackEvents", callbackEvents);
  schema.Action("SetEndPositionParent", this, &UIParticle::SetEndPositionParent);
}

}  // namespace nestwell
