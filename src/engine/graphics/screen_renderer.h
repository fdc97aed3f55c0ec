#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <SDL_render.h>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/frame_outcome.h"
#include "engine/graphics/layered_tiles.h"
#include "engine/graphics/letterbox.h"
#include "engine/graphics/repaint_plan.h"

namespace nestwell {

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

/// Draws lists into a window, keeping a texture for each picture in use. Without a graphics card the window's
/// surface keeps the last frame, and only what has changed is painted: each layer over the whole screen costs
/// milliseconds. Who paints it is chosen for each frame by its cost: our own painter for a small change,
/// straight into the surface, over what it keeps of the layers under a change that goes on, and the driver,
/// with all its threads, into a kept frame of its own for a large one, which is read straight into the
/// surface; where such a change goes on over a still screen, as a fade does, the layers under it are kept
/// in a picture of the driver's. A frame that fails to paint or show is not shown, and the next is painted
/// whole; a driver that fails frame after frame is left for our own painter, with one line in the log. What
/// is kept follows the window's size: a frame, textures and texels made for a size the window has left go
/// with it.
///
/// The source is split by output: `screen_renderer.cpp` chooses, `renderer_output.cpp` presents through the
/// renderer, `kept_frame_output.cpp` copies the driver's kept frame into the surface, `kept_under.cpp` keeps
/// the layers under a change that goes on, and
/// `surface_painting.cpp` paints into the surface with our own painter, with `LayeredTiles` for small
/// changes; `driver_strokes.cpp` is the driver's painting and its textures.
class ScreenRenderer {
 public:
  /// Throws when the window cannot be drawn to.
  ScreenRenderer(SDL_Window* window, Vec2 logical_size, FramePath wanted = FramePath::Automatic);
  ~ScreenRenderer();

  /// Shows the frame, or the part of it that changed; nothing at all when it is the same as the one shown and
  /// the window still holds that. `Paced` only where the renderer presents with vsync.
  FrameOutcome Present(const DrawList& list);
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

  /// Who paints what has changed.
  enum class Painter {
    /// The driver's renderer: the frame whole on the renderer's path, into its kept frame on the surface's.
    Driver,
    /// Our own, on the processor: on the surface's path what has changed, straight into the surface; on the
    /// renderer's whole frames at the logical size, scaled into the window.
    Ours,
  };

  // screen_renderer.cpp: the choice.
  FrameOutcome ShowFrame(const DrawList& list, std::span<const DrawRun> runs, const Letterbox& fit);
  /// Whether the change covers few enough real pixels for our own painter to be worth planning for.
  static bool IsSmall(const Repaint& repaint, const Letterbox& fit);
  static bool SuitsOurPainter(const LayeredTiles::Plan& plan);
  void DriverFailed();
  void KeepInUse(std::span<const DrawRun> runs, Picture::CacheClock::time_point now);
  void DropUnusedSince(Picture::CacheClock::time_point oldest);

  // renderer_output.cpp: whole frames presented by the window's renderer.
  FrameOutcome PresentWhole(const DrawList& list, std::span<const DrawRun> runs, const Letterbox& fit);
  FrameOutcome PresentOurPainting(const DrawList& list, const Letterbox& fit);

  // kept_frame_output.cpp: the driver's kept frame, copied into the window's surface where it changed.
  /// `whole` where the window needs all of its picture again.
  FrameOutcome ShowKeptFrame(const DrawList& list, std::span<const DrawRun> runs, const Repaint& shown,
                             const Letterbox& fit, bool whole);
  bool AimAtKeptFrame(glm::ivec2 size);
  bool CopyToSurface(std::span<const Rect> areas, const Letterbox& fit);
  void FindStraightRead();
  bool ReadStraight(std::span<const SDL_Rect> areas, SDL_Surface* surface);
  bool ShowPaintedAhead(const DrawList& list);

