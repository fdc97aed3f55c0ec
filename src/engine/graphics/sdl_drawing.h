#pragma once

#include <SDL_rect.h>
#include <SDL_render.h>

#include "engine/graphics/color.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/letterbox.h"
#include "engine/graphics/texels.h"

/// What the frame path's outputs share of SDL: rectangles, colours and blending as the driver takes them.
namespace nestwell::SdlDrawing {

inline SDL_Rect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

inline SDL_Rect ToArea(const Rect& rect, const Letterbox& fit) { return ToSdl(fit.ToPixels(rect)); }

/// Texels carry colour multiplied by opacity, and so do the driver's strokes.
inline SDL_BlendMode PremultipliedMode(Blend blend) {
  const SDL_BlendFactor kept =
      blend == Blend::Add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

inline SDL_Color Premultiplied(Color color) {
  const Texels::Texel texel = Texels::Round(Texels::Premultiplied(color) * Texels::kFull);
  return {texel.r, texel.g, texel.b, texel.a};
}

/// Whether the whole of the renderer's target is black now.
inline bool ClearToBlack(SDL_Renderer* renderer) {
  return SDL_RenderSetClipRect(renderer, nullptr) == 0 &&
         SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE) == 0 && SDL_RenderClear(renderer) == 0;
}

}  // namespace nestwell::SdlDrawing
