#include "engine/graphics/text/text_layout.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/graphics/text/text_libraries.h"
#include "engine/graphics/text/word_breaks.h"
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
constexpr int kShrinkSteps = 7;
/// Keeps a text from shrinking in a box that was sized by measuring it.
constexpr float kFitTolerance = 1.001f;
/// A last line this short, in characters, reads as a word that fell off the line before.
constexpr long kOrphanLength = 2;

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
  static PangoContext* const context = CreateContext();
  Pango().pango_context_set_language(context,
                                     Pango().pango_language_from_string(std::string(language).c_str()));
  return Pango().pango_layout_new(context);
}

std::string Families(bool bold, std::string_view language) {
  const char* region = language == "ja" ? "JP" : language == "ko" ? "KR" : language == "zh-TW" ? "TC" : "SC";
  return std::string(bold ? "Quicksand" : "Quicksand Medium") +
         ",Noto Sans,Noto Sans Arabic,Noto Sans Thai,Noto Sans CJK " + region;
}

RichText ReadText(std::string_view text, const TextStyle& style) {
  const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(std::string(text).c_str(), -1),
                                                       g_free);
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

/// Stretches of the text, in bytes, inside which no line may end.
using Wholes = std::vector<std::pair<std::size_t, std::size_t>>;

void KeepWhole(Wholes& wholes, std::size_t begin, std::size_t end) { wholes.emplace_back(begin, end); }

/// Pango splits overlapping stretches where each begins, and would let a line end there: they go in merged.
void InsertWholes(Wholes wholes, PangoAttrList* attributes) {
  std::ranges::sort(wholes);
  for (std::size_t i = 0; i < wholes.size();) {
    auto [begin, end] = wholes[i];
    for (++i; i < wholes.size() && wholes[i].first < end; ++i) end = std::max(end, wholes[i].second);
    PangoAttribute* whole = Pango().pango_attr_allow_breaks_new(FALSE);
    whole->start_index = begin;
    whole->end_index = end;
    Pango().pango_attr_list_insert(attributes, whole);
  }
}

/// Unicode lets a line end after any Korean syllable, but readers expect it to end at a space.
void KeepKoreanWordsWhole(const std::string& text, Wholes& attributes) {
  for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end + 1) {
    end = std::min(text.find_first_of(" \n", begin), text.size());
    bool korean = false;
    for (const char* at = &text[begin]; at < text.data() + end; at = g_utf8_next_char(at)) {
      korean |= g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL;
    }
    if (korean) KeepWhole(attributes, begin, end);
  }
}

bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }

bool IsKatakana(char32_t c) { return c >= 0x30A1 && c <= 0x30FA; }

bool IsKanji(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == U'々';
}

/// Words that start the phrase of the word after them: honorifics and demonstratives ("お茶", "その色").
constexpr std::u32string_view kPrefixes[] = {U"お", U"ご", U"この", U"その", U"あの", U"どの"};

/// Whether a Japanese line may start at `letters[i]`: after a blank or a mark that closes a clause, where a
/// phrase's trailing kana (particles, verb endings) give way to the next word, and between the kanji and the
/// katakana of a compound.
bool StartsJapanesePhrase(std::u32string_view letters, std::size_t i) {
  static constexpr std::u32string_view kEnds = U" \n、。，．！？!?」』）)…";
  static constexpr std::u32string_view kOpens = U"「『（(";
  const auto at = [&](std::size_t index) { return index < letters.size() ? letters[index] : U'\0'; };
  const auto in = [](std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
  };
  const auto word = [&](char32_t c) { return c != U'\0' && !IsHiragana(c) && !in(kEnds, c); };
  const char32_t last = letters[i - 1];
  const char32_t next = letters[i];
  if (in(kEnds, next)) return false;
  if (in(kEnds, last) || in(kOpens, next)) return true;
  for (const std::u32string_view prefix : kPrefixes) {
    if (IsHiragana(last) && letters.substr(i).starts_with(prefix) && word(at(i + prefix.size()))) return true;
    if (letters.substr(0, i).ends_with(prefix) && word(next)) return false;
  }
  if ((IsKanji(last) && IsKatakana(next)) || (IsKatakana(last) && IsKanji(next))) return true;
  return IsHiragana(last) && word(next);
}

