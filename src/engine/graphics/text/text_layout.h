#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pango/pango.h>

#include "engine/graphics/text/rich_text.h"
#include "engine/graphics/typesetter.h"

namespace nestwell {

/// A text shaped, wrapped, shrunk and aligned in its box. It is always shaped at one size, unhinted, and
/// scaled from there, so lines break alike at every resolution.
class TextLayout {
 public:
  /// The font size at which glyphs are shaped.
  static constexpr float kEm = 64;

  /// Glyphs of one font and look.
  struct Run {
    const PangoGlyphItem* glyphs;
    const RichText::Look* look;
    Vec2 origin;  ///< the left end of its baseline, in the box
  };

  TextLayout(std::string_view text, const TextStyle& style, Vec2 box, std::string_view language);

  const TextMetrics& Metrics() const { return metrics_; }
  const std::vector<Run>& Runs() const { return runs_; }
  /// The box's units to one unit of the shaped glyphs.
  float Scale() const { return scale_; }
  /// What the glyphs and sprites cover, from the box's bottom left; none when nothing shows. It may reach
  /// out of the box: accents above a capital, a text too long even at the smallest size.
  std::optional<Rect> Ink() const;
  /// The text as laid out, without its markup, and where in it each line begins, in bytes.
  const std::string& Plain() const { return text_.plain; }
  std::vector<std::size_t> LineStarts() const;
  /// Where the first `count` code points end, in bytes; a negative count means all.
  int BytesOf(int count) const;

  /// The box of a span's sprite around the origin of its run, in the units of the shaped glyphs.
  static Rect SpriteRect(const RichText::Look& look);

 private:
  struct Line {
    const PangoLayoutLine* line;
    float width;
    float baseline;  ///< down from the top of the text
  };

  enum class Words { Whole, Breakable };

  void ApplyLooks(std::string_view language, Words words);
  /// False when not even the smallest size fits.
  bool ShrinkToFit();
  /// Breaks the lines for a font size and says whether they fit.
  bool TrySize(float size);
  void PlaceRuns();
  /// Where the last line should begin so that it is no lone character or two, if an earlier break in
  /// the line before allows it.
  std::optional<std::size_t> OrphanFree() const;
  /// Moves the last line's break back where that leaves no orphan and takes no more lines.
  void AvoidOrphan(std::string_view language);

  TextStyle style_;
  Vec2 box_;
  RichText text_;
  std::unique_ptr<PangoLayout, void (*)(void*)> layout_;
  std::vector<Line> lines_;
  std::vector<Run> runs_;
  TextMetrics metrics_;
  float scale_ = 1;
  /// No line may break after this byte: it holds an orphan's word with it on the last line.
  std::optional<std::size_t> whole_tail_;
};

}  // namespace nestwell
