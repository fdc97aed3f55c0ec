/*
 * Moves a pointing hand along a path over board cells, and detects a move by a change in the
 * number left. Show remembers its cells so that a refused swap can start the path afresh; Hide
 * keeps that memory and Forget clears it. Every Show first stops the tasks of the one before.
 */
#include "level/dialogue/dialogue_helper.h"

#include "engine/core/time.h"
#include "engine/view/sprite_renderer.h"
#include "match3/board/slot.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr double kEntrySeconds = 0.1;
constexpr float kUnitsPerSecond = 2;

}  // namespace

Wait NextMove() { return NextMove(SessionInfo::current->GetMovesCount()); }

Wait NextMove(int before) {
  return Until([before] { return SessionInfo::current->GetMovesCount() != before; });
}

void DialogueHelper::Initialize() {
  renderer = Get<SpriteRenderer>();
  Project::onSwapRefused.Connect(this, &DialogueHelper::Remind);
}

void DialogueHelper::Remind() {
  if (!slots_.empty()) Show(std::vector(slots_));
}

void DialogueHelper::Show(const std::vector<int2>& slots) {
  Hide();
  slots_ = slots;
  std::vector<Vec2> path;
  for (const int2 place : slots) {
    if (const auto cell = Slot::HasSlot(place)) path.push_back(cell->Centre());
  }
  if (path.empty()) return;

  // The last cell is left out, as the hand is already there: A, B, C becomes A, B, C, B, A, and a
  // single cell adds nothing.
  const std::vector<Vec2> way_back(path.rbegin() + 1, path.rend());
  if (loopingMode == LoopingMode::PingPong) path.insert(path.end(), way_back.begin(), way_back.end());
  if (loopingMode == LoopingMode::Circle) path.push_back(path.front());
  StartTask(Travel(std::move(path)));
  if (autohide) StartTask(HideAfterMove());
}

void DialogueHelper::Hide() {
  renderer->SetEnabled(false);
  StopTasks();
}

void DialogueHelper::Forget() {
  Hide();
  slots_.clear();
}

Task DialogueHelper::Travel(std::vector<Vec2> path) {
  co_await Seconds(kEntrySeconds);
  renderer->SetEnabled(true);
  for (;;) {
    Vec2 position = path.front();
    GetNode().SetPosition(position);
    for (const Vec2 next : path) {
      while (position != next) {
        position = MoveTowards(position, next, kUnitsPerSecond * Time::Delta());
        GetNode().SetPosition(position);
        co_await NextFrame();
      }
    }
    // With a single cell the inner loop never waits, so without this the task would spin without
    // yielding.
    co_await NextFrame();
  }
}

Task DialogueHelper::HideAfterMove() {
  co_await NextMove();
  Forget();  // the move it showed is made
}

}  // namespace nestwell
