/*
 * Moves a content node behind its view by drag, wheel, glide and spring. Input changes
 * `velocity_`, and `OnLateUpdate` spends it whenever no drag is under way, pulling the content
 * back if it has passed its `Range`. A glide covers its speed divided by `kFriction` in all, and
 * both the wheel and snapping work that backwards to choose a speed for a wanted distance.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"

namespace nestwell {
namespace {

/// Rates of decay, per second. A flick glides for its speed divided by the first.
constexpr float kFriction = 4;
constexpr float kSpring = 14;
/// How much of a drag the content follows beyond its ends.
constexpr float kOverdrag = 0.35f;
constexpr float kUnitsPerNotch = 160;

}  // namespace

// Content smaller than the view rests where its pivot says.
Rect ScrollView::Range() const {
  const Rect view = GetNode().LocalRect();
  const Rect bounds = content->ToParent().Bounds(content->LocalRect());
  // First the shifts that line up the far edges and the near edges: a view of 0 to 100 over
  // content of 0 to 300 allows -200 to 0.
  Rect range{view.max - bounds.max, view.min - bounds.min};
  for (const int axis : {0, 1}) {
    if (range.min[axis] <= range.max[axis]) continue;
    // Smaller content turns the range inside out, and it becomes a single point so that
    // `std::clamp` gets ordered bounds.
    range.min[axis] = range.max[axis] = Lerp(range.max[axis], range.min[axis], content->pivot[axis]);
  }
  return {range.min + content->anchoredPosition, range.max + content->anchoredPosition};
}

Vec2 ScrollView::Clamped(Vec2 position) const {
  const Rect range = Range();
  return {std::clamp(position.x, range.min.x, range.max.x), std::clamp(position.y, range.min.y, range.max.y)};
}

void ScrollView::MoveTo(Vec2 position) {
  // Scaling the difference, not the position, leaves an axis that does not scroll where it was.
  content->anchoredPosition += (position - content->anchoredPosition) * Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  const Vec2 position = content->anchoredPosition;
  // The ends are swapped because content moves against the view: 0 shows its left or bottom edge,
  // 1 its right or top.
  return {InverseLerp(range.max.x, range.min.x, position.x),
          InverseLerp(range.max.y, range.min.y, position.y)};
}

void ScrollView::Reveal(const Node& node) {
  const Vec2 seen_at = GetNode().ToWorld().Inverse().Point(node.WorldBounds().Centre());
  // A glide still running would carry the node away again.
  StopMovement();
  MoveTo(Clamped(content->anchoredPosition + GetNode().LocalRect().Centre() - seen_at));
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 position = content->anchoredPosition;
  const bool beyond = Length((Clamped(position) - position) * Axes()) > 1;
  const Vec2 step = ScreenToLocal().Vector(event.delta) * Axes() * (beyond ? kOverdrag : 1);
  MoveTo(position + step);
  // Blending smooths out uneven pointer steps, and the test avoids dividing by zero while no time
  // passes.
  if (Time::UnscaledDelta() > 0) velocity_ = Lerp(velocity_, step / Time::UnscaledDelta(), 0.4f);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
  dragged_ = false;
  AimAtSnapPoint();
}

void ScrollView::OnScroll(float notches) {
  // The friction cancels out over the glide, so a notch travels 160 units, or one snap step if
  // that is longer.
  velocity_ += Vec2(notches, -notches) * Axes() * std::max(kUnitsPerNotch, snap) * kFriction;
  AimAtSnapPoint();
}

void ScrollView::AimAtSnapPoint() {
  if (snap <= 0) return;
  // Snap points are counted from where the content's top left corner meets the view's.
  const Vec2 start{Range().max.x, Range().min.y};
  // Rounds the place where the glide would end, not the present one: 160 units at a snap of 50 is
  // 3.2 steps and ends at 150.
  const Vec2 steps = (content->anchoredPosition + velocity_ / kFriction - start) / snap;
  const Vec2 rest = Clamped(start + Vec2(std::round(steps.x), std::round(steps.y)) * snap);
  velocity_ = (rest - content->anchoredPosition) * Axes() * kFriction;
}

void ScrollView::OnLateUpdate() {
  if (dragged_) return;
  const float kept = std::exp(-kFriction * Time::UnscaledDelta());
  // The exact distance covered at a decaying speed, so the glide ends in the same place at any
  // frame rate.
  const Vec2 glided = content->anchoredPosition + velocity_ * ((1 - kept) / kFriction);
  const Vec2 excess = (glided - Clamped(glided)) * Axes();
  const float sprung = 1 - std::exp(-kSpring * Time::UnscaledDelta());
  velocity_ *= Length(excess) > 1 ? kept * (1 - sprung) : kept;
  // The spring takes back a share of the excess, about a fifth in a frame of 1/60 second, and
  // above also slows the outward speed.
  MoveTo(glided - excess * sprung);
}

void ScrollView::Describe(Schema& schema) {
  PointerTarget::Describe(schema);
  schema.Field("content", content);
  schema.Field("horizontal", horizontal);
  schema.Field("vertical", vertical);
  schema.Field("snap", snap);
}

}  // namespace nestwell
