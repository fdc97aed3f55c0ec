/*
 * Figures that a dialogue brings on and off with clips, and the geometry that puts one in its
 * place. A character measures its first pose once, on creation, and combines that rectangle with a
 * requested one into a position and scale for its root.
 */
#include "level/dialogue/character.h"

#include "engine/core/schema.h"
#include "match3/presentation/content_animator.h"

namespace nestwell {

void CharacterPose::Describe(Schema& schema) { schema.Field("bubbleConnector", bubbleConnector); }

Task DialogueProp::Show() {
  SetActive(true);
  co_await Get<ContentAnimator>()->PlayAndWait("Show");
}

Task DialogueProp::Hide() {
  co_await Get<ContentAnimator>()->PlayAndWait("Hide");
  // Only after the clip, or the exit would be cut off.
  SetActive(false);
}

bool DialogueProp::IsMoving() const { return Get<ContentAnimator>()->IsPlaying(); }

void Character::OnCreate() {
  poses = GetNode().GetAllInChildren<CharacterPose>(Include::Inactive);
  for (const auto& pose : poses) pose->SetActive(false);
  if (!poses.empty()) {
    // Measured before any clip moves the figure, with the root as it was made.
    const Node& figure = poses.front()->GetNode();
    figure_ = GetNode().ToWorld().Inverse().Bounds(figure.WorldBounds());
  }
}

std::pair<Vec2, Vec2> Character::Footing(const std::optional<Rect>& place, float scale, bool on_left) const {
  // With no place or no measured pose, the root stays put at zero scale.
  if (!place || !figure_) return {GetNode().Position(), {}};
  const float unit = GetNode().Parent()->WorldScale().x * scale;
  // With a unit of 2, a figure starting at -3 and a place from 0 to 20, x is 6 on the left, and 14
  // when mirrored on the right.
  const float x = on_left ? place->min.x - unit * figure_->min.x : place->max.x + unit * figure_->min.x;
  return {{x, place->min.y - unit * figure_->min.y}, {on_left ? scale : -scale, scale}};
}

void Character::Stand(const std::optional<Rect>& place, float scale, bool on_left) {
  const auto [position, size] = Footing(place, scale, on_left);
  GetNode().scale = size;
  GetNode().SetPosition(position);
}

bool Character::StandsElsewhere(const std::optional<Rect>& place, float scale, bool on_left) const {
  const auto [position, size] = Footing(place, scale, on_left);
  const float half_unit = GetNode().Parent()->WorldScale().x / 2;
  return Distance(position, GetNode().Position()) > half_unit || GetNode().scale != size;
}

void Character::SetPose(std::string_view name) {
  currentPose = nullptr;
  for (const auto& pose : poses) {
    // The first of several poses with the same name wins.
    if (!currentPose && pose->Name() == name) currentPose = pose;
    pose->SetActive(pose == currentPose);
  }
}

}  // namespace nestwell
