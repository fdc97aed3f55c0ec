/*
 * Gives widgets their press animation and turns clicks into events. Press and release only record
 * a state and a time, from which `Squash` works out the shape whenever `Modify` is called, so
 * nothing has to be updated each frame.
 */
#include "engine/ui/button.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"

namespace nestwell {
namespace {

constexpr float kSquashDepth = 0.07f;
constexpr float kSinkSeconds = 0.05f;
constexpr float kSpringSeconds = 0.25f;

}  // namespace

void Pressable::OnPress(const PointerEvent& /*event*/) {
  down_ = true;
  changed_at_ = Time::Real();
}

void Pressable::OnRelease(const PointerEvent& /*event*/) {
  // A release after the widget was disabled finds `down_` already false and starts no spring.
  if (std::exchange(down_, false)) changed_at_ = Time::Real();
}

float Pressable::Squash() const {
  const auto elapsed = static_cast<float>(Time::Real() - changed_at_);
  if (down_) return 1 - kSquashDepth * Clamp01(elapsed / kSinkSeconds);
  const float progress = Clamp01(elapsed / kSpringSeconds);
  // One damped swing: it starts at 0.93, overshoots to 1.035 halfway through, and settles at 1.
  return 1 - kSquashDepth * (1 - progress) * Direction(progress * 360).x;
}

void Pressable::Modify(ViewState& state) const {
  if (squashes) state.squash = Squash();
  // Only ever adds grey, so one set by another component stays.
  state.grey |= greys && !interactable;
}

void Pressable::Describe(Schema& schema) {
  PointerTarget::Describe(schema);
  schema.Field("squashes", squashes);
  schema.Field("greys", greys);
}

void Button::Describe(Schema& schema) {
  Pressable::Describe(schema);
  schema.Field("onClick", onClick);
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  // The nodes are switched before the event, so its listeners see the new state.
  SetOnQuietly(on);
  onValueChanged.Emit(on);
}

void Toggle::SetOnQuietly(bool on) {
  on_ = on;
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

void Toggle::Describe(Schema& schema) {
  Pressable::Describe(schema);
  schema.Field("on", on_);
  schema.Field("whenOn", whenOn);
  schema.Field("whenOff", whenOff);
  schema.Field("onValueChanged", onValueChanged);
  schema.Action("SetOn", this, &Toggle::SetOn);
}

}  // namespace nestwell
