#include "engine/graphics/screen_renderer.h"

#include <stdexcept>

#include "engine/graphics/snapshot.h"

namespace nestwell {
namespace {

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
    : screen_{{}, logical_size}, renderer_(CreateRenderer(window), SDL_DestroyRenderer) {}

void ScreenRenderer::Present(const DrawList& list) {
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
  // Only SDL's software renderer refuses this mode. It does not filter either, so we draw in its place.
  if (SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedMode(Blend::Normal)) == 0) {
    DrawTriangles(list, Fit());
  } else {
    DrawSnapshot(list, Fit());
  }
  SDL_RenderPresent(renderer_.get());
  DropUnusedTextures();
  Picture::DropUnused();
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

void ScreenRenderer::DrawTriangles(const DrawList& list, const Letterbox& fit) {
  SDL_Renderer* renderer = renderer_.get();
  const SDL_Rect screen = ToArea(screen_, fit);
  const SDL_Color background = Premultiplied(list.Background().WithAlpha(1));
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
  SDL_RenderFillRect(renderer, &screen);

  for (const auto& [batch, rendition, indices] : SplitIntoRuns(list, fit.zoom)) {
    const SDL_Rect clip = ToArea(screen_.Intersection(batch.clip.value_or(screen_)), fit);
    if (SDL_RectEmpty(&clip)) continue;
    vertices_.clear();
    for (const int index : indices) {
      const auto& [position, uv, color] = list.Vertices()[index];
      const Vec2 point = fit.ToArea(position);
      vertices_.push_back({{point.x, point.y}, Premultiplied(color), {uv.x, 1 - uv.y}});
    }
    SDL_Texture* texture = TextureFor(batch.paint.sprite.GetPicture(), rendition);
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, PremultipliedMode(batch.paint.blend));
    SDL_SetRenderDrawBlendMode(renderer, PremultipliedMode(batch.paint.blend));
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  }
}

void ScreenRenderer::DrawSnapshot(const DrawList& list, const Letterbox& fit) {
  const glm::ivec2 size(screen_.Size());
  const Texture texture = Upload(size.x, size.y, Snapshot(list, size.x, size.y).pixels.data());
  const SDL_Rect screen = ToArea(screen_, fit);
  SDL_RenderCopy(renderer_.get(), texture.get(), nullptr, &screen);
}

SDL_Texture* ScreenRenderer::TextureFor(const std::shared_ptr<Picture>& picture, Rendition rendition) {
  if (!picture) return nullptr;
  CachedTexture& cached = textures_[{picture.get(), rendition}];
  if (cached.picture.expired()) {
    const auto texels = picture->GetTexels(rendition);
    cached = {Upload(texels->width, texels->height, texels->values.data()), picture};
  }
  cached.lastUse = Picture::CacheClock::now();
  return cached.texture.get();
}

ScreenRenderer::Texture ScreenRenderer::Upload(int width, int height, const void* pixels) {
  Texture texture(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_UpdateTexture(texture.get(), nullptr, pixels, width * static_cast<int>(sizeof(Texels::Texel)));
  return texture;
}

void ScreenRenderer::DropUnusedTextures() {
  const auto oldest = Picture::CacheClock::now() - Picture::kKeptFor;
  std::erase_if(textures_, [oldest](const auto& entry) {
    return entry.second.picture.expired() || entry.second.lastUse < oldest;
  });
}

}  // namespace nestwell
