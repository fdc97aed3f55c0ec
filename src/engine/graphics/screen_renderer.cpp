#include "engine/graphics/screen_renderer.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <malloc.h>

#include "engine/core/parallel.h"
#include "engine/graphics/snapshot.h"

namespace nestwell {
namespace {

/// What was seen or made ready this lately may well belong to the screen that is coming.
constexpr std::chrono::seconds kGlimpse{1};
constexpr int kRowsReadAtOnce = 64;
constexpr int kMostCopiers = 8;

SDL_BlendMode PremultipliedMode(Blend blend) {
  const SDL_BlendFactor kept =
      blend == Blend::Add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_Color Premultiplied(Color color) {
  const Texels::Texel texel = Texels::Round(Texels::Premultiplied(color) * Texels::kFull);
  return {texel.r, texel.g, texel.b, texel.a};
}

SDL_Rect ToArea(const Rect& rect, const Letterbox& fit) {
  const glm::ivec2 bottom_left(fit.ToArea(rect.min) + 0.5f);
  const glm::ivec2 top_right(fit.ToArea(rect.max) + 0.5f);
  return {bottom_left.x, top_right.y, top_right.x - bottom_left.x, bottom_left.y - top_right.y};
}

void ClearToBlack(SDL_Renderer* renderer) {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
}

/// Copies a picture of the surface's size into it, in bands of rows at once, as converting each pixel to the
/// surface's format is slow.
bool CopyInBands(const Bitmap& picture, SDL_Surface* surface) {
  const int bands = CoresUpTo(kMostCopiers);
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

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr)
    throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
  return renderer;
}

}  // namespace

Letterbox::Letterbox(Vec2 logical_size, Vec2 area)
    : zoom(std::min(std::max(area.x, 1.0f) / logical_size.x, std::max(area.y, 1.0f) / logical_size.y)),
      origin(std::round((area.x - logical_size.x * zoom) / 2),
             std::round((area.y + logical_size.y * zoom) / 2)) {}

ScreenRenderer::ScreenRenderer(SDL_Window* window, Vec2 logical_size)
    : screen_{{}, logical_size},
      window_(window),
      renderer_(CreateRenderer(window), SDL_DestroyRenderer),
      plan_(logical_size) {}

ScreenRenderer::Shown ScreenRenderer::Present(const DrawList& list) {
  Shown shown = Shown::Not;
  // Only SDL's software renderer refuses this mode. It does not filter either, so we draw in its place.
  if (SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedMode(Blend::Normal)) == 0) {
    shown = DrawTriangles(list, Fit());
  } else {
    shown = DrawSnapshot(list, Fit());
  }
  DropUnusedSince(Picture::CacheClock::now() - Picture::kKeptFor);
  return shown;
}

Letterbox ScreenRenderer::Fit() const { return {screen_.Size(), OutputSize()}; }

/// The size of what is shown. Frames that go through the window's surface take its size: the renderer's own
/// drawable learns of a larger window only when it is presented, which that path never does.
glm::ivec2 ScreenRenderer::OutputSize() const {
  glm::ivec2 size{};
  if (SDL_Surface* surface = shown_ && tries_surface_ ? SDL_GetWindowSurface(window_) : nullptr) {
    return {surface->w, surface->h};
  }
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

bool ScreenRenderer::HasVsync() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void ScreenRenderer::ForgetTextures() {
  textures_.clear();
  canvas_size_ = {};
}

ScreenRenderer::Shown ScreenRenderer::DrawTriangles(const DrawList& list, const Letterbox& fit) {
  SDL_Renderer* renderer = renderer_.get();
  // The first frame goes straight to the window, as making the canvas and copying it would hold it up. The
  // canvas is painted whole with the next.
  const bool first = !std::exchange(shown_, true);
  const bool kept = !first && FitCanvas();
  const bool whole = std::exchange(stale_, false) || (kept && plan_.IsBlank());
  const auto runs = SplitIntoRuns(list, fit.zoom);
  if (first && ShowPaintedAhead(list, runs)) return Shown::Unpaced;
  Repaint repaint = plan_.Next(list, runs);
  if (repaint.areas.empty() && !whole) return Shown::Not;
  if (!kept) {
    // What is drawn into the window itself is gone once it is shown.
    ClearToBlack(renderer);
    if (!first) {
      plan_.Forget();
      repaint = plan_.Next(list, runs);
    }
  }
  PrepareTextures(runs, repaint);
  Fill(repaint.bare, list.Background(), fit);
  for (const Repaint::Stroke& stroke : repaint.strokes) DrawStroke(list, stroke, fit);
  if (first) plan_.Forget();
  if (kept) return ShowCanvas(repaint, fit, whole);
  SDL_RenderPresent(renderer);
  return Shown::Paced;
}

/// The kept canvas is left blank, to be painted whole with the next frame.
bool ScreenRenderer::ShowPaintedAhead(const DrawList& list, std::span<const DrawRun> runs) {
  const auto ahead = std::exchange(ahead_, std::nullopt);
  if (!ahead) return false;
  const auto& [ahead_list, picture] = *ahead;
  RepaintPlan comparison(screen_.Size());
  comparison.Next(ahead_list, SplitIntoRuns(ahead_list, 1));
  if (!comparison.Next(list, runs).areas.empty()) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || surface->w != picture.width || surface->h != picture.height) return false;
  return CopyInBands(picture, surface) && SDL_UpdateWindowSurface(window_) == 0;
}

