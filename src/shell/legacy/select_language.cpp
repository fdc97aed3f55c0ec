/*
 * Binds one action to each language choice and marks the button of the current language. The
 * button is worked out from the stored setting each time, not from the press, so opening the
 * screen and choosing a language share the same path through UpdateButtons.
 */
#include "shell/legacy/select_language.h"

#include <algorithm>

#include "base/audio/audio_manager.h"
#include "base/language/language_choice.h"
#include "base/saves/game_constants.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "platform/log.h"
#include "platform/text/localization.h"
#include "shell/legacy/main_menu.h"
#include "shell/legacy/settingss.h"

namespace nestwell {
namespace {

// Has to follow the order of allButtons, since the position found here serves as the button's
// index: Arabic gives 9.
constexpr std::string_view kButtonOrder[] = {
    "English",  "French", "Portuguese",          "German",  "Spanish", "Indonesian", "Italian", "Russian",
    "Japanese", "Arabic", "Chinese Traditional", "Chinese", "Korean",  "Turkish"};

}  // namespace

void SelectLanguage::UpdateButtons() const {
  const std::string stored = GameConstants::Language;
  const Localization::Language* language = Localization::FindLanguage(stored);
  // A language that is unknown or not in the list gives 14, one past the last index.
  const auto* position = std::ranges::find(kButtonOrder, language ? language->name : "");
  MarkChosenLanguage(allButtons, static_cast<int>(position - kButtonOrder));
  Log::Info("{}", stored);
}

void SelectLanguage::Exit() {
  // The menu's buttons come back only when there is no settings screen to return to.
  if (Settingss::instance) {
    Settingss::instance->settingsPanel->SetActive(true);
  } else if (MainMenu::instance) {
    MainMenu::instance->buttonsContainer->SetActive(true);
  }
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  Scenes::Unload(GetNode().SceneName());
}

void SelectLanguage::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("allButtons", allButtons);
  schema.Action("Exit", this, &SelectLanguage::Exit);
  for (const LanguageChoice& language : LanguageChoice::All()) {
    // The choice is captured by reference, so the entries of All() must outlive these actions.
    schema.Action(language.action, [this, &language] {
      language.Select();
      UpdateButtons();
    });
  }
}

}  // namespace nestwell
