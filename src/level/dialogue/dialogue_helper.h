#pragma once

#include <vector>

#include "gamecore/live_content.h"
#include "gamecore/maths/grid.h"

namespace nestwell {

class SpriteRenderer;

/// Until the number of moves left changes, or differs from `before`.
Wait NextMove();
Wait NextMove(int before);

/// The hand that travels over cells to show a move. Once made, it stays on the board for the level.
class DialogueHelper final : public ILiveContent {
 public:
  /// After the last cell it jumps to the first, retraces its way, or moves on to the first.
  enum class LoopingMode { Loop, PingPong, Circle };

  bool autohide = true;
  LoopingMode loopingMode = LoopingMode::Loop;

  /// Places without a cell are left out.
  void Show(const std::vector<int2>& slots);
  /// Stops where it is; a swap that the tutorial holds back shows the way again.
  void Hide();
  /// Hides it for good.
  void Forget();

  void Initialize() override;

 private:
  Task Travel(std::vector<Vec2> path);
  Task HideAfterMove();
  /// Shows the move from its start, at once.
  void Remind();

  Ref<SpriteRenderer> renderer;
  std::vector<int2> slots_;
};

}  // namespace nestwell
