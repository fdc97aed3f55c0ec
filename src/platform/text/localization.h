#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/failure.h"

/// The game's texts by term, in the player's language. The sources are `assets/text/<Language>.csv`;
/// a term that a language lacks reads in English. The service remembers its language across launches.
namespace nestwell::Localization {

struct Language {
  std::string_view name;
  std::string_view code;
};

/// All sixteen, in the order of the language screen.
std::span<const Language> Languages();

/// By name, whatever its case and blanks; "ChineseSimplified" is "Chinese". Null for any other language.
const Language* FindLanguage(std::string_view name);

/// English until another is chosen.
const Language& CurrentLanguage();

/// False, changing nothing, when there is no such language.
bool SetLanguage(std::string_view name);

/// None when no source has the term.
std::optional<std::string> Translate(std::string_view term);
bool HasTerm(std::string_view term);

/// Grows whenever a translation may have changed. Cheap enough for every label to poll each frame.
int Revision();

/// Lays a downloaded source over the built-in texts for the rest of this run, or changes nothing. Its form is
/// that of the baked `text/<Language>.json`: an object of languages by name, each an object of texts by term.
[[nodiscard]] Failure UpdateTexts(std::string_view json);

/// Forgets downloaded texts and reads the stored language anew.
void Reload();

}  // namespace nestwell::Localization
