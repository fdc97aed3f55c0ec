// What can be tweened. References to fields are safe here: a tween never runs once its target is gone.
#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/view/group.h"

namespace nestwell {

// Calls `get` only when the tween begins, so changes made during its delay count. From 10 to 20, a
// share of 0.25 sets 12.5; a share of exactly 1 sets `to` itself, free of rounding.
template <class T, class Get, class Set>
Tween Tween::Between(Ref<Object> target, Get get, T to, float seconds, Set set) {
  return Tween(target, seconds, [get, to, set]() -> Setter {
    return [from = get(), to, set](float share) { set(share == 1 ? to : from + (to - from) * share); };
  });
}

// Holds a reference, not a copy, so the field must live as long as `owner`.
template <class T>
Tween Tween::OfField(Ref<Object> owner, T& field, T to, float seconds) {
  return Between(owner, [&field] { return field; }, to, seconds, [&field](T value) { field = value; });
}

Tween Tween::Move(Ref<Node> node, Vec2 to, float seconds) {
  // Goes through the node's getter and setter, where the tweens of fields write straight to
  // memory.
  return Between(node, std::bind_front(&Node::Position, node), to, seconds,
                 std::bind_front(&Node::SetPosition, node));
}

Tween Tween::LocalMove(Ref<Node> node, Vec2 to, float seconds) {
  return Between(node, std::bind_front(&Node::LocalPosition, node), to, seconds,
                 std::bind_front(&Node::SetLocalPosition, node));
}

Tween Tween::AnchoredMove(Ref<Node> node, Vec2 to, float seconds) {
  return OfField(node, node->anchoredPosition, to, seconds);
}

Tween Tween::AnchoredMoveX(Ref<Node> node, float to, float seconds) {
  // Touches x alone, so a tween of y can run beside it.
  return OfField(node, node->anchoredPosition.x, to, seconds);
}

Tween Tween::AnchoredMoveY(Ref<Node> node, float to, float seconds) {
  return OfField(node, node->anchoredPosition.y, to, seconds);
}

// Writes both axes; beside a ScaleX on the same node, the tween made later has the last word on x.
Tween Tween::Scale(Ref<Node> node, Vec2 to, float seconds) { return OfField(node, node->scale, to, seconds); }

Tween Tween::ScaleX(Ref<Node> node, float to, float seconds) {
  return OfField(node, node->scale.x, to, seconds);
}

Tween Tween::ScaleY(Ref<Node> node, float to, float seconds) {
  return OfField(node, node->scale.y, to, seconds);
}

Tween Tween::Rotate(Ref<Node> node, float degrees, float seconds) {
  // Plain numbers: from 350 to 10 it passes 180 halfway.
  return OfField(node, node->rotation, degrees, seconds);
}

Tween Tween::Turn(Ref<Node> node, float degrees, float seconds) {
  return OfField(node, node->turn, degrees, seconds);
}

Tween Tween::Fade(Ref<Drawable> drawable, float opacity, float seconds) {
  // Changes only the alpha, so the rest of the colour can change meanwhile.
  return OfField(drawable, drawable->color.a, opacity, seconds);
}

Tween Tween::Fade(Ref<Group> group, float opacity, float seconds) {
  return OfField(group, group->opacity, opacity, seconds);
}

Tween Tween::Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set) {
  // The start is fixed by the caller, yet `set` is first called only after the delay.
  return Between(owner, [from] { return from; }, to, seconds, std::move(set));
}

}  // namespace nestwell
