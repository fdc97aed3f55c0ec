/*
 * Holds the table of languages that the language screens offer, applies a choice, and marks its
 * button. A choice goes both to GameConstants::Language, which other code compares with, and to
 * the localization service, and the two spell some names differently.
 */
#include "base/language/language_choice.h"

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "platform/text/localization.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

// The order is the button order, so moving a row changes which language a button number stands
// for.
constexpr LanguageChoice kChoices[] = {
    {"SelectEnglish", "English"},       {"SelectFrench", "French"},
    {"SelectGerman", "German"},         {"SelectSpanish", "Spanish"},
    {"SelectPortuguese", "Portuguese"}, {"SelectItalian", "Italian"},
    {"SelectRussian", "Russian"},       {"SelectJapanese", "Japanese"},
    {"SelectChinese", "Chinese"},       {"SelectTraditionalChinese", "Chinese Traditional"},
    {"SelectKorian", "Korean"},         {"SelectArabic", "Arabic"},
    {"SelectPolish", "Polish"},         {"SelectThai", "Thai"},
    {"SelectIndonesian", "Indonesian"}, {"SelectTurkish", "Turkish"},
};

}  // namespace

std::span<const LanguageChoice> LanguageChoice::All() { return kChoices; }

void LanguageChoice::Select() const {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  // Stored without spaces, while the service gets the name as listed: "Chinese Traditional" is
  // stored as "ChineseTraditional". It is stored first, so whatever SetLanguage sets off already
  // reads the new choice.
  GameConstants::Language = Strings::Replace(name, " ", "");
  Localization::SetLanguage(name);
}

void MarkChosenLanguage(std::span<const Ref<Button>> buttons, int chosen) {
  for (int index = 0; const auto& button : buttons) {
    // The index counts on for each button, from 0. A chosen of -1 matches none and leaves them all
    // clickable.
    button->interactable = index++ != chosen;
    // A button without that child is simply passed over.
    if (const auto mark = button->GetNode().Find("Chosen")) mark->SetActive(!button->interactable);
  }
}

}  // namespace nestwell
