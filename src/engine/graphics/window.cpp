#include "engine/graphics/window.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <optional>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <glm/common.hpp>
#include <malloc.h>
#include <sched.h>
#include <unistd.h>

#include "engine/graphics/screen_renderer.h"
#include "engine/graphics/snapshot.h"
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
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && (driver == "offscreen" || driver == "dummy");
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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
    if (FellBackToNoDisplay()) FailToOpen("no display was found");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// The picture is drawn for 1920x1080, and its smallest text is 28 of those rows high. In a window no smaller
/// than this, that text keeps at least 12 pixels, the least at which a desktop's own labels are read with
/// ease. A window of another shape keeps the picture at least as large, within bars.
constexpr glm::ivec2 kSmallestWindow{854, 480};
/// Of the display's usable area, on each side, for a first window: room to spare around it for the desktop.
constexpr float kComfortableShare = 0.75f;

/// Where the window opens, less the desktop's panels. None when the system cannot tell.
std::optional<glm::ivec2> UsableArea() {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) return std::nullopt;
  return glm::ivec2(area.w, area.h);
}

glm::ivec2 SizeToOpen(const WindowShape& shape, glm::ivec2 picture) {
  const auto area = UsableArea();
  if (shape.sizing == WindowShape::Sizing::Picture || !area) {
    return shape.sizing == WindowShape::Sizing::Kept ? shape.size : picture;
  }
  glm::ivec2 wanted = shape.size;
  if (shape.sizing == WindowShape::Sizing::Comfortable) {
    const glm::vec2 scales = glm::vec2(*area) * kComfortableShare / glm::vec2(picture);
    wanted = glm::vec2(picture) * std::min(scales.x, scales.y);
  }
  return glm::min(glm::max(wanted, kSmallestWindow), *area);
}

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
  const glm::ivec2 smallest = glm::min(kSmallestWindow, size);
  SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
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
        desktopSize(SizeToOpen(shape, size)),
        window(OpenWindow(title, desktopSize, shape.fullscreen)),
        renderer(window.get(), size, ParseFramePath(Settings::GetString("frames"))) {
    renderer.PaintedAhead(sideWork.get());
  }

  /// Whether the window took the event for itself. Notes the window's size on the desktop on the way.
  bool Takes(const SDL_Event& event, std::vector<WindowEvent>& events) {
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
  /// The last size that the window had on the desktop, neither fullscreen nor maximised.
  glm::ivec2 desktopSize;
  WindowHandle window;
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
  return {WindowShape::Sizing::Kept, native_->desktopSize, IsFullscreen(native_->window.get())};
}

void Window::Resize(int width, int height) { SDL_SetWindowSize(native_->window.get(), width, height); }

float Window::Zoom() const { return native_->renderer.Fit().zoom; }

bool Window::HasVsync() const { return native_->renderer.HasVsync(); }

}  // namespace nestwell
