#pragma once

#include "engine/core/actions.h"
#include "engine/input/pointer_target.h"

namespace nestwell {

/// A widget that squashes under the finger, springs back, and is grey while it is not interactable.
/// The squash is only drawn: the node's scale stays free for tweens.
class Pressable : public PointerTarget {
 public:
  bool squashes = true;
  bool greys = true;

  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void Modify(ViewState& state) const override;
  void Describe(Schema& schema) override;

 protected:
  void OnDisable() override { down_ = false; }

 private:
  float Squash() const;

  bool down_ = false;
  double changed_at_ = -1;
};

/// Raises `onClick` when the finger lifts from it.
class Button : public Pressable {
 public:
  Event<> onClick;

  void OnClick(const PointerEvent& /*event*/) override { onClick.Emit(); }
  void Describe(Schema& schema) override;
};

/// A switch that a click flips. It shows one node while on and another while off.
class Toggle : public Pressable {
 public:
  Ref<Node> whenOn;
  Ref<Node> whenOff;
  Event<bool> onValueChanged;

  bool IsOn() const { return on_; }
  /// Raises `onValueChanged` when that is a change.
  void SetOn(bool on);
  void SetOnQuietly(bool on);

  void OnClick(const PointerEvent& /*event*/) override { SetOn(!on_); }
  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { SetOnQuietly(on_); }

  bool on_ = false;
};

}  // namespace nestwell
