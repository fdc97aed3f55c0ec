/*
 * Chooses a language, loads its phrases from an XML resource and answers lookups by key.
 * `OnCreate` settles the first choice and passes it to `LearnLanguage`, which stores the name and
 * replaces the phrase map. `LanguageSelector` moves through the same list by way of
 * `LearnLanguage`, then signals widgets to redraw.
 */
#include "match3/kit/localization_assistant.h"

#include <algorithm>

#include "base/saves/game_constants.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "gamecore/utils.h"
#include "match3/kit/item_counter.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/text/localization.h"
#include "platform/text/xml.h"

namespace nestwell {

void LocalizationAssistant::OnCreate() {
  // By the service's name, so that another spelling of a language does not read as no choice at all.
  const Localization::Language* stored = Localization::FindLanguage(GameConstants::Language.Get());
  const std::string wanted = stored                           ? std::string(stored->name)
                             : use_system_language_by_default ? Device::SystemLanguage()
                                                              : default_language;
  // Falls back in steps: if the wanted language is "French" and the list lacks it, English is
  // taken if listed, otherwise the first entry. An empty list makes `at(0)` throw.
  LearnLanguage(Supports(wanted) ? wanted : Supports("English") ? "English" : languages.at(0));
}

bool LocalizationAssistant::Supports(std::string_view language) const {
  return Utils::Contains(languages, std::string(language));
}

void LocalizationAssistant::LearnLanguage(std::string_view language) {
  if (!Supports(language)) return;
  // Stored before the check below, so that a choice equal to the current language is still saved.
  GameConstants::Language = language;
  if (current_language == language) return;
  current_language = language;
  // The whole map is replaced: phrases assigned through `operator[]` are lost, and references it
  // returned earlier no longer hold.
  phrases = Load(language);
}

LocalizationAssistant::Phrases LocalizationAssistant::Load(std::string_view language) {
  const std::string file = fmt::format("Languages/{}.xml", language);
  const std::string text = Resources::Read(file).value_or("");
  pugi::xml_document document;
  // Empty text is not treated as a failure, since a language may have no file. A file that fails
  // to parse is only logged, and the loop below takes whatever phrases the document holds.
  if (const Failure failure = text.empty() ? Failure() : Xml::Parse(text, document)) {
    Log::Warning("{}: {}", file, *failure);
  }
  Phrases loaded;
  for (const pugi::xml_node phrase : document.document_element().children("phrase")) {
    // Attributes count by position, not by name: the first value is the key and the second the
    // phrase. An element with fewer than two is skipped, and a repeated key keeps its last phrase.
    const pugi::xml_attribute key = phrase.first_attribute();
    if (const auto value = key.next_attribute()) loaded[key.value()] = value.value();
  }
  return loaded;
}

std::string& LocalizationAssistant::operator[](std::string_view key) {
  // A missing key is inserted with itself as the phrase, so there is always a string to refer to,
  // and a lookup can grow the map.
  return phrases.try_emplace(std::string(key), key).first->second;
}

std::string LocalizationAssistant::Phrase(std::string_view key) {
  return main ? (*main)[key] : std::string(key);
}

void LocalizationAssistant::Describe(Schema& schema) {
  schema.Field("languages", languages);
  schema.Field("default_language", default_language);
  schema.Field("use_system_language_by_default", use_system_language_by_default);
}

void LanguageSelector::OnCreate() {
  next->onClick.Connect(this, [this] { Select(1); });
  previous->onClick.Connect(this, [this] { Select(-1); });
}

void LanguageSelector::Select(int direction) {
  LocalizationAssistant& kit = *LocalizationAssistant::main;
  const auto count = std::ssize(kit.languages);
  const auto current = std::ranges::find(kit.languages, kit.current_language) - kit.languages.begin();
  // With three languages, next from index 2 gives 3, which wraps to 0, and previous from 0 gives
  // -1, which becomes 2. If the current language is not listed, counting starts at -1, so next
  // gives the first and previous the last. The list must not be empty.
  const auto chosen = (current == count ? -1 : current) + (direction > 0 ? 1 : -1);
  kit.LearnLanguage(kit.languages[chosen < 0 ? count - 1 : chosen % count]);
  // Emitted after the phrases have changed, so a listener that looks one up gets the new language.
  ItemCounter::RefreshAll();
}

void LanguageSelector::Describe(Schema& schema) {
  schema.Field("next", next);
  schema.Field("previous", previous);
}

}  // namespace nestwell
