#include "match3/presentation/deep_level_edges.h"

#include "engine/core/schema.h"
#include "engine/core/time.h"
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
    StopTasks();
    ShowEdges(false);
  });
}

bool DeepLevelEdges::MoveEdge(Node& edge, int target, bool immediate) {
  const float cell = Project::main->slot_offset;
  const Vec2 goal{0, static_cast<float>(target) * cell};
  const float step = kCellsPerSecond * cell * Time::UnscaledDelta();
  edge.SetPosition(immediate ? goal : MoveTowards(edge.Position(), goal, step));
  return Near(edge.Position(), goal);
}

Task DeepLevelEdges::FollowWindow() {
  ShowEdges(true);
  for (bool first = true; SessionInfo::current; first = false) {
    const area window = SessionInfo::current->activeArea;
    MoveEdge(*top, window.up() + 1, first);
    MoveEdge(*bottom, window.down(), first);
    co_await NextFrame();
  }
}

void DeepLevelEdges::ShowEdges(bool shown) {
  top->SetActive(shown);
  bottom->SetActive(shown);
}

}  // namespace nestwell
