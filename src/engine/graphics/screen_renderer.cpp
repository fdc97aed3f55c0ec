#include "engine/graphics/screen_renderer.h"

#include <stdexcept>
#include <utility>

#include <malloc.h>

#include "engine/graphics/snapshot.h"

namespace nestwell {
namespace {

/// What was seen or made ready this lately may well belong to the screen that is coming.
constexpr std::chrono::seconds kGlimpse{1};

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
      renderer_(CreateRenderer(window), SDL_DestroyRenderer),
      plan_(logical_size) {}

void ScreenRenderer::Present(const DrawList& list) {
  // Only SDL's software renderer refuses this mode. It does not filter either, so we draw in its place.
  if (SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedMode(Blend::Normal)) == 0) {
    DrawTriangles(list, Fit());
  } else {
    DrawSnapshot(list, Fit());
  }
  SDL_RenderPresent(renderer_.get());
  DropUnusedSince(Picture::CacheClock::now() - Picture::kKeptFor);
}

Letterbox ScreenRenderer::Fit() const {
  glm::ivec2 size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return {screen_.Size(), size};
}

bool ScreenRenderer::HasVsync() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void ScreenRenderer::ForgetTextures() {
  textures_.clear();
  canvas_size_ = {};
}

void ScreenRenderer::DrawTriangles(const DrawList& list, const Letterbox& fit) {
  SDL_Renderer* renderer = renderer_.get();
  // The first frame goes straight to the window, as making the canvas and copying it would hold it up. The
  // canvas is painted whole with the next.
  const bool first = !std::exchange(shown_, true);
  if (first) {
    ClearToBlack(renderer);
    plan_.Forget();
  } else {
    FitCanvas();
  }
  const auto runs = SplitIntoRuns(list, fit.zoom);
  const Repaint repaint = plan_.Next(list, runs);
  PrepareTextures(runs, repaint);
  Fill(repaint.bare, list.Background(), fit);
  for (const Repaint::Stroke& stroke : repaint.strokes) DrawStroke(list, stroke, fit);
  if (first) plan_.Forget();
  if (first || !canvas_) return;
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderCopy(renderer, canvas_.get(), nullptr, nullptr);
}

/// Aims the renderer at the canvas, which starts afresh when the window has changed its size.
void ScreenRenderer::FitCanvas() {
  SDL_Renderer* renderer = renderer_.get();
  glm::ivec2 size{};
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
  const bool resized = std::exchange(canvas_size_, size) != size;
  if (resized) {
    canvas_.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  }
  if (canvas_ && SDL_SetRenderTarget(renderer, canvas_.get()) != 0) canvas_.reset();
  if (canvas_ && !resized) return;
  ClearToBlack(renderer);
  plan_.Forget();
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

void ScreenRenderer::DrawSnapshot(const DrawList& list, const Letterbox& fit) {
  ClearToBlack(renderer_.get());
  const glm::ivec2 size(screen_.Size());
  const Texture texture = Upload(size.x, size.y, Snapshot(list, size.x, size.y).pixels.data());
  const SDL_Rect screen = ToArea(screen_, fit);
  SDL_RenderCopy(renderer_.get(), texture.get(), nullptr, &screen);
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
