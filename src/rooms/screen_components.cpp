/*
 * Makes the components of the menu, settings, story and loading screens known to the engine's
 * component types, with one template call for each. It is a plain list without conditions, and no
 * call hands anything to the next.
 */
#include "base/loaders/ui_loading_handler1.h"
#include "base/loaders/ui_loading_handler2.h"
#include "engine/core/component_types.h"
#include "rooms/menu/menu_manager.h"
#include "rooms/menu/menu_popups.h"
#include "rooms/menu/menu_screen.h"
#include "rooms/menu/ui_loading_bar_handler.h"
#include "rooms/menu/ui_menu_canvas_handler.h"
#include "rooms/menu/ui_menu_handler.h"
#include "rooms/menu/ui_story_element.h"
#include "rooms/menu/ui_story_handler.h"
#include "rooms/settings/language_screens.h"
#include "rooms/settings/more_games_screens.h"
#include "rooms/settings/ui_settings_handler.h"
#include "rooms/settings/ui_story_settings_handler.h"
#include "rooms/story/ui_particle.h"
#include "rooms/story/ui_particle_handler.h"
#include "rooms/story/ui_reward_handler.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"
#include "rooms/story/ui_story_selection_handler.h"
#include "rooms/story/ui_tutorial_handler.h"
#include "rooms/widgets/ui_gift_sprite_holder.h"
#include "rooms/widgets/ui_text_type_writer.h"
#include "rooms/widgets/ui_tweens.h"

namespace nestwell {

using ComponentTypes::Register;

// Register gets nothing but a type, so a component can be listed only when the header that
// declares it is included above. A new one therefore needs its header, unless that is there
// already, and its own line in the list.
void RegisterScreenComponents() {
  // In alphabetical order.
  Register<EnvironmentHandler>();
  Register<MenuManager>();
  Register<TypeWriterSkip>();
  Register<UIExitHandler>();
  Register<UIGiftSpriteHolder>();
  // Shares its behaviour with UIStoryLanguageHandler through LanguageScreen. That common part has
  // no line of its own; only the two screens built on it are listed.
  Register<UILanguageHandler>();
  Register<UILoadingBarHandler>();
  Register<UILoadingHandler1>();
  Register<UILoadingHandler2>();
  Register<UIMenuCanvasHandler>();
  Register<UIMenuHandler>();
  Register<UIMoreGamesHandler>();
  Register<UINotificationNoInternetHandler>();
  Register<UINotificationNoSpaceHandler>();
  Register<UIParticle>();
  Register<UIParticleHandler>();
  Register<UIPermissionHandler>();
  Register<UIRateNoteHandler>();
  Register<UIRewardHandler>();
  Register<UISettingsHandler>();
  Register<UIStoryCanvasHandler>();
  Register<UIStoryElement>();
  Register<UIStoryHandler>();
  // Capitals do not count in the order. By character codes this line would stand before
  // UIStoryHandler.
  Register<UIStoryHUDHandler>();
  Register<UIStoryLanguageHandler>();
  Register<UIStoryMoreGamesHandler>();
  Register<UIStorySelectionHandler>();
  Register<UIStorySettingsHandler>();
  Register<UITextTypeWriter>();
  Register<UITutorialHandler>();
  Register<UITweenAlwaysRotate>();
  Register<UITweenInOut>();
  Register<UITweenMovement>();
  Register<UITweenScaleOut>();
  Register<UITweenStoreTab>();
  Register<UIWin>();
}

}  // namespace nestwell
