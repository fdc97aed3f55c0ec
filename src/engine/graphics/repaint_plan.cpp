/*
 * Turns a frame's shapes into the areas and strokes that bring the last picture up to date. Shapes
 * are numbered in drawing order and folded into the digests of the tiles they reach; tiles whose
 * digest differs from the last frame's are joined into blocks, and the shapes showing there are
 * gathered into groups, then strokes. The shape list and the new tiles are rebuilt on each call to
 * Next, and the later steps look shapes up by number, so the shapes must be added first. The shown
 * tiles carry over between calls until Forget empties them.
 */
#include "engine/graphics/repaint_plan.h"

#include <limits>
#include <utility>

#include "engine/graphics/digest.h"

namespace nestwell {
namespace {

constexpr float kTileSide = RepaintPlan::kTileSide;
/// In a scaled window, tiles and clips end on the nearest real pixel, which may be a little way off.
constexpr float kRoundingMargin = 2;
/// Skipping what lies behind a smaller shape saves less than it costs to paint round it.
constexpr float kLeastCoverArea = 12 * kTileSide * kTileSide;
constexpr std::size_t kQuadIndices = 6;

using Digest::Stir;
using Digest::StirBytes;

// Covers what a run's shapes share, so a new picture, blend or clip changes their tiles even where
// no vertex moved. The flags sit below the halvings: one halving, Add and no grey give 4 | 2 | 0 =
// 6.
std::uint64_t DigestOf(const DrawRun& run, const Rect& clip) {
  const auto& [sprite, blend, grey] = run.batch.paint;
  std::uint64_t digest = 1;
  Stir(digest, sprite ? sprite.GetPicture()->Serial() : 0);
  Stir(digest, run.rendition.halvings << 2 | (blend == Blend::Add ? 2 : 0) | (grey ? 1 : 0));
  StirBytes(digest, clip);
  return digest;
}

bool IsOpaque(const Paint& paint) {
  return paint.blend == Blend::Normal && (!paint.sprite || paint.sprite.GetPicture()->IsOpaque());
}

/// Whether the shape is a rectangle, square to the screen, that is nowhere faded.
bool FillsItsBounds(const std::vector<Vertex>& vertices, std::span<const int> indices) {
  if (indices.size() != kQuadIndices) return false;
  const auto at = [&](int corner) { return vertices[indices[corner]].position; };
  // Corners 0 and 2 must be opposite, with 1 and 5 the other two: indices 0 1 2 0 2 3 over (0,0),
  // (80,0), (80,40), (0,40) pass.
  return at(1) == Vec2(at(2).x, at(0).y) && at(5) == Vec2(at(0).x, at(2).y) &&
         std::ranges::all_of(indices, [&](int index) { return vertices[index].color.a >= 1; });
}

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }

}  // namespace

Picture::Wanted Repaint::Pictures() const {
  Picture::Wanted pictures;
  for (const Stroke& stroke : strokes) {
    if (stroke.paint.sprite) pictures[stroke.paint.sprite.GetPicture().get()].insert(stroke.rendition);
  }
  return pictures;
}

// Rounded up so that a partial tile at the edge counts: a screen of 1000 by 500 has 25 by 13
// tiles.
RepaintPlan::RepaintPlan(Vec2 screen_size)
    : screen_{{}, screen_size},
      grid_(std::ceil(screen_size.x / kTileSide), std::ceil(screen_size.y / kTileSide)) {}

Repaint RepaintPlan::Next(const DrawList& list, std::span<const DrawRun> runs) {
  Tile blank;
  StirBytes(blank.digest, list.Background());
  tiles_.assign(static_cast<std::size_t>(grid_.x) * grid_.y, blank);
  shapes_.clear();
  for (const DrawRun& run : runs) AddShapes(list, run);

  const std::vector<Block> blocks = ChangedBlocks();
  // Only after the comparison, which needs the last frame's tiles. From here the new frame counts
  // as shown, so a caller that fails to paint it must call Forget.
  shown_.swap(tiles_);

  std::vector<Group> groups;
  for (std::size_t shape = 0; shape < shapes_.size(); ++shape) {
    if (std::ranges::any_of(blocks, [&](const Block& block) { return ShowsIn(block, shape); }))
      Join(groups, shape);
  }
  Repaint repaint;
  for (const Block& block : blocks) {
    repaint.areas.push_back(block.area);
    if (!block.base.covered) repaint.bare.push_back(block.area);
  }
  // Groups go outside and blocks inside, which keeps the drawing order between groups and puts
  // strokes of one picture side by side.
  for (const Group& group : groups) {
    for (const Block& block : blocks) AddStroke(repaint, group, block);
  }
  return repaint;
}

void RepaintPlan::AddShapes(const DrawList& list, const DrawRun& run) {
  constexpr float kFar = std::numeric_limits<float>::infinity();
  const Rect clip = screen_.Intersection(run.batch.clip.value_or(screen_));
  const std::uint64_t run_digest = DigestOf(run, clip);
  for (auto rest = run.indices; !rest.empty();) {
    const auto indices = FirstShape(rest);
    rest = rest.subspan(indices.size());

    std::uint64_t digest = run_digest;
    // Inside out, so that the first vertex sets both corners.
    Rect bounds{Vec2(kFar), Vec2(-kFar)};
    for (const int index : indices) {
      const Vertex& vertex = list.Vertices()[index];
      StirBytes(digest, vertex);
      bounds = Union(bounds, {vertex.position, vertex.position});
    }
    bounds = clip.Intersection(bounds);
    if (bounds.IsEmpty()) continue;
    const bool large = bounds.Size().x * bounds.Size().y >= kLeastCoverArea;
    // Must come before the push below: Stamp takes the size of the list as this shape's number.
    Stamp(bounds, digest, large && IsOpaque(run.batch.paint) && FillsItsBounds(list.Vertices(), indices));
    shapes_.push_back({&run, indices, bounds, clip});
  }
}