/// Aims the renderer at the canvas, which starts afresh when the window has changed its size. Returns whether
/// there is a canvas.
bool ScreenRenderer::FitCanvas() {
  SDL_Renderer* renderer = renderer_.get();
  const glm::ivec2 size = OutputSize();
  const bool resized = std::exchange(canvas_size_, size) != size;
  if (resized) {
    canvas_.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  }
  if (canvas_ && SDL_SetRenderTarget(renderer, canvas_.get()) != 0) canvas_.reset();
  if (canvas_ && resized) {
    ClearToBlack(renderer);
    plan_.Forget();
  }
  return canvas_ != nullptr;
}

/// Copies what changed in the canvas to the window's surface; else presents the whole canvas.
ScreenRenderer::Shown ScreenRenderer::ShowCanvas(const Repaint& repaint, const Letterbox& fit, bool whole) {
  if (tries_surface_ && CopyToSurface(repaint.areas, fit, whole)) return Shown::Unpaced;
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderCopy(renderer, canvas_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer);
  return Shown::Paced;
}

bool ScreenRenderer::CopyToSurface(std::span<const Rect> areas, const Letterbox& fit, bool whole) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || glm::ivec2(surface->w, surface->h) != canvas_size_) {
    tries_surface_ = false;
    return false;
  }
  const SDL_Rect all{0, 0, surface->w, surface->h};
  changed_pixels_.clear();
  if (whole) changed_pixels_.push_back(all);
  for (const Rect& area : whole ? std::span<const Rect>() : areas) {
    // A pixel more on each side, for what the scaling blends in from the next.
    const SDL_Rect inner = ToArea(area, fit);
    const SDL_Rect outer{inner.x - 1, inner.y - 1, inner.w + 2, inner.h + 2};
    SDL_Rect pixels;
    if (SDL_IntersectRect(&outer, &all, &pixels)) changed_pixels_.push_back(pixels);
  }
  for (const SDL_Rect& pixels : changed_pixels_) {
    // In bands, as the driver reads each into a buffer of its own, which for the whole frame would add to the
    // peak of memory.
    for (int top = pixels.y; top < pixels.y + pixels.h; top += kRowsReadAtOnce) {
      const SDL_Rect band{pixels.x, top, pixels.w, std::min(kRowsReadAtOnce, pixels.y + pixels.h - top)};
      auto* const at = static_cast<std::uint8_t*>(surface->pixels) + band.y * surface->pitch +
                       band.x * surface->format->BytesPerPixel;
      if (SDL_RenderReadPixels(renderer_.get(), &band, surface->format->format, at, surface->pitch) != 0) {
        tries_surface_ = false;
        return false;
      }
    }
  }
  return SDL_UpdateWindowSurfaceRects(window_, changed_pixels_.data(),
                                      static_cast<int>(changed_pixels_.size())) == 0;
}