  // kept_under.cpp: the layers under a change that goes on over a still screen, kept by the driver.
  /// For each of a list's batches, a digest of it and of all under it, the area of the screen that they
  /// cover, and the end of their vertices.
  struct Layers {
    std::vector<std::uint64_t> chain;
    std::vector<double> area;
    std::vector<int> verticesEnd;
  };
  static Layers LayersOf(const DrawList& list, const Rect& screen);
  /// `anew` where the frame is painted whole for its size or for the window, and not for what changed.
  bool PaintOverKeptUnder(const DrawList& list, std::span<const DrawRun> runs, const Repaint& kept,
                          const Letterbox& fit, bool anew);
  bool KeepUnder(const DrawList& list, std::span<const DrawRun> runs, std::size_t batches,
                 const Letterbox& fit);
  bool PaintOverKept(const DrawList& list, const Repaint& kept, const Letterbox& fit, int first_over);

  // surface_painting.cpp: our own painter, straight into the window's surface.
  FrameOutcome PaintIntoSurface(const DrawList& list, const Repaint& repaint, const Letterbox& fit,
                                bool whole);
  FrameOutcome PaintTiles(const LayeredTiles::Plan& plan, std::span<const Rect> areas, const Letterbox& fit);

  // driver_strokes.cpp: the driver's painting, and the textures it paints with.
  bool Paint(const DrawList& list, const Repaint& repaint, const Letterbox& fit);
  void PrepareTextures(const Repaint& repaint);
  bool Fill(std::span<const Rect> areas, Color color, const Letterbox& fit);
  bool DrawStroke(const DrawList& list, const Repaint::Stroke& stroke, const Letterbox& fit);
  /// Null where the driver could not take the picture.
  SDL_Texture* TextureFor(const std::shared_ptr<Picture>& picture, Rendition rendition);
  /// None where the driver could not make the texture or fill it.
  Texture Upload(int width, int height, const void* pixels);

  Rect screen_;
  SDL_Window* window_;
  FramePath path_;
  /// On the surface's path, a window that is never shown, for the renderer to keep its frame in: its own
  /// picture, which is as large as the window's and follows it.
  WindowHandle painter_window_{nullptr, SDL_DestroyWindow};
  /// None on the surface's path where our own painter paints, as there is no driver that blends as we draw.
  RendererHandle renderer_{nullptr, SDL_DestroyRenderer};
  /// Mesa's OpenGL calls that read the kept frame straight into the window's surface, its rows from the
  /// top, where SDL reads into a buffer of its own, turns it over and converts it: none where the driver is
  /// not Mesa's OpenGL.
  struct StraightRead {
    void (*pixel_store)(unsigned name, int value) = nullptr;
    void (*read_pixels)(int x, int y, int width, int height, unsigned format, unsigned type,
                        void* pixels) = nullptr;
    unsigned (*get_error)() = nullptr;
  };
  std::optional<StraightRead> straight_read_;
  Painter painter_ = Painter::Driver;
  /// Of the frame last shown.
  glm::ivec2 painted_size_{};
  /// Of the driver's kept frame; none until it holds one.
  glm::ivec2 kept_size_{};
  /// The window needs the whole of its picture again.
  bool stale_ = false;
  /// Frames in a row that the driver failed to paint.
  int failed_frames_ = 0;
  std::vector<SDL_Rect> changed_pixels_;
  /// What the window shows, and what the driver's kept frame holds, which our own painter leaves behind.
  RepaintPlan shown_plan_;
  RepaintPlan kept_plan_;
  /// What lies under the small changes that our own painter paints while the driver paints the large ones.
  LayeredTiles layered_;
  std::map<std::pair<std::uint64_t, Rendition>, CachedTexture> textures_;
  std::vector<SDL_Vertex> vertices_;
  std::optional<PaintedFrame> ahead_;
  /// The first `batches` batches of a frame, painted whole at the frame's size, whose digest was `key`.
  struct KeptUnder {
    Texture texture;
    glm::ivec2 size{};
    std::size_t batches = 0;
    std::uint64_t key = 0;
    Picture::CacheClock::time_point used;
  };
  std::optional<KeptUnder> under_;
  /// Of the last frame that the driver painted, and how many of its batches had lasted from the one before.
  Layers last_layers_;
  std::size_t last_lasting_ = 0;
};

}  // namespace nestwell
