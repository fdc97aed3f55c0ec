/*
 * Links each screen to its owner; MenuCanvas works only after OnInitialise has run.
 */
#include "rooms/menu/menu_screen.h"

#include "rooms/menu/menu_manager.h"

namespace nestwell {

void MenuScreen::OnInitialise(Ref<MenuManager> owner) {
  menuManager = owner;
  SetActive(false);
}

UIMenuCanvasHandler& MenuScreen::MenuCanvas() const { return *menuManager->menuCanvasHandler; }

}  // namespace nestwell
