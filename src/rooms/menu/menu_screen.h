#pragma once

#include "engine/core/component.h"

namespace nestwell {

class MenuManager;
class UIMenuCanvasHandler;

/// One screen of the menu. It starts hidden, and reaches the others through the canvas.
class MenuScreen : public Component {
 public:
  Ref<MenuManager> menuManager;

  virtual void OnInitialise(Ref<MenuManager> owner);
  virtual void OnEnterAnimation() { SetActive(true); }
  virtual void OnExitAnimation() { SetActive(false); }

 protected:
  UIMenuCanvasHandler& MenuCanvas() const;
};

/// Lets the menu's scenery know its owner. The canvas leaves it to whoever places one to say so.
class EnvironmentHandler : public Component {
 public:
  Ref<MenuManager> menuManager;

  void OnInitialise(Ref<MenuManager> owner) { menuManager = owner; }
};

}  // namespace nestwell
