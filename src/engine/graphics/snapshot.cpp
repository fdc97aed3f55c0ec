#include "engine/graphics/snapshot.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/core/parallel.h"
#include "engine/graphics/draw_runs.h"
#include "engine/graphics/frame_tunables.h"

namespace nestwell {
namespace {

// Corners snap to a fine grid and edges are tested in whole numbers, so a pixel on an edge that two
// triangles share belongs to exactly one of them.
using GridPoint = glm::vec<2, std::int64_t>;
constexpr std::int64_t kGrid = 256;
constexpr float kFarthest = 1 << 20;
/// Each band of rows is painted whole by one thread.
constexpr int kRowsPerBand = 16;

GridPoint Snap(Vec2 point) {
  const auto snap = [](float value) {
    return std::llround(std::fmin(std::fmax(value, -kFarthest), kFarthest) * kGrid);
  };
  return {snap(point.x), snap(point.y)};
}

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

/// Where and with what one run is drawn.
struct Brush {
  Rect clip;
  Blend blend;
  std::shared_ptr<const Texels> texels;
};

void BlendInto(Texels::Texel& target, glm::vec4 source, Blend blend) {
  const float kept = blend == Blend::Add ? 1 : 1 - source.a / Texels::kFull;
  target = Texels::Round(source + glm::vec4(target) * kept);
}

Rect BoundsOf(GridPoint a, GridPoint b, GridPoint c) {
  return {Vec2(std::min({a.x, b.x, c.x}) / kGrid, std::min({a.y, b.y, c.y}) / kGrid),
          Vec2(std::max({a.x, b.x, c.x}) / kGrid + 1, std::max({a.y, b.y, c.y}) / kGrid + 1)};
}

/// Whether the triangle has an area within the clip. One that has none is all there is of a glint that has
/// not yet reached its picture, whose texels would be made for nothing.
bool MayPaint(const Rect& clip, const Vertex& a, const Vertex& b, const Vertex& c) {
  const GridPoint pa = Snap(a.position), pb = Snap(b.position), pc = Snap(c.position);
  return Edge{pa, pb}.Side(pc) != 0 && !clip.Intersection(BoundsOf(pa, pb, pc)).IsEmpty();
}

/// Within the brush's clip, and in those rows.
void FillTriangle(Texels& canvas, const Brush& brush, Rect rows, Vertex a, Vertex b, Vertex c) {
  if (Edge{Snap(a.position), Snap(b.position)}.Side(Snap(c.position)) < 0) std::swap(b, c);
  const GridPoint pa = Snap(a.position), pb = Snap(b.position), pc = Snap(c.position);
  const std::array<Edge, 3> edges{{{pb, pc}, {pc, pa}, {pa, pb}}};
  const auto area = static_cast<float>(edges[0].Side(pa));
  const Rect bounds = brush.clip.Intersection(rows).Intersection(BoundsOf(pa, pb, pc));
  if (area == 0 || bounds.IsEmpty()) return;

  const glm::vec4 tint = Texels::Premultiplied(a.color);
  const glm::vec4 tint_to_b = Texels::Premultiplied(b.color) - tint;
  const glm::vec4 tint_to_c = Texels::Premultiplied(c.color) - tint;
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
    Texels::Texel* const row = &canvas.At(0, canvas.height - 1 - y);
    bool entered = false;
    for (int x = first.x; x < end.x; ++x, side[0] += step[0], side[1] += step[1], side[2] += step[2]) {
      if (side[0] + owns[0] <= 0 || side[1] + owns[1] <= 0 || side[2] + owns[2] <= 0) {
        if (entered) break;
        continue;
      }
      entered = true;
      const float to_b = static_cast<float>(side[1]) / area;
      const float to_c = static_cast<float>(side[2]) / area;
      const Vec2 uv = a.uv + (b.uv - a.uv) * to_b + (c.uv - a.uv) * to_c;
      const glm::vec4 texel = brush.texels ? brush.texels->Sample(uv) : glm::vec4(Texels::kFull);
      if (texel.a == 0) continue;
      BlendInto(row[x], texel * (tint + tint_to_b * to_b + tint_to_c * to_c), brush.blend);
    }
  }
}

}  // namespace

