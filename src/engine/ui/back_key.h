#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace nestwell {

/// Which popup takes a press of the back key. Every screen hears the key through `Component::OnBack`; a popup
/// with a way out of its own, a close or a home button, marks it with this, and the key then presses that
/// button. Of all that are open, only the one in front takes a press: in front as the view draws them and
/// hits them, by canvas order and then tree order, so that a popup drawn over another takes it whichever
/// hears the key first. The screen's own handlers hold back while one answers (`IsAnswering`), and none
/// answers while a screen that answers the key itself covers the game (`Cover`).
class BackKeyCloses final : public Component {
 public:
  /// Whether one of them takes this press: one is open, or the one that took it has just closed.
  static bool IsAnswering();
  /// Until `screen` is gone, the key is its own.
  static void Cover(const Component& screen);

 private:
  void OnBack() override;
  /// The one in front when the press was first asked about, so that a popup that closes at the press leaves
  /// the key to no other in the same frame.
  static Ref<BackKeyCloses> Taker();
  static Ref<BackKeyCloses> Frontmost();

  static inline std::int64_t chosen_at_ = -1;
  static inline Ref<BackKeyCloses> taker_;
  static inline Ref<const Component> cover_;
};

/// Lets the back key press the button on its node, for a screen whose one way on is that button, as a
/// dialogue's "go on". It answers only while the button is shown and can be pressed.
class BackKeyPresses final : public Component {
 private:
  void OnBack() override;
};

/// Marks a screen on which the back key deliberately does nothing.
class BackButtonHelper final : public Component {};

}  // namespace nestwell
