/*
 * Finds a text by term in the current language, then in English, from maps that are read from the
 * built-in JSON at first need. A language is identified by its address in one constant table,
 * which keys the maps and makes comparisons cheap. Downloaded texts go into the same maps, and a
 * counter tells callers when to ask again.
 */
#include "platform/text/localization.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/saves/persisted.h"
#include "platform/text/json.h"
#include "platform/text/strings.h"

namespace nestwell::Localization {
namespace {

constexpr Language kLanguages[] = {
    {"English", "en-US"},    {"French", "fr-BE"},
    {"German", "de-DE"},     {"Spanish", "es"},
    {"Portuguese", "pt-BR"}, {"Italian", "it"},
    {"Russian", "ru"},       {"Japanese", "ja"},
    {"Chinese", "zh"},       {"Chinese Traditional", "zh-TW"},
    {"Korean", "ko"},        {"Arabic", "ar"},
    {"Polish", "pl"},        {"Thai", "th"},
    {"Indonesian", "id"},    {"Turkish", "tr"},
};
// English must stay first in the table, since this is the fallback for both languages and terms.
constexpr const Language& kEnglish = kLanguages[0];
constexpr Persisted<std::string> kStoredLanguage{"LocalizationLanguage"};

using Texts = std::map<std::string, std::string, std::less<>>;
using Source = std::map<const Language*, Texts>;

const Language* current = nullptr;
Source loaded;
int revision = 1;

std::string Folded(std::string_view name) { return Strings::ToLower(Strings::Replace(name, " ", "")); }

/// Languages that the game does not offer are skipped.
Failure ParseSource(std::string_view json, Source& source) {
  const auto languages = JsonText::ParseOrDiscard(json);
  if (!languages.is_object()) return "the texts are not a JSON object";
  for (const auto& [name, texts] : languages.items()) {
    // Checked before the name is looked up, so a malformed entry fails the source even for a
    // language that is not offered.
    if (!texts.is_object() || !std::ranges::all_of(texts, &nlohmann::json::is_string)) {
      return fmt::format("\"{}\" is not an object of texts", name);
    }
    // Names that fold to one language, such as "Chinese" and "ChineseSimplified", do not merge:
    // the later one replaces the earlier.
    if (const Language* language = FindLanguage(name)) source[language] = texts.get<Texts>();
  }
  return std::nullopt;
}

Texts ReadBuiltIn(const Language& language) {
  const std::string name = fmt::format("text/{}.json", Strings::Replace(language.name, " ", ""));
  Source source;
  if (const auto json = Resources::Read(name)) {
    if (const Failure failure = ParseSource(*json, source)) Log::Error("{}: {}", name, *failure);
  }
  // Gives an empty map when the file is missing or lacks the language.
  return std::move(source[&language]);
}

Texts& TextsOf(const Language& language) {
  // The entry stays even when nothing could be read, so the file is not tried again until Reload.
  const auto [entry, is_new] = loaded.try_emplace(&language);
  if (is_new) entry->second = ReadBuiltIn(language);
  return entry->second;
}

// The pointer leads into `loaded`, so Reload invalidates it and UpdateTexts may change its text.
const std::string* Find(std::string_view term) {
  for (const Language* language : {&CurrentLanguage(), &kEnglish}) {
    const Texts& texts = TextsOf(*language);
    if (const auto found = texts.find(term); found != texts.end()) return &found->second;
  }
  return nullptr;
}

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

const Language* FindLanguage(std::string_view name) {
  const std::string wanted = Folded(name);
  if (wanted == "chinesesimplified") return FindLanguage("Chinese");
  for (const Language& language : kLanguages) {
    if (Folded(language.name) == wanted) return &language;
  }
  return nullptr;
}

const Language& CurrentLanguage() {
  if (!current) current = FindLanguage(kStoredLanguage.Get());
  // The fallback is not stored; only SetLanguage writes the choice.
  if (!current) current = &kEnglish;
  return *current;
}

bool SetLanguage(std::string_view name) {
  const Language* language = FindLanguage(name);
  if (!language) return false;
  // `current` is null until first needed, so a choice made before then also counts as a change.
  if (language != current) ++revision;
  current = language;
  // Stores the table's spelling: "ChineseSimplified" is saved as "Chinese".
  kStoredLanguage = language->name;
  return true;
}

std::optional<std::string> Translate(std::string_view term) {
  const std::string* text = Find(term);
  return text ? std::optional(*text) : std::nullopt;
}

bool HasTerm(std::string_view term) { return Find(term) != nullptr; }

int Revision() { return revision; }

Failure UpdateTexts(std::string_view json) {
  Source source;
  // Parsing into a separate source first keeps a bad download from changing any text.
  if (Failure failure = ParseSource(json, source)) return failure;
  for (auto& [language, texts] : source) {
    // TextsOf reads the built-in texts before the first write. Filling `loaded` directly would
    // mark the language as read and lose every term that the download lacks.
    for (auto& [term, text] : texts) TextsOf(*language)[term] = std::move(text);
  }
  ++revision;
  return std::nullopt;
}

void Reload() {
  current = nullptr;
  loaded.clear();
  // The counter goes on rather than restarting, so a caller that remembers an older number sees
  // the change.
  ++revision;
}

}  // namespace nestwell::Localization
