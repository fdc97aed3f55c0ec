// The surface's path for a small change, and for every change where the driver cannot paint: our own painter
// paints what changed straight into the window's surface, which wakes no driver thread. A small change is
// painted tile by tile over what is kept of the layers under it; where the driver cannot paint, the change is
// painted whole, with every core.
#include <cstdint>

#include "engine/core/parallel.h"
#include "engine/graphics/frame_tunables.h"
#include "engine/graphics/screen_renderer.h"
#include "engine/graphics/sdl_drawing.h"
#include "engine/graphics/snapshot.h"

namespace nestwell {

FrameOutcome ScreenRenderer::PaintIntoSurface(const DrawList& list, const Repaint& repaint,
                                              const Letterbox& fit, bool whole) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // While the window is being resized, the surface may not yet have the size of the frame.
  if (surface == nullptr || glm::ivec2(surface->w, surface->h) != painted_size_) return FrameOutcome::Failed;
  const PixelRect all{0, 0, surface->w, surface->h};
  if (whole && SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0)) != 0) {
    return FrameOutcome::Failed;
  }
  const int threads = CoresUpTo(FrameTunables::kMostPainters);
  changed_pixels_.clear();
  for (const Rect& area : repaint.areas) {
    const PixelRect pixels = fit.ToPixels(area).Intersection(all);
    if (pixels.IsEmpty()) continue;
    const Texels painted = PaintArea(list, repaint.strokes, fit, pixels, threads);
    auto* const at = static_cast<std::uint8_t*>(surface->pixels) + pixels.y * surface->pitch +
                     pixels.x * surface->format->BytesPerPixel;
    if (SDL_ConvertPixels(pixels.w, pixels.h, SDL_PIXELFORMAT_RGBA32, painted.values.data(),
                          pixels.w * static_cast<int>(sizeof(Texels::Texel)), surface->format->format, at,
                          surface->pitch) != 0) {
      return FrameOutcome::Failed;
    }
    changed_pixels_.push_back(SdlDrawing::ToSdl(pixels));
  }
  if (whole) changed_pixels_ = {SdlDrawing::ToSdl(all)};
  return SDL_UpdateWindowSurfaceRects(window_, changed_pixels_.data(),
                                      static_cast<int>(changed_pixels_.size())) == 0
             ? FrameOutcome::Shown
             : FrameOutcome::Failed;
}

/// A small change that the driver would paint for more: each tile over what is kept of the layers under it.
FrameOutcome ScreenRenderer::PaintTiles(const LayeredTiles::Plan& plan, std::span<const Rect> areas,
                                        const Letterbox& fit) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || glm::ivec2(surface->w, surface->h) != painted_size_) return FrameOutcome::Failed;
  // The display is given the areas, not their tiles: each rectangle costs it a call.
  const PixelRect all{0, 0, surface->w, surface->h};
  changed_pixels_.clear();
  for (const Rect& area : areas) {
    const PixelRect pixels = fit.ToPixels(area).Intersection(all);
    if (!pixels.IsEmpty()) changed_pixels_.push_back(SdlDrawing::ToSdl(pixels));
  }
  const bool painted = layered_.Paint(plan, [&](const PixelRect& pixels, const Texels& painted) {
    auto* const at = static_cast<std::uint8_t*>(surface->pixels) + pixels.y * surface->pitch +
                     pixels.x * surface->format->BytesPerPixel;
    return SDL_ConvertPixels(pixels.w, pixels.h, SDL_PIXELFORMAT_RGBA32, painted.values.data(),
                             pixels.w * static_cast<int>(sizeof(Texels::Texel)), surface->format->format, at,
                             surface->pitch) == 0;
  });
  return painted && SDL_UpdateWindowSurfaceRects(window_, changed_pixels_.data(),
                                                 static_cast<int>(changed_pixels_.size())) == 0
             ? FrameOutcome::Shown
             : FrameOutcome::Failed;
}

}  // namespace nestwell
