#include "engine/graphics/text/word_breaks.h"

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <string>

#include <unicode/brkiter.h>
#include <unicode/utext.h>

namespace nestwell {
namespace {

/// Making an iterator loads its rules and dictionaries, far dearer than a text: one a language and thread.
icu::BreakIterator* IteratorFor(std::string_view language) {
  thread_local std::map<std::string, std::unique_ptr<icu::BreakIterator>, std::less<>> iterators;
  if (const auto found = iterators.find(language); found != iterators.end()) return found->second.get();
  std::string locale(language);
  for (char& c : locale) c = c == '-' ? '_' : c;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> made(
      icu::BreakIterator::createWordInstance(icu::Locale(locale.c_str()), status));
  if (U_FAILURE(status)) made.reset();
  return iterators.emplace(std::string(language), std::move(made)).first->second.get();
}

}  // namespace

std::vector<WordBreaks::Word> WordBreaks::Of(std::string_view text, std::string_view language) {
  std::vector<Word> words;
  icu::BreakIterator* iterator = IteratorFor(language);
  if (!iterator || text.empty()) return words;
  UErrorCode status = U_ZERO_ERROR;
  // Over the UTF-8 itself, so that the iterator's places are bytes of the text.
  UText* utf8 = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
  iterator->setText(utf8, status);
  if (U_SUCCESS(status)) {
    for (int32_t begin = iterator->first(), end = iterator->next(); end != icu::BreakIterator::DONE;
         begin = end, end = iterator->next()) {
      if (iterator->getRuleStatus() != UBRK_WORD_NONE) {
        words.push_back({static_cast<std::size_t>(begin), static_cast<std::size_t>(end)});
      }
    }
  }
  // The iterator must not keep a text that is about to go.
  iterator->setText(icu::UnicodeString());
  utext_close(utf8);
  return words;
}

bool WordBreaks::EndsWord(const std::vector<Word>& words, std::size_t at) {
  for (const Word& word : words) {
    if (word.begin >= at) break;
    if (at < word.end) return false;
  }
  return true;
}

bool WordBreaks::ClingsToNext(std::string_view word, std::string_view language) {
  static constexpr std::string_view kPolish[] = {"a", "i", "o", "u", "w", "z", "A", "I", "O", "U", "W", "Z"};
  static constexpr std::string_view kRussian[] = {"а", "в", "и", "к", "о", "с", "у", "я",
                                                  "А", "В", "И", "К", "О", "С", "У", "Я"};
  const std::span<const std::string_view> clinging = language == "pl"   ? std::span(kPolish)
                                                     : language == "ru" ? std::span(kRussian)
                                                                        : std::span<const std::string_view>();
  // A count reads with what it counts: "1 | раз" or "5 | levels" leaves the number hanging.
  const bool count = !word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
  return count || std::ranges::find(clinging, word) != clinging.end();
}

}  // namespace nestwell
