/*
 * Computes sizes and transforms afresh on each call by climbing the parents, so a changed field
 * shows at once in all that lies below.
 */
#include "engine/core/node.h"

namespace nestwell {

Vec2 Node::Size() const {
  if (parent_ == nullptr || anchorMin == anchorMax) return sizeDelta;
  return parent_->Size() * (anchorMax - anchorMin) + sizeDelta;
}

// Takes off the share that comes from the anchors: if they span a parent 200 wide, a width of 150
// stores -50.
void Node::SetSize(Vec2 size) { sizeDelta = size - (Size() - sizeDelta); }

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot * size, (1.0f - pivot) * size};
}

Vec2 Node::AnchorPoint() const {
  if (parent_ == nullptr) return {};
  const Vec2 share = anchorMin + (anchorMax - anchorMin) * pivot - parent_->pivot;
  return share == Vec2{} ? share : share * parent_->Size();
}

Transform Node::ToParent() const {
  // The cosine narrows the node as it turns: 60 degrees halves the width, 180 mirrors it.
  const float width = turn == 0 ? scale.x : scale.x * Direction(turn).x;
  const Vec2 right = rotation == 0 ? Vec2{1, 0} : Direction(rotation);
  return {right * width, Vec2{-right.y, right.x} * scale.y, LocalPosition()};
}

Transform Node::ToWorld() const { return parent_ != nullptr ? parent_->ToWorld() * ToParent() : Transform{}; }

Vec2 Node::Position() const { return ToWorld().origin; }

void Node::SetPosition(Vec2 position) {
  const Transform outer = parent_->ToWorld();
  // A flattened parent cannot be inverted, so the node stays put.
  if (outer.Determinant() != 0) SetLocalPosition(outer.Inverse().Vector(position - outer.origin));
}

Vec2 Node::WorldScale() const { return parent_ != nullptr ? parent_->WorldScale() * scale : scale; }

float Node::WorldRotation() const {
  return parent_ != nullptr ? parent_->WorldRotation() + rotation : rotation;
}

}  // namespace nestwell
