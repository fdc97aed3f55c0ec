/*
 * Cuts each batch into runs of neighbouring triangles that share a rendition, chosen by comparing
 * the texels a triangle takes from its picture with the real pixels it covers. The runs keep the
 * list's order and point into its indices and batches, so the list must outlive them unchanged.
 */
#include "engine/graphics/draw_runs.h"

#include <array>

namespace nestwell {
namespace {

using Triangle = std::array<Vertex, 3>;

constexpr int kMaxHalvings = 5;
/// Beyond this many texels to a pixel (1.7 each way), bilinear filtering starts to skip some.
constexpr float kMaxTexelsPerPixel = 2.9f;

// Twice the triangle's area, in screen or picture space as `point` selects; the doubling cancels
// out when two results are compared.
float Area(const Triangle& triangle, Vec2 Vertex::* point) {
  const Vec2 corner = triangle[0].*point;
  return std::abs(Transform{triangle[1].*point - corner, triangle[2].*point - corner}.Determinant());
}

// Each halving quarters the texels. Half of a 64 by 64 picture on 16 by 16 pixels compares 4096,
// then 1024, with 256 * 2.9 = 742.4, and stops at 256 after two halvings. A triangle without area
// on screen stops at `kMaxHalvings` at the latest.
int HalvingsFor(const Triangle& triangle, Vec2 picture_size, float zoom) {
  const float pixels = Area(triangle, &Vertex::position) * zoom * zoom;
  float texels = Area(triangle, &Vertex::uv) * picture_size.x * picture_size.y;
  int halvings = 0;
  for (; halvings < kMaxHalvings && texels > pixels * kMaxTexelsPerPixel; texels /= 4) ++halvings;
  return halvings;
}

bool TouchesCorner(const Triangle& triangle) {
  const auto at_end = [](float share) { return share == 0 || share == 1; };
  return std::ranges::any_of(triangle, [&](const Vertex& v) { return at_end(v.uv.x) && at_end(v.uv.y); });
}

void AddRuns(const DrawList& list, const DrawList::Batch& batch, float zoom, std::vector<DrawRun>& runs) {
  const auto indices = std::span(list.Indices()).subspan(batch.firstIndex, batch.indexCount);
  const auto& vertices = list.Vertices();
  const Insets slice = batch.paint.sprite.Slice();
  const bool sliced = slice.left + slice.top + slice.right + slice.bottom > 0;

  Rendition rendition{.grey = batch.paint.grey};
  for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
    const Triangle triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
    // The stretched cells of a nine-slice follow its corners, or its outline would change where they meet.
    if (i == 0 || !sliced || TouchesCorner(triangle)) {
      rendition.halvings = HalvingsFor(triangle, batch.paint.sprite.Size(), zoom);
    }
    // The first triangle opens a run even if the rendition matches, since the last run belongs to
    // another batch or does not exist.
    if (i == 0 || runs.back().rendition != rendition)
      runs.push_back({batch, rendition, indices.subspan(i, 0)});
    runs.back().indices = {runs.back().indices.data(), runs.back().indices.size() + 3};
  }
}

}  // namespace

std::vector<DrawRun> SplitIntoRuns(const DrawList& list, float zoom) {
  std::vector<DrawRun> runs;
  for (const DrawList::Batch& batch : list.Batches()) AddRuns(list, batch, zoom, runs);
  return runs;
}

}  // namespace nestwell
