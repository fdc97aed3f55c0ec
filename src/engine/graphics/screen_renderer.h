#pragma once

#include <map>
#include <memory>
#include <optional>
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

/// Draws lists into a window, keeping a texture for each picture in use. It keeps the last frame too, and
/// paints only what has changed: without a graphics card, each layer over the whole screen costs
/// milliseconds. Where the window has a surface of its own beside the renderer, only the changed parts are
/// read back into it and shown, which without a graphics card costs a fraction of presenting the whole frame.
class ScreenRenderer {
 public:
  /// Throws when the window cannot be drawn to.
  ScreenRenderer(SDL_Window* window, Vec2 logical_size);

  /// Shows the frame, or the part of it that changed; nothing at all when it is the same as the one shown
  /// and the window still holds that. Returns how it went out.
  enum class Shown { Not, Paced, Unpaced };
  Shown Present(const DrawList& list);
  Letterbox Fit() const;
  glm::ivec2 OutputSize() const;
  bool HasVsync() const;

  /// For when the window has lost its picture, or may have: the next frame is shown whole, changed or not.
  void Refresh() { stale_ = true; }
  /// For when the device has lost them.
  void ForgetTextures();

  /// A frame painted beforehand, while the driver was being loaded. It is shown in place of the first frame
  /// if that is the same and the window's surface has its size, which spares the driver's slow start on the
  /// first picture.
  void PaintedAhead(PaintedFrame frame) { ahead_ = std::move(frame); }

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

  struct CachedTexture {
    Texture texture;
    std::weak_ptr<Picture> picture;
    Picture::CacheClock::time_point lastUse;
  };

  Shown DrawTriangles(const DrawList& list, const Letterbox& fit);
  bool ShowPaintedAhead(const DrawList& list, std::span<const DrawRun> runs);
  bool FitCanvas();
  Shown ShowCanvas(const Repaint& repaint, const Letterbox& fit, bool whole);
  bool CopyToSurface(std::span<const Rect> areas, const Letterbox& fit, bool whole);
  void PrepareTextures(std::span<const DrawRun> runs, const Repaint& repaint);
  void Fill(std::span<const Rect> areas, Color color, const Letterbox& fit);
  void DrawStroke(const DrawList& list, const Repaint::Stroke& stroke, const Letterbox& fit);
  Shown DrawSnapshot(const DrawList& list, const Letterbox& fit);
  SDL_Texture* TextureFor(const std::shared_ptr<Picture>& picture, Rendition rendition);
  Texture Upload(int width, int height, const void* pixels);
  void DropUnusedSince(Picture::CacheClock::time_point oldest);

  Rect screen_;
  SDL_Window* window_;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
  /// Holds the last frame. None where the driver cannot draw into a texture.
  Texture canvas_;
  glm::ivec2 canvas_size_{};
  bool shown_ = false;
  /// The window needs the whole of the kept frame again.
  bool stale_ = false;
  /// Until the window has no surface to give, or it cannot be read into.
  bool tries_surface_ = true;
  std::vector<SDL_Rect> changed_pixels_;
  RepaintPlan plan_;
  std::map<std::pair<std::uint64_t, Rendition>, CachedTexture> textures_;
  std::vector<SDL_Vertex> vertices_;
  std::optional<PaintedFrame> ahead_;
};

}  // namespace nestwell