void RepaintPlan::Stamp(const Rect& bounds, std::uint64_t digest, bool opaque) {
  const Rect reach = Grown(bounds, kRoundingMargin);
  // The conversion cuts towards zero, so a reach starting at -2 gives -0.05 and still tile 0. The
  // far end may pass the grid and is held to it in the loops.
  const glm::ivec2 first(reach.min / kTileSide);
  const glm::ivec2 last(reach.max / kTileSide);
  for (int row = first.y; row <= std::min(last.y, grid_.y - 1); ++row) {
    for (int column = first.x; column <= std::min(last.x, grid_.x - 1); ++column) {
      Tile& tile = tiles_[row * grid_.x + column];
      if (opaque) {
        // Arithmetic leaves the edge of a backdrop a hair short of the screen's.
        constexpr float kHair = 0.01f;
        // Column 2 spans 80 to 120 and needs cover from 78 to 122; at the screen's edge the margin
        // is cut off. Replacing the tile also drops its digest so far, so changes behind the cover
        // do not repaint it.
        const Rect needed = screen_.Intersection(Grown(AreaOf(column, row), kRoundingMargin));
        if (needed.Intersection(Grown(bounds, kHair)) == needed)
          tile = {.floor = shapes_.size(), .covered = true};
      }
      Stir(tile.digest, digest);
    }
  }
}

Rect RepaintPlan::AreaOf(int column, int row) const {
  return screen_.Intersection({Vec2(column, row) * kTileSide, Vec2(column + 1, row + 1) * kTileSide});
}

/// Joins changed tiles along each row, and then the stretches that lie exactly on top of one another.
std::vector<RepaintPlan::Block> RepaintPlan::ChangedBlocks() const {
  std::vector<Block> blocks;
  for (int row = 0; row < grid_.y; ++row) {
    const auto tile = [&](int column) { return tiles_[row * grid_.x + column]; };
    const auto changed = [&](int column) {
      return shown_.empty() || shown_[row * grid_.x + column].digest != tile(column).digest;
    };
    for (int column = 0; column < grid_.x; ++column) {
      if (!changed(column)) continue;
      Block stretch{AreaOf(column, row), tile(column)};
      // A block has one base for its whole area, so tiles with different floors stay apart even
      // when both changed.
      while (column + 1 < grid_.x && changed(column + 1) && tile(column + 1).SameFloor(stretch.base)) {
        stretch.area.max = AreaOf(++column, row).max;
      }
      // Changed columns 1 and 2 in rows 0 and 1 give 40 to 120 twice, and become one block from 0
      // to 80 down. A stretch of another width starts its own block.
      const auto below = std::ranges::find_if(blocks, [&](const Block& block) {
        return block.base.SameFloor(stretch.base) && block.area.min.x == stretch.area.min.x &&
               block.area.max == Vec2(stretch.area.max.x, stretch.area.min.y);
      });
      if (below == blocks.end()) {
        blocks.push_back(stretch);
      } else {
        below->area.max = stretch.area.max;
      }
    }
  }
  return blocks;
}

bool RepaintPlan::ShowsIn(const Block& block, std::size_t shape) const {
  // The floor shape itself is drawn, hence not a strict comparison. The margin matches the one in
  // Stamp.
  return shape >= block.base.floor && Overlap(shapes_[shape].bounds, Grown(block.area, kRoundingMargin));
}

/// Moves the shape back to the last group of its kind, unless it would pass under something on the way.
void RepaintPlan::Join(std::vector<Group>& groups, std::size_t number) const {
  const Shape& shape = shapes_[number];
  const auto is_under = [&](std::size_t other) { return Overlap(shapes_[other].bounds, shape.bounds); };
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    const Shape& kind = shapes_[group->shapes.front()];
    // All three must agree, since AddStroke takes them from the group's first shape for the whole
    // group.
    if (kind.run->batch.paint == shape.run->batch.paint && kind.run->rendition == shape.run->rendition &&
        kind.clip == shape.clip) {
      group->shapes.push_back(number);
      group->bounds = Union(group->bounds, shape.bounds);
      return;
    }
    // The group's bounds are a quick first test; only a shape really overlapped stops the search.
    // For kinds A, B, A the second A joins the first unless it overlaps B, when it gets a third
    // group.
    if (Overlap(group->bounds, shape.bounds) && std::ranges::any_of(group->shapes, is_under)) break;
  }
  groups.push_back({{number}, shape.bounds});
}

void RepaintPlan::AddStroke(Repaint& repaint, const Group& group, const Block& block) const {
  const Shape& kind = shapes_[group.shapes.front()];
  // The stroke holds a reference to the run's paint, so the repaint must not outlive the runs
  // given to Next.
  Repaint::Stroke stroke{kind.run->batch.paint, kind.run->rendition, block.area.Intersection(kind.clip)};
  if (stroke.clip.IsEmpty()) return;
  // Numbers in a group ascend, so overlapping shapes within a stroke keep their order.
  for (const std::size_t shape : group.shapes) {
    const auto indices = shapes_[shape].indices;
    if (ShowsIn(block, shape)) stroke.indices.insert(stroke.indices.end(), indices.begin(), indices.end());
  }
  if (!stroke.indices.empty()) repaint.strokes.push_back(std::move(stroke));
}

}  // namespace nestwell
