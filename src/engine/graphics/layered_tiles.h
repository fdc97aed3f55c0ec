#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/letterbox.h"
#include "engine/graphics/repaint_plan.h"
#include "engine/graphics/texels.h"
#include "engine/graphics/triangle_painting.h"

namespace nestwell {

/// Our own painter's memory of what lies under a small change that goes on, such as a hint or a glint, tile
/// by tile: where the strokes under the first that has changed are those of the frame before, the pixels that
/// they leave are kept and copied in, rather than painted again for every frame. Mostly a backdrop lies
/// among them, whose picture our own painter does not hold: it is decoded for the one frame that paints those
/// layers, and not kept. The pixels are those that painting every stroke gives.
class LayeredTiles {
 public:
  explicit LayeredTiles(Vec2 screen_size);

  /// The strokes of one tile, in the real pixels of the output, and where painting them may begin.
  struct Tile;
  struct Plan {
    std::vector<Tile> tiles;
    /// Real pixels that the strokes over the kept layers cover, all layers counted: what such a frame costs
    /// once those under it are kept.
    long pixels = 0;
    /// A large picture that our own painter lacks lies over the kept layers, and would be decoded every
    /// frame.
    bool lacks_large = false;
  };

  /// For a change in the repaint's areas, within `all` of the output.
  Plan Prepare(const DrawList& list, const Repaint& repaint, const Letterbox& fit, const PixelRect& all);
  /// Paints each tile, keeps the layers under what changed, and gives the tile's pixels, rows from the top,
  /// to `show`, which tells whether they were shown.
  bool Paint(const Plan& plan, const std::function<bool(const PixelRect&, const Texels&)>& show);
  /// For a frame painted otherwise: what it was made of is remembered, for the next to see what has lasted.
  void Remember(const Plan& plan);
  /// For when the output is painted whole or takes another size.
  void Forget() { kept_.clear(); }

  /// The plan's tiles, their strokes and what is kept of them.
  struct Job {
    TrianglePainting::Brush brush;
    std::shared_ptr<Picture> picture;
    Rendition rendition;
    std::vector<Vertex> corners;
    /// Its picture, colours and blending leave nothing of what is under it to show.
    bool opaque = false;
    /// A digest of the stroke alone, and the pixels of the tile that it may reach.
    std::uint64_t own = 0;
    Rect reach;
    /// The tile held the same stroke in the frame before.
    bool held = false;
  };
  struct Tile {
    int index = 0;
    PixelRect pixels;
    std::vector<Job> jobs;
    /// For each stroke, a digest of it and of all under it.
    std::vector<std::uint64_t> chain;
    /// Painting begins over the layers kept of the first `start` strokes.
    std::size_t start = 0;
    /// The first `lasting` strokes are those of the frame before.
    std::size_t lasting = 0;
  };

 private:
  using Clock = std::chrono::steady_clock;

  struct Kept {
    std::vector<std::uint64_t> chain;
    /// The strokes' own digests.
    std::vector<std::uint64_t> owns;
    /// The pixels of the first `depth` strokes, whose digest was `key`.
    std::size_t depth = 0;
    std::uint64_t key = 0;
    Texels under;
    Clock::time_point used;

    /// What the tile was made of in the frame just painted.
    void Hold(const Tile& tile, Clock::time_point now);
  };

  void AddJobs(Tile& tile, const DrawList& list, const Repaint& repaint, const Letterbox& fit) const;
  static void PutLastingFirst(std::vector<Job>& jobs);
  static void DropHidden(Tile& tile);
  void DropUnused(Clock::time_point now);

  Rect screen_;
  glm::ivec2 grid_;
  Texels::Texel background_{};
  std::unordered_map<int, Kept> kept_;
  /// Of each stroke of the frame being prepared, in real pixels.
  std::vector<PixelRect> clips_;
};

}  // namespace nestwell
