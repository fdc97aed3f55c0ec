/*
 * Paints a draw list in memory in two passes, either as a whole straight-alpha bitmap or as the
 * premultiplied texels of one area of an output. The first pass, on the calling thread, turns the
 * list into jobs with a clip, a blend, texels and triangle corners, dropping those that would
 * paint nothing. The second cuts the canvas into bands of rows and runs through the jobs in list
 * order in each band, since later shapes blend over earlier ones. The painter counts rows from the
 * bottom while texels are stored from the top, so both functions turn y over.
 */
#include "engine/graphics/snapshot.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/core/parallel.h"
#include "engine/graphics/draw_runs.h"
#include "engine/graphics/frame_tunables.h"
#include "engine/graphics/triangle_painting.h"

namespace nestwell {
namespace {

using TrianglePainting::Brush;
using TrianglePainting::FillShapes;
using TrianglePainting::MayPaint;

/// Each band of rows is painted whole by one thread.
constexpr int kRowsPerBand = 16;

/// Whether any of the triangles may paint within the clip.
bool AnyPaints(const Rect& clip, std::span<const Vertex> corners) {
  // Corners come in threes; a last group with fewer than three is left out.
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    if (MayPaint(clip, corners[i], corners[i + 1], corners[i + 2])) return true;
  }
  return false;
}

}  // namespace

Bitmap Snapshot(const DrawList& list, int width, int height) {
  const Rect screen{{0, 0}, Vec2(width, height)};
  const glm::vec4 background = Texels::Premultiplied(list.Background().WithAlpha(1)) * Texels::kFull;
  // The background's own opacity is replaced by 1, so every blend starts from an opaque pixel.
  Texels canvas = Texels::Filled(width, height, Texels::Round(background));

  const auto& vertices = list.Vertices();
  struct Job {
    Brush brush;
    std::vector<Vertex> corners;
  };
  std::vector<Job> jobs;
  for (const auto& [batch, rendition, indices] : SplitIntoRuns(list, 1)) {
    Job job{{screen.Intersection(batch.clip.value_or(screen)), batch.paint.blend, nullptr}, {}};
    job.corners.reserve(indices.size());
    for (const int index : indices) job.corners.push_back(vertices[index]);
    // Tested before the texels are asked for, so a picture of which nothing would show is not
    // decoded for it.
    if (!AnyPaints(job.brush.clip, job.corners)) continue;
    if (const auto& picture = batch.paint.sprite.GetPicture()) {
      // Fetched here, before the bands start, so that the threads only read the jobs.
      job.brush.texels = picture->GetTexels(rendition);
      job.brush.opaque = picture->IsOpaque();
    }
    jobs.push_back(std::move(job));
  }
  // Bands of rows are painted on several threads at once, each band whole by one. A pixel depends on
  // nothing outside it, so they give the pixels that painting the whole at once would.
  Bitmap shot{width, height, std::vector<std::uint8_t>(canvas.values.size() * sizeof(Texels::Texel))};
  InParallel((height + kRowsPerBand - 1) / kRowsPerBand, CoresUpTo(FrameTunables::kMostPainters),
             [&](int band) {
               const int first_row = band * kRowsPerBand;
               const Rect rows{{0, first_row}, {width, std::min(height, first_row + kRowsPerBand)}};
               for (const Job& job : jobs) {
                 if (!job.brush.clip.Intersection(rows).IsEmpty())
                   FillShapes(canvas, job.brush, rows, job.corners);
               }
               // The band's rows count from the bottom, the bitmap's from the top: at height 40,
               // band 2 covers 32 to 40 and copies rows 0 to 8. Each thread writes only its own
               // rows of `shot`, which already has its full size.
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
    // With an area at (100, 50) of 40 by 20, the output's point (110, 55) becomes (10, 15): five
    // rows below the area's top, fifteen above its bottom.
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
    // The clip is turned over like the corners, so its lower edge comes from the bottom of
    // `pixels`: in an area from y 50 to 70, pixels 52 to 58 become 12 to 18.
    Job job{{Rect{Vec2(pixels.x - area.x, area.y + area.h - (pixels.y + pixels.h)),
                  Vec2(pixels.x + pixels.w - area.x, area.y + area.h - pixels.y)},
             stroke.paint.blend, nullptr},
            {}};
    job.corners.reserve(stroke.indices.size());
    for (const int index : stroke.indices) job.corners.push_back(to_canvas(list.Vertices()[index]));
    if (!AnyPaints(job.brush.clip, job.corners)) continue;
    if (const auto& picture = stroke.paint.sprite.GetPicture()) {
      job.brush.texels = picture->GetTexels(stroke.rendition);
      job.brush.opaque = picture->IsOpaque();
    }
    jobs.push_back(std::move(job));
  }
  InParallel((area.h + kRowsPerBand - 1) / kRowsPerBand, threads, [&](int band) {
    const int first_row = band * kRowsPerBand;
    const Rect rows{{0, first_row}, {area.w, std::min(area.h, first_row + kRowsPerBand)}};
    for (const Job& job : jobs) {
      if (!job.brush.clip.Intersection(rows).IsEmpty()) FillShapes(canvas, job.brush, rows, job.corners);
    }
  });
  return canvas;
}

}  // namespace nestwell