/// Unicode lets a Japanese line end after almost any character, which splits words ("描|いた") and
/// starts lines with particles. Readers expect a line to end between phrases.
void KeepJapanesePhrasesWhole(const std::string& text, Wholes& attributes) {
  std::u32string letters;
  std::vector<std::size_t> offsets;
  for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    letters.push_back(g_utf8_get_char(at));
    offsets.push_back(at - text.c_str());
  }
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 1; i < letters.size(); ++i) {
    if (StartsJapanesePhrase(letters, i)) starts.push_back(offsets[i]);
  }
  starts.push_back(text.size());
  for (std::size_t i = 0; i + 1 < starts.size(); ++i) KeepWhole(attributes, starts[i], starts[i + 1]);
}

/// Unicode's line rules let a line end inside a word of a script without spaces ("炸|弹"), or inside one
/// that a language's dictionary knows: each word is kept whole, as the language's own rules find them.
void KeepWordsWhole(const std::string& text, std::string_view language, Wholes& attributes) {
  const auto words = WordBreaks::Of(text, language);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto [begin, end] = words[i];
    // A one-letter word that reads with the next one goes with it ("w | domu"), where only a blank parts
    // them.
    const bool clings =
        i + 1 < words.size() &&
        WordBreaks::ClingsToNext(std::string_view(text).substr(begin, end - begin), language) &&
        words[i + 1].begin == end + 1 && text[end] == ' ';
    KeepWhole(attributes, begin, clings ? words[i + 1].end : end);
  }
}

bool IsChineseOrJapanese(std::string_view language) {
  return language == "zh" || language == "zh-TW" || language == "ja";
}

/// The share of the free space that lies before the text, for either kind of alignment.
template <class Align>
float ShareBefore(Align align) {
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
    metrics_.overflows = !TrySize(std::min(style.minSize, style.size));
  } else if (IsChineseOrJapanese(language)) {
    AvoidOrphan(language);
  }
  PlaceRuns();
}

int TextLayout::BytesOf(int count) const {
  const char* plain = text_.plain.c_str();
  if (count < 0 || count >= g_utf8_strlen(plain, -1)) return static_cast<int>(text_.plain.size());
  return static_cast<int>(g_utf8_offset_to_pointer(plain, count) - plain);
}

