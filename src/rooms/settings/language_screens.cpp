/*
 * Lets the player choose a language, on a screen of the menu and on one inside a story.
 * LanguageScreen holds what they share: opening it finds the button to mark, a language's action
 * leads to Select, and UpdateButtons stores and marks the choice. The handlers differ in how they
 * start and close: the menu's opens by itself and unloads its scene, the story's goes back to the
 * settings.
 */
#include "rooms/settings/language_screens.h"

#include <algorithm>
#include <span>

#include "base/language/language_choice.h"
#include "base/saves/game_constants.h"
#include "engine/core/schema.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "platform/device/device.h"
#include "platform/text/localization.h"
#include "rooms/menu/ui_menu_canvas_handler.h"
#include "rooms/menu/ui_story_handler.h"
#include "rooms/settings/ui_settings_handler.h"
#include "rooms/settings/ui_story_settings_handler.h"
#include "rooms/story/ui_story_canvas_handler.h"

namespace nestwell {
namespace {

constexpr Persisted<bool> kLanguageSet{"LanguageSet"};

int NumberOfLanguageInUse() {
  const auto all = LanguageChoice::All();
  return static_cast<int>(
      std::ranges::find(all, Localization::CurrentLanguage().name, &LanguageChoice::name) - all.begin());
}

/// A player who cannot read the others finds their own language where the list begins.
void PutSystemLanguageFirst(std::span<const Ref<Button>> buttons) {
  const auto all = LanguageChoice::All();
  const auto system = std::ranges::find(all, Device::SystemLanguage(), &LanguageChoice::name);
  const auto index = static_cast<std::size_t>(system - all.begin());
  // A system language that is not offered gets the size of the list as its index, which moves
  // nothing as long as there are no more buttons than languages. Only the place on the screen
  // changes; allButtons keeps its order, so the button numbers stay valid.
  if (index < buttons.size() && buttons[index]) buttons[index]->GetNode().SetSiblingIndex(0);
}

}  // namespace

void LanguageScreen::OnEnterAnimation() {
  PutSystemLanguageFirst(allButtons);
  // Before any choice, the language in use is the system's, and English must stay within reach.
  const auto& stored = GameConstants::LanguageButtonNumber;
  buttonNumber = stored.IsStored() ? stored.Get() : NumberOfLanguageInUse();
  // This also stores the number, so later openings find a stored one even if the player chose
  // nothing.
  UpdateButtons();
  SetActive(true);
}

void LanguageScreen::Select(const LanguageChoice& language, int button_number) {
  buttonNumber = button_number;
  language.Select();
  UpdateButtons();
}

void LanguageScreen::UpdateButtons() const {
  GameConstants::LanguageButtonNumber = buttonNumber;
  MarkChosenLanguage(allButtons, buttonNumber);
}

void LanguageScreen::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("allButtons", allButtons);
  schema.Action("OnClickCloseButton", this, &LanguageScreen::OnClickCloseButton);
  for (const LanguageChoice& language : LanguageChoice::All()) {
    // Holds the language by reference, so the entries of LanguageChoice::All() must outlive this
    // action. The button number arrives with the action and is not worked out from the list.
    schema.Action<int>(language.action,
                       [this, &language](int button_number) { Select(language, button_number); });
  }
}

void UILanguageHandler::OnInitialise(Ref<MenuManager> owner) {
  buttonNumber = GameConstants::LanguageButtonNumber;
  menuManager = owner;
  OnExitAnimation();
}

void UILanguageHandler::OnStart() {
  // Until this screen has been closed once, each start applies and stores the language in use. It
  // comes before the opening below, which then finds a stored number.
  if (!kLanguageSet) Select(LanguageChoice::All()[NumberOfLanguageInUse()], NumberOfLanguageInUse());
  OnEnterAnimation();
}

void UILanguageHandler::OnClickCloseButton() {
  // Set on closing and not on choosing, so a player who presses no language accepts the one in
  // use.
  kLanguageSet = true;
  OnExitAnimation();
  UpdateDownloadText();
  if (const auto settings = World::Find<UISettingsHandler>()) settings->ShowVersion();
  // Comes last because it removes the scene that this screen itself belongs to.
  Scenes::Unload(GetNode().SceneName());
}

void UILanguageHandler::UpdateDownloadText() {
  if (UIMenuCanvasHandler::instance) UIMenuCanvasHandler::instance->storyHandler->UpdateDownload();
}

void UIStoryLanguageHandler::OnInitialise(Ref<UIStoryCanvasHandler> owner) {
  storyCanvasHandler = owner;
  OnExitAnimation();
}

void UIStoryLanguageHandler::OnClickCloseButton() {
  OnExitAnimation();
  storyCanvasHandler->settingsHandler->OnEnterAnimation();
}

}  // namespace nestwell
