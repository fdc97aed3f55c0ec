// The surface's path for a large change: the driver paints it into the kept frame, its own picture on a
// window that is never shown, and the changed parts are read into the window's surface.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string_view>
#include <utility>

#include <SDL_opengl.h>

#include "engine/core/parallel.h"
#include "engine/graphics/frame_tunables.h"
#include "engine/graphics/screen_renderer.h"
#include "engine/graphics/sdl_drawing.h"

namespace nestwell {
namespace {

/// Copies a picture of the surface's size into it, in bands of rows at once, as converting each pixel to the
/// surface's format is slow.
bool CopyInBands(const Bitmap& picture, SDL_Surface* surface) {
  const int bands = CoresUpTo(FrameTunables::kMostCopiers);
  const int rows_per_band = (picture.height + bands - 1) / bands;
  const int row_bytes = picture.width * static_cast<int>(sizeof(Texels::Texel));
  std::atomic<bool> copied = true;
  InParallel(bands, bands, [&](int band) {
    const int top = band * rows_per_band;
    const int rows = std::min(rows_per_band, picture.height - top);
    if (rows > 0 && SDL_ConvertPixels(picture.width, rows, SDL_PIXELFORMAT_RGBA32,
                                      &picture.pixels[top * row_bytes], row_bytes, surface->format->format,
                                      static_cast<std::uint8_t*>(surface->pixels) + top * surface->pitch,
                                      surface->pitch) != 0) {
      copied = false;
    }
  });
  return copied;
}

}  // namespace

/// The driver paints what its kept frame lacks, which is what changed since it last painted, our own
/// painter's frames since then included; the window is given that and what changed since it was last shown.
FrameOutcome ScreenRenderer::ShowKeptFrame(const DrawList& list, std::span<const DrawRun> runs,
                                           const Repaint& shown, const Letterbox& fit, bool whole) {
  const bool new_frame = kept_size_ != painted_size_;
  if (!AimAtKeptFrame(painted_size_)) {
    DriverFailed();
    return FrameOutcome::Failed;
  }
  if (new_frame) kept_plan_.Forget();
  const Repaint kept = kept_plan_.Next(list, runs);
  if ((new_frame && !SdlDrawing::ClearToBlack(renderer_.get())) ||
      !(PaintOverKeptUnder(list, runs, kept, fit, whole || new_frame) || Paint(list, kept, fit))) {
    kept_size_ = {};
    DriverFailed();
    return FrameOutcome::Failed;
  }
  // Mostly the window and the kept frame lack the same areas, and each is read back once: reading costs as
  // much as painting in a large frame.
  std::vector<Rect> areas = shown.areas;
  for (const Rect& area : kept.areas) {
    const auto holds = [&](const Rect& other) { return other.Intersection(area) == area; };
    if (std::ranges::none_of(shown.areas, holds)) areas.push_back(area);
  }
  if (whole) {
    areas = {{fit.ToLogical({0, static_cast<float>(painted_size_.y)}),
              fit.ToLogical({static_cast<float>(painted_size_.x), 0})}};
  }
  if (!CopyToSurface(areas, fit)) return FrameOutcome::Failed;
  failed_frames_ = 0;
  return FrameOutcome::Shown;
}

/// Gives the painter's window the size of the frame, so that its picture is as large as the frame and no
/// larger: a picture that follows the window is made anew for each size and freed when the window leaves it,
/// where a texture to paint into would be held by SDL for every size it has had. A new one is blank.
bool ScreenRenderer::AimAtKeptFrame(glm::ivec2 size) {
  if (kept_size_ == size) return true;
  SDL_Window* painter = painter_window_.get();
  SDL_SetWindowSize(painter, size.x, size.y);
  // The driver learns of the new size of its picture as it presents the old.
  SDL_RenderPresent(renderer_.get());
  glm::ivec2 output{};
  if (SDL_GetRendererOutputSize(renderer_.get(), &output.x, &output.y) != 0 || output != size) {
    SDL_SetError("its picture cannot take the size %dx%d", size.x, size.y);
    return false;
  }
  kept_size_ = size;
  return true;
}

/// Reads the areas of the kept frame into the window's surface, and shows them.
bool ScreenRenderer::CopyToSurface(std::span<const Rect> areas, const Letterbox& fit) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // While the window is being resized, the surface may have its new size before the frame does.
  if (surface == nullptr || glm::ivec2(surface->w, surface->h) != painted_size_) return false;
  const SDL_Rect all{0, 0, surface->w, surface->h};
  changed_pixels_.clear();
  for (const Rect& area : areas) {
    // A pixel more on each side, for what the scaling blends in from the next.
    const SDL_Rect inner = SdlDrawing::ToArea(area, fit);
    const SDL_Rect outer{inner.x - 1, inner.y - 1, inner.w + 2, inner.h + 2};
    SDL_Rect pixels;
    if (SDL_IntersectRect(&outer, &all, &pixels)) changed_pixels_.push_back(pixels);
  }
  if (straight_read_ && SDL_RenderFlush(renderer_.get()) == 0) {
    if (!ReadStraight(changed_pixels_, surface)) {
      kept_size_ = {};
      DriverFailed();
      return false;
    }
    return SDL_UpdateWindowSurfaceRects(window_, changed_pixels_.data(),
                                        static_cast<int>(changed_pixels_.size())) == 0;
  }
  for (const SDL_Rect& pixels : changed_pixels_) {
    for (int top = pixels.y; top < pixels.y + pixels.h; top += FrameTunables::kRowsReadAtOnce) {
      const SDL_Rect band{pixels.x, top, pixels.w,
                          std::min<int>(FrameTunables::kRowsReadAtOnce, pixels.y + pixels.h - top)};
      auto* const at = static_cast<std::uint8_t*>(surface->pixels) + band.y * surface->pitch +
                       band.x * surface->format->BytesPerPixel;
      if (SDL_RenderReadPixels(renderer_.get(), &band, surface->format->format, at, surface->pitch) != 0) {
        kept_size_ = {};
        DriverFailed();
        return false;
      }
    }
  }
  return SDL_UpdateWindowSurfaceRects(window_, changed_pixels_.data(),
                                      static_cast<int>(changed_pixels_.size())) == 0;
}

