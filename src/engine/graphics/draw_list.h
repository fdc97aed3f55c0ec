#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/graphics/color.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

struct Vertex {
  Vec2 position{};
  Vec2 uv{};  ///< (0, 0) is the picture's bottom left
  Color color;

  bool operator==(const Vertex&) const = default;
};

enum class Blend { Normal, Add };

/// How triangles are filled. Without a sprite they take their vertices' colours alone.
struct Paint {
  Sprite sprite;
  Blend blend = Blend::Normal;
  bool grey = false;  ///< drains the picture of colour

  bool operator==(const Paint&) const = default;
};

/// Where and how strongly something is drawn.
struct Placement {
  Transform toScreen;        ///< to screen pixels, from the bottom left
  Color tint;                ///< multiplies every vertex
  std::optional<Rect> clip;  ///< in screen pixels
};

/// One frame's triangles, back to front. Neighbours with the same paint and clip share a batch.
class DrawList {
 public:
  struct Batch {
    Paint paint;
    std::optional<Rect> clip;
    int firstIndex = 0;
    int indexCount = 0;

    bool operator==(const Batch&) const = default;
  };

  void Clear(Color background);
  void AddTriangles(const Placement& placement, const Paint& paint, std::span<const Vertex> vertices,
                    std::span<const int> indices);
  void AddQuad(const Placement& placement, const Paint& paint, const Rect& rect, Color color = kWhite,
               const Rect& uv = {{0, 0}, {1, 1}});

  Color Background() const { return background_; }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

  /// Whether the two would paint the same pixels: the same triangles, with the same paints.
  bool operator==(const DrawList&) const = default;

 private:
  Color background_ = kBlack;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
};

/// The first shape of a run of indices: two triangles as `DrawList::AddQuad` makes them, or one triangle.
std::span<const int> FirstShape(std::span<const int> indices);

}  // namespace nestwell
