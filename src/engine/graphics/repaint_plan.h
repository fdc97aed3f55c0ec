#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/draw_runs.h"

namespace nestwell {

/// What turns the last frame into the next: areas to fill with the background, then strokes in order.
struct Repaint {
  struct Stroke {
    const Paint& paint;
    Rendition rendition;
    Rect clip;
    std::vector<int> indices;
  };

  /// Where the new frame differs from the last.
  std::vector<Rect> areas;
  /// Those of them in which the background shows: the rest lie under something opaque.
  std::vector<Rect> bare;
  std::vector<Stroke> strokes;

  Picture::Wanted Pictures() const;
};

/// Compares each frame with the one before, tile by tile, so that a renderer which keeps its picture need not
/// draw what has not changed, lies off the screen, or is hidden behind something opaque.
class RepaintPlan {
 public:
  /// The side of the squares, in logical pixels, that are compared.
  static constexpr float kTileSide = 40;

  explicit RepaintPlan(Vec2 screen_size);

  /// Changing the picture is what costs a driver most, so shapes that share one are brought together where
  /// nothing in between overlaps them.
  Repaint Next(const DrawList& list, std::span<const DrawRun> runs);

  /// For when the last frame is lost: the next is painted whole.
  void Forget() { shown_.clear(); }
  bool IsBlank() const { return shown_.empty(); }

 private:
  /// A quad or a triangle.
  struct Shape {
    const DrawRun* run;
    std::span<const int> indices;
    Rect bounds;
    Rect clip;
  };

  struct Tile {
    /// Of all that shows in the tile.
    std::uint64_t digest = 0;
    /// The shapes before this one are hidden here.
    std::size_t floor = 0;
    /// By the shape at the floor, which is opaque.
    bool covered = false;

    bool SameFloor(const Tile& other) const { return floor == other.floor && covered == other.covered; }
  };

  struct Block {
    Rect area;
    Tile base;
  };

  /// Shapes, by their numbers, that are drawn in one go.
  struct Group {
    std::vector<std::size_t> shapes;
    Rect bounds;
  };

  void AddShapes(const DrawList& list, const DrawRun& run);
  void Stamp(const Rect& bounds, std::uint64_t digest, bool opaque);
  Rect AreaOf(int column, int row) const;
  std::vector<Block> ChangedBlocks() const;
  bool ShowsIn(const Block& block, std::size_t shape) const;
  void Join(std::vector<Group>& groups, std::size_t number) const;
  void AddStroke(Repaint& repaint, const Group& group, const Block& block) const;

  Rect screen_;
  glm::ivec2 grid_;
  std::vector<Shape> shapes_;
  std::vector<Tile> tiles_;
  std::vector<Tile> shown_;
};

}  // namespace nestwell
