#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <SDL_render.h>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/repaint_plan.h"

namespace nestwell {

/// Where the logical screen lies in an area of another size: as large as fits, and centred.
struct Letterbox {
  Letterbox(Vec2 logical_size, Vec2 area);

  /// Between logical pixels from the bottom left and the area's pixels from the top left.
  Vec2 ToArea(Vec2 point) const { return {origin.x + point.x * zoom, origin.y - point.y * zoom}; }
  Vec2 ToLogical(Vec2 point) const { return Vec2(point.x - origin.x, origin.y - point.y) / zoom; }

  float zoom;
  Vec2 origin;
};

/// A frame drawn while the window opened, and its pixels at the logical size.
struct PaintedFrame {
  DrawList list;
  Bitmap picture;
};

/// How frames reach the window, chosen once as it opens. SDL lets a window be drawn to either through a
/// renderer or through its own surface, never both.
enum class FramePath {
  /// Whichever suits the machine: the renderer with a graphics card, the surface without one.
  Automatic,
  /// Each changed frame painted whole by the window's renderer and presented with the display's vsync.
  Renderer,
  /// Painted by the processor, and only the changed parts copied into the window's surface: without a
  /// graphics card, presenting a whole frame costs several times as much.
  Surface,
};

/// "renderer" and "surface" name a path; anything else leaves the choice to the machine.
FramePath ParseFramePath(std::string_view name);

/// Draws lists into a window, keeping a texture for each picture in use. Without a graphics card it keeps the
/// last frame too, and paints only what has changed, as each layer over the whole screen costs milliseconds.
/// A frame is shown in three steps: what has changed since the window's picture, painting that, and showing
/// it.
class ScreenRenderer {
 public:
  /// Throws when the window cannot be drawn to.
  ScreenRenderer(SDL_Window* window, Vec2 logical_size, FramePath wanted = FramePath::Automatic);
  ~ScreenRenderer();

  /// Shows the frame, or the part of it that changed; nothing at all when it is the same as the one shown
  /// and the window still holds that. Returns how it went out.
  enum class Shown { Not, Paced, Unpaced };
  Shown Present(const DrawList& list);
  Letterbox Fit() const;
  glm::ivec2 OutputSize() const;
  bool HasVsync() const;
  FramePath Path() const { return path_; }

  /// For when the window has lost its picture, or may have: the next frame is shown whole, changed or not.
  void Refresh() { stale_ = true; }
  /// For when the device has lost them, and with them the kept frame.
  void ForgetTextures();

  /// A frame painted beforehand, while the driver was being loaded. On the surface's path it is shown in
  /// place of the first frame if that is the same and the surface has its size, which spares the driver's
  /// slow start on the first picture.
  void PaintedAhead(PaintedFrame frame) { ahead_ = std::move(frame); }

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;
  using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
  using RendererHandle = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

  struct CachedTexture {
    Texture texture;
    std::weak_ptr<Picture> picture;
    Picture::CacheClock::time_point lastUse;
  };

  /// What the driver paints into.
  enum class Target {
    /// The kept frame, as it was last shown.
    KeptCanvas,
    /// A kept frame blanked, for a new size or after a loss: it is painted and shown whole.
    NewCanvas,
    /// The renderer's own picture: painted whole for every changed frame, on the renderer's path or where
    /// the driver cannot draw into a texture.
    Backbuffer,
  };

  /// Who paints the changed parts.
  enum class Painter {
    /// The driver's renderer, into the kept frame.
    Driver,
    /// Our own, on the processor, whole frames at the logical size, scaled into the window.
    Ours,
  };

  Shown ShowFrame(const DrawList& list, std::span<const DrawRun> runs, const Letterbox& fit);
  bool ShowPaintedAhead(const DrawList& list);
  Target AimAtCanvas();
  void Paint(const DrawList& list, const Repaint& repaint, const Letterbox& fit);
  Shown ShowPainted(std::span<const Rect> areas, const Letterbox& fit);
  bool CopyToSurface(std::span<const Rect> areas, const Letterbox& fit);
  Shown ShowOurPainting(const DrawList& list, const Letterbox& fit);
  void KeepInUse(std::span<const DrawRun> runs, Picture::CacheClock::time_point now);
  void PrepareTextures(const Repaint& repaint);
  void Fill(std::span<const Rect> areas, Color color, const Letterbox& fit);
  void DrawStroke(const DrawList& list, const Repaint::Stroke& stroke, const Letterbox& fit);
  SDL_Texture* TextureFor(const std::shared_ptr<Picture>& picture, Rendition rendition);
  Texture Upload(int width, int height, const void* pixels);
  void DropUnusedSince(Picture::CacheClock::time_point oldest);

  Rect screen_;
  SDL_Window* window_;
  FramePath path_;
  /// On the surface's path, a window that is never shown, for the renderer to paint in.
  WindowHandle painter_window_{nullptr, SDL_DestroyWindow};
  /// None on the surface's path where our own painter paints, as there is no driver that blends as we draw.
  RendererHandle renderer_{nullptr, SDL_DestroyRenderer};
  Painter painter_ = Painter::Driver;
  /// Holds the last frame. None where the driver cannot draw into a texture.
  Texture canvas_;
  glm::ivec2 canvas_size_{};
  /// Of the frame last painted.
  glm::ivec2 painted_size_{};
  /// The window needs the whole of the kept frame again.
  bool stale_ = false;
  std::vector<SDL_Rect> changed_pixels_;
  RepaintPlan plan_;
  std::map<std::pair<std::uint64_t, Rendition>, CachedTexture> textures_;
  std::vector<SDL_Vertex> vertices_;
  std::optional<PaintedFrame> ahead_;
};

}  // namespace nestwell
