#pragma once

#include <string_view>

#include "match3/board/slot_content.h"

namespace nestwell {

/// A piece that matches and falls. Wherever it is drawn, it makes for the centre of its cell, and goes on
/// from cell to cell while the rule lets gravity act. It moves before the frame's tasks, so a task that
/// places it has the last word. A chip that is left without a cell for a frame removes itself.
class IChip : public ISlotContent {
 public:
  /// The preference that names the cell of the head-start cake.
  static constexpr std::string_view kHeadStartSlotKey = "headStartBoosterSlot";

  /// In world units a second.
  float velocity = 0;
  /// It is away from the centre of its cell.
  bool falling = false;
  bool isHeadStartFireballBooster = false;
  bool landed = false;
  /// What is left of an explosion's push.
  Vec2 impuls{};
  /// It lands when it next comes to rest.
  bool toLand = true;

  /// Shoves the free chips within `radius` away from the centre; a negative force pulls. Only the look
  /// changes.
  static void Explode(Vec2 center, float radius, float force);

  void ParentRemove();
  /// Makes it look, and be remembered, as the head-start cake.
  void MarkAsHeadStart();
  /// Lets a resumed level find the head-start cake again.
  void SaveSlotName() const;

 protected:
  virtual void OnLand();

 private:
  void OnUpdate() override;

  bool IsAtRest() const;
  void Rest();
  void Fall(float delta);
  void Wobble(float delta);
};

}  // namespace nestwell
