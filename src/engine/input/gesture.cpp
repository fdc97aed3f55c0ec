/*
 * Turns one touch into calls on the `PointerTarget` components at or above the node it hits. A
 * press finds two nodes, the nearest that takes presses and the nearest that takes drags, and
 * later movement does not look them up again. Moving past a threshold starts a drag, which rules
 * out a click. The release tells both nodes, then clears the gesture for the next touch.
 */
#include "engine/input/gesture.h"

#include "engine/input/pointer_target.h"
#include "engine/view/screen.h"
#include "engine/view/view.h"

namespace nestwell {
namespace {

/// In canvas units: less than this is a shaky finger, not a drag.
constexpr float kDragThreshold = 16;

using Handler = void (PointerTarget::*)(const PointerEvent&);

/// A release or the end of a drag reaches every target, so that one disabled mid-gesture lets go too.
enum class Reach { Interactable, Every };

std::vector<Ref<PointerTarget>> TargetsOn(const Ref<Node>& node) {
  std::vector<Ref<PointerTarget>> targets;
  if (!node) return targets;
  for (const auto& component : node->Components()) {
    auto* target = dynamic_cast<PointerTarget*>(component.get());
    if (target != nullptr && target->IsLive()) targets.emplace_back(target);
  }
  return targets;
}

// Starts with the node itself, then climbs its parents; an empty node yields none.
Ref<Node> NearestThat(bool (PointerTarget::*takes)() const, Ref<Node> node) {
  for (; node; node = node->Parent()) {
    for (const auto& target : TargetsOn(node)) {
      if (((*target).*takes)()) return node;
    }
  }
  return {};
}

void Send(const Ref<Node>& node, Handler handler, const PointerEvent& event,
          Reach reach = Reach::Interactable) {
  // This list is a separate copy, so a handler that adds or removes components does not upset the
  // loop.
  for (const auto& target : TargetsOn(node)) {
    if (reach == Reach::Every || target->IsInteractable())
      target->Guard("a touch", [&] { ((*target).*handler)(event); });
  }
}

}  // namespace

Ref<Node> Gesture::PressedAt(Vec2 position) {
  return NearestThat(&PointerTarget::TakesPresses, View::HitAt(position));
}

std::vector<Ref<Node>> Gesture::PressedAt(std::span<const Vec2> positions) {
  std::vector<Ref<Node>> pressed = View::HitsAt(positions);
  for (Ref<Node>& node : pressed) node = NearestThat(&PointerTarget::TakesPresses, node);
  return pressed;
}

void Gesture::Scroll(Vec2 position, float notches) {
  for (const auto& target : TargetsOn(NearestThat(&PointerTarget::TakesDrags, View::HitAt(position)))) {
    if (target->IsInteractable()) target->OnScroll(notches);
  }
}

void Gesture::Press(Vec2 position) {
  const Ref<Node> hit = View::HitAt(position);
  pressed_ = NearestThat(&PointerTarget::TakesPresses, hit);
  dragged_ = NearestThat(&PointerTarget::TakesDrags, hit);
  last_ = position;
  dragging_ = false;
  Send(pressed_, &PointerTarget::OnPress, {position});
}

void Gesture::Hold(Vec2 position) {
  // `last_` stays at the press until a drag begins, so slow steps add up: at scale 1, two moves of
  // 10 make 20, past 16, and the first `OnDrag` gets all 20.
  if (!dragging_ && dragged_ && Distance(last_, position) > kDragThreshold * Screen::Scale())
    BeginDrag(position);
  if (dragging_)
    Send(dragged_, &PointerTarget::OnDrag, {position, position - std::exchange(last_, position)});
}

void Gesture::BeginDrag(Vec2 position) {
  dragging_ = true;
  // A drag owned by another node ends the press here. `pressed_` is emptied first, so `Release`
  // cannot send a second `OnRelease`.
  if (pressed_ != dragged_)
    Send(std::exchange(pressed_, nullptr), &PointerTarget::OnRelease, {position}, Reach::Every);
  Send(dragged_, &PointerTarget::OnBeginDrag, {position});
}

void Gesture::Release(Vec2 position) {
  // Decided before `OnRelease`, whose handlers may change what lies under the pointer.
  const bool clicked = !dragging_ && pressed_ && PressedAt(position) == pressed_;
  Send(pressed_, &PointerTarget::OnRelease, {position}, Reach::Every);
  if (clicked) Send(pressed_, &PointerTarget::OnClick, {position});
  if (dragging_) Send(dragged_, &PointerTarget::OnEndDrag, {position}, Reach::Every);
  *this = {};
}

}  // namespace nestwell
