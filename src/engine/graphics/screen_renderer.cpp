#include "engine/graphics/screen_renderer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include <malloc.h>

#include "engine/graphics/frame_tunables.h"
#include "engine/graphics/sdl_drawing.h"
#include "platform/log.h"

namespace nestwell {
namespace {

/// A renderer for the window, with the display's vsync where it is to present. Null when there is none.
SDL_Renderer* CreateRenderer(SDL_Window* window, Uint32 wanted) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | wanted);
  return renderer != nullptr ? renderer : SDL_CreateRenderer(window, -1, 0);
}

/// The name of the driver's renderer, such as "llvmpipe (LLVM 15.0.6, 256 bits)", where it is OpenGL's.
std::string DriverName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return "unknown";
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto get_string = std::string_view(info.name).starts_with("opengl")
                              ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))
                              : nullptr;
  const auto* name = get_string ? get_string(kGlRenderer) : nullptr;
  return name ? fmt::format("{}, {}", info.name, reinterpret_cast<const char*>(name)) : info.name;
}

/// SDL's own renderer, and Mesa's drivers that draw with the processor. Just after the renderer was made,
/// while its context is the current one.
bool DrawsOnProcessor(SDL_Renderer* renderer, std::string_view driver) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
  return std::ranges::any_of(
      std::array<std::string_view, 3>{"llvmpipe", "softpipe", "Software Rasterizer"},
      [driver](std::string_view name) { return driver.find(name) != std::string::npos; });
}

/// Never shown: the renderer paints there, into the window's own picture, which the shown window's surface
/// is given.
SDL_Window* OpenPainterWindow() {
  constexpr int kSide = 1;
  SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kSide, kSide,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  return window != nullptr ? window
                           : SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kSide,
                                              kSide, SDL_WINDOW_HIDDEN);
}

}  // namespace

FramePath ParseFramePath(std::string_view name) {
  if (name == "renderer") return FramePath::Renderer;
  if (name == "surface") return FramePath::Surface;
  return FramePath::Automatic;
}

