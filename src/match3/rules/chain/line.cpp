/*
 * Builds and draws a textured strip through a list of points. Edits raise `changed`, and the late
 * update then calls `Refresh`, which lays out either one mitred thread or separate quads. Both add
 * pairs of vertices with `AddCrossing` and tie the last two pairs together with
 * `JoinLastCrossings`. `Draw` submits the finished mesh.
 */
#include "match3/rules/chain/line.h"

#include "engine/core/schema.h"

namespace nestwell {
namespace {

/// Where a line doubles back, a true mitre would be endless.
constexpr float kFlattestMitre = 0.1f;

// Anticlockwise: (1, 0) becomes (0, 1).
Vec2 QuarterTurn(Vec2 v) { return {-v.y, v.x}; }

// Repeated interpolation between the four control points; `middle` serves both halves.
Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  const Vec2 middle = Lerp(b, c, t);
  return Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t);
}

/// The direction in which a curve passes through the point; zero at both ends.
Vec2 Tangent(std::span<const Vec2> points, std::size_t i) {
  if (i == 0 || i + 1 == points.size()) return {};
  // Unit directions keep a long segment from outweighing a short one. At the middle of (0, 0), (1,
  // 0), (1, 1) the result points along (1, 1).
  return Normalized(Normalized(points[i + 1] - points[i]) - Normalized(points[i - 1] - points[i]));
}

std::vector<Vec2> Smoothed(std::span<const Vec2> points, int steps, float power) {
  std::vector<Vec2> curve;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const float reach = Distance(points[i], points[i + 1]) * power;
    const Vec2 out = points[i] + Tangent(points, i) * reach;
    const Vec2 in = points[i + 1] - Tangent(points, i + 1) * reach;
    // Stops before the segment's end, which is the next one's start; the last point is added after
    // the loop. Three points at 4 steps give 2 * 4 + 1 = 9.
    for (int step = 0; step < steps; ++step) {
      curve.push_back(Bezier(points[i], out, in, points[i + 1], static_cast<float>(step) / steps));
    }
  }
  curve.push_back(points.back());
  return curve;
}

/// From a corner of a strip of unit thickness to its edge, given the directions to the two neighbours.
Vec2 Mitre(Vec2 back, Vec2 ahead) {
  // Without a previous direction the line is taken to come straight in.
  const Vec2 across = QuarterTurn(Near(back, {}) ? -ahead : back);
  // On a straight run the two directions cancel out and have no bisector.
  const Vec2 bisector = Near(back + ahead, {}) ? across : Normalized(back + ahead);
  const float lean = Dot(across, bisector);
  // Dividing by the lean keeps the strip's width through the bend: at a right angle the offset is
  // about 0.71 instead of 0.5. Its sign keeps the offset on the same side. At a lean of 0.1 the
  // offset would be 5, so flatter ones fall back to a plain half.
  return std::abs(lean) < kFlattestMitre ? across / 2.0f : bisector / (2 * lean);
}

}  // namespace

void Line::Describe(Schema& schema) {
  Drawable::Describe(schema);
  schema.Field("type", type);
  schema.Field("smooth", smooth);
  schema.Field("smoothPower", smoothPower);
  schema.Field("sprite", sprite);
  schema.Field("points", points);
  schema.Field("Thickness", _thickness);
  schema.Field("loop", _loop);
}

void Line::AddPoint(Vec2 point) {
  points.push_back(point);
  changed = true;
}

void Line::ChangePoint(int id, Vec2 point) {
  if (id >= 0 && id < std::ssize(points)) Change(points[id], point);
}

void Line::Clear() {
  points.clear();
  changed = true;
}

// An open line is carried on by mirroring: after (0, 0), (1, 0) comes (2, 0). A loop takes the
// point at the other end instead. A list of one returns that point for every index.
Vec2 Line::GetPoint(int i, std::span<const Vec2> list) const {
  const int count = static_cast<int>(list.size());
  if (count < 2) return count == 0 ? Vec2{} : list.front();
  if (i < 0) return _loop ? list.back() : 2.0f * list[0] - list[1];
  if (i >= count) return _loop ? list.front() : 2.0f * list.back() - list[count - 2];
  return list[i];
}

void Line::OnLateUpdate() {
  if (changed) Refresh();
}

void Line::Refresh() {
  changed = false;
  // Emptied before the size check, so a line cut to fewer than two points disappears.
  _mesh = {};
  if (points.size() < 2) return;
  if (type == ConnectionType::Thread) {
    RefreshThread();
  } else {
    RefreshBrick();
  }
}

void Line::RefreshThread() {
  const auto path = smooth >= 2 && points.size() >= 3 ? Smoothed(points, smooth, smoothPower) : points;
  const int count = static_cast<int>(path.size());
  float length = 0;
  // A loop visits its first point again at the end. It needs a second crossing there, as its
  // texture position is the full length and not 0.
  for (int i = 0; i < count + (_loop ? 1 : 0); ++i) {
    const int at = i % count;
    const Vec2 back = GetPoint(at - 1, path) - path[at];
    const Vec2 offset = Mitre(Normalized(back), Normalized(GetPoint(at + 1, path) - path[at])) * _thickness;
    if (i > 0) length += Length(back);
    AddCrossing(path[at] - offset, path[at] + offset, 1, length);
    if (i > 0) JoinLastCrossings();
  }
  // When the points all coincide there is no length to divide by.
  if (length == 0) return;
  // Scales the distances to run from 0 to 1: 0, 2 and 8 become 0, 0.25 and 1.
  for (Vertex& vertex : _mesh.vertices) vertex.uv.y /= length;
}

void Line::RefreshBrick() {
  const bool bricks = type == ConnectionType::Brick;
  // Bricks join points 0-1, 2-3 and so on, ignore `_loop`, and leave an odd last point out. A
  // looped chain starts at 0, where `GetPoint(-1)` gives the last point and closes the ring.
  for (int i = _loop && !bricks ? 0 : 1; i < std::ssize(points); i += bricks ? 2 : 1) {
    const Vec2 from = GetPoint(i - 1, points);
    const Vec2 to = points[i];
    const Vec2 half = QuarterTurn(Normalized(to - from)) * (_thickness / 2);
    AddCrossing(from + half, from - half, 0, 0);
    AddCrossing(to + half, to - half, 0, 1);
    JoinLastCrossings();
  }
}

void Line::AddCrossing(Vec2 first, Vec2 second, float u, float v) {
  _mesh.vertices.push_back({first, {u, v}, kWhite});
  _mesh.vertices.push_back({second, {1 - u, v}, kWhite});
}

void Line::JoinLastCrossings() {
  // Needs two crossings in the mesh. The triangles share the diagonal from `k + 1` to `k + 2` and
  // wind the same way.
  const int k = static_cast<int>(_mesh.vertices.size()) - 4;
  AddTriangle({k, k + 1, k + 2});
  AddTriangle({k + 3, k + 2, k + 1});
}

void Line::AddTriangle(Triangle corners) {
  _mesh.triangles.insert(_mesh.triangles.end(), {corners.a, corners.b, corners.c});
}

void Line::Draw(DrawList& list, const Placement& placement, const ViewState& state) const {
  if (_mesh.triangles.empty()) return;
  Placement tinted = placement;
  // The vertices are white and the colour comes in here, so recolouring needs no rebuild.
  tinted.tint = placement.tint * color;
  list.AddTriangles(tinted, {.sprite = sprite, .grey = state.grey}, _mesh.vertices, _mesh.triangles);
}

}  // namespace nestwell
