#pragma once

#include <string>

#include "rooms/game_manager.h"

namespace nestwell {

class Image;

/// Keeps the pillows at both ends of the first room's couch in step: they take their look from the pillow
/// slot and their place from the couch's design.
class DependencyManagerRoom1 : public Component {
 public:
  /// One look of a pillow, for each design of what it lies on.
  struct Looks {
    PerDesign<std::string> names;
    PerDesign<Vec2> positions{};

    void Describe(Schema& schema);
  };

  struct Side {
    Ref<SceneObject> seat;
    Ref<Image> pillow;
    Looks outlines;
    /// By the pillow slot's design.
    PerDesign<Looks> designs;

    void Describe(Schema& schema);
  };

  Ref<SceneObject> mainPillow;
  Side left;
  Side right;

  void Describe(Schema& schema) override;

 private:
  void OnLateUpdate() override;

  void Arrange(const Side& side) const;
};

}  // namespace nestwell
