#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

// Components that switch a node by the device or by the kind of level being played.
namespace nestwell {

/// Keeps its node hidden where it is not wanted. This build counts as the Android one.
class PlatformEnable : public Component {
 public:
  bool androidDisable = false;
  bool iosDisable = false;
  bool amazonDisable = false;
  bool samsungDisable = false;
  bool disableForLowEnd = false;

  void Describe(Schema& schema) override;

 private:
  void OnUpdate() override;
};

/// Gives its node's image a seasonal picture during a level of the seasonal track.
class MemoryIcons : public Component {
 public:
  Sprite eventIcon;
  Sprite normalIcon;

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
};

}  // namespace nestwell
