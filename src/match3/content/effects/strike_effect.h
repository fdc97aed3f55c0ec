#pragma once

#include <optional>

#include "gamecore/maths/ranges.h"
#include "match3/board/effect.h"
#include "match3/presentation/cues.h"

namespace nestwell {

/// A projectile that flies to a target and acts there. It never arrives within `Play`, so what it does on
/// arrival may be set afterwards. Its children "OnAwake" and "OnDeath" are left where it starts and ends.
class StrikeEffect : public IEffect, public IAnimated, public ISounded {
 public:
  Signal<> onReach;
  /// Runs after `onReach`, as part of the strike.
  Task onReachCoroutine;
  /// Nothing falls until its work is done.
  bool gravityLocker = true;
  /// While there is a target, `targetPosition` follows it.
  Ref<Node> target;
  Vec2 targetPosition{};

  /// A projectile on its way. None without an original.
  static Ref<StrikeEffect> Fire(const Ref<StrikeEffect>& original, Vec2 from, Component& to,
                                ItemColor color = ItemColor::Unknown);

  void SetTarget(Ref<Node> node) { target = node; }
  void SetTarget(Vec2 point);

  bool IsComplete() const override { return isComplete; }
  void OnKill() override;
  std::vector<std::string> GetAnimationNames() const override { return {"OnAwake", "OnDeath"}; }
  std::vector<std::string> GetSoundNames() const override { return GetAnimationNames(); }
  void Describe(Schema& schema) override;

 protected:
  void Launch() override { StartTask(Logic()); }
  /// Where it is on this frame.
  virtual Vec2 GetNewPosition(Vec2 goal) = 0;
  /// Where the target is in the board's world.
  virtual Vec2 Locate(Node& node) const { return node.Position(); }
  virtual Task Death() { return {}; }

  Vec2 startPosition{};

 private:
  Task Logic();
  Task Fly();
  void Mark(std::string_view moment);

  bool isComplete = false;
};

/// A projectile that swerves. Each one draws its speed and its swerve from these ranges.
class CurvedStrikeEffect : public StrikeEffect {
 public:
  FloatRange speed = 1;
  FloatRange offsetDistace;
  FloatRange offsetAngle;

  void Initialize() override;
  void Describe(Schema& schema) override;

 protected:
  float _speed = 1;
  Vec2 offset{};
};

/// Arrives after 1 / speed seconds, however far it has to go.
class NodeEffect : public CurvedStrikeEffect {
 protected:
  Vec2 GetNewPosition(Vec2 goal) override;
  /// Lets its trail fade.
  Task Death() override;

 private:
  /// The share of the flight that is still to come.
  float time = 1;
};

/// Flies at a steady speed, in world units a second, towards a point that closes in on the target.
class RocketEffect final : public CurvedStrikeEffect {
 protected:
  Vec2 GetNewPosition(Vec2 goal) override;

 private:
  /// The length of the flight over that of the swerve.
  std::optional<float> distance;
};

}  // namespace nestwell
