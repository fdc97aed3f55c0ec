/*
 * Lays a text out as the painter's caller does and reports the outcome without painting.
 */
#include "engine/graphics/text/text_proof.h"

#include <algorithm>
#include <span>

#include "engine/graphics/text/text_layout.h"

namespace nestwell {
namespace {

// Pango sets this flag in the glyph number of a character that no font covers; one such glyph is
// enough.
bool LacksGlyphs(const TextLayout::Run& run) {
  const PangoGlyphString* shaped = run.glyphs->glyphs;
  return std::ranges::any_of(std::span(shaped->glyphs, shaped->num_glyphs), [](const PangoGlyphInfo& info) {
    return (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
  });
}

}  // namespace

TextProof TextProof::Of(std::string_view text, const TextStyle& style, Vec2 box, std::string_view language) {
  const TextLayout layout(text, style, box, language);
  // `kEm` is the font size at scale 1, so a scale of 0.5 reports half of it.
  return {.fontSize = layout.Scale() * TextLayout::kEm,
          .overflows = layout.Metrics().overflows,
          .lacksGlyphs = std::ranges::any_of(layout.Runs(), LacksGlyphs),
          .ink = layout.Ink(),
          .plain = layout.Plain(),
          .lineStarts = layout.LineStarts()};
}

}  // namespace nestwell
