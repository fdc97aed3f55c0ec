/*
 * Shows and hides a frame around cells with clips, and can take it away at the next move.
 */
#include "level/dialogue/slot_highlight.h"

#include "level/dialogue/dialogue_helper.h"
#include "match3/presentation/content_animator.h"
#include "match3/presentation/slot_renderer.h"

namespace nestwell {

void SlotHighlight::Initialize() {
  renderer = Get<SlotRenderer>();
  animator = Get<ContentAnimator>();
}

Task SlotHighlight::Show(std::vector<int2> slots) {
  // The watch of an earlier Show would otherwise close the new frame.
  watching_.Stop();
  renderer->Rebuild(std::move(slots));
  hidden = false;
  if (autohide) watching_ = StartTask(HideAfterMove());
  co_await animator->PlayAndWait("Show");
}

Task SlotHighlight::Hide(bool kill) {
  if (IsShown()) {
    co_await animator->PlayAndWait("Hide");
    // Cleared after the clip, which still needs the cells drawn.
    renderer->Clear();
    hidden = true;
  }
  if (kill) Kill();
}

Task SlotHighlight::HideAfterMove() {
  co_await NextMove();
  co_await Hide(false);
}

}  // namespace nestwell
