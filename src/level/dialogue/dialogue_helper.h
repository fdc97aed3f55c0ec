#pragma once

#include <vector>

#include "gamecore/live_content.h"
#include "gamecore/maths/grid.h"

namespace nestwell {

class SpriteRenderer;

/// Until the number of moves left changes.
Wait NextMove();

/// The hand that travels over cells to show a move. Once made, it stays on the board for the level.
class DialogueHelper final : public ILiveContent {
 public:
  /// After the last cell it jumps to the first, retraces its way, or moves on to the first.
  enum class LoopingMode { Loop, PingPong, Circle };

  bool autohide = true;
  LoopingMode loopingMode = LoopingMode::Loop;

  /// Places without a cell are left out.
  void Show(const std::vector<int2>& slots);
  void Hide();

  void Initialize() override;

 private:
  Task Travel(std::vector<Vec2> path);
  Task HideAfterMove();

  Ref<SpriteRenderer> renderer;
};

}  // namespace nestwell
