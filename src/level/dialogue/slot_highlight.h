#pragma once

#include <vector>

#include "gamecore/live_content.h"
#include "gamecore/maths/grid.h"
#include "match3/presentation/cues.h"

namespace nestwell {

class ContentAnimator;
class SlotRenderer;

/// A glowing frame around the cells that a dialogue talks about.
class SlotHighlight final : public ILiveContent, public IAnimated {
 public:
  /// Goes with the next move.
  bool autohide = true;

  Task Show(std::vector<int2> slots);
  Task Hide(bool kill);
  void HideAndKill() { StartTask(Hide(true)); }
  bool IsShown() const { return !hidden; }

  void Initialize() override;
  std::vector<std::string> GetAnimationNames() const override { return {"Show", "Hide"}; }

 private:
  Task HideAfterMove();

  Ref<SlotRenderer> renderer;
  Ref<ContentAnimator> animator;
  bool hidden = true;
  TaskHandle watching_;
};

}  // namespace nestwell
