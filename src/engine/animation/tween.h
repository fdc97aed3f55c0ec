#pragma once

#include <functional>
#include <memory>

#include "engine/animation/easing.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/graphics/color.h"

namespace nestwell {

class Drawable;
class Group;
class Node;
struct TweenState;

/// A handle to a value that is changing over time. The tween runs by itself, whether or not the handle is
/// kept or its target is active, and dies with its target. It reads its start value after its delay; even one
/// of no length completes, though never inside the call that made it.
///
///     Tween::Scale(node, 1.2f, 0.3f).Ease(Easing::OutBack).Delay(0.1f).OnComplete([this] { Close(); });
class Tween {
 public:
  static constexpr int kForever = -1;

  /// Whether tweens made from now on ignore `Time::scale`.
  static inline bool unscaledByDefault = true;

  /// A handle to nothing.
  Tween() = default;

  // In the world, from the parent's pivot, and from the anchors.
  static Tween Move(Ref<Node> node, Vec2 to, float seconds);
  static Tween LocalMove(Ref<Node> node, Vec2 to, float seconds);
  static Tween AnchoredMove(Ref<Node> node, Vec2 to, float seconds);
  static Tween AnchoredMoveX(Ref<Node> node, float to, float seconds);
  static Tween AnchoredMoveY(Ref<Node> node, float to, float seconds);

  static Tween Scale(Ref<Node> node, Vec2 to, float seconds);
  static Tween Scale(Ref<Node> node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }
  static Tween ScaleX(Ref<Node> node, float to, float seconds);
  static Tween ScaleY(Ref<Node> node, float to, float seconds);
  /// Takes no short cut: from 0 to 720 is two full turns.
  static Tween Rotate(Ref<Node> node, float degrees, float seconds);
  static Tween Turn(Ref<Node> node, float degrees, float seconds);

  static Tween Fade(Ref<Drawable> drawable, float opacity, float seconds);
  static Tween Fade(Ref<Group> group, float opacity, float seconds);

  /// Any number behind a setter, which is never called once `owner` is gone.
  static Tween Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set);

  /// A delayed call.
  static Tween After(Ref<Object> owner, float seconds, std::function<void()> action);

  /// Runs the steps that are added to it, on its own clock. It dies with its owner or any step.
  static Tween Sequence(Ref<Object> owner);
  /// Adds a step that starts when all before it have ended.
  Tween Then(const Tween& step) const;
  /// Adds a step that starts together with the one before.
  Tween With(const Tween& step) const;
  Tween ThenWait(float seconds) const;
  Tween ThenCall(std::function<void()> action) const;

  /// `OutQuad` unless set.
  Tween Ease(Easing easing) const;
  Tween Delay(float seconds) const;
  /// Runs that many times in all, each from the same start values.
  Tween Loops(int count = kForever) const;
  /// Like `Loops`, but every second run goes backwards: 2 is there and back. Not for sequences.
  Tween Yoyo(int count = kForever) const;
  Tween Unscaled(bool unscaled = true) const;
  Tween OnComplete(std::function<void()> action) const;

  bool IsRunning() const;
  /// Stops it where it is, without completing.
  void Kill() const;
  /// Kills the tweens of a component, or those of a node and of its components.
  static void Kill(Ref<Object> target);
  static bool IsTweening(Ref<Object> target);
  /// Whether any tween is running, or waiting out its delay.
  static bool IsAnyRunning();

  /// Waits until it has completed or died.
  Wait operator co_await() const;

  /// The engine calls this once a frame. Tweens advance in the order they were made.
  static void AdvanceAll();

 private:
  /// Moves the value to an eased share of its way.
  using Setter = std::function<void(float share)>;

  /// `begin` reads the start value and gives the setter.
  Tween(Ref<Object> target, float seconds, std::function<Setter()> begin);

  template <class T, class Get, class Set>
  static Tween Between(Ref<Object> target, Get get, T to, float seconds, Set set);
  template <class T>
  static Tween OfField(Ref<Object> owner, T& field, T to, float seconds);
  template <class Change>
  Tween Edit(Change change) const;

  std::weak_ptr<TweenState> state_;
};

}  // namespace nestwell
