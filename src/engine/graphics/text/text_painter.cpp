/*
 * Paints a laid-out text into a bitmap with cairo and Pango and tells where in the text's box it
 * goes. `PaintText` sizes the canvas around the ink, then has one `Painter` lay down shadow,
 * outline and faces, in that order because each covers the last. The painter's constructor maps
 * box units to pixels once, and the later steps draw through that mapping. Sprites have red and
 * blue swapped on the way in, the finished canvas on the way out.
 */
#include "engine/graphics/text/text_painter.h"

#include "engine/graphics/picture.h"
#include "engine/graphics/text/text_libraries.h"

namespace nestwell {
namespace {

constexpr float kMaxPixels = 4096;

/// Cairo keeps blue where we keep red.
Texels SwapRedAndBlue(Texels texels) {
  for (Texels::Texel& texel : texels.values) std::swap(texel.r, texel.b);
  return texels;
}

/// Cairo's view of texels that it does not own.
auto SurfaceOver(Texels& texels) {
  return std::unique_ptr<cairo_surface_t, decltype(&::cairo_surface_destroy)>(
      Pango().cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(texels.values.data()),
                                                  CAIRO_FORMAT_ARGB32, texels.width, texels.height,
                                                  texels.width * 4),
      Pango().cairo_surface_destroy);
}

/// Draws in the units of the text's box.
class Painter {
 public:
  Painter(Texels& target, const Rect& rect, const TextLayout& layout, int visible)
      : cairo_(Pango().cairo_create(SurfaceOver(target).get())),
        layout_(layout),
        end_(layout.BytesOf(visible)) {
    const Vec2 scale = Vec2(target.width, target.height) / rect.Size();
    // Canvas rows run down while box units run up, so y is flipped and the top left of `rect`
    // lands on pixel (0, 0).
    Pango().cairo_scale(cairo_, scale.x, -scale.y);
    Pango().cairo_translate(cairo_, -rect.min.x, -rect.max.y);
    Pango().cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
  }
  ~Painter() { Pango().cairo_destroy(cairo_); }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  /// The glyphs, grown by `spread` on every side, in one flat colour.
  void Silhouette(Vec2 offset, float spread, Color color) {
    if (color.a <= 0) return;
    // Stroke and fill overlap, so both go opaque into a group that is painted once with the alpha.
    // Popping it also undoes the offset.
    Pango().cairo_push_group(cairo_);
    Pango().cairo_translate(cairo_, offset.x, offset.y);
    for (const TextLayout::Run& run : layout_.Runs()) Trace(run);
    Pango().cairo_set_source_rgb(cairo_, color.r, color.g, color.b);
    // A stroke is centred on its path, so half falls outside: 6 wide for a spread of 3.
    Pango().cairo_set_line_width(cairo_, 2 * spread);
    Pango().cairo_stroke_preserve(cairo_);
    Pango().cairo_fill(cairo_);
    Pango().cairo_pop_group_to_source(cairo_);
    Pango().cairo_paint_with_alpha(cairo_, color.a);
  }

  void Faces(Color plain_color) {
    for (const TextLayout::Run& run : layout_.Runs()) {
      if (run.look->sprite) DrawSprite(run);
      const Color color = run.look->color.value_or(plain_color);
      Trace(run);
      Pango().cairo_set_source_rgba(cairo_, color.r, color.g, color.b, color.a);
      Pango().cairo_fill(cairo_);
    }
  }

 private:
  /// Saves the state and moves to the run's own space, where y grows downward.
  void Enter(const TextLayout::Run& run) {
    Pango().cairo_save(cairo_);
    Pango().cairo_translate(cairo_, run.origin.x, run.origin.y);
    Pango().cairo_scale(cairo_, layout_.Scale(), -layout_.Scale());
  }

  void Trace(const TextLayout::Run& run) {
    if (run.look->sprite) return;
    const PangoItem* item = run.glyphs->item;
    PangoGlyphString* shown = Pango().pango_glyph_string_copy(run.glyphs->glyphs);
    for (int i = 0; i < shown->num_glyphs; ++i) {
      // An emptied glyph keeps its width, so the others stay in place. With `end_` at 8 and an
      // item at byte 6, a cluster at 1 shows and one at 2 does not.
      if (item->offset + shown->log_clusters[i] >= end_) shown->glyphs[i].glyph = PANGO_GLYPH_EMPTY;
    }
    Enter(run);
    Pango().cairo_move_to(cairo_, 0, 0);
    Pango().pango_cairo_glyph_string_path(cairo_, item->analysis.font, shown);
    // Restoring drops the transform but not the path, so runs add up until the caller fills.
    Pango().cairo_restore(cairo_);
    Pango().pango_glyph_string_free(shown);
  }

  void DrawSprite(const TextLayout::Run& run) {
    if (run.glyphs->item->offset >= end_) return;
    const Rect rect = TextLayout::SpriteRect(*run.look);
    Texels texels = SwapRedAndBlue(*run.look->sprite.GetPicture()->GetTexels());
    const Vec2 scale = rect.Size() / Vec2(texels.width, texels.height);
    Enter(run);
    Pango().cairo_translate(cairo_, rect.min.x, -rect.max.y);
    Pango().cairo_scale(cairo_, scale.x, scale.y);
    Pango().cairo_set_source_surface(cairo_, SurfaceOver(texels).get(), 0, 0);
    Pango().cairo_paint(cairo_);
    // Also lets go of the source surface, which points into the local `texels`.
    Pango().cairo_restore(cairo_);
  }

  cairo_t* cairo_;
  const TextLayout& layout_;
  int end_;
};

}  // namespace

TextPicture PaintText(const TextLayout& layout, const TextStyle& style, float pixels_per_unit, int visible) {
  const std::optional<Rect> ink = layout.Ink();
  if (!ink) return {};

  // Outline and shadow shrink with the letters: for a text asked at 40 and set at 20, an outline
  // of 4 becomes 2.
  const float shrink = layout.Scale() * TextLayout::kEm / style.size;
  const float outline = style.outline * shrink;
  const Vec2 shadow = style.shadow * shrink;
  // A shadow of (3, -2) with an outline of 2 needs (5, 4) on each side.
  const Vec2 margin = Vec2(std::abs(shadow.x), std::abs(shadow.y)) + outline;
  const Vec2 size = ink->Size() + margin * 2.0f;
  // At 8 pixels per unit, a text 1000 units wide would need 8000, so the density falls to 4.096.
  const float density = std::min(pixels_per_unit, kMaxPixels / std::max(size.x, size.y));

  // Whole pixels from the box's corner, and a clear one all round for the filter.
  const Vec2 low = (ink->min - margin) * density;
  const Vec2 high = (ink->max + margin) * density;
  const Rect pixels{{std::floor(low.x) - 1, std::floor(low.y) - 1},
                    {std::ceil(high.x) + 1, std::ceil(high.y) + 1}};
  const Rect rect{pixels.min / density, pixels.max / density};

  Texels texels = Texels::Filled(static_cast<int>(pixels.Size().x), static_cast<int>(pixels.Size().y));
  Painter painter(texels, rect, layout, visible);
  painter.Silhouette(shadow, outline, style.shadowColor);
  if (outline > 0) painter.Silhouette({}, outline, style.outlineColor);
  painter.Faces(style.color);
  return {Sprite::FromBitmap(SwapRedAndBlue(texels).ToBitmap()), rect};
}

}  // namespace nestwell
