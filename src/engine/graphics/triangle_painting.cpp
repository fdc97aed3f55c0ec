#include "engine/graphics/triangle_painting.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/graphics/texel_channels.h"

namespace nestwell::TrianglePainting {
namespace {

constexpr float kFarthest = 1 << 20;
constexpr std::size_t kQuadCorners = 6;

GridPoint CentreOf(int x, int y) { return GridPoint(x, y) * kGrid + kGrid / 2; }

struct Edge {
  GridPoint from;
  GridPoint to;

  /// Twice the area between the edge and the point; positive on its left.
  std::int64_t Side(GridPoint point) const {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
  }

  bool OwnsItsPixels() const { return to.y < from.y || (to.y == from.y && to.x > from.x); }
};

Rect BoundsOf(GridPoint a, GridPoint b, GridPoint c) {
  return {Vec2(std::min({a.x, b.x, c.x}) / kGrid, std::min({a.y, b.y, c.y}) / kGrid),
          Vec2(std::max({a.x, b.x, c.x}) / kGrid + 1, std::max({a.y, b.y, c.y}) / kGrid + 1)};
}

/// The pixels of a row, counted from its first, that are inside all three edges: where each edge's side,
/// which changes by `step` from one to the next, is above 0, or at 0 on an edge that owns its pixels.
std::pair<int, int> Stretch(const std::array<std::int64_t, 3>& side, const std::array<std::int64_t, 3>& owns,
                            const std::array<std::int64_t, 3>& step, int length) {
  std::int64_t from = 0, to = length;
  for (std::size_t e = 0; e < side.size(); ++e) {
    // Inside where side + step * x + owns > 0.
    const std::int64_t least = side[e] + owns[e];
    if (step[e] == 0) {
      if (least <= 0) return {0, 0};
    } else if (step[e] > 0) {
      // x > -least / step: the first whole number past it.
      const std::int64_t over = -least;
      from = std::max(
          from, over >= 0 ? over / step[e] + 1 : -((-over) / step[e]) + ((-over) % step[e] == 0 ? 1 : 0));
    } else {
      // x < least / -step.
      const std::int64_t under = least, by = -step[e];
      to = std::min(to, under > 0 ? (under + by - 1) / by : -((-under) / by));
    }
  }
  from = std::min<std::int64_t>(from, length);
  return {static_cast<int>(from), static_cast<int>(std::max(from, to))};
}

/// The first whole number at or above `value` / `kGrid`, for either sign.
std::int64_t GridCeiling(std::int64_t value) {
  return value >= 0 ? (value + kGrid - 1) / kGrid : -(-value / kGrid);
}

/// Where one column or row of the canvas reads the picture: `Texels::Sample` split by its axes.
struct Reach {
  int near = 0;
  int far = 0;
  float between = 0;
};

Reach ReachAt(float place, int side) {
  const auto size = static_cast<float>(side);
  const float at = std::clamp(place * size - 0.5f, 0.0f, size - 1);
  const int near = static_cast<int>(at);
  return {near, std::min(near + 1, side - 1), at - static_cast<float>(near)};
}

/// The corners' picture and colour vary along one axis of the canvas each, or not at all.
bool IsSquareQuad(const Vertex* corners) {
  const Vertex &a = corners[0], &b = corners[1], &c = corners[2], &d = corners[5];
  return corners[3] == a && corners[4] == c && b.position == Vec2(c.position.x, a.position.y) &&
         d.position == Vec2(a.position.x, c.position.y) && b.uv == Vec2(c.uv.x, a.uv.y) &&
         d.uv == Vec2(a.uv.x, c.uv.y) && b.color == a.color && c.color == a.color && d.color == a.color;
}

}  // namespace

namespace {

using namespace TexelChannels;

Channels Mix(Channels from, Channels to, float amount) { return from + (to - from) * amount; }

/// `Texels::Round`.
Texels::Texel Rounded(Channels channels) {
  const Channels clamped = __builtin_elementwise_min(
      __builtin_elementwise_max(channels + 0.5f, Channels(0.0f)), Channels(Texels::kFull));
  return std::bit_cast<Texels::Texel>(
      __builtin_convertvector(__builtin_convertvector(clamped, WholeChannels), PackedChannels));
}

/// `Texels::Sample`, with the four channels at once; none at all, as that gives, where the four texels it
/// mixes are clear, as the corners of a turned chip's square are.
Channels Sampled(const Texels& texels, Vec2 uv) {
  const Vec2 size(texels.width, texels.height);
  const float x = std::clamp(uv.x * size.x - 0.5f, 0.0f, size.x - 1);
  const float y = std::clamp((1 - uv.y) * size.y - 0.5f, 0.0f, size.y - 1);
  const int left = static_cast<int>(x);
  const int top = static_cast<int>(y);
  const int right = std::min(left + 1, texels.width - 1);
  const int bottom = std::min(top + 1, texels.height - 1);
  if ((texels.At(left, top).a | texels.At(right, top).a | texels.At(left, bottom).a |
       texels.At(right, bottom).a) == 0) {
    return Channels(0.0f);
  }
  const Vec2 between = Vec2(x, y) - Vec2(left, top);
  return Mix(Mix(Unpack(texels.At(left, top)), Unpack(texels.At(right, top)), between.x),
             Mix(Unpack(texels.At(left, bottom)), Unpack(texels.At(right, bottom)), between.x), between.y);
}

}  // namespace

GridPoint Snap(Vec2 point) {
  const auto snap = [](float value) {
    return std::llround(std::fmin(std::fmax(value, -kFarthest), kFarthest) * kGrid);
  };
  return {snap(point.x), snap(point.y)};
}

bool MayPaint(const Rect& clip, const Vertex& a, const Vertex& b, const Vertex& c) {
  const GridPoint pa = Snap(a.position), pb = Snap(b.position), pc = Snap(c.position);
  return Edge{pa, pb}.Side(pc) != 0 && !clip.Intersection(BoundsOf(pa, pb, pc)).IsEmpty();
}

void FillTriangle(Texels& canvas, const Brush& brush, Rect rows, Vertex a, Vertex b, Vertex c) {
  if (Edge{Snap(a.position), Snap(b.position)}.Side(Snap(c.position)) < 0) std::swap(b, c);
  const GridPoint pa = Snap(a.position), pb = Snap(b.position), pc = Snap(c.position);
  const std::array<Edge, 3> edges{{{pb, pc}, {pc, pa}, {pa, pb}}};
  const auto area = static_cast<float>(edges[0].Side(pa));
  const Rect bounds = brush.clip.Intersection(rows).Intersection(BoundsOf(pa, pb, pc));
  if (area == 0 || bounds.IsEmpty()) return;

  const auto channels = [](glm::vec4 value) { return Channels{value.r, value.g, value.b, value.a}; };
  const glm::vec4 glm_tint = Texels::Premultiplied(a.color);
  const Channels tint = channels(glm_tint);
  const Channels tint_to_b = channels(Texels::Premultiplied(b.color) - glm_tint);
  const Channels tint_to_c = channels(Texels::Premultiplied(c.color) - glm_tint);
  const bool normal = brush.blend != Blend::Add;
  const glm::ivec2 first(bounds.min + 0.5f), end(bounds.max + 0.5f);
  // Along a row, each edge's side changes by the same whole number from one pixel to the next, and the
  // pixels inside a triangle are one stretch: the row ends where that stretch does.
  std::array<std::int64_t, 3> owns{}, step{};
  for (std::size_t e = 0; e < edges.size(); ++e) {
    owns[e] = edges[e].OwnsItsPixels();
    step[e] = -(edges[e].to.y - edges[e].from.y) * kGrid;
  }
  for (int y = first.y; y < end.y; ++y) {
    const GridPoint start = CentreOf(first.x, y);
    std::array<std::int64_t, 3> side{edges[0].Side(start), edges[1].Side(start), edges[2].Side(start)};
    const auto [from, to] = Stretch(side, owns, step, end.x - first.x);
    Texels::Texel* const row = &canvas.At(0, canvas.height - 1 - y);
    for (std::size_t e = 0; e < edges.size(); ++e) side[e] += step[e] * from;
    for (int x = first.x + from; x < first.x + to;
         ++x, side[0] += step[0], side[1] += step[1], side[2] += step[2]) {
      const float to_b = static_cast<float>(side[1]) / area;
      const float to_c = static_cast<float>(side[2]) / area;
      const Vec2 uv = a.uv + (b.uv - a.uv) * to_b + (c.uv - a.uv) * to_c;
      const Channels texel = brush.texels ? Sampled(*brush.texels, uv) : Channels(Texels::kFull);
      if (texel.w == 0) continue;
      const Channels source = texel * (tint + tint_to_b * to_b + tint_to_c * to_c);
      const float kept = normal ? 1 - source.w / Texels::kFull : 1;
      row[x] = Rounded(source + Unpack(row[x]) * kept);
    }
  }
}

namespace {

/// The canvas's pixels from `first` to `end` that the quad covers, by its snapped edges: those whose middles
/// lie on its lower or left edge are its own, as with its two triangles.
std::pair<int, int> Covered(int first, int end, std::int64_t low, std::int64_t high) {
  return {static_cast<int>(std::max<std::int64_t>(first, GridCeiling(low - kGrid / 2))),
          static_cast<int>(std::min<std::int64_t>(end, GridCeiling(high - kGrid / 2)))};
}

/// Where each pixel from `first` to `end` reads the picture, along one axis, as the triangles' corners
/// would give it.
std::vector<Reach> Reaches(int first, int end, std::int64_t from, std::int64_t to, float uv_from, float uv_to,
                           int side, bool flipped) {
  std::vector<Reach> reaches;
  reaches.reserve(static_cast<std::size_t>(std::max(end - first, 0)));
  for (int pixel = first; pixel < end; ++pixel) {
    const float share = static_cast<float>(pixel * kGrid + kGrid / 2 - from) / static_cast<float>(to - from);
    const float place = uv_from + (uv_to - uv_from) * share;
    reaches.push_back(ReachAt(flipped ? 1 - place : place, side));
  }
  return reaches;
}

}  // namespace

bool FillSquareQuad(Texels& canvas, const Brush& brush, Rect rows, const Vertex* corners) {
  if (!IsSquareQuad(corners)) return false;
  const Vertex& a = corners[0];
  const Vertex& c = corners[2];
  const GridPoint pa = Snap(a.position), pc = Snap(c.position);
  const Rect bounds = brush.clip.Intersection(rows).Intersection(BoundsOf(pa, pc, pa));
  if (pa.x == pc.x || pa.y == pc.y || bounds.IsEmpty()) return true;
  const glm::ivec2 first(bounds.min + 0.5f), end(bounds.max + 0.5f);
  const auto [left, right] = Covered(first.x, end.x, std::min(pa.x, pc.x), std::max(pa.x, pc.x));
  const auto [bottom, top] = Covered(first.y, end.y, std::min(pa.y, pc.y), std::max(pa.y, pc.y));
  if (left >= right || bottom >= top) return true;

  const Texels* texels = brush.texels.get();
  const int width = texels ? texels->width : 1, height = texels ? texels->height : 1;
  const std::vector<Reach> columns = Reaches(left, right, pa.x, pc.x, a.uv.x, c.uv.x, width, false);
  const std::vector<Reach> lines = Reaches(bottom, top, pa.y, pc.y, a.uv.y, c.uv.y, height, true);
  const glm::vec4 glm_tint = Texels::Premultiplied(a.color);
  const Channels tint{glm_tint.r, glm_tint.g, glm_tint.b, glm_tint.a};
  const bool normal = brush.blend != Blend::Add;
  // Drawn at its own size, untinted, an opaque picture's row is its texels as they are.
  const bool copies =
      texels && brush.opaque && normal && glm_tint == glm::vec4(1) &&
      std::ranges::all_of(columns, [&](const Reach& reach) {
        return reach.between == 0 && reach.near == columns.front().near + (&reach - &columns[0]);
      });
  for (int y = bottom; y < top; ++y) {
    const Reach& line = lines[y - bottom];
    Texels::Texel* const row = &canvas.At(0, canvas.height - 1 - y);
    if (copies && line.between == 0) {
      std::memcpy(row + left, &texels->Row(line.near)[columns.front().near], (right - left) * sizeof(*row));
      continue;
    }
    for (int x = left; x < right; ++x) {
      Channels texel(Texels::kFull);
      if (texels) {
        const Reach& column = columns[x - left];
        texel = Mix(Mix(Unpack(texels->At(column.near, line.near)), Unpack(texels->At(column.far, line.near)),
                        column.between),
                    Mix(Unpack(texels->At(column.near, line.far)), Unpack(texels->At(column.far, line.far)),
                        column.between),
                    line.between);
        if (texel.w == 0) continue;
      }
      const Channels source = texel * tint;
      const float kept = normal ? 1 - source.w / Texels::kFull : 1;
      row[x] = Rounded(source + Unpack(row[x]) * kept);
    }
  }
  return true;
}

void FillShapes(Texels& canvas, const Brush& brush, Rect rows, std::span<const Vertex> corners) {
  for (std::size_t i = 0; i + 2 < corners.size();) {
    if (i + kQuadCorners <= corners.size() && FillSquareQuad(canvas, brush, rows, &corners[i])) {
      i += kQuadCorners;
      continue;
    }
    FillTriangle(canvas, brush, rows, corners[i], corners[i + 1], corners[i + 2]);
    i += 3;
  }
}

}  // namespace nestwell::TrianglePainting
