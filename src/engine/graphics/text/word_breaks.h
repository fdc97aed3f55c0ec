#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace nestwell {

/// Where the words of a text begin and end, by its language's own rules: from a dictionary for Chinese,
/// Japanese and Thai, which write no spaces. Lines keep these words whole, and the layout check holds them to
/// it. Safe to call from any thread.
class WordBreaks {
 public:
  /// A word, a number or a run of kana or ideographs, in bytes of the text; never blanks or punctuation.
  struct Word {
    std::size_t begin;
    std::size_t end;
  };

  /// The words in the order of the text. A text that is not valid UTF-8 has none.
  static std::vector<Word> Of(std::string_view text, std::string_view language);

  /// Whether a line may begin at the byte `at` without splitting a word: no word holds it inside.
  static bool EndsWord(const std::vector<Word>& words, std::size_t at);

  /// Whether a line that ends after this word leaves it alone at the end, where the language keeps it with
  /// the next: the one-letter words of Polish ("w", "z", "a", "i", "o", "u") and of Russian ("в", "к", "с",
  /// "у", "о", "и", "а", "я"), which their typesetters never leave hanging, and in every language a number,
  /// which reads with what it counts.
  static bool ClingsToNext(std::string_view word, std::string_view language);
};

}  // namespace nestwell