std::optional<Rect> TextLayout::Ink() const {
  std::optional<Rect> all;
  for (const Run& run : runs_) {
    const Rect ink = Transform{{scale_, 0}, {0, scale_}, run.origin}.Bounds(InkOf(run));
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
  const float bottom = (em * (kAscent - kDescent) - size.y) / 2;
  return {{0, bottom}, {size.x, bottom + size.y}};
}

void TextLayout::ApplyLooks(std::string_view language, Words words) {
  Pango().pango_layout_set_wrap(layout_.get(),
                                words == Words::Whole ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
  PangoAttrList* attributes = Pango().pango_attr_list_new();
  if (words == Words::Whole) {
    Wholes wholes;
    KeepKoreanWordsWhole(text_.plain, wholes);
    if (language == "ja") KeepJapanesePhrasesWhole(text_.plain, wholes);
    KeepWordsWhole(text_.plain, language, wholes);
    if (whole_tail_) KeepWhole(wholes, *whole_tail_, text_.plain.size());
    InsertWholes(std::move(wholes), attributes);
  }
  Pango().pango_attr_list_insert(attributes, Pango().pango_attr_insert_hyphens_new(FALSE));
  for (std::size_t i = 0; i < text_.spans.size(); ++i) {
    const RichText::Span& span = text_.spans[i];
    const RichText::Look& look = span.look;
    const auto add = [&](PangoAttribute* attribute) {
      attribute->start_index = span.begin;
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
      const PangoRectangle room{.width = Pango().pango_units_from_double(SpriteRect(look).Size().x)};
      add(Pango().pango_attr_shape_new(&room, &room));
    }
  }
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
  const auto length = [&](int from) {
    const char* end = plain + text_.plain.size();
    while (end > plain + from && g_ascii_isspace(end[-1])) --end;
    return g_utf8_strlen(plain + from, end - plain - from);
  };
  if (length(start) > kOrphanLength) return std::nullopt;
  int count = 0;
  const PangoLogAttr* breaks = Pango().pango_layout_get_log_attrs_readonly(layout_.get(), &count);
  const long first = g_utf8_pointer_to_offset(plain, plain + before);
  for (long at = g_utf8_pointer_to_offset(plain, plain + start) - 1; at > first && at < count; --at) {
    const int byte = static_cast<int>(g_utf8_offset_to_pointer(plain, at) - plain);
    if (breaks[at].is_line_break && length(byte) > kOrphanLength) return byte;
  }
  return std::nullopt;
}

void TextLayout::AvoidOrphan(std::string_view language) {
  const auto tail = OrphanFree();
  if (!tail) return;
  const float size = scale_ * kEm;
  const std::size_t lines = lines_.size();
  whole_tail_ = tail;
  ApplyLooks(language, Words::Whole);
  if (TrySize(size) && lines_.size() == lines) return;
  // The longer last line did not fit beside the others: the short one stays.
  whole_tail_.reset();
  ApplyLooks(language, Words::Whole);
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
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float size = (fitting + too_big) / 2;
    (TrySize(size) ? fitting : too_big) = size;
  }
  return TrySize(fitting);
}

bool TextLayout::TrySize(float size) {
  scale_ = size / kEm;
  const Vec2 room = box_ * kFitTolerance;
  if (style_.wrap && room.x > 0 && size > 0) {
    Pango().pango_layout_set_width(layout_.get(), Pango().pango_units_from_double(room.x / scale_));
  }

  lines_.clear();
  Vec2 extent{};
  for (int i = 0; i < Pango().pango_layout_get_line_count(layout_.get()); ++i) {
    const PangoLayoutLine* line = Pango().pango_layout_get_line_readonly(layout_.get(), i);
    const auto runs = RunsOf(line);
    float width = 0;
    float em = runs.empty() ? size : 0;
    for (const PangoGlyphItem* run : runs) {
      width += WidthOf(run) * scale_;
      em = std::max(em, size * text_.LookAt(run->item->offset).scale);
    }
    const float gap = (kAscent + kDescent) * (style_.lineSpacing - 1) +
                      (std::ranges::any_of(runs, IsTall) ? kTallScriptGap : 0);
    lines_.push_back({line, width, extent.y + em * (i == 0 ? kAscent : kAscent + gap)});
    extent = {std::max(extent.x, width), lines_.back().baseline + em * kDescent};
  }
  metrics_.size = extent;
  return (room.x <= 0 || extent.x <= room.x) && (room.y <= 0 || extent.y <= room.y);
}

void TextLayout::PlaceRuns() {
  const float top = box_.y - (box_.y - metrics_.size.y) * ShareBefore(style_.valign);
  for (const auto& [line, width, baseline] : lines_) {
    const float share = ShareBefore(style_.align);
    float x = (box_.x - width) * (line->resolved_dir == PANGO_DIRECTION_RTL ? 1 - share : share);
    for (const PangoGlyphItem* run : RunsOf(line)) {
      runs_.push_back({run, &text_.LookAt(run->item->offset), {x, top - baseline}});
      x += WidthOf(run) * scale_;
    }
  }
}

}  // namespace nestwell
