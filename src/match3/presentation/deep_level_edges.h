#pragma once

#include "gamecore/live_content.h"

namespace nestwell {

/// Marks the top and the bottom of a deep level's window, where there are rows beyond, and slides along with
/// it. An edge's child "Shade" is stretched over those rows.
class DeepLevelEdges final : public ILiveContent {
 public:
  Ref<Node> top;
  Ref<Node> bottom;

  /// Towards the line under row `target`; true once it is there.
  static bool MoveEdge(Node& edge, int target, bool immediate);

  void Initialize() override;
  void Describe(Schema& schema) override;

 private:
  Task FollowWindow();
  static void Follow(Node& edge, int target, int rows_beyond, bool immediate);
};

}  // namespace nestwell
