#include "engine/graphics/text/line_breaks.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/graphics/text/text_libraries.h"
#include "engine/graphics/text/word_breaks.h"

namespace nestwell {
namespace {

/// Stretches of the text, in bytes, inside which no line may end.
using Wholes = std::vector<std::pair<std::size_t, std::size_t>>;

void AddWhole(Wholes& wholes, std::size_t begin, std::size_t end) { wholes.emplace_back(begin, end); }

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
void KeepKoreanWordsWhole(const std::string& text, Wholes& wholes) {
  for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end + 1) {
    end = std::min(text.find_first_of(" \n", begin), text.size());
    bool korean = false;
    for (const char* at = &text[begin]; at < text.data() + end; at = g_utf8_next_char(at)) {
      korean |= g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL;
    }
    if (korean) AddWhole(wholes, begin, end);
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
void KeepJapanesePhrasesWhole(const std::string& text, Wholes& wholes) {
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
  for (std::size_t i = 0; i + 1 < starts.size(); ++i) AddWhole(wholes, starts[i], starts[i + 1]);
}

/// Unicode's line rules let a line end inside a word of a script without spaces ("炸|弹"), or inside one
/// that a language's dictionary knows: each word is kept whole, as the language's own rules find them.
void KeepWordsWhole(const std::string& text, std::string_view language, Wholes& wholes) {
  const auto words = WordBreaks::Of(text, language);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto [begin, end] = words[i];
    // A one-letter word that reads with the next one goes with it ("w | domu"), where only a blank parts
    // them.
    const bool clings =
        i + 1 < words.size() &&
        WordBreaks::ClingsToNext(std::string_view(text).substr(begin, end - begin), language) &&
        words[i + 1].begin == end + 1 && text[end] == ' ';
    AddWhole(wholes, begin, clings ? words[i + 1].end : end);
  }
}

}  // namespace

void LineBreaks::KeepWhole(const std::string& text, std::string_view language,
                           std::optional<std::size_t> tail, PangoAttrList* attributes) {
  Wholes wholes;
  KeepKoreanWordsWhole(text, wholes);
  if (language == "ja") KeepJapanesePhrasesWhole(text, wholes);
  KeepWordsWhole(text, language, wholes);
  if (tail) AddWhole(wholes, *tail, text.size());
  InsertWholes(std::move(wholes), attributes);
}

}  // namespace nestwell
