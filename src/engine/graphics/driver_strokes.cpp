// The driver's painting, into the kept frame or the renderer's own picture, and the textures it paints with.
// Every call that can fail is checked: a stroke that was not painted leaves the frame unfit to show.
#include <algorithm>

#include <malloc.h>

#include "engine/graphics/frame_tunables.h"
#include "engine/graphics/screen_renderer.h"
#include "engine/graphics/sdl_drawing.h"

namespace nestwell {

using SdlDrawing::PremultipliedMode;

bool ScreenRenderer::Paint(const DrawList& list, const Repaint& repaint, const Letterbox& fit) {
  PrepareTextures(repaint);
  if (!Fill(repaint.bare, list.Background(), fit)) return false;
  return std::ranges::all_of(repaint.strokes,
                             [&](const Repaint::Stroke& stroke) { return DrawStroke(list, stroke, fit); });
}

/// Has the pictures decoded that the strokes lack.
void ScreenRenderer::PrepareTextures(const Repaint& repaint) {
  Picture::Wanted lacking;
  for (const auto& [picture, renditions] : repaint.Pictures()) {
    for (const Rendition rendition : renditions) {
      if (!textures_.contains({picture->Serial(), rendition})) lacking[picture].insert(rendition);
    }
  }
  // A large picture means a new screen, and what the old one leaves goes first.
  if (std::ranges::any_of(lacking, [](const auto& entry) { return entry.first->IsLarge(); })) {
    under_.reset();
    DropUnusedSince(Picture::CacheClock::now() - FrameTunables::kGlimpse);
    malloc_trim(0);
  }
  Picture::Prepare(lacking);
}

bool ScreenRenderer::Fill(std::span<const Rect> areas, Color color, const Letterbox& fit) {
  SDL_Renderer* renderer = renderer_.get();
  const SDL_Color solid = SdlDrawing::Premultiplied(color.WithAlpha(1));
  if (SDL_RenderSetClipRect(renderer, nullptr) != 0 ||
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE) != 0 ||
      SDL_SetRenderDrawColor(renderer, solid.r, solid.g, solid.b, solid.a) != 0) {
    return false;
  }
  return std::ranges::all_of(areas, [&](const Rect& area) {
    const SDL_Rect pixels = SdlDrawing::ToArea(area, fit);
    return SDL_RenderFillRect(renderer, &pixels) == 0;
  });
}

bool ScreenRenderer::DrawStroke(const DrawList& list, const Repaint::Stroke& stroke, const Letterbox& fit) {
  SDL_Renderer* renderer = renderer_.get();
  const SDL_Rect clip = SdlDrawing::ToArea(stroke.clip, fit);
  if (SDL_RectEmpty(&clip)) return true;
  const auto& picture = stroke.paint.sprite.GetPicture();
  SDL_Texture* texture = TextureFor(picture, stroke.rendition);
  // Drawn without its picture, a stroke would show as a plain block of its colour.
  if (picture && texture == nullptr) return false;
  vertices_.clear();
  for (const int index : stroke.indices) {
    const auto& [position, uv, color] = list.Vertices()[index];
    const Vec2 point = fit.ToArea(position);
    vertices_.push_back({{point.x, point.y}, SdlDrawing::Premultiplied(color), {uv.x, 1 - uv.y}});
  }
  const SDL_BlendMode mode = PremultipliedMode(stroke.paint.blend);
  return (texture == nullptr || SDL_SetTextureBlendMode(texture, mode) == 0) &&
         SDL_SetRenderDrawBlendMode(renderer, mode) == 0 && SDL_RenderSetClipRect(renderer, &clip) == 0 &&
         SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr,
                            0) == 0;
}

SDL_Texture* ScreenRenderer::TextureFor(const std::shared_ptr<Picture>& picture, Rendition rendition) {
  if (!picture) return nullptr;
  const auto [cached, is_new] = textures_.try_emplace({picture->Serial(), rendition});
  if (is_new) {
    const auto texels = picture->TakeTexels(rendition);
    Texture texture = Upload(texels->width, texels->height, texels->values.data());
    if (!texture) {
      // Asked for again with the next frame, which is painted whole.
      textures_.erase(cached);
      return nullptr;
    }
    cached->second = {std::move(texture), picture, Picture::CacheClock::now()};
  }
  return cached->second.texture.get();
}

ScreenRenderer::Texture ScreenRenderer::Upload(int width, int height, const void* pixels) {
  Texture texture(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture || SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear) != 0 ||
      SDL_UpdateTexture(texture.get(), nullptr, pixels, width * static_cast<int>(sizeof(Texels::Texel))) !=
          0) {
    return nullptr;
  }
  return texture;
}

}  // namespace nestwell
