#include "engine/graphics/screen_renderer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include <malloc.h>

#include "engine/core/parallel.h"
#include "engine/graphics/snapshot.h"
#include "platform/log.h"

namespace nestwell {
namespace {

/// What was seen or made ready this lately may well belong to the screen that is coming.
constexpr std::chrono::seconds kGlimpse{1};
constexpr int kRowsReadAtOnce = 64;
constexpr int kMostCopiers = 8;

SDL_BlendMode PremultipliedMode(Blend blend) {
  const SDL_BlendFactor kept =
      blend == Blend::Add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_Color Premultiplied(Color color) {
  const Texels::Texel texel = Texels::Round(Texels::Premultiplied(color) * Texels::kFull);
  return {texel.r, texel.g, texel.b, texel.a};
}

SDL_Rect ToArea(const Rect& rect, const Letterbox& fit) {
  const glm::ivec2 bottom_left(fit.ToArea(rect.min) + 0.5f);
  const glm::ivec2 top_right(fit.ToArea(rect.max) + 0.5f);
  return {bottom_left.x, top_right.y, top_right.x - bottom_left.x, bottom_left.y - top_right.y};
}

void ClearToBlack(SDL_Renderer* renderer) {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
}

/// Copies a picture of the surface's size into it, in bands of rows at once, as converting each pixel to the
/// surface's format is slow.
bool CopyInBands(const Bitmap& picture, SDL_Surface* surface) {
  const int bands = CoresUpTo(kMostCopiers);
  const int rows_per_band = (picture.height + bands - 1) / bands;
  const int row_bytes = picture.width * static_cast<int>(sizeof(Texels::Texel));
  std::atomic<bool> copied = true;
  InParallel(bands, bands, [&](int band) {
    const int top = band * rows_per_band;
    const int rows = std::min(rows_per_band, picture.height - top);
    if (rows > 0 && SDL_ConvertPixels(picture.width, rows, SDL_PIXELFORMAT_RGBA32,
                                      &picture.pixels[top * row_bytes], row_bytes, surface->format->format,
                                      static_cast<std::uint8_t*>(surface->pixels) + top * surface->pitch,
                                      surface->pitch) != 0) {
      copied = false;
    }
  });
  return copied;
}

/// Pixels to a point of the display, which the window's size is given in.
int Zoom(SDL_Window* window) {
  glm::ivec2 points{1, 1};
  glm::ivec2 pixels{1, 1};
  SDL_GetWindowSize(window, &points.x, &points.y);
  SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
  return std::max(pixels.x / std::max(points.x, 1), 1);
}

/// A renderer for the window, with the display's vsync where it is to present, and able to draw into
/// textures where it is only to paint. Null when there is none.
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

/// Never shown: the renderer paints there into textures, which the window's surface is given.
SDL_Window* OpenPainterWindow() {
  constexpr int kSide = 1;
  SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kSide, kSide,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  return window != nullptr ? window
                           : SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kSide,
                                              kSide, SDL_WINDOW_HIDDEN);
}

}  // namespace

Letterbox::Letterbox(Vec2 logical_size, Vec2 area)
    : zoom(std::min(std::max(area.x, 1.0f) / logical_size.x, std::max(area.y, 1.0f) / logical_size.y)),
      origin(std::round((area.x - logical_size.x * zoom) / 2),
             std::round((area.y + logical_size.y * zoom) / 2)) {}

FramePath ParseFramePath(std::string_view name) {
  if (name == "renderer") return FramePath::Renderer;
  if (name == "surface") return FramePath::Surface;
  return FramePath::Automatic;
}

ScreenRenderer::ScreenRenderer(SDL_Window* window, Vec2 logical_size, FramePath wanted)
    : screen_{{}, logical_size}, window_(window), path_(wanted), plan_(logical_size) {
  std::string driver = "none";
  if (path_ != FramePath::Renderer) {
    painter_window_.reset(OpenPainterWindow());
    if (painter_window_) renderer_.reset(CreateRenderer(painter_window_.get(), SDL_RENDERER_TARGETTEXTURE));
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
  if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedMode(Blend::Normal)) != 0) {
    painter_ = Painter::Ours;
  }
  Log::Info("Frames are {} ({}{})",
            path_ == FramePath::Renderer ? "presented by the renderer" : "copied into the window's surface",
            driver, painter_ == Painter::Ours ? "; painted by our own painter" : "");
}

