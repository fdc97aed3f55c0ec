/*
 * Sweeps a band of light across another drawable of its node. Playing notes a start time, updates
 * move the shown time on at the chosen pace, and drawing turns the difference into the band's
 * position. The other drawable is drawn into a scratch list, whose triangles are cut to the band
 * and added to the real list with light that fades towards the band's edges.
 */
#include "engine/animation/shine.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"

namespace nestwell {
namespace {

constexpr float kUsualStrength = 0.7f;

/// A vertex with its distance from the middle of the band, which is 1 at the band's edges.
struct Corner {
  Vertex vertex;
  float place;
};
using Polygon = std::vector<Corner>;

/// The part of a convex polygon at or above `limit` (for a `side` of 1) or at or below it (-1).
Polygon Cut(const Polygon& polygon, float limit, float side) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % polygon.size()];
    // A corner exactly on the limit counts as inside. An empty polygon stays empty.
    const bool inside = (from.place - limit) * side >= 0;
    if (inside) kept.push_back(from);
    if (inside == ((to.place - limit) * side >= 0)) continue;
    // The two ends lie on different sides here, so their places differ. The new corner gets the
    // limit itself as its place, which makes the light exactly 0 at the edges and 1 in the middle.
    const float share = InverseLerp(from.place, to.place, limit);
    kept.push_back(
        {{Lerp(from.vertex.position, to.vertex.position, share), Lerp(from.vertex.uv, to.vertex.uv, share),
          Lerp(from.vertex.color, to.vertex.color, share)},
         limit});
  }
  return kept;
}

void AddLight(DrawList& list, const Placement& placement, const Paint& paint, const Polygon& polygon) {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (const auto& [vertex, place] : polygon) {
    const int index = static_cast<int>(vertices.size());
    // A fan around the first corner, which needs a convex polygon: five corners give 0 1 2, 0 2 3
    // and 0 3 4.
    if (index >= 2) indices.insert(indices.end(), {0, index - 1, index});
    vertices.push_back(
        {vertex.position, vertex.uv, kWhite.WithAlpha(vertex.color.a * (1 - std::abs(place)))});
  }
  list.AddTriangles(placement, paint, vertices, indices);
}

}  // namespace

Shine::Shine() { color.a = kUsualStrength; }

// Both times are set, so a replay does not start from the moment last shown.
void Shine::Play() { started_ = shown_at_ = Time::Real(); }

bool Shine::IsPlaying() const { return started_ && IsLive() && (loop || Progress(Time::Real()) < 1); }

std::optional<double> Shine::SecondsToChange() const {
  if (!IsPlaying()) return std::nullopt;
  const float progress = Progress(Time::Real());
  if (progress < 1) return Time::SecondsToStep(pace);
  // In the pause of a loop, nothing changes until the next sweep: with a duration of 1, a pause of
  // 2 and a progress of 1.5, that is 1.5 seconds away.
  return loop ? std::optional(duration + pause - progress * duration) : std::nullopt;
}

void Shine::OnEnable() {
  if (playOnEnable) Play();
}

void Shine::OnUpdate() {
  if (Time::IsShown(pace)) shown_at_ = Time::Real();
}

float Shine::Progress(double now) const {
  const double elapsed = std::max(now - *started_, 0.0);
  // From 1 on the band is not shown. A loop with a duration of 0.5 and a pause of 1.5 has a
  // progress of 0.4 after 2.2 seconds. `started_` must be set.
  return static_cast<float>((loop ? std::fmod(elapsed, duration + pause) : elapsed) / duration);
}

// The picture is drawn again, in grey, added to itself, and cut to the band.
void Shine::Draw(DrawList& list, const Placement& placement, const ViewState& state) const {
  const Ref<Drawable> lit = Get<Drawable>();
  const float progress = started_ ? Progress(shown_at_) : 1;
  // The search may find this shine itself, and drawing that would never end. The negated test also
  // ends on a progress that is not a number.
  if (!(progress < 1) || lit.Get() == this || !lit->IsEnabled()) return;
  DrawList shape;
  lit->Draw(shape, placement, state);
  if (shape.Vertices().empty()) return;

  // The angle is the node's own, so the band turns with it on the screen.
  const Vec2 heading = Normalized(placement.toScreen.Vector(Direction(angle)));
  const auto distance = [heading](const Vertex& vertex) { return Dot(vertex.position, heading); };
  const auto [first, last] = std::ranges::minmax(shape.Vertices(), {}, distance);
  const float half_width = (distance(last) - distance(first)) * width / 2;
  // The band starts and ends just outside the picture: for distances 0 to 100 and a width of 0.4,
  // the middle runs from -20 to 120.
  const float middle = Lerp(distance(first) - half_width, distance(last) + half_width, progress);
  if (half_width <= 0) return;

  for (const DrawList::Batch& batch : shape.Batches()) {
    // The scratch vertices are already on the screen, so no transform is applied again.
    const Placement on_screen{{}, color, batch.clip};
    const Paint light{batch.paint.sprite, Blend::Add, true};
    for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
      Polygon triangle;
      for (const int index : std::span(shape.Indices()).subspan(i, 3)) {
        const Vertex& vertex = shape.Vertices()[index];
        triangle.push_back({vertex, (distance(vertex) - middle) / half_width});
      }
      // Each half is cut separately, since light is blended evenly between corners: an edge from
      // -0.5 to 0.5 would otherwise be half lit throughout instead of fully lit at its middle.
      for (const float side : {-1.0f, 1.0f})
        AddLight(list, on_screen, light, Cut(Cut(triangle, 0, side), side, -side));
    }
  }
}

void Shine::Describe(Schema& schema) {
  Drawable::Describe(schema);
  schema.Field("duration", duration);
  schema.Field("loop", loop);
  schema.Field("pause", pause);
  schema.Field("width", width);
  schema.Field("angle", angle);
  schema.Field("playOnEnable", playOnEnable);
  schema.Field("pace", pace);
  schema.Action("Play", this, &Shine::Play);
  schema.Action("Stop", this, &Shine::Stop);
}

}  // namespace nestwell
