#pragma once

#include <functional>

namespace nestwell {

/// The level screen, which lies above the timed features, as they see it. The app sets each as the game
/// starts.
struct LevelScreen {
  static inline std::function<bool()> shown;
  /// Whether the level shown is over.
  static inline std::function<bool()> over;
  /// Lets the player only leave the level, with no next one.
  static inline std::function<void()> offerOnlyExit;

  static bool Shown() { return shown && shown(); }
  static bool Over() { return over && over(); }
  static void OfferOnlyExit() {
    if (offerOnlyExit) offerOnlyExit();
  }
};

}  // namespace nestwell
