// The renderer's path: each changed frame painted whole into the renderer's own picture, and presented.
#include "engine/graphics/screen_renderer.h"
#include "engine/graphics/sdl_drawing.h"
#include "engine/graphics/snapshot.h"

namespace nestwell {

FrameOutcome ScreenRenderer::PresentWhole(const DrawList& list, std::span<const DrawRun> runs,
                                          const Letterbox& fit) {
  if (painter_ == Painter::Ours) return PresentOurPainting(list, fit);
  // What is drawn into the renderer's own picture is gone once it is presented: the plan gives it all.
  shown_plan_.Forget();
  const Repaint repaint = shown_plan_.Next(list, runs);
  if (!SdlDrawing::ClearToBlack(renderer_.get()) || !Paint(list, repaint, fit)) {
    DriverFailed();
    return FrameOutcome::Failed;
  }
  failed_frames_ = 0;
  SDL_RenderPresent(renderer_.get());
  return FrameOutcome::Paced;
}

/// Paints the whole frame with the processor, at the logical size, and presents it scaled.
FrameOutcome ScreenRenderer::PresentOurPainting(const DrawList& list, const Letterbox& fit) {
  const glm::ivec2 size(screen_.Size());
  const Bitmap picture = Snapshot(list, size.x, size.y);
  const SDL_Rect screen = SdlDrawing::ToArea(screen_, fit);
  const Texture texture = Upload(size.x, size.y, picture.pixels.data());
  if (!texture || !SdlDrawing::ClearToBlack(renderer_.get()) ||
      SDL_RenderCopy(renderer_.get(), texture.get(), nullptr, &screen) != 0) {
    return FrameOutcome::Failed;
  }
  SDL_RenderPresent(renderer_.get());
  return FrameOutcome::Paced;
}

}  // namespace nestwell
