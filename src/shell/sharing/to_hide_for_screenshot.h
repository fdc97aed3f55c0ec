#pragma once

#include "engine/core/component.h"

namespace nestwell {

class SceneObject;

/// Keeps its node out of room photos. On a furniture slot it removes itself once that is bought.
class ToHideForScreenshot : public Component {
 public:
  Ref<SceneObject> myObj;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace nestwell
