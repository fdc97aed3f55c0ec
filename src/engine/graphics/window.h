#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/frame_outcome.h"

namespace nestwell {

struct WindowEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Text, FocusLost, FocusGained, Quit };

  Kind kind;
  Vec2 position{};  ///< of the pointer, in logical pixels from the bottom left
  Vec2 wheel{};     ///< in notches, right and up
  /// The key's name ("Escape", "Backspace", "Return", "F1", "A"), or the typed text in UTF-8.
  std::string text;
  bool repeat = false;  ///< the key was already held
};

/// How large the window opens, and whether on the whole screen.
struct WindowShape {
  enum class Sizing {
    Picture,      ///< as large as the picture
    Kept,         ///< `size`, made to fit the display, which may have changed since the size was kept
    Comfortable,  ///< a comfortable share of the display, at the picture's shape
  };

  Sizing sizing = Sizing::Picture;
  /// In the display's points. In fullscreen, the size to come back to.
  glm::ivec2 size{};
  /// On the whole display, without changing its mode.
  bool fullscreen = false;
};

/// The game's window. Its logical size never changes: resizing scales the picture and adds bars. It keeps the
/// keys that a desktop gives every window to itself: F11 and Alt+Enter toggle fullscreen, and Ctrl+Q is
/// closing.
class Window {
 public:
  /// Throws `std::runtime_error`, with a message for the player, when no window can be opened. Loading the
  /// graphics driver takes a while; `meanwhile` runs beside it, on another thread, and is waited for. What it
  /// draws is painted there too, without the driver, and stands for the first frame if that is the same. The
  /// icon is set after the first frame, which decoding it would delay. `width` and `height` are the
  /// picture's, and `shape` says how large the window opens around it; it shrinks no further than its text
  /// reads.
  Window(
      const std::string& title, int width, int height, const Sprite& icon = {},
      const std::function<DrawList()>& meanwhile = [] { return DrawList(); }, const WindowShape& shape = {});
  ~Window();

  /// Shows what changed since the last frame, if anything did. `Paced` only where the display holds it.
  FrameOutcome Present(const DrawList& list);
  /// Also notes what makes the window need its picture again: being uncovered, shown or resized.
  std::vector<WindowEvent> PollEvents();
  /// Returns as soon as an event waits to be polled, or after so many seconds.
  void WaitForEvent(double seconds);

  /// As if the player had dragged its corner there, in the display's points.
  void Resize(int width, int height);

  /// Restores the window if it is minimised, raises it above the others and gives it the keyboard, as a
  /// second start of the game asks.
  void BringForward();

  /// As the player has left it, to open it so again: the size is the last that it had on the desktop, neither
  /// fullscreen nor maximised.
  WindowShape Shape() const;

  /// Real pixels to a logical one; text painted this much finer stays sharp.
  float Zoom() const;

  /// Whether `Present` is meant to wait for the display. Some drivers promise it and do not.
  bool HasVsync() const;

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace nestwell