/// Where the window's surface holds its pixels as the driver's picture does, four bytes of blue, green, red
/// and one unused, and Mesa can give rows from the top, as the surface holds them.
void ScreenRenderer::FindStraightRead() {
  SDL_RendererInfo info;
  const SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || SDL_GetRendererInfo(renderer_.get(), &info) != 0 ||
      !std::string_view(info.name).starts_with("opengl") ||
      (surface->format->format != SDL_PIXELFORMAT_RGB888 &&
       surface->format->format != SDL_PIXELFORMAT_ARGB8888) ||
      SDL_GL_ExtensionSupported("GL_MESA_pack_invert") != SDL_TRUE) {
    return;
  }
  StraightRead read{
      reinterpret_cast<decltype(read.pixel_store)>(SDL_GL_GetProcAddress("glPixelStorei")),
      reinterpret_cast<decltype(read.read_pixels)>(SDL_GL_GetProcAddress("glReadPixels")),
      reinterpret_cast<decltype(read.get_error)>(SDL_GL_GetProcAddress("glGetError")),
  };
  if (read.pixel_store && read.read_pixels && read.get_error) straight_read_ = read;
}

/// Each band of rows into its place in the surface with one call, where SDL's own reading took a third of a
/// large frame's time. The driver counts its rows from the bottom.
bool ScreenRenderer::ReadStraight(std::span<const SDL_Rect> areas, SDL_Surface* surface) {
  constexpr int kBytesPerPixel = 4;
  // Those of SDL's own calls, which it does not look at.
  constexpr int kMostErrorsLeft = 8;
  const StraightRead& gl = *straight_read_;
  for (int left = 0; left < kMostErrorsLeft && gl.get_error() != GL_NO_ERROR; ++left) {
  }
  gl.pixel_store(GL_PACK_ROW_LENGTH, surface->pitch / kBytesPerPixel);
  gl.pixel_store(GL_PACK_ALIGNMENT, kBytesPerPixel);
  gl.pixel_store(GL_PACK_INVERT_MESA, GL_TRUE);
  for (const SDL_Rect& pixels : areas) {
    for (int top = pixels.y; top < pixels.y + pixels.h; top += FrameTunables::kRowsReadAtOnce) {
      const int rows = std::min<int>(FrameTunables::kRowsReadAtOnce, pixels.y + pixels.h - top);
      gl.read_pixels(
          pixels.x, kept_size_.y - top - rows, pixels.w, rows, GL_BGRA, GL_UNSIGNED_BYTE,
          static_cast<std::uint8_t*>(surface->pixels) + top * surface->pitch + pixels.x * kBytesPerPixel);
    }
  }
  // SDL's reading turns the rows over itself.
  gl.pixel_store(GL_PACK_INVERT_MESA, GL_FALSE);
  gl.pixel_store(GL_PACK_ROW_LENGTH, 0);
  return gl.get_error() == GL_NO_ERROR;
}

/// The kept frame is left blank, to be painted whole with the next frame.
bool ScreenRenderer::ShowPaintedAhead(const DrawList& list) {
  const auto ahead = std::exchange(ahead_, std::nullopt);
  if (!ahead || path_ != FramePath::Surface || !(ahead->list == list)) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || surface->w != ahead->picture.width || surface->h != ahead->picture.height) {
    return false;
  }
  return CopyInBands(ahead->picture, surface) && SDL_UpdateWindowSurface(window_) == 0;
}

}  // namespace nestwell
