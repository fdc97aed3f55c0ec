/*
 * Switches a node off, or picks an image's sprite, from flags set in the scene and state kept in
 * GameConstants.
 */
#include "base/fitting/device_switches.h"

#include "base/saves/game_constants.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"

namespace nestwell {

void PlatformEnable::OnUpdate() {
  // Runs at every update, so a node that something else shows again is hidden again. Nothing here
  // switches it back on.
  if (androidDisable || (disableForLowEnd && GameConstants::isLowEndDevice())) SetActive(false);
}

void PlatformEnable::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("androidDisable", androidDisable);
  schema.Field("iosDisable", iosDisable);
  schema.Field("amazonDisable", amazonDisable);
  schema.Field("samsungDisable", samsungDisable);
  schema.Field("disableForLowEnd", disableForLowEnd);
}

void MemoryIcons::OnStart() {
  // Exactly 1 picks the seasonal picture; other values give the normal one.
  Get<Image>()->sprite = GameConstants::isPlayingEventLevel == 1 ? eventIcon : normalIcon;
}

void MemoryIcons::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("eventIcon", eventIcon);
  schema.Field("normalIcon", normalIcon);
}

}  // namespace nestwell
