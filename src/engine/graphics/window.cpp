#include "engine/graphics/window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>
#include <optional>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <malloc.h>
#include <sched.h>
#include <unistd.h>

#include "engine/graphics/screen_renderer.h"
#include "engine/graphics/snapshot.h"
#include "engine/graphics/window_placement.h"
#include "platform/settings.h"

namespace nestwell {
namespace {

using Kind = WindowEvent::Kind;
using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

[[noreturn]] void FailToOpen(const std::string& reason) {
  throw std::runtime_error("Cannot open a window: " + reason);
}

/// With no display SDL falls back on a driver that shows nothing, and the game would seem to hang.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy";
}

/// Whether a Wayland display could be reached at all: without a folder of its own for the session, the
/// client library can only fail, and says so on the standard error before the game can say it better.
bool MayReachWayland() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  return std::getenv("WAYLAND_SOCKET") != nullptr || (display != nullptr && display[0] == '/') ||
         (folder != nullptr && folder[0] != '\0');
}

/// Every video driver that SDL has, in its order, but Wayland's.
std::string DriversButWayland() {
  std::string drivers;
  for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
    const std::string_view driver = SDL_GetVideoDriver(index);
    if (driver == "wayland") continue;
    if (!drivers.empty()) drivers += ',';
    drivers += driver;
  }
  return drivers;
}

/// The CPU driver takes and frees megabytes in small blocks each frame, which must not go back to the system
/// every time. Large pictures should, when they are dropped.
void TuneAllocator() {
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, 2 * kMegabyte);
}

/// Keeps SDL's video running.
struct Video {
  Video() {
    TuneAllocator();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window's own surface, where the system has one, and never a renderer that SDL would stand in for
    // it on the same window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A driver that the player names is theirs to choose, even one that shows nothing.
    const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!chosen && !MayReachWayland()) SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversButWayland().c_str());
    const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (!chosen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (failed != 0) FailToOpen(SDL_GetError());
    if (!chosen && FellBackToNoDisplay()) FailToOpen("no display was found");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

WindowHandle OpenWindow(const std::string& title, glm::ivec2 size, bool fullscreen) {
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // nothing uses one
  const auto open = [&](Uint32 flags) {
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;  // the size is the one to come back to
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  };
  // The renderer would close a window that is not made for OpenGL, and open another.
  WindowHandle window(open(SDL_WINDOW_OPENGL), SDL_DestroyWindow);
  if (!window) window.reset(open(0));
  if (!window) FailToOpen(SDL_GetError());
  WindowPlacement::SetSmallest(window.get(), size);
  return window;
}

/// Read as Mesa's CPU drivers start; a number the player has set stands.
constexpr const char* kDriverThreadsVariable = "LP_NUM_THREADS";

/// The cores that this process may run on, which may be fewer than the machine's.
int CoresOfThisProcess() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof(cores), &cores) != 0)
    return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
  return std::max(CPU_COUNT(&cores), 1);
}

/// Mesa's CPU drivers paint with a thread for each core of the machine, and wake every one of them for each
/// frame. Only large changes reach the driver, as our own painter paints the small ones, so it is given all
/// the cores that the process may run on, and no more, while the window and its renderer are made: before
/// any thread of the window's own runs. The programs that the game opens later get the environment it was
/// given.
class DriverThreadsSet {
 public:
  DriverThreadsSet() : set_(std::getenv(kDriverThreadsVariable) == nullptr) {
    if (set_) setenv(kDriverThreadsVariable, std::to_string(CoresOfThisProcess()).c_str(), 0);
  }
  ~DriverThreadsSet() {
    if (set_) unsetenv(kDriverThreadsVariable);
  }
  DriverThreadsSet(const DriverThreadsSet&) = delete;
  DriverThreadsSet& operator=(const DriverThreadsSet&) = delete;

 private:
  bool set_;
};

enum class WindowKey { None, Fullscreen, Close };

/// The keys that a desktop user gives any window, whatever the game inside it does with keys.
WindowKey WindowKeyOf(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER)))
    return WindowKey::Fullscreen;
  if (ctrl && code == SDLK_q) return WindowKey::Close;
  return WindowKey::None;
}

bool IsFullscreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

void SetIcon(SDL_Window* window, Bitmap icon) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

/// After these the window may no longer show what it was last given.
bool LosesPicture(const SDL_Event& event) {
  if (event.type == SDL_DISPLAYEVENT) return true;
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return true;
    default: return false;
  }
}

std::optional<WindowEvent> Translate(const SDL_Event& event, const Letterbox& fit) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return WindowEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                         fit.ToLogical({event.button.x, event.button.y})};
    case SDL_MOUSEMOTION:
      return WindowEvent{Kind::PointerMove, fit.ToLogical({event.motion.x, event.motion.y})};
    case SDL_MOUSEWHEEL:
      return WindowEvent{Kind::Wheel,
                         fit.ToLogical({event.wheel.mouseX, event.wheel.mouseY}),
                         {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
      return WindowEvent{.kind = Kind::KeyDown,
                         .text = SDL_GetKeyName(event.key.keysym.sym),
                         .repeat = event.key.repeat != 0};
    case SDL_TEXTINPUT: return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return WindowEvent{Kind::FocusLost};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return WindowEvent{Kind::FocusGained};
      // SDL asks to quit only when the last window closes, and the painter's may be open beside this one.
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return WindowEvent{Kind::Quit};
      return std::nullopt;
    case SDL_QUIT: return WindowEvent{Kind::Quit};
    default: return std::nullopt;
  }
}

}  // namespace

