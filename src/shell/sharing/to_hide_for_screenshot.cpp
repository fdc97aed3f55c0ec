/*
 * Checks at each update whether its slot is unlocked; without a SceneObject it stays.
 */
#include "shell/sharing/to_hide_for_screenshot.h"

#include "rooms/slots/scene_object.h"

namespace nestwell {

void ToHideForScreenshot::OnStart() { myObj = Get<SceneObject>(); }

void ToHideForScreenshot::OnUpdate() {
  if (myObj && myObj->isUnlocked()) Remove();
}

}  // namespace nestwell
