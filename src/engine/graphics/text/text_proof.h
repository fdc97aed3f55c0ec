#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/typesetter.h"

namespace nestwell {

/// How well a text would come out in a box, for checking translations without drawing them.
struct TextProof {
  float fontSize = 0;  ///< after shrinking
  bool overflows = false;
  /// Some character is in none of the fonts, and would be drawn as a box.
  bool lacksGlyphs = false;
  /// What the glyphs cover, from the box's bottom left; none for a text with nothing to see.
  std::optional<Rect> ink;
  /// The text without its markup, and where each of its lines begins, in bytes.
  std::string plain;
  std::vector<std::size_t> lineStarts;

  static TextProof Of(std::string_view text, const TextStyle& style, Vec2 box, std::string_view language);
};

}  // namespace nestwell
