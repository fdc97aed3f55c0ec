#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/graphics/text/text_proof.h"
#include "engine/graphics/text/word_breaks.h"
#include "platform/text/strings.h"

/// What a native reader would notice in where a laid-out text's lines end, for the checks that lay out every
/// screen in every language: a word split between two lines by its language's rules, a lone character or two
/// on the last line of Chinese or Japanese where the line before could have given it company, and a Polish
/// or Russian one-letter word left at a line's end.
namespace nestwell {

/// The longest last line of Chinese or Japanese, in characters less its punctuation, that reads as an orphan.
inline constexpr std::size_t kOrphanCharacters = 2;

/// A line of the text, without the blanks and the line break at its end.
inline std::string LineOf(const TextProof& proof, std::size_t i) {
  const auto& starts = proof.lineStarts;
  const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : proof.plain.size();
  std::string line = proof.plain.substr(starts[i], end - starts[i]);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
  return line;
}

/// Empty when the lines end well.
inline std::string LineFault(const TextProof& proof, std::string_view language) {
  const auto& starts = proof.lineStarts;
  const std::string& text = proof.plain;
  const auto words = WordBreaks::Of(text, language);
  for (std::size_t i = 1; i < starts.size(); ++i) {
    for (const auto& [begin, end] : words) {
      if (begin < starts[i] && starts[i] < end) {
        return fmt::format("splits the word \"{}\" between lines", text.substr(begin, end - begin));
      }
    }
  }
  for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
    const std::string line = LineOf(proof, i);
    const std::size_t blank = line.rfind(' ');
    const std::string_view last = std::string_view(line).substr(blank == std::string::npos ? 0 : blank + 1);
    if (WordBreaks::ClingsToNext(last, language))
      return fmt::format("leaves \"{}\" at the end of a line", last);
  }
  const bool han_or_kana = language == "zh" || language == "zh-TW" || language == "ja";
  if (han_or_kana && starts.size() >= 2) {
    const std::size_t last = starts.back();
    const std::size_t before = starts[starts.size() - 2];
    const std::string orphan = LineOf(proof, starts.size() - 1);
    const bool wrapped = text[last - 1] != '\n';
    // The line before could have ended sooner where a word of it begins after its own start.
    const bool movable = std::ranges::any_of(
        words, [&](const auto& word) { return word.begin > before && word.begin < last; });
    // Its punctuation is no company for a character: "炸弹。" is a line of two.
    std::size_t letters = 0;
    for (const auto& [begin, end] : words) {
      if (begin >= last) letters += Strings::ToCodePoints(text.substr(begin, end - begin)).size();
    }
    if (wrapped && movable && letters <= kOrphanCharacters) {
      return fmt::format("leaves \"{}\" alone on its last line", orphan);
    }
  }
  return "";
}

}  // namespace nestwell