// The textures and the canvas go before the renderer, and the renderer before its window, by their order.
ScreenRenderer::~ScreenRenderer() = default;

ScreenRenderer::Shown ScreenRenderer::Present(const DrawList& list) {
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
  const Shown shown = ShowFrame(list, runs, fit);
  if (!resized) DropUnusedSince(began - Picture::kKeptFor);
  return shown;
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
  textures_.clear();
  canvas_.reset();
  canvas_size_ = painted_size_ = {};
  stale_ = true;
}

/// Has anything changed, paint what has, show those areas.
ScreenRenderer::Shown ScreenRenderer::ShowFrame(const DrawList& list, std::span<const DrawRun> runs,
                                                const Letterbox& fit) {
  if (ShowPaintedAhead(list)) return Shown::Unpaced;
  // A graphics card paints a whole frame in no time, and the renderer's own picture needs no canvas.
  const bool whole_frames = painter_ == Painter::Ours || path_ == FramePath::Renderer;
  const Target target = whole_frames ? Target::Backbuffer : AimAtCanvas();
  if (whole_frames) painted_size_ = OutputSize();
  if (target == Target::Backbuffer && path_ == FramePath::Surface && painter_ == Painter::Driver) {
    Log::Warning("The graphics driver cannot keep a frame; the processor paints them whole");
    painter_ = Painter::Ours;
  }
  if (target == Target::NewCanvas) plan_.Forget();
  const bool whole = std::exchange(stale_, false) || target == Target::NewCanvas;
  Repaint repaint = plan_.Next(list, runs);
  if (repaint.areas.empty() && !whole) return Shown::Not;

  if (painter_ == Painter::Ours) return ShowOurPainting(list, fit);
  if (target == Target::Backbuffer) {
    // What is drawn into the renderer's own picture is gone once it is presented.
    plan_.Forget();
    repaint = plan_.Next(list, runs);
    ClearToBlack(renderer_.get());
  }
  Paint(list, repaint, fit);
  const glm::ivec2 output = OutputSize();
  const std::vector<Rect> all{{fit.ToLogical({0, output.y}), fit.ToLogical({output.x, 0})}};
  return ShowPainted(whole ? all : repaint.areas, fit);
}

/// The kept canvas is left blank, to be painted whole with the next frame.
bool ScreenRenderer::ShowPaintedAhead(const DrawList& list) {
  const auto ahead = std::exchange(ahead_, std::nullopt);
  if (!ahead || path_ != FramePath::Surface || !(ahead->list == list)) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || surface->w != ahead->picture.width || surface->h != ahead->picture.height) {
    return false;
  }
  return CopyInBands(ahead->picture, surface) && SDL_UpdateWindowSurface(window_) == 0;
}

/// Aims the renderer at the canvas, which is blanked when the window has changed its size. The frame lies in
/// its top left corner. It is made as large as the display, and only ever larger: SDL's OpenGL renderer
/// keeps a framebuffer for each size of canvas it has drawn into, and with it the canvas's memory.
ScreenRenderer::Target ScreenRenderer::AimAtCanvas() {
  SDL_Renderer* renderer = renderer_.get();
  const glm::ivec2 size = OutputSize();
  const bool resized = std::exchange(painted_size_, size) != size;
  if (!resized && !canvas_ && canvas_size_ != glm::ivec2()) return Target::Backbuffer;  // none can be made
  if (canvas_ && (size.x > canvas_size_.x || size.y > canvas_size_.y)) canvas_.reset();
  if (!canvas_) {
    SDL_Rect display{};
    SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display);
    const glm::ivec2 whole_display = glm::ivec2(display.w, display.h) * Zoom(window_);
    canvas_size_ = {std::max({size.x, canvas_size_.x, whole_display.x}),
                    std::max({size.y, canvas_size_.y, whole_display.y})};
    canvas_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                    canvas_size_.x, canvas_size_.y));
  }
  if (!canvas_ || SDL_SetRenderTarget(renderer, canvas_.get()) != 0) {
    canvas_.reset();
    SDL_SetRenderTarget(renderer, nullptr);
    return Target::Backbuffer;
  }
  if (!resized) return Target::KeptCanvas;
  ClearToBlack(renderer);
  return Target::NewCanvas;
}

