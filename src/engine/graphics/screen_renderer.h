#pragma once

#include <map>
#include <memory>
#include <vector>

#include <SDL_render.h>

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

/// Draws lists into a window, keeping a texture for each picture in use. It keeps the last frame too, and
/// paints only what has changed: without a graphics card, each layer over the whole screen costs
/// milliseconds.
class ScreenRenderer {
 public:
  /// Throws when the window cannot be drawn to.
  ScreenRenderer(SDL_Window* window, Vec2 logical_size);

  void Present(const DrawList& list);
  Letterbox Fit() const;
  bool HasVsync() const;

  /// For when the device has lost them.
  void ForgetTextures();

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

  void DrawTriangles(const DrawList& list, const Letterbox& fit);
  void FitCanvas();
  void PrepareTextures(std::span<const DrawRun> runs, const Repaint& repaint);
  void Fill(std::span<const Rect> areas, Color color, const Letterbox& fit);
  void DrawStroke(const DrawList& list, const Repaint::Stroke& stroke, const Letterbox& fit);
  void DrawSnapshot(const DrawList& list, const Letterbox& fit);
  SDL_Texture* TextureFor(const std::shared_ptr<Picture>& picture, Rendition rendition);
  Texture Upload(int width, int height, const void* pixels);
  void DropUnusedSince(Picture::CacheClock::time_point oldest);

  Rect screen_;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
  /// Holds the last frame. None where the driver cannot draw into a texture.
  Texture canvas_;
  glm::ivec2 canvas_size_{};
  bool shown_ = false;
  RepaintPlan plan_;
  std::map<std::pair<std::uint64_t, Rendition>, CachedTexture> textures_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace nestwell
