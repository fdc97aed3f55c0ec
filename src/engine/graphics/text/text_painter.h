#pragma once

#include "engine/graphics/text/text_layout.h"

namespace nestwell {

/// Paints the shadow, outline and glyphs of the first `visible` code points into a picture just large
/// enough for the whole text.
TextPicture PaintText(const TextLayout& layout, const TextStyle& style, float pixels_per_unit, int visible);

}  // namespace nestwell
