#pragma once

#include <functional>

namespace nestwell {

/// What a level tells the features above the board, and the one thing it asks them. The app sets each as the
/// game starts; one left unset is skipped, and the gift-box question then reads as no.
struct LevelHooks {
  /// A booster was spent on the board.
  static inline std::function<void()> boosterUsed;
  /// A bomb was made on the board while the level was being played.
  static inline std::function<void()> bombMade;
  /// A level began; it then ends, won or lost.
  static inline std::function<void()> levelStarted;
  static inline std::function<void(bool won)> levelEnded;
  /// Whether the gift-box event is running.
  static inline std::function<bool()> giftBoxRunning;

  static void Tell(const std::function<void()>& hook) {
    if (hook) hook();
  }
};

}  // namespace nestwell
