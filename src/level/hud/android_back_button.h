#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace nestwell {

/// The back key in a level: it closes what is open, leaves a panel with a way out of its own to that, and
/// otherwise stands for the button on its own node.
class AndroidBackButton final : public Component {
 private:
  void OnBack() override;
};

/// The back key on a panel of the level screen with a way out of its own, a close or a home button: it
/// presses that button, unless another such panel lies over it.
class BackKeyCloses final : public Component {
 public:
  /// Whether such a panel is open, or has just closed at this press.
  static bool IsAnswering();

 private:
  void OnBack() override;
  static Ref<BackKeyCloses> Top();

  static inline std::int64_t answered_ = -1;
};

/// Marks a screen on which the back key deliberately does nothing.
class BackButtonHelper final : public Component {};

}  // namespace nestwell
