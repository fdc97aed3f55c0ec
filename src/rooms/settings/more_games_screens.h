#pragma once

#include <vector>

#include "engine/core/component.h"

namespace nestwell {

class MenuManager;
class UIStoryCanvasHandler;

/// A scrolling list of banners, each of which opens another game's store page.
class MoreGamesScreen : public Component {
 public:
  Ref<Node> conatiner;

  void OnEnterAnimation() { SetActive(true); }
  /// Also scrolls back to the top.
  void OnExitAnimation();
  virtual void OnClickCloseButton() = 0;

  void Describe(Schema& schema) override;

 private:
  void OnBack() override { OnClickCloseButton(); }
};

/// The scene "MoreGames", over the settings.
class UIMoreGamesHandler : public MoreGamesScreen {
 public:
  std::vector<Ref<Node>> disableForNonEnglish;
  Ref<MenuManager> menuManager;

  /// For the copy on the menu's canvas, which it hides.
  void OnInitialise(Ref<MenuManager> owner);
  void OnClickCloseButton() override;
  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
};

/// The same panel on a room's canvas, shown in place of its settings panel.
class UIStoryMoreGamesHandler : public MoreGamesScreen {
 public:
  Ref<UIStoryCanvasHandler> storyCanvasHandler;

  void OnInitialise(Ref<UIStoryCanvasHandler> owner);
  void OnClickCloseButton() override;
};

}  // namespace nestwell