void ScreenRenderer::Paint(const DrawList& list, const Repaint& repaint, const Letterbox& fit) {
  PrepareTextures(repaint);
  Fill(repaint.bare, list.Background(), fit);
  for (const Repaint::Stroke& stroke : repaint.strokes) DrawStroke(list, stroke, fit);
}

/// Copies the areas of the kept frame into the window's surface, or presents the renderer's picture.
ScreenRenderer::Shown ScreenRenderer::ShowPainted(std::span<const Rect> areas, const Letterbox& fit) {
  if (path_ == FramePath::Surface) {
    if (CopyToSurface(areas, fit)) return Shown::Unpaced;
    stale_ = true;  // shown whole as soon as the surface can take it
    return Shown::Not;
  }
  SDL_RenderPresent(renderer_.get());
  return Shown::Paced;
}

/// Reads the areas of the canvas into the window's surface, and shows them.
bool ScreenRenderer::CopyToSurface(std::span<const Rect> areas, const Letterbox& fit) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // While the window is being resized, the surface may have its new size before the canvas does.
  if (surface == nullptr || glm::ivec2(surface->w, surface->h) != painted_size_) return false;
  const SDL_Rect all{0, 0, surface->w, surface->h};
  changed_pixels_.clear();
  for (const Rect& area : areas) {
    // A pixel more on each side, for what the scaling blends in from the next.
    const SDL_Rect inner = ToArea(area, fit);
    const SDL_Rect outer{inner.x - 1, inner.y - 1, inner.w + 2, inner.h + 2};
    SDL_Rect pixels;
    if (SDL_IntersectRect(&outer, &all, &pixels)) changed_pixels_.push_back(pixels);
  }
  for (const SDL_Rect& pixels : changed_pixels_) {
    // In bands, as the driver reads each into a buffer of its own, which for the whole frame would add to the
    // peak of memory.
    for (int top = pixels.y; top < pixels.y + pixels.h; top += kRowsReadAtOnce) {
      const SDL_Rect band{pixels.x, top, pixels.w, std::min(kRowsReadAtOnce, pixels.y + pixels.h - top)};
      auto* const at = static_cast<std::uint8_t*>(surface->pixels) + band.y * surface->pitch +
                       band.x * surface->format->BytesPerPixel;
      if (SDL_RenderReadPixels(renderer_.get(), &band, surface->format->format, at, surface->pitch) != 0) {
        Log::Warning(
            "The graphics driver cannot give back what it painted; the processor paints frames whole");
        painter_ = Painter::Ours;
        return false;
      }
    }
  }
  return SDL_UpdateWindowSurfaceRects(window_, changed_pixels_.data(),
                                      static_cast<int>(changed_pixels_.size())) == 0;
}