Bitmap Snapshot(const DrawList& list, int width, int height) {
  const Rect screen{{0, 0}, Vec2(width, height)};
  const glm::vec4 background = Texels::Premultiplied(list.Background().WithAlpha(1)) * Texels::kFull;
  Texels canvas = Texels::Filled(width, height, Texels::Round(background));

  const auto& vertices = list.Vertices();
  const auto runs = SplitIntoRuns(list, 1);
  std::vector<std::optional<Brush>> brushes;
  brushes.reserve(runs.size());
  for (const auto& [batch, rendition, indices] : runs) {
    const Rect clip = screen.Intersection(batch.clip.value_or(screen));
    bool paints = false;
    for (std::size_t i = 0; i < indices.size() && !paints; i += 3) {
      paints = MayPaint(clip, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
    const auto& picture = batch.paint.sprite.GetPicture();
    brushes.push_back(paints ? std::optional<Brush>({clip, batch.paint.blend,
                                                     picture ? picture->GetTexels(rendition) : nullptr})
                             : std::nullopt);
  }
  // Bands of rows are painted on several threads at once, each band whole by one. A pixel depends on
  // nothing outside it, so they give the pixels that painting the whole at once would.
  Bitmap shot{width, height, std::vector<std::uint8_t>(canvas.values.size() * sizeof(Texels::Texel))};
  InParallel((height + kRowsPerBand - 1) / kRowsPerBand, CoresUpTo(FrameTunables::kMostPainters),
             [&](int band) {
               const int first_row = band * kRowsPerBand;
               const Rect rows{{0, first_row}, {width, std::min(height, first_row + kRowsPerBand)}};
               for (std::size_t run = 0; run < runs.size(); ++run) {
                 if (!brushes[run] || brushes[run]->clip.Intersection(rows).IsEmpty()) continue;
                 const auto& indices = runs[run].indices;
                 for (std::size_t i = 0; i < indices.size(); i += 3) {
                   FillTriangle(canvas, *brushes[run], rows, vertices[indices[i]], vertices[indices[i + 1]],
                                vertices[indices[i + 2]]);
                 }
               }
               canvas.CopyRows(height - static_cast<int>(rows.max.y), height - first_row, shot);
             });
  return shot;
}

Texels PaintArea(const DrawList& list, std::span<const Repaint::Stroke> strokes, const Letterbox& fit,
                 const PixelRect& area, int threads) {
  const glm::vec4 background = Texels::Premultiplied(list.Background().WithAlpha(1)) * Texels::kFull;
  Texels canvas = Texels::Filled(area.w, area.h, Texels::Round(background));
  // The canvas's own pixels, from its bottom left, as the painter counts them.
  const auto to_canvas = [&](Vertex vertex) {
    const Vec2 point = fit.ToArea(vertex.position);
    vertex.position = {point.x - static_cast<float>(area.x), static_cast<float>(area.y + area.h) - point.y};
    return vertex;
  };
  struct Job {
    Brush brush;
    std::vector<Vertex> corners;
  };
  std::vector<Job> jobs;
  for (const Repaint::Stroke& stroke : strokes) {
    const PixelRect pixels = fit.ToPixels(stroke.clip).Intersection(area);
    if (pixels.IsEmpty()) continue;
    Job job{{Rect{Vec2(pixels.x - area.x, area.y + area.h - (pixels.y + pixels.h)),
                  Vec2(pixels.x + pixels.w - area.x, area.y + area.h - pixels.y)},
             stroke.paint.blend, nullptr},
            {}};
    job.corners.reserve(stroke.indices.size());
    for (const int index : stroke.indices) job.corners.push_back(to_canvas(list.Vertices()[index]));
    bool paints = false;
    for (std::size_t i = 0; i + 2 < job.corners.size() && !paints; i += 3) {
      paints = MayPaint(job.brush.clip, job.corners[i], job.corners[i + 1], job.corners[i + 2]);
    }
    if (!paints) continue;
    if (const auto& picture = stroke.paint.sprite.GetPicture()) {
      job.brush.texels = picture->GetTexels(stroke.rendition);
    }
    jobs.push_back(std::move(job));
  }
  InParallel((area.h + kRowsPerBand - 1) / kRowsPerBand, threads, [&](int band) {
    const int first_row = band * kRowsPerBand;
    const Rect rows{{0, first_row}, {area.w, std::min(area.h, first_row + kRowsPerBand)}};
    for (const Job& job : jobs) {
      if (job.brush.clip.Intersection(rows).IsEmpty()) continue;
      for (std::size_t i = 0; i + 2 < job.corners.size(); i += 3) {
        FillTriangle(canvas, job.brush, rows, job.corners[i], job.corners[i + 1], job.corners[i + 2]);
      }
    }
  });
  return canvas;
}

}  // namespace nestwell
