/*
 * Keeps two edge markers on the borders of the active window while a level runs. Level start
 * launches a task that reads the window afresh each frame; level end stops it and hides both.
 */
#include "match3/presentation/deep_level_edges.h"

#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "match3/design/level_design.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr float kCellsPerSecond = 9;

}  // namespace

void DeepLevelEdges::Describe(Schema& schema) {
  schema.Field("top", top);
  schema.Field("bottom", bottom);
}

void DeepLevelEdges::Initialize() {
  Project::onLevelStart.Connect(this, [this] { StartTask(FollowWindow()); });
  Project::onLevelEnd.Connect(this, [this] {
    // Stopped first, so that the task cannot show the edges again.
    StopTasks();
    top->SetActive(false);
    bottom->SetActive(false);
  });
}

bool DeepLevelEdges::MoveEdge(Node& edge, int target, bool immediate) {
  const float cell = Project::main->slot_offset;
  const Vec2 goal{0, static_cast<float>(target) * cell};
  // Real time keeps the edges sliding during a pause: a frame of 1/60 s moves them 0.15 of a cell.
  const float step = kCellsPerSecond * cell * Time::UnscaledDelta();
  edge.SetPosition(immediate ? goal : MoveTowards(edge.Position(), goal, step));
  return Near(edge.Position(), goal);
}

Task DeepLevelEdges::FollowWindow() {
  for (bool first = true; SessionInfo::current; first = false) {
    const area window = SessionInfo::current->activeArea;
    const area board = SessionInfo::current->design->area();
    Follow(*top, window.up() + 1, board.up() - window.up(), first);
    Follow(*bottom, window.down(), window.down() - board.down(), first);
    co_await NextFrame();
  }
}

void DeepLevelEdges::Follow(Node& edge, int target, int rows_beyond, bool immediate) {
  const bool arrived = MoveEdge(edge, target, immediate);
  // An edge with nothing beyond it stays visible until its slide is over.
  edge.SetActive(rows_beyond > 0 || !arrived);
  if (const Ref<Node> shade = edge.Find("Shade"); shade && arrived) {
    shade->sizeDelta.y =
        static_cast<float>(rows_beyond) * Project::main->slot_offset + shade->anchoredPosition.y;
  }
}

}  // namespace nestwell
