#include "engine/graphics/layered_tiles.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/graphics/digest.h"
#include "engine/graphics/frame_tunables.h"
#include "engine/graphics/picture.h"

namespace nestwell {
namespace {

using TrianglePainting::FillShapes;

constexpr std::size_t kQuadCorners = 6;
/// A shape that ends this near a tile may still reach the centre of one of its pixels.
constexpr float kReach = 1;
/// Of layers kept, each of a tile: some hundreds of kilobytes at most.
constexpr std::size_t kMostKept = 600;

using Digest::Stir;
using Digest::StirBytes;

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

Rect Union(const Rect& rect, Vec2 point) {
  return {{std::min(rect.min.x, point.x), std::min(rect.min.y, point.y)},
          {std::max(rect.max.x, point.x), std::max(rect.max.y, point.y)}};
}

/// The pixels of a quad square to the canvas, as `FillSquareQuad` counts them: those whose middles lie
/// within its snapped edges, or on its lower or left edge. None for any other shape.
PixelRect SquareQuadPixels(const Vertex* corners) {
  const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position,
             d = corners[5].position;
  if (!(corners[3] == corners[0] && corners[4] == corners[2] && b == Vec2(c.x, a.y) && d == Vec2(a.x, c.y)))
    return {};
  using TrianglePainting::kGrid;
  const auto first = [](std::int64_t edge) {
    const std::int64_t value = edge - kGrid / 2;
    return static_cast<int>(value >= 0 ? (value + kGrid - 1) / kGrid : -(-value / kGrid));
  };
  const TrianglePainting::GridPoint pa = TrianglePainting::Snap(a), pc = TrianglePainting::Snap(c);
  const int left = first(std::min(pa.x, pc.x)), right = first(std::max(pa.x, pc.x));
  const int bottom = first(std::min(pa.y, pc.y)), top = first(std::max(pa.y, pc.y));
  return {left, bottom, right - left, top - bottom};
}

}  // namespace

LayeredTiles::LayeredTiles(Vec2 screen_size)
    : screen_{{}, screen_size},
      grid_(std::ceil(screen_size.x / RepaintPlan::kTileSide),
            std::ceil(screen_size.y / RepaintPlan::kTileSide)) {}

LayeredTiles::Plan LayeredTiles::Prepare(const DrawList& list, const Repaint& repaint, const Letterbox& fit,
                                         const PixelRect& all) {
  const glm::vec4 background = Texels::Premultiplied(list.Background().WithAlpha(1)) * Texels::kFull;
  background_ = Texels::Round(background);
  clips_.clear();
  for (const Repaint::Stroke& stroke : repaint.strokes) clips_.push_back(fit.ToPixels(stroke.clip));
  Plan plan;
  const auto lacks = [](const Job& job) {
    return job.picture && job.picture->IsLarge() && !job.picture->Holds(job.rendition);
  };
  for (const Rect& area : repaint.areas) {
    // Areas are made of whole tiles, or end where the screen does.
    constexpr float kHair = 0.01f;
    const glm::ivec2 first(std::floor(area.min.x / RepaintPlan::kTileSide + kHair),
                           std::floor(area.min.y / RepaintPlan::kTileSide + kHair));
    const glm::ivec2 end(std::ceil(area.max.x / RepaintPlan::kTileSide - kHair),
                         std::ceil(area.max.y / RepaintPlan::kTileSide - kHair));
    for (int row = std::max(first.y, 0); row < std::min(end.y, grid_.y); ++row) {
      for (int column = std::max(first.x, 0); column < std::min(end.x, grid_.x); ++column) {
        const Rect logical = screen_.Intersection(
            {Vec2(column, row) * RepaintPlan::kTileSide, Vec2(column + 1, row + 1) * RepaintPlan::kTileSide});
        Tile tile{.index = row * grid_.x + column, .pixels = fit.ToPixels(logical).Intersection(all)};
        if (tile.pixels.IsEmpty()) continue;
        AddJobs(tile, list, repaint, fit);
        if (const auto found = kept_.find(tile.index); found != kept_.end()) {
          const Kept& kept = found->second;
          if (kept.depth > 0 && kept.depth <= tile.chain.size() && tile.chain[kept.depth - 1] == kept.key)
            tile.start = kept.depth;
          while (tile.lasting < std::min(tile.chain.size(), kept.chain.size()) &&
                 tile.chain[tile.lasting] == kept.chain[tile.lasting]) {
            ++tile.lasting;
          }
        }
        const std::size_t lasting = std::max(tile.start, tile.lasting);
        for (std::size_t job = tile.start; job < lasting; ++job) plan.lacks_large |= lacks(tile.jobs[job]);
        for (std::size_t job = lasting; job < tile.jobs.size(); ++job) {
          const Rect clip = tile.jobs[job].brush.clip;
          plan.pixels += static_cast<long>((clip.max.x - clip.min.x) * (clip.max.y - clip.min.y));
          plan.lacks_large |= lacks(tile.jobs[job]);
        }
        plan.tiles.push_back(std::move(tile));
      }
    }
  }
  return plan;
}

/// The strokes that reach the tile, with only those of their shapes that do, in the tile's own pixels from
/// its bottom left, as the painter counts them.
void LayeredTiles::AddJobs(Tile& tile, const DrawList& list, const Repaint& repaint,
                           const Letterbox& fit) const {
  const PixelRect& pixels = tile.pixels;
  const auto to_canvas = [&](Vertex vertex) {
    const Vec2 point = fit.ToArea(vertex.position);
    vertex.position = {point.x - static_cast<float>(pixels.x),
                       static_cast<float>(pixels.y + pixels.h) - point.y};
    return vertex;
  };
  for (std::size_t number = 0; number < repaint.strokes.size(); ++number) {
    const Repaint::Stroke& stroke = repaint.strokes[number];
    const PixelRect clip = clips_[number].Intersection(pixels);
    if (clip.IsEmpty()) continue;
    const auto& picture = stroke.paint.sprite.GetPicture();
    Job job{.brush = {Rect{Vec2(clip.x - pixels.x, pixels.y + pixels.h - (clip.y + clip.h)),
                           Vec2(clip.x + clip.w - pixels.x, pixels.y + pixels.h - clip.y)},
                      stroke.paint.blend, nullptr, picture && picture->IsOpaque()},
            .picture = picture,
            .rendition = stroke.rendition};
    const Rect reach{job.brush.clip.min - kReach, job.brush.clip.max + kReach};
    Rect reached{Vec2(INFINITY), Vec2(-INFINITY)};
    for (std::span<const int> rest = stroke.indices; !rest.empty();) {
      const auto shape = FirstShape(rest);
      rest = rest.subspan(shape.size());
      const std::size_t from = job.corners.size();
      Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
      for (const int index : shape) {
        job.corners.push_back(to_canvas(list.Vertices()[index]));
        bounds = Union(bounds, job.corners.back().position);
      }
      if (Overlap(bounds, reach)) {
        reached = Union(Union(reached, bounds.min - kReach), bounds.max + kReach);
      } else {
        job.corners.resize(from);
      }
    }
    if (job.corners.empty()) continue;
    job.opaque = job.brush.opaque && stroke.paint.blend == Blend::Normal &&
                 std::ranges::all_of(job.corners, [](const Vertex& corner) { return corner.color.a >= 1; });
    job.reach = reached.Intersection(reach);
    job.own = picture ? picture->Serial() : 0;
    Stir(job.own, static_cast<std::uint64_t>(stroke.rendition.halvings) << 2 |
                      (stroke.rendition.grey ? 2 : 0) | (stroke.paint.blend == Blend::Add ? 1 : 0));
    StirBytes(job.own, clip);
    for (const Vertex& corner : job.corners) StirBytes(job.own, corner);
    tile.jobs.push_back(std::move(job));
  }
  if (const auto kept = kept_.find(tile.index); kept != kept_.end()) {
    for (Job& job : tile.jobs)
      job.held = std::ranges::find(kept->second.owns, job.own) != kept->second.owns.end();
  }
  PutLastingFirst(tile.jobs);
  std::uint64_t digest = 1;
  StirBytes(digest, background_);
  StirBytes(digest, pixels);
  for (const Job& job : tile.jobs) {
    Stir(digest, job.own);
    tile.chain.push_back(digest);
  }
  DropHidden(tile);
}

/// The frame's strokes come in an order that its changes help to set: pieces of one picture are gathered
/// wherever nothing lies between, so that a piece which grows for a moment, as a hint does, can move one
/// neighbour's stroke before another's. Strokes that share no pixel of the tile are put in an order that
/// paints the same pixels: those that the tile held in the frame before first, then those that are new
/// or have moved, each in the order of their pictures; so that what lies under a change is kept, whatever
/// order the frame gave them.
void LayeredTiles::PutLastingFirst(std::vector<Job>& jobs) {
  const auto key = [](const Job& job) {
    return std::tuple(!job.held, job.picture ? job.picture->Serial() : 0, job.rendition);
  };
  for (std::size_t job = 1; job < jobs.size(); ++job) {
    for (std::size_t at = job;
         at > 0 && !Overlap(jobs[at - 1].reach, jobs[at].reach) && key(jobs[at]) < key(jobs[at - 1]); --at) {
      std::swap(jobs[at], jobs[at - 1]);
    }
  }
}

/// Strokes that opaque quads above them hide in the whole tile, as board cells hide the backdrop, are left
/// out: our own painter need not have their pictures.
void LayeredTiles::DropHidden(Tile& tile) {
  const PixelRect canvas{0, 0, tile.pixels.w, tile.pixels.h};
  // A byte a pixel, so that a row's stretch is counted and covered at once.
  std::vector<std::uint8_t> covered(static_cast<std::size_t>(canvas.Area()));
  long left = canvas.Area();
  for (std::size_t job = tile.jobs.size(); job-- > 1;) {
    const Job& above = tile.jobs[job];
    if (!above.opaque) continue;
    const Rect& clip = above.brush.clip;
    const PixelRect clip_pixels{static_cast<int>(clip.min.x), static_cast<int>(clip.min.y),
                                static_cast<int>(clip.max.x - clip.min.x),
                                static_cast<int>(clip.max.y - clip.min.y)};
    for (std::size_t i = 0; i + kQuadCorners <= above.corners.size(); i += kQuadCorners) {
      const PixelRect quad =
          SquareQuadPixels(&above.corners[i]).Intersection(clip_pixels).Intersection(canvas);
      if (quad.IsEmpty()) continue;
      for (int y = quad.y; y < quad.y + quad.h; ++y) {
        const auto row = covered.begin() + static_cast<std::ptrdiff_t>(y) * canvas.w + quad.x;
        left -= std::count(row, row + quad.w, std::uint8_t{0});
        std::fill(row, row + quad.w, std::uint8_t{1});
      }
    }
    if (left == 0) {
      tile.jobs.erase(tile.jobs.begin(), tile.jobs.begin() + static_cast<std::ptrdiff_t>(job));
      tile.chain.erase(tile.chain.begin(), tile.chain.begin() + static_cast<std::ptrdiff_t>(job));
      return;
    }
  }
}

bool LayeredTiles::Paint(const Plan& plan, const std::function<bool(const PixelRect&, const Texels&)>& show) {
  const auto now = Clock::now();
  const auto texels_of = [&](const Job& job) {
    return job.picture ? job.picture->GetTexels(job.rendition) : nullptr;
  };
  for (const Tile& tile : plan.tiles) {
    Kept& kept = kept_[tile.index];
    Texels canvas = tile.start > 0 ? kept.under : Texels::Filled(tile.pixels.w, tile.pixels.h, background_);
    const Rect rows{{0, 0}, Vec2(tile.pixels.w, tile.pixels.h)};
    const auto paint = [&](std::size_t from, std::size_t to) {
      for (std::size_t index = from; index < to; ++index) {
        TrianglePainting::Brush brush = tile.jobs[index].brush;
        brush.texels = texels_of(tile.jobs[index]);
        FillShapes(canvas, brush, rows, tile.jobs[index].corners);
      }
    };
    const std::size_t lasting = std::max(tile.start, tile.lasting);
    paint(tile.start, lasting);
    if (lasting > tile.start) {
      kept.under = canvas;
      kept.depth = lasting;
      kept.key = tile.chain[lasting - 1];
    }
    paint(lasting, tile.jobs.size());
    kept.Hold(tile, now);
    if (!show(tile.pixels, canvas)) return false;
  }
  DropUnused(now);
  return true;
}

void LayeredTiles::Remember(const Plan& plan) {
  const auto now = Clock::now();
  for (const Tile& tile : plan.tiles) {
    kept_[tile.index].Hold(tile, now);
  }
  DropUnused(now);
}

void LayeredTiles::Kept::Hold(const Tile& tile, Clock::time_point now) {
  chain = tile.chain;
  owns.clear();
  for (const Job& job : tile.jobs) owns.push_back(job.own);
  used = now;
}

/// What has not changed for a while is likely not to change again soon, and memory is kept in bounds.
void LayeredTiles::DropUnused(Clock::time_point now) {
  std::erase_if(kept_, [&](const auto& entry) { return entry.second.used < now - FrameTunables::kKeptFor; });
  if (kept_.size() > kMostKept) {
    std::erase_if(kept_, [&](const auto& entry) { return entry.second.used < now; });
  }
}

}  // namespace nestwell
