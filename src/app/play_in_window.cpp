#include <chrono>

#include "app/app.h"
#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/graphics/window.h"
#include "engine/window_loop.h"
#include "platform/net/http.h"
#include "platform/platform.h"
#include "platform/saves/persisted.h"
#include "server/content_server.h"
#include "server/window_forward.h"

namespace nestwell {
namespace {

// The window as the player left it. Kept with the saves, which follow the player; a size that no longer fits
// the screen is made to fit when the window opens.
constexpr Persisted<int> windowWidth{"windowWidth"};
constexpr Persisted<int> windowHeight{"windowHeight"};
constexpr Persisted<bool> windowFullscreen{"windowFullscreen"};

WindowShape ShapeToOpen(const App::Options& options) {
  using Sizing = WindowShape::Sizing;
  if (options.sizeGiven) return {.sizing = Sizing::Picture, .fullscreen = options.fullscreen};
  const glm::ivec2 kept(windowWidth, windowHeight);
  if (kept.x <= 0 || kept.y <= 0) return {.sizing = Sizing::Comfortable, .fullscreen = options.fullscreen};
  return {Sizing::Kept, kept, options.fullscreen || windowFullscreen};
}

void Keep(const WindowShape& shape) {
  windowWidth = shape.size.x;
  windowHeight = shape.size.y;
  windowFullscreen = shape.fullscreen;
}

/// The window that a second start brings forward, while there is one. Main thread only.
Window* shown = nullptr;

/// Names the window as the one shown, for as long as it lives.
class Showing {
 public:
  explicit Showing(Window& window) { shown = &window; }
  ~Showing() { shown = nullptr; }
  Showing(const Showing&) = delete;
  Showing& operator=(const Showing&) = delete;
};

/// Once in a process: a route stays for good.
void LetASecondStartBringItForward() {
  static const bool added = [] {
    ContentServer::AddForwardRoute([] {
      if (shown != nullptr) shown->BringForward();
    });
    return true;
  }();
  std::ignore = added;
}

}  // namespace

Failure App::PlayInWindow(const Options& options, void (*on_first_frame)()) {
  Platform::WarnOfSmallAddressSpace();
  try {
    Random::SeedAll(std::chrono::system_clock::now().time_since_epoch().count());
    ContentServer::LoadAhead();
    LetASecondStartBringItForward();
    ContentServer::Serve();
    Launch(options.scene);
    Http::Hold(true);  // until the first picture, which loading the HTTP client would delay
    Window window("Nestwell", options.width, options.height, Sprite::Find("icons/window"), RehearseFrame,
                  ShapeToOpen(options));
    const Showing showing(window);
    RunFrameIn(window, 0);
    Http::Hold(false);
    if (on_first_frame != nullptr) on_first_frame();
    const Mixer::Device sound;  // slow to open on some machines, so the picture comes first
    RunInWindow(window);
    Keep(window.Shape());
    return std::nullopt;
  } catch (const std::runtime_error& failure) {
    Http::Hold(false);
    return failure.what();
  }
}

}  // namespace nestwell
