/*
 * Hands the component types of the rooms to ComponentTypes::Register, in one function that takes
 * no arguments and keeps no state. Each type goes in as a template argument, so its header has to
 * be included above.
 */
#include "engine/core/component_types.h"
#include "rooms/editing/blueprints.h"
#include "rooms/editing/edit_button.h"
#include "rooms/editing/ui_edit_design.h"
#include "rooms/editing/ui_edit_design_tutorial.h"
#include "rooms/flows/dependency_manager_room1.h"
#include "rooms/flows/event1_flow.h"
#include "rooms/flows/scene1_flow.h"
#include "rooms/game_manager.h"
#include "rooms/hud/info_button.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/rewards/furniture_reward_handler.h"
#include "rooms/rewards/furniture_reward_ui.h"
#include "rooms/rewards/room_rewards_manager.h"
#include "rooms/slots/images_library.h"
#include "rooms/slots/scene_object.h"
#include "rooms/slots/secondary_scene_object.h"
#include "rooms/slots/unlock_button.h"
#include "rooms/wide_screen_fixes.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterRoomComponents() {
  // In alphabetical order.
  Register<Blueprints>();
  Register<DependencyManagerRoom1>();
  Register<EditButton>();
  Register<Event1Flow>();
  Register<FurnitureRewardHandler>();
  Register<FurnitureRewardUI>();
  Register<GameManager>();
  Register<ImagesLibrary>();
  Register<InfoButton>();
  // Digits sort before letters here, so "Room53" precedes "Room5E", and both precede "RoomR".
  Register<Room53Exception>();
  Register<Room5Exception>();
  Register<RoomRewardsManager>();
  Register<RoomScaler>();
  Register<Scene1Flow>();
  Register<SceneObject>();
  Register<SecondarySceneObject>();
  // Capitals sort before small letters, which puts the "UI" names ahead of "Unlock".
  Register<UIEditDesign>();
  Register<UIEditDesignTutorial>();
  Register<UIManager>();
  Register<UnlockButton>();
}

}  // namespace nestwell
