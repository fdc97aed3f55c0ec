#pragma once

namespace nestwell {

/// How a frame went out, as the renderer, the window and the loop all tell it.
enum class FrameOutcome {
  /// Nothing had changed since the frame shown, which the window still holds: nothing was painted or shown.
  Unchanged,
  /// Painting or showing it failed. It does not count as shown, and the next frame is painted whole.
  Failed,
  /// Shown, without waiting for the display.
  Shown,
  /// Shown and held to the display's vsync, so that the loop need not wait for the next itself.
  Paced,
};

/// Whether the window now shows the frame.
constexpr bool WasShown(FrameOutcome outcome) {
  return outcome == FrameOutcome::Shown || outcome == FrameOutcome::Paced;
}

}  // namespace nestwell
