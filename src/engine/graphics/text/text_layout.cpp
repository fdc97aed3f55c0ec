/*
 * Lays a text out in a box: the constructor reads the markup, gives Pango the looks, searches for
 * a font size that fits and then places the runs. Pango shapes at one fixed size, and a trial size
 * only changes the scale and the width at which lines wrap. Each trial refills the lines, which
 * point into the Pango layout, so a change of attributes or width must be followed by another
 * trial before the lines are used. Runs are placed last, as they keep pointers to Pango's glyphs
 * and to the spans' looks.
 */
#include "engine/graphics/text/text_layout.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/graphics/text/line_breaks.h"
#include "engine/graphics/text/text_libraries.h"
#include "platform/log.h"

namespace nestwell {
namespace {

// Lines have our own height, in ems, because the fallback fonts ask for up to twice that of the main one.
// With these two, capitals and digits sit in the middle of a line.
constexpr float kAscent = 0.95f;
constexpr float kDescent = 0.25f;
/// More room between the lines of scripts that stack marks above and below their letters.
constexpr float kTallScriptGap = 0.25f;
constexpr float kSpriteHeight = 1.1f;
// Each step halves the range of sizes, so seven leave 1/128 of it: from 20 to 40, the result is
// within 0.16 of the limit found.
constexpr int kShrinkSteps = 7;
/// Keeps a text from shrinking in a box that was sized by measuring it.
constexpr float kFitTolerance = 1.001f;
/// A last line this short, in characters less its punctuation, reads as a word that fell off the line before.
constexpr long kOrphanLength = 2;

// Hinting and rounding would fit the glyphs to whole pixels at the shaping size, and those steps
// would show as uneven gaps once the layout is scaled.
PangoContext* CreateContext() {
  PangoContext* context = Pango().pango_font_map_create_context(Pango().pango_cairo_font_map_get_default());
  cairo_font_options_t* options = Pango().cairo_font_options_create();
  Pango().cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  Pango().cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  Pango().pango_cairo_context_set_font_options(context, options);
  Pango().cairo_font_options_destroy(options);
  Pango().pango_context_set_round_glyph_positions(context, FALSE);
  return context;
}

PangoLayout* CreateLayout(std::string_view language) {
  // All layouts share this context, so the language has to be set again for each one before it is
  // created.
  static PangoContext* const context = CreateContext();
  Pango().pango_context_set_language(context,
                                     Pango().pango_language_from_string(std::string(language).c_str()));
  return Pango().pango_layout_new(context);
}

std::string Families(bool bold, std::string_view language) {
  // Chinese, Japanese and Korean share code points whose shapes differ by region, so the language
  // picks the font. Any language not named here gets the SC one.
  const char* region = language == "ja" ? "JP" : language == "ko" ? "KR" : language == "zh-TW" ? "TC" : "SC";
  return std::string(bold ? "Quicksand" : "Quicksand Medium") +
         ",Noto Sans,Noto Sans Arabic,Noto Sans Thai,Noto Sans CJK " + region;
}

RichText ReadText(std::string_view text, const TextStyle& style) {
  const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(std::string(text).c_str(), -1),
                                                       g_free);
  // Counted before the markup is parsed, so the characters of tags use up the limit too.
  const glong length = g_utf8_strlen(valid.get(), -1);
  if (length > Typesetter::kMaxCodePoints) {
    // Once for each text: a typewriter lays the same one out again for every letter it shows.
    static std::size_t last_warned = 0;
    if (const std::size_t hash = std::hash<std::string_view>{}(text);
        std::exchange(last_warned, hash) != hash)
      Log::Warning("A text of {} characters is cut to its first {}", length, Typesetter::kMaxCodePoints);
    *g_utf8_offset_to_pointer(valid.get(), Typesetter::kMaxCodePoints) = '\0';
  }
  return style.rich ? RichText::Parse(valid.get(), style.size) : RichText{valid.get()};
}

std::vector<PangoGlyphItem*> RunsOf(const PangoLayoutLine* line) {
  std::vector<PangoGlyphItem*> runs;
  for (const GSList* link = line->runs; link != nullptr; link = link->next) {
    runs.push_back(static_cast<PangoGlyphItem*>(link->data));
  }
  return runs;
}

float WidthOf(const PangoGlyphItem* run) {
  return static_cast<float>(Pango().pango_glyph_string_get_width(run->glyphs)) / PANGO_SCALE;
}

bool IsTall(const PangoGlyphItem* run) {
  const int script = run->item->analysis.script;
  return script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_THAI;
}

bool IsChineseOrJapanese(std::string_view language) {
  return language == "zh" || language == "zh-TW" || language == "ja";
}

/// The share of the free space that lies before the text, for either kind of alignment.
template <class Align>
float ShareBefore(Align align) {
  // Enumerators 0, 1 and 2 give 0, 0.5 and 1.
  return static_cast<float>(align) / 2;
}

Rect InkOf(const TextLayout::Run& run) {
  if (run.look->sprite) return TextLayout::SpriteRect(*run.look);
  PangoRectangle ink;
  Pango().pango_glyph_string_extents(run.glyphs->glyphs, run.glyphs->item->analysis.font, &ink, nullptr);
  // In doubles: the sums of Pango's ints may not fit in one.
  const auto units = [](double value) { return static_cast<float>(value / PANGO_SCALE); };
  const double x = ink.x;
  const double y = ink.y;
  // Pango measures down from the baseline and the result measures up. Ink that starts at -40 and
  // is 50 high runs from -10 to 40.
  return {{units(x), units(-y - ink.height)}, {units(x + ink.width), units(-y)}};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box, std::string_view language)
    : style_(style),
      box_(box),
      text_(ReadText(text, style)),
      layout_(CreateLayout(language), Pango().g_object_unref) {
  Pango().pango_layout_set_text(layout_.get(), text_.plain.c_str(), -1);
  ApplyLooks(language, Words::Whole);
  if (!ShrinkToFit()) {
    // Only now, with no smaller size left, may a word be broken.
    ApplyLooks(language, Words::Breakable);
    // The failed search may have left another size's state, and the new wrapping needs fresh lines
    // in any case. The text overflows only if it still does not fit with its words broken.
    metrics_.overflows = !TrySize(std::min(style.minSize, style.size));
  } else if (IsChineseOrJapanese(language)) {
    AvoidOrphan(language);
  }
  PlaceRuns();
}

int TextLayout::BytesOf(int count) const {
  const char* plain = text_.plain.c_str();
  // A count past the end means the whole text, like a negative one.
  if (count < 0 || count >= g_utf8_strlen(plain, -1)) return static_cast<int>(text_.plain.size());
  return static_cast<int>(g_utf8_offset_to_pointer(plain, count) - plain);
}

std::optional<Rect> TextLayout::Ink() const {
  std::optional<Rect> all;
  for (const Run& run : runs_) {
    const Rect ink = Transform{{scale_, 0}, {0, scale_}, run.origin}.Bounds(InkOf(run));
    // Blanks leave no ink, and their empty boxes must not stretch the result.
    if (ink.IsEmpty()) continue;
    const Rect before = all.value_or(ink);
    all = {{std::min(before.min.x, ink.min.x), std::min(before.min.y, ink.min.y)},
           {std::max(before.max.x, ink.max.x), std::max(before.max.y, ink.max.y)}};
  }
  return all;
}

Rect TextLayout::SpriteRect(const RichText::Look& look) {
  const float em = kEm * look.scale;
  const Vec2 size = look.sprite.Size() * (em * kSpriteHeight / look.sprite.Size().y);
  // Centres the sprite between the line's ascent and descent. At scale 1 it is 70.4 high and runs
  // from -12.8 to 57.6, around the same middle, 22.4, as the line's -16 to 60.8.
  const float bottom = (em * (kAscent - kDescent) - size.y) / 2;
  return {{0, bottom}, {size.x, bottom + size.y}};
}

// Replaces all the attributes of the layout, so each call has to give the whole set again. Lines
// taken from the layout before are stale afterwards.
void TextLayout::ApplyLooks(std::string_view language, Words words) {
  Pango().pango_layout_set_wrap(layout_.get(),
                                words == Words::Whole ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
  PangoAttrList* attributes = Pango().pango_attr_list_new();
  if (words == Words::Whole) {
    LineBreaks::KeepWhole(text_.plain, language, whole_tail_, attributes);
  }
  Pango().pango_attr_list_insert(attributes, Pango().pango_attr_insert_hyphens_new(FALSE));
  for (std::size_t i = 0; i < text_.spans.size(); ++i) {
    const RichText::Span& span = text_.spans[i];
    const RichText::Look& look = span.look;
    const auto add = [&](PangoAttribute* attribute) {
      attribute->start_index = span.begin;
      // The last span keeps the attribute's default end, which reaches to the end of the text.
      if (i + 1 < text_.spans.size()) attribute->end_index = text_.spans[i + 1].begin;
      Pango().pango_attr_list_insert(attributes, attribute);
    };
    const bool bold = look.bold || style_.weight == FontWeight::Bold;
    add(Pango().pango_attr_family_new(Families(bold, language).c_str()));
    add(Pango().pango_attr_weight_new(bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM));
    add(Pango().pango_attr_size_new_absolute(Pango().pango_units_from_double(kEm * look.scale)));
    // The painter takes the colour from the look; this only makes Pango end a run where the colour does.
    if (look.color) add(Pango().pango_attr_foreground_new(static_cast<guint16>(i), 0, 0));
    if (look.sprite) {
      // Only the width is set: it makes the sprite take its place in the line, while line heights
      // are worked out in `TrySize`.
      const PangoRectangle room{.width = Pango().pango_units_from_double(SpriteRect(look).Size().x)};
      add(Pango().pango_attr_shape_new(&room, &room));
    }
  }
  // The layout holds its own reference to the list, so ours is released right after.
  Pango().pango_layout_set_attributes(layout_.get(), attributes);
  Pango().pango_attr_list_unref(attributes);
}

std::optional<std::size_t> TextLayout::OrphanFree() const {
  if (lines_.size() < 2) return std::nullopt;
  const char* plain = text_.plain.c_str();
  const int start = lines_.back().line->start_index;
  const int before = lines_[lines_.size() - 2].line->start_index;
  // After a line break that the text asks for, the short line is the writer's.
  if (start == 0 || plain[start - 1] == '\n') return std::nullopt;
  // Stops and commas are no company for a character: "炸弹。" is a two-character line.
  const auto length = [&](int from) {
    long letters = 0;
    const char* end = plain + text_.plain.size();
    for (const char* at = plain + from; at < end; at = g_utf8_next_char(at)) {
      const gunichar c = g_utf8_get_char(at);
      letters += g_unichar_isspace(c) || g_unichar_ispunct(c) ? 0 : 1;
    }
    return letters;
  };
  if (length(start) > kOrphanLength) return std::nullopt;
  int count = 0;
  const PangoLogAttr* breaks = Pango().pango_layout_get_log_attrs_readonly(layout_.get(), &count);
  const long first = g_utf8_pointer_to_offset(plain, plain + before);
  // Walks back from the last character of the line before to the nearest allowed break that leaves
  // enough letters. If "很" ends that line and "好。" is the last one, a break before "很" gives only
  // two letters, but one before "天气很" gives four. The line's own first character is left out, as
  // breaking there would empty the line.
  for (long at = g_utf8_pointer_to_offset(plain, plain + start) - 1; at > first && at < count; --at) {
    const int byte = static_cast<int>(g_utf8_offset_to_pointer(plain, at) - plain);
    if (breaks[at].is_line_break && length(byte) > kOrphanLength) return byte;
  }
  return std::nullopt;
}

void TextLayout::AvoidOrphan(std::string_view language) {
  const auto tail = OrphanFree();
  if (!tail) return;
  // The size that the search settled on, to be tried again with the tail held together.
  const float size = scale_ * kEm;
  const std::size_t lines = lines_.size();
  whole_tail_ = tail;
  ApplyLooks(language, Words::Whole);
  if (TrySize(size) && lines_.size() == lines) return;
  // The longer last line did not fit beside the others: the short one stays.
  whole_tail_.reset();
  ApplyLooks(language, Words::Whole);
  // This size fitted before with the same attributes. The call is needed to refill the lines and
  // metrics, not for its answer.
  TrySize(size);
}

std::vector<std::size_t> TextLayout::LineStarts() const {
  std::vector<std::size_t> starts;
  for (const Line& line : lines_) starts.push_back(static_cast<std::size_t>(line.line->start_index));
  return starts;
}

bool TextLayout::ShrinkToFit() {
  float too_big = style_.size;
  if (TrySize(too_big)) return true;

  float fitting = std::min(style_.minSize, style_.size);
  if (!TrySize(fitting)) return false;
  // From here on `fitting` is a size that fitted and `too_big` one that did not, and each trial
  // moves one of them to the middle.
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float size = (fitting + too_big) / 2;
    (TrySize(size) ? fitting : too_big) = size;
  }
  // The last trial may have been of a size that was too big, so the lines, scale and metrics are
  // set again for the one that fits.
  return TrySize(fitting);
}

bool TextLayout::TrySize(float size) {
  scale_ = size / kEm;
  const Vec2 room = box_ * kFitTolerance;
  if (style_.wrap && room.x > 0 && size > 0) {
    // The width is given in shaping units: a box 320 wide at size 32 has a scale of 0.5, so lines
    // wrap at about 640.
    Pango().pango_layout_set_width(layout_.get(), Pango().pango_units_from_double(room.x / scale_));
  }

  lines_.clear();
  Vec2 extent{};
  for (int i = 0; i < Pango().pango_layout_get_line_count(layout_.get()); ++i) {
    const PangoLayoutLine* line = Pango().pango_layout_get_line_readonly(layout_.get(), i);
    const auto runs = RunsOf(line);
    float width = 0;
    // A line without runs, such as a blank one, is as high as the base size. Otherwise the largest
    // look in the line decides.
    float em = runs.empty() ? size : 0;
    for (const PangoGlyphItem* run : runs) {
      width += WidthOf(run) * scale_;
      em = std::max(em, size * text_.LookAt(run->item->offset).scale);
    }
    const float gap = (kAscent + kDescent) * (style_.lineSpacing - 1) +
                      (std::ranges::any_of(runs, IsTall) ? kTallScriptGap : 0);
    // `extent.y` is still the bottom of the line before. At size 40 and spacing 1, the first
    // baseline is at 38 and its bottom at 48, so the second is at 86.
    lines_.push_back({line, width, extent.y + em * (i == 0 ? kAscent : kAscent + gap)});
    extent = {std::max(extent.x, width), lines_.back().baseline + em * kDescent};
  }
  metrics_.size = extent;
  // A side of the box that is zero or less sets no limit.
  return (room.x <= 0 || extent.x <= room.x) && (room.y <= 0 || extent.y <= room.y);
}

void TextLayout::PlaceRuns() {
  // Heights run up from the bottom of the box: a text 40 high, centred in a box of 100, has its
  // top at 70, and a baseline 38 down lies at 32.
  const float top = box_.y - (box_.y - metrics_.size.y) * ShareBefore(style_.valign);
  for (const auto& [line, width, baseline] : lines_) {
    const float share = ShareBefore(style_.align);
    // Right-to-left lines swap the shares, so that a start-aligned one ends up against the right
    // edge.
    float x = (box_.x - width) * (line->resolved_dir == PANGO_DIRECTION_RTL ? 1 - share : share);
    for (const PangoGlyphItem* run : RunsOf(line)) {
      runs_.push_back({run, &text_.LookAt(run->item->offset), {x, top - baseline}});
      x += WidthOf(run) * scale_;
    }
  }
}

}  // namespace nestwell
