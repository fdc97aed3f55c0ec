#pragma once

#include <string>

#include "rooms/game_manager.h"

namespace nestwell {

class Image;

/// A second picture of a slot, on another layer, which appears with it. It follows the slot's design only in
/// a room that has an `ImagesLibrary`.
class SecondarySceneObject : public Component {
 public:
  Ref<SceneObject> mainSceneObject;
  PerDesign<std::string> objName;
  PerDesign<Vec2> objPos{};

  void UpdateObj();

  void Describe(Schema& schema) override;

 private:
  void OnUpdate() override;

  bool IsMainShown() const;
};

}  // namespace nestwell