ScreenRenderer::ScreenRenderer(SDL_Window* window, Vec2 logical_size, FramePath wanted)
    : screen_{{}, logical_size},
      window_(window),
      path_(wanted),
      shown_plan_(logical_size),
      kept_plan_(logical_size),
      layered_(logical_size) {
  std::string driver = "none";
  if (path_ != FramePath::Renderer) {
    painter_window_.reset(OpenPainterWindow());
    if (painter_window_) renderer_.reset(CreateRenderer(painter_window_.get(), 0));
    if (renderer_) driver = DriverName(renderer_.get());
    if (path_ == FramePath::Automatic) {
      path_ =
          renderer_ && !DrawsOnProcessor(renderer_.get(), driver) ? FramePath::Renderer : FramePath::Surface;
    }
    // A display with no surface to give, as some compositors have, leaves the renderer.
    if (path_ != FramePath::Renderer && SDL_GetWindowSurface(window_) == nullptr) path_ = FramePath::Renderer;
  }
  if (path_ == FramePath::Renderer) {
    renderer_.reset();
    painter_window_.reset();
    renderer_.reset(CreateRenderer(window_, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    driver = DriverName(renderer_.get());
  }
  // Only SDL's software renderer refuses this mode. It does not filter either, so we paint in its place.
  if (!renderer_ ||
      SDL_SetRenderDrawBlendMode(renderer_.get(), SdlDrawing::PremultipliedMode(Blend::Normal)) != 0) {
    painter_ = Painter::Ours;
  }
  if (path_ == FramePath::Surface && painter_ == Painter::Driver) FindStraightRead();
  Log::Info("Frames are {} ({}{})",
            path_ == FramePath::Renderer ? "presented by the renderer" : "copied into the window's surface",
            driver, painter_ == Painter::Ours ? "; painted by our own painter" : "");
}

// The textures go before the renderer, and the renderer before its window, by their order.
ScreenRenderer::~ScreenRenderer() = default;

FrameOutcome ScreenRenderer::Present(const DrawList& list) {
  const auto began = Picture::CacheClock::now();
  const Letterbox fit = Fit();
  const auto runs = SplitIntoRuns(list, fit.zoom);
  KeepInUse(runs, began);
  const bool resized = painted_size_ != glm::ivec2() && painted_size_ != OutputSize();
  if (resized) {
    // What was made for the old size, at the detail it wanted, goes before the new is made.
    DropUnusedSince(began);
    malloc_trim(0);
  }
  const FrameOutcome outcome = ShowFrame(list, runs, fit);
  if (outcome == FrameOutcome::Failed) {
    // Whatever was half painted is painted again, and the window is given all of it.
    shown_plan_.Forget();
    kept_plan_.Forget();
    layered_.Forget();
    under_.reset();
    stale_ = true;
  }
  if (!resized) DropUnusedSince(began - FrameTunables::kKeptFor);
  return outcome;
}

Letterbox ScreenRenderer::Fit() const { return {screen_.Size(), OutputSize()}; }

/// The size of what is shown: the window's surface, or the renderer's picture.
glm::ivec2 ScreenRenderer::OutputSize() const {
  glm::ivec2 size{};
  if (path_ == FramePath::Surface) {
    SDL_GetWindowSizeInPixels(window_, &size.x, &size.y);
  } else {
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  }
  return size;
}

bool ScreenRenderer::HasVsync() const {
  SDL_RendererInfo info;
  return path_ == FramePath::Renderer && SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
         (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void ScreenRenderer::ForgetTextures() {
  under_.reset();
  textures_.clear();
  kept_size_ = painted_size_ = {};
  stale_ = true;
}

/// Has anything changed; who is to paint it.
FrameOutcome ScreenRenderer::ShowFrame(const DrawList& list, std::span<const DrawRun> runs,
                                       const Letterbox& fit) {
  if (ShowPaintedAhead(list)) return FrameOutcome::Shown;
  const glm::ivec2 output = OutputSize();
  const bool resized = std::exchange(painted_size_, output) != output;
  const bool whole = std::exchange(stale_, false) || resized;
  if (whole) shown_plan_.Forget();
  const Repaint repaint = shown_plan_.Next(list, runs);
  if (repaint.areas.empty()) return FrameOutcome::Unchanged;
  if (path_ == FramePath::Renderer) return PresentWhole(list, runs, fit);
  if (painter_ == Painter::Ours) return PaintIntoSurface(list, repaint, fit, whole);
  if (whole) layered_.Forget();
  LayeredTiles::Plan plan;
  if (!whole && IsSmall(repaint, fit))
    plan = layered_.Prepare(list, repaint, fit, {0, 0, output.x, output.y});
  if (SuitsOurPainter(plan)) return PaintTiles(plan, repaint.areas, fit);
  layered_.Remember(plan);
  return ShowKeptFrame(list, runs, repaint, fit, whole);
}

bool ScreenRenderer::IsSmall(const Repaint& repaint, const Letterbox& fit) {
  long pixels = 0;
  for (const Rect& area : repaint.areas) pixels += fit.ToPixels(area).Area();
  return pixels < FrameTunables::kMostPixelsPaintedByProcessor;
}

/// A change that our own painter paints for less than the driver's fixed cost of a frame, every layer of it
/// counted that is not kept from the frame before, from pictures at hand. A large picture is left to the
/// driver, which holds it already: our own texels of a backdrop beside the driver's texture raised the peak
/// of memory by a sixth, and decoding one for a glint cost more than the driver's frames.
bool ScreenRenderer::SuitsOurPainter(const LayeredTiles::Plan& plan) {
  return !plan.tiles.empty() && !plan.lacks_large &&
         plan.pixels < FrameTunables::kMostPixelsPaintedByProcessor;
}

void ScreenRenderer::DriverFailed() {
  if (++failed_frames_ < FrameTunables::kFailedFramesBeforeFallback || painter_ == Painter::Ours) return;
  Log::Warning("The graphics driver failed to paint {} frames in a row ({}); the processor paints them",
               failed_frames_, SDL_GetError());
  painter_ = Painter::Ours;
}

/// What is on the screen is in use, whether or not this frame changes it: a still screen must not lose its
/// textures to age, and then make them all again for the next small change. Where our own painter paints
/// every frame, so are the texels it paints from; where it paints only the small changes, those that it
/// asked for last are kept as long as a texture is, and the others not at all.
void ScreenRenderer::KeepInUse(std::span<const DrawRun> runs, Picture::CacheClock::time_point now) {
  for (const DrawRun& run : runs) {
    const auto& picture = run.batch.paint.sprite.GetPicture();
    if (!picture) continue;
    if (painter_ == Painter::Ours) picture->KeepInUse();
    const auto cached = textures_.find({picture->Serial(), run.rendition});
    if (cached != textures_.end()) cached->second.lastUse = now;
  }
}

void ScreenRenderer::DropUnusedSince(Picture::CacheClock::time_point oldest) {
  if (under_ && under_->used < oldest) under_.reset();
  Picture::DropUnusedSince(oldest);
  std::erase_if(textures_, [oldest](const auto& entry) {
    return entry.second.picture.expired() || entry.second.lastUse < oldest;
  });
}

}  // namespace nestwell