/// Paints the whole frame with the processor, at the logical size, and shows it scaled.
ScreenRenderer::Shown ScreenRenderer::ShowOurPainting(const DrawList& list, const Letterbox& fit) {
  const glm::ivec2 size(screen_.Size());
  Bitmap picture = Snapshot(list, size.x, size.y);
  const SDL_Rect screen = ToArea(screen_, fit);
  if (path_ == FramePath::Renderer) {
    ClearToBlack(renderer_.get());
    const Texture texture = Upload(size.x, size.y, picture.pixels.data());
    SDL_RenderCopy(renderer_.get(), texture.get(), nullptr, &screen);
    SDL_RenderPresent(renderer_.get());
    return Shown::Paced;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> source(
      SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), size.x, size.y, 32,
                                         size.x * static_cast<int>(sizeof(Texels::Texel)),
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (surface == nullptr || !source) {
    stale_ = true;
    return Shown::Not;
  }
  SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_Rect into = screen;
  SDL_BlitScaled(source.get(), nullptr, surface, &into);
  return SDL_UpdateWindowSurface(window_) == 0 ? Shown::Unpaced : Shown::Not;
}

/// What is on the screen is in use, whether or not this frame changes it: a still screen must not lose its
/// textures to age, and then make them all again for the next small change.
void ScreenRenderer::KeepInUse(std::span<const DrawRun> runs, Picture::CacheClock::time_point now) {
  for (const DrawRun& run : runs) {
    const auto& picture = run.batch.paint.sprite.GetPicture();
    if (!picture) continue;
    if (painter_ == Painter::Ours) picture->KeepInUse();
    const auto cached = textures_.find({picture->Serial(), run.rendition});
    if (cached != textures_.end()) cached->second.lastUse = now;
  }
}

/// Has the pictures decoded that the strokes lack.
void ScreenRenderer::PrepareTextures(const Repaint& repaint) {
  Picture::Wanted lacking;
  for (const auto& [picture, renditions] : repaint.Pictures()) {
    for (const Rendition rendition : renditions) {
      if (!textures_.contains({picture->Serial(), rendition})) lacking[picture].insert(rendition);
    }
  }
  // A large picture means a new screen, and what the old one leaves goes first.
  if (std::ranges::any_of(lacking, [](const auto& entry) { return entry.first->IsLarge(); })) {
    DropUnusedSince(Picture::CacheClock::now() - kGlimpse);
    malloc_trim(0);
  }
  Picture::Prepare(lacking);
}

void ScreenRenderer::Fill(std::span<const Rect> areas, Color color, const Letterbox& fit) {
  SDL_Renderer* renderer = renderer_.get();
  const SDL_Color solid = Premultiplied(color.WithAlpha(1));
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, solid.r, solid.g, solid.b, solid.a);
  for (const Rect& area : areas) {
    const SDL_Rect pixels = ToArea(area, fit);
    SDL_RenderFillRect(renderer, &pixels);
  }
}

void ScreenRenderer::DrawStroke(const DrawList& list, const Repaint::Stroke& stroke, const Letterbox& fit) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_Texture* texture = TextureFor(stroke.paint.sprite.GetPicture(), stroke.rendition);
  const SDL_Rect clip = ToArea(stroke.clip, fit);
  if (SDL_RectEmpty(&clip)) return;
  vertices_.clear();
  for (const int index : stroke.indices) {
    const auto& [position, uv, color] = list.Vertices()[index];
    const Vec2 point = fit.ToArea(position);
    vertices_.push_back({{point.x, point.y}, Premultiplied(color), {uv.x, 1 - uv.y}});
  }
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, PremultipliedMode(stroke.paint.blend));
  SDL_SetRenderDrawBlendMode(renderer, PremultipliedMode(stroke.paint.blend));
  SDL_RenderSetClipRect(renderer, &clip);
  SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

SDL_Texture* ScreenRenderer::TextureFor(const std::shared_ptr<Picture>& picture, Rendition rendition) {
  if (!picture) return nullptr;
  const auto [cached, is_new] = textures_.try_emplace({picture->Serial(), rendition});
  if (is_new) {
    const auto texels = picture->TakeTexels(rendition);
    cached->second = {Upload(texels->width, texels->height, texels->values.data()), picture,
                      Picture::CacheClock::now()};
  }
  return cached->second.texture.get();
}

ScreenRenderer::Texture ScreenRenderer::Upload(int width, int height, const void* pixels) {
  Texture texture(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_UpdateTexture(texture.get(), nullptr, pixels, width * static_cast<int>(sizeof(Texels::Texel)));
  return texture;
}

void ScreenRenderer::DropUnusedSince(Picture::CacheClock::time_point oldest) {
  Picture::DropUnusedSince(oldest);
  std::erase_if(textures_, [oldest](const auto& entry) {
    return entry.second.picture.expired() || entry.second.lastUse < oldest;
  });
}

}  // namespace nestwell