/// Keeps the textures of all that is in the list, and has the pictures decoded that the strokes lack.
void ScreenRenderer::PrepareTextures(std::span<const DrawRun> runs, const Repaint& repaint) {
  const auto now = Picture::CacheClock::now();
  for (const DrawRun& run : runs) {
    const auto& picture = run.batch.paint.sprite.GetPicture();
    const auto cached = picture ? textures_.find({picture->Serial(), run.rendition}) : textures_.end();
    if (cached != textures_.end()) cached->second.lastUse = now;
  }
  Picture::Wanted lacking;
  for (const auto& [picture, renditions] : repaint.Pictures()) {
    for (const Rendition rendition : renditions) {
      if (!textures_.contains({picture->Serial(), rendition})) lacking[picture].insert(rendition);
    }
  }
  // A large picture means a new screen, and what the old one leaves goes first.
  if (std::ranges::any_of(lacking, [](const auto& entry) { return entry.first->IsLarge(); })) {
    DropUnusedSince(now - kGlimpse);
    malloc_trim(0);
  }
  Picture::Prepare(lacking);
}

void ScreenRenderer::Fill(std::span<const Rect> areas, Color color, const Letterbox& fit) {
  SDL_Renderer* renderer = renderer_.get();
  const SDL_Color solid = Premultiplied(color.WithAlpha(1));
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, solid.r, solid.g, solid.b, solid.a);
  for (const Rect& area : areas) {
    const SDL_Rect pixels = ToArea(area, fit);
    SDL_RenderFillRect(renderer, &pixels);
  }
}

void ScreenRenderer::DrawStroke(const DrawList& list, const Repaint::Stroke& stroke, const Letterbox& fit) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_Texture* texture = TextureFor(stroke.paint.sprite.GetPicture(), stroke.rendition);
  const SDL_Rect clip = ToArea(stroke.clip, fit);
  if (SDL_RectEmpty(&clip)) return;
  vertices_.clear();
  for (const int index : stroke.indices) {
    const auto& [position, uv, color] = list.Vertices()[index];
    const Vec2 point = fit.ToArea(position);
    vertices_.push_back({{point.x, point.y}, Premultiplied(color), {uv.x, 1 - uv.y}});
  }
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, PremultipliedMode(stroke.paint.blend));
  SDL_SetRenderDrawBlendMode(renderer, PremultipliedMode(stroke.paint.blend));
  SDL_RenderSetClipRect(renderer, &clip);
  SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

ScreenRenderer::Shown ScreenRenderer::DrawSnapshot(const DrawList& list, const Letterbox& fit) {
  const bool whole = std::exchange(stale_, false);
  if (plan_.Next(list, SplitIntoRuns(list, fit.zoom)).areas.empty() && !whole) return Shown::Not;
  ClearToBlack(renderer_.get());
  const glm::ivec2 size(screen_.Size());
  const Texture texture = Upload(size.x, size.y, Snapshot(list, size.x, size.y).pixels.data());
  const SDL_Rect screen = ToArea(screen_, fit);
  SDL_RenderCopy(renderer_.get(), texture.get(), nullptr, &screen);
  SDL_RenderPresent(renderer_.get());
  return Shown::Paced;
}

SDL_Texture* ScreenRenderer::TextureFor(const std::shared_ptr<Picture>& picture, Rendition rendition) {
  if (!picture) return nullptr;
  const auto [cached, is_new] = textures_.try_emplace({picture->Serial(), rendition});
  if (is_new) {
    const auto texels = picture->TakeTexels(rendition);
    cached->second = {Upload(texels->width, texels->height, texels->values.data()), picture,
                      Picture::CacheClock::now()};
  }
  return cached->second.texture.get();
}

ScreenRenderer::Texture ScreenRenderer::Upload(int width, int height, const void* pixels) {
  Texture texture(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_UpdateTexture(texture.get(), nullptr, pixels, width * static_cast<int>(sizeof(Texels::Texel)));
  return texture;
}

void ScreenRenderer::DropUnusedSince(Picture::CacheClock::time_point oldest) {
  Picture::DropUnusedSince(oldest);
  std::erase_if(textures_, [oldest](const auto& entry) {
    return entry.second.picture.expired() || entry.second.lastUse < oldest;
  });
}

}  // namespace nestwell