struct Window::Native {
  Native(const std::string& title, glm::ivec2 size, const WindowShape& shape,
         const std::function<PaintedFrame()>& meanwhile)
      : logicalSize(size),
        sideWork(std::async(std::launch::async, meanwhile)),
        wantedSize(WindowPlacement::WantedSize(shape, size)),
        desktopSize(WindowPlacement::SizeToOpen(shape, wantedSize)),
        window(OpenWindow(title, desktopSize, shape.fullscreen)),
        openedSize(desktopSize),
        fitting(shape.sizing != WindowShape::Sizing::Picture && !shape.fullscreen),
        renderer(window.get(), size, ParseFramePath(Settings::GetString("frames"))) {
    renderer.PaintedAhead(sideWork.get());
  }

  /// Whether the window took the event for itself. Notes the window's size on the desktop on the way, and
  /// fits the window on the display once the desktop has framed it, or leaves that to the player once they
  /// use it.
  bool Takes(const SDL_Event& event, std::vector<WindowEvent>& events) {
    if (fitting && event.type == SDL_WINDOWEVENT)
      fitting = !WindowPlacement::FitOnDisplay(window.get(), openedSize);
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_KEYDOWN) fitting = false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
        (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) == 0) {
      desktopSize = {event.window.data1, event.window.data2};
    }
    if (event.type != SDL_KEYDOWN) return false;
    switch (WindowKeyOf(event.key)) {
      case WindowKey::None: return false;
      case WindowKey::Fullscreen:
        if (event.key.repeat == 0) {
          SDL_SetWindowFullscreen(window.get(),
                                  IsFullscreen(window.get()) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        return true;
      case WindowKey::Close: events.push_back({WindowEvent::Kind::Quit}); return true;
    }
    return false;
  }

  Vec2 logicalSize;
  Video video;
  /// Starts after the video, which changes the locale for a moment.
  std::future<PaintedFrame> sideWork;
  /// What the window would have had on a display large enough, as the player's choice.
  glm::ivec2 wantedSize;
  /// The last size that the window had on the desktop, neither fullscreen nor maximised.
  glm::ivec2 desktopSize;
  WindowHandle window;
  /// Smaller than `wantedSize` where the display was too small for that, which is not the player's doing.
  glm::ivec2 openedSize;
  /// Until the desktop has framed the window: a size that the player did not give is made to fit then.
  bool fitting;
  ScreenRenderer renderer;
  /// Decoded and set once the first frame is out, which it would delay.
  Sprite icon;
  bool shownFirst = false;
};

Window::Window(const std::string& title, int width, int height, const Sprite& icon,
               const std::function<DrawList()>& meanwhile, const WindowShape& shape) {
  const DriverThreadsSet threads;
  native_ = std::make_unique<Native>(title, glm::ivec2(width, height), shape, [&] {
    PaintedFrame frame{meanwhile()};
    if (!frame.list.Vertices().empty()) frame.picture = Snapshot(frame.list, width, height);
    return frame;
  });
  native_->icon = icon;
}

Window::~Window() = default;

FrameOutcome Window::Present(const DrawList& list) {
  const FrameOutcome outcome = native_->renderer.Present(list);
  if (std::exchange(native_->shownFirst, true) && native_->icon) {
    SetIcon(native_->window.get(), std::exchange(native_->icon, {}).GetPicture()->GetTexels()->ToBitmap());
  }
  return outcome == FrameOutcome::Paced && !HasVsync() ? FrameOutcome::Shown : outcome;
}

void Window::WaitForEvent(double seconds) {
  constexpr double kMillisecondsPerSecond = 1000;
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * kMillisecondsPerSecond)));
}

std::vector<WindowEvent> Window::PollEvents() {
  std::vector<WindowEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
      native_->renderer.ForgetTextures();
    }
    if (LosesPicture(event)) native_->renderer.Refresh();
    if (native_->Takes(event, events)) continue;
    // The pointer moves in the window's points, which a dense display divides into several pixels.
    glm::ivec2 points{};
    SDL_GetWindowSize(native_->window.get(), &points.x, &points.y);
    if (auto known = Translate(event, {native_->logicalSize, points})) events.push_back(std::move(*known));
  }
  return events;
}

WindowShape Window::Shape() const {
  // Left as it opened, the window keeps the size that the player chose, for a display where that fits.
  const glm::ivec2 size =
      native_->desktopSize == native_->openedSize ? native_->wantedSize : native_->desktopSize;
  return {WindowShape::Sizing::Kept, size, IsFullscreen(native_->window.get())};
}

void Window::Resize(int width, int height) { SDL_SetWindowSize(native_->window.get(), width, height); }

void Window::BringForward() {
  SDL_Window* window = native_->window.get();
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(window);
  SDL_RaiseWindow(window);
}

float Window::Zoom() const { return native_->renderer.Fit().zoom; }

bool Window::HasVsync() const { return native_->renderer.HasVsync(); }

}  // namespace nestwell
