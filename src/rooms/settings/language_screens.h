#pragma once

#include <vector>

#include "engine/core/component.h"

namespace nestwell {

class Button;
class MenuManager;
class UIStoryCanvasHandler;
struct LanguageChoice;

/// Sixteen buttons, each of which switches the language at once. The chosen one cannot be clicked.
class LanguageScreen : public Component {
 public:
  /// By button number.
  std::vector<Ref<Button>> allButtons;
  int buttonNumber = 0;

  /// Shows the screen, with the stored button as the chosen one.
  void OnEnterAnimation();
  void OnExitAnimation() { SetActive(false); }
  virtual void OnClickCloseButton() = 0;

  void Describe(Schema& schema) override;

 protected:
  void Select(const LanguageChoice& language, int button_number);

 private:
  void OnBack() override { OnClickCloseButton(); }

  void UpdateButtons() const;
};

/// The scene "Language", over the settings. Until it has been closed once, opening it adopts the language in
/// use.
class UILanguageHandler : public LanguageScreen {
 public:
  Ref<MenuManager> menuManager;

  /// For the copy on the menu's canvas, which it hides.
  void OnInitialise(Ref<MenuManager> owner);
  void OnClickCloseButton() override;

 private:
  void OnStart() override;

  static void UpdateDownloadText();
};

/// The language panel of a room's canvas, shown in place of its settings panel.
class UIStoryLanguageHandler : public LanguageScreen {
 public:
  Ref<UIStoryCanvasHandler> storyCanvasHandler;

  void OnInitialise(Ref<UIStoryCanvasHandler> owner);
  void OnClickCloseButton() override;
};

}  // namespace nestwell
