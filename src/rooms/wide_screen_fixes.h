#pragma once

#include "engine/core/component.h"

// Components that refit a part of a room, once, on an ultra-wide screen.
namespace nestwell {

/// Shrinks its node by a tenth.
class RoomScaler : public Component {
  void OnStart() override;
};

/// Moves its node up or down, and the blueprint's button within it back to where it was.
class RoomShifter : public Component {
 public:
  Ref<Node> blueprintButton;

  void Describe(Schema& schema) override;

 protected:
  explicit RoomShifter(float height) : height_(height) {}

 private:
  void OnStart() override;

  float height_;
};

/// For a room whose interest is high up.
class Room5Exception : public RoomShifter {
 public:
  Room5Exception() : RoomShifter(-100) {}
};

/// For a room whose interest is near the floor.
class Room53Exception : public RoomShifter {
 public:
  Room53Exception() : RoomShifter(80) {}
};

}  // namespace nestwell
