// The surface's path for a large change over a still screen, as a fade over a room or a store that opens
// over it: the driver paints the layers under the change once, into a picture of the frame's size, and
// copies that under each frame's change, where painting them again cost several layers of the whole screen.
#include <algorithm>
#include <cmath>

#include "engine/graphics/digest.h"
#include "engine/graphics/frame_tunables.h"
#include "engine/graphics/screen_renderer.h"
#include "engine/graphics/sdl_drawing.h"

namespace nestwell {
namespace {

using Digest::Stir;
using Digest::StirBytes;

constexpr std::size_t kTriangleIndices = 3;
/// Copying the kept layers costs about as much as painting one layer over the whole screen: layers that
/// cover less than this many screens are painted again.
constexpr double kLeastScreensKept = 2;

/// About how much of the screen the triangle covers: its area, by the share of its bounds that the screen
/// holds, so that a backdrop larger than the screen counts as one layer.
double OnScreen(Vec2 a, Vec2 b, Vec2 c, const Rect& screen) {
  const Rect bounds{{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
                    {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}};
  const Rect seen = bounds.Intersection(screen);
  const double whole = static_cast<double>(bounds.Size().x) * bounds.Size().y;
  if (seen.IsEmpty() || whole <= 0) return 0;
  return std::abs(Transform{b - a, c - a}.Determinant()) / 2 * (seen.Size().x * seen.Size().y / whole);
}

}  // namespace

ScreenRenderer::Layers ScreenRenderer::LayersOf(const DrawList& list, const Rect& screen) {
  Layers layers;
  std::uint64_t digest = 1;
  StirBytes(digest, list.Background());
  double area = 0;
  int vertices_end = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    const auto& [sprite, blend, grey] = batch.paint;
    Stir(digest, sprite ? sprite.GetPicture()->Serial() : 0);
    Stir(digest, (blend == Blend::Add ? 2 : 0) | (grey ? 1 : 0));
    if (batch.clip) StirBytes(digest, *batch.clip);
    const auto indices = std::span(list.Indices()).subspan(batch.firstIndex, batch.indexCount);
    for (std::size_t i = 0; i + kTriangleIndices <= indices.size(); i += kTriangleIndices) {
      const auto at = [&](std::size_t corner) { return list.Vertices()[indices[i + corner]]; };
      for (std::size_t corner = 0; corner < kTriangleIndices; ++corner) {
        StirBytes(digest, at(corner));
        vertices_end = std::max(vertices_end, indices[i + corner] + 1);
      }
      area += OnScreen(at(0).position, at(1).position, at(2).position, screen);
    }
    layers.chain.push_back(digest);
    layers.area.push_back(area);
    layers.verticesEnd.push_back(vertices_end);
  }
  return layers;
}

/// Paints the kept frame's change over the kept layers where they hold, or keeps them now where the frame's
/// first batches lasted through this frame and the one before; false where neither is worth it.
bool ScreenRenderer::PaintOverKeptUnder(const DrawList& list, std::span<const DrawRun> runs,
                                        const Repaint& kept, const Letterbox& fit, bool anew) {
  Layers layers = LayersOf(list, screen_);
  std::size_t lasting = 0;
  while (lasting < std::min(layers.chain.size(), last_layers_.chain.size()) &&
         layers.chain[lasting] == last_layers_.chain[lasting]) {
    ++lasting;
  }
  const std::size_t lasted_twice = std::min(lasting, last_lasting_);
  last_lasting_ = lasting;
  last_layers_ = std::move(layers);
  const Layers& now = last_layers_;

  if (under_ && under_->size != painted_size_) under_.reset();
  const bool holds = under_ && under_->batches > 0 && under_->batches <= now.chain.size() &&
                     now.chain[under_->batches - 1] == under_->key;
  if (!holds) {
    if (under_) under_->batches = 0;
    // A frame painted again for its size, or for a window that lost its picture, has nothing that goes on.
    const double screen = static_cast<double>(screen_.Size().x) * screen_.Size().y;
    if (anew || lasted_twice == 0 || lasting == now.chain.size() ||
        now.area[lasted_twice - 1] < kLeastScreensKept * screen ||
        !KeepUnder(list, runs, lasted_twice, fit)) {
      return false;
    }
  }
  under_->used = Picture::CacheClock::now();
  return PaintOverKept(list, kept, fit, now.verticesEnd[under_->batches - 1]);
}

/// Copies the kept layers into the kept frame's changed areas, and paints the shapes of the batches over
/// them, whose vertices begin at `first_over`.
bool ScreenRenderer::PaintOverKept(const DrawList& list, const Repaint& kept, const Letterbox& fit,
                                   int first_over) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_Texture* texture = under_->texture.get();
  if (SDL_RenderSetClipRect(renderer, nullptr) != 0 ||
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE) != 0) {
    return false;
  }
  for (const Rect& area : kept.areas) {
    const SDL_Rect pixels = SdlDrawing::ToArea(area, fit);
    if (SDL_RenderCopy(renderer, texture, &pixels, &pixels) != 0) return false;
  }
  // Only the shapes of the batches over the kept layers. Their new pictures may let the kept layers go, which
  // have been copied by now: taken before, they had the old screen's pictures kept past its end.
  PrepareTextures(kept);
  for (const Repaint::Stroke& stroke : kept.strokes) {
    Repaint::Stroke over{stroke.paint, stroke.rendition, stroke.clip, {}};
    for (std::span<const int> rest = stroke.indices; !rest.empty();) {
      const auto shape = FirstShape(rest);
      rest = rest.subspan(shape.size());
      if (shape.front() >= first_over) over.indices.insert(over.indices.end(), shape.begin(), shape.end());
    }
    if (!over.indices.empty() && !DrawStroke(list, over, fit)) return false;
  }
  return true;
}

/// The first `batches` of the list, painted whole into a picture of the frame's size: the one kept before,
/// where there is one, as making one for each fade left memory behind.
bool ScreenRenderer::KeepUnder(const DrawList& list, std::span<const DrawRun> runs, std::size_t batches,
                               const Letterbox& fit) {
  const DrawList::Batch* first_over = &list.Batches()[batches - 1] + 1;
  const auto under = std::ranges::find_if(runs, [&](const DrawRun& run) { return &run.batch >= first_over; });
  // Layers whose pictures the driver lacks belong to a screen that is coming, which is not still.
  const bool held = std::all_of(runs.begin(), under, [&](const DrawRun& run) {
    const auto& picture = run.batch.paint.sprite.GetPicture();
    return !picture || textures_.contains({picture->Serial(), run.rendition});
  });
  if (!held) return false;
  SDL_Renderer* renderer = renderer_.get();
  if (!under_) {
    Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      painted_size_.x, painted_size_.y));
    if (!texture || SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest) != 0) return false;
    under_ = KeptUnder{.texture = std::move(texture), .size = painted_size_};
  }
  const Repaint whole = RepaintPlan(screen_.Size()).Next(list, {runs.begin(), under});
  const bool painted = SDL_SetRenderTarget(renderer, under_->texture.get()) == 0 &&
                       SdlDrawing::ClearToBlack(renderer) && Paint(list, whole, fit);
  if (SDL_SetRenderTarget(renderer, nullptr) != 0 || !painted) return false;
  under_->batches = batches;
  under_->key = last_layers_.chain[batches - 1];
  return true;
}

}  // namespace nestwell
