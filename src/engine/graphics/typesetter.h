#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/graphics/color.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class FontWeight { Medium, Bold };

/// How a text is set. Lengths are in the units of the box it is set in.
struct TextStyle {
  float size = 40;
  float minSize = 16;  ///< a text too big for its box shrinks, down to this
  FontWeight weight = FontWeight::Bold;
  TextAlign align = TextAlign::Centre;  ///< mirrored for a right-to-left text
  VerticalAlign valign = VerticalAlign::Middle;
  bool wrap = false;
  /// Reads `<size=60%>`, `<color=#rrggbb>`, `<b>`, their closing tags and `<sprite=name>`. Never set for
  /// text from outside.
  bool rich = false;
  float lineSpacing = 1;
  Color color;
  float outline = 0;
  Color outlineColor = kBlack;
  Vec2 shadow{};
  Color shadowColor = kClear;

  bool operator==(const TextStyle&) const = default;
};

struct TextMetrics {
  Vec2 size{};             ///< what the lines take up, after shrinking
  bool overflows = false;  ///< too big for the box even at the smallest size
};

struct TextPicture {
  Sprite sprite;  ///< none when there is nothing to see
  Rect rect;      ///< where to draw it, from the box's bottom left
};

/// Shapes, wraps and paints text in any of the game's scripts. A side of the box that is 0 sets no limit:
/// the text is then aligned about that edge.
namespace Typesetter {

/// A longer text is set cut to this many code points, with a warning. Far beyond any label or page of the
/// game, and short enough that no line of it can measure past what Pango's units hold.
constexpr int kMaxCodePoints = 4096;

TextMetrics Measure(std::string_view text, const TextStyle& style, Vec2 box);

/// Paints at `pixels_per_unit`; only the first `visible` code points show (all, when negative), in the
/// places they have in the whole text. Recent results are cached.
TextPicture Render(std::string_view text, const TextStyle& style, Vec2 box, float pixels_per_unit,
                   int visible = -1);

/// Drops the pictures painted so far, as when the window's size has changed the detail that texts are
/// painted at, and those of the old size would only take up memory.
void ForgetPictures();

/// The language code, such as "ja" or "zh-TW", that picks between the regional forms of a glyph.
void SetLanguage(std::string_view code);

}  // namespace Typesetter
}  // namespace nestwell
