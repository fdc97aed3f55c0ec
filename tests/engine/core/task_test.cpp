/*
 * Starts coroutine tasks, timed calls and signals on probes and checks in what order they go on
 * and what ends them. Tasks write to a shared list of notes before and after each wait, and the
 * tests move time by running frames. Most checks empty or read that list after an exact number of
 * frames, so one frame more or less shows.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/probe.h"

namespace nestwell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Tasks : public EngineTest {
 protected:
  // Takes its strings by value: they are kept with the suspended task, while references to the
  // caller's temporaries would dangle after the first wait.
  Task Note(std::string first, Wait wait, std::string second) {
    notes.push_back(first);
    co_await wait;
    notes.push_back(second);
  }

  Task Do(std::function<void()> deed) {
    co_await NextFrame();
    // Must outlive the deed even when the deed ends this very task, since it is read right after.
    // The wait that follows is where an ended task stops, so "went on" is never noted.
    const std::string local = "long enough to live on the heap, where a sanitizer watches it";
    deed();
    notes.push_back(local.substr(0, 4));
    co_await NextFrame();
    notes.emplace_back("went on");
  }

  std::vector<std::string> notes;
};

TEST_F(Tasks, RunAtOnceAndResumeInStartOrder) {
  const auto owner = NewProbe("Owner");
  owner->StartTask(Note("a", EndOfFrame(), "end"));
  owner->StartTask(Note("b", NextFrame(), "first"));
  owner->StartTask(Note("c", Seconds(0), "second"));
  // A condition that already holds doesn't suspend at all, so "no wait" is noted before any frame.
  owner->StartTask(Note("d", Until([] { return true; }), "no wait"));
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("a", "b", "c", "d", "no wait"));
  Player::RunFrames();
  // The task started first comes last, since it waits for the end of the frame; the other two keep
  // their start order.
  EXPECT_THAT(notes, ElementsAre("first", "second", "end"));
}

TEST_F(Tasks, GameTimeStopsWithThePauseAndRealTimeDoesNot) {
  const auto owner = NewProbe("Owner");
  owner->StartTask(Note("", Seconds(0.5), "game"));
  owner->StartTask(Note("", RealSeconds(0.5), "real"));
  notes.clear();
  Time::scale = 0;
  Player::RunSeconds(1);
  Time::scale = 1;
  // The pause used up none of the 30 frames that 0.5 s takes, so 29 are still one too few.
  Player::RunFrames(29);
  EXPECT_THAT(notes, ElementsAre("real"));
  Player::RunFrames();
  EXPECT_THAT(notes, ElementsAre("real", "game"));
}

TEST_F(Tasks, OneThatEndsItselfFinishesItsStepAndNoMore) {
  const std::function<void(Probe&)> endings[] = {
      [](Probe& owner) { owner.GetNode().Destroy(); },
      [](Probe& owner) { owner.Remove(); },
      [](Probe& owner) { owner.SetActive(false); },
      [](Probe& owner) { owner.StopTasks(); },
  };
  for (const auto& end : endings) {
    const auto owner = NewProbe("Owner");
    const TaskHandle task = owner->StartTask(Do([&] { end(*owner); }));
    Player::RunFrames(3);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("long"));
    EXPECT_FALSE(task.IsRunning());
  }
}

TEST_F(Tasks, AStaleHandleEndsOnlyTheTaskThatUsedIt) {
  const auto owner = NewProbe("Owner");
  const auto gone = NewProbe("Gone");
  gone->GetNode().Destroy();
  Player::RunFrames();
  NewProbe("Reuses the memory");

  // The inner task is passed as a parameter, not captured: the lambda is gone at the end of this
  // statement, but parameters live on with the coroutine. The failure inside ends the outer task
  // too, and the next one runs on unharmed.
  owner->StartTask([](Task inner) -> Task { co_await inner; }(Do([gone] { gone->Note("used"); })));
  owner->StartTask(Do([] {}));
  Player::RunFrames(2);
  EXPECT_THAT(notes, ElementsAre("long", "went on"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Owner: used a missing or destroyed Probe")));
}

TEST_F(Tasks, AStepperGetsWhatNestedTasksYieldAndHonoursTheirWaits) {
  const auto inner = []() -> Task {
    co_yield 1;
    co_await Seconds(1);
    co_yield 2;
  };
  TaskStepper stepper([](Task nested) -> Task { co_await nested; }(inner()));
  std::vector<std::pair<int, std::int64_t>> yields;
  for (; stepper.Step(); Player::RunFrames()) {
    if (const auto value = stepper.Yielded<int>()) yields.emplace_back(*value, Time::Frame());
  }
  // The wait begins with the step on frame 1 and takes 60 frames, so 2 arrives on frame 61. The
  // steps in between yield nothing.
  EXPECT_THAT(yields, ElementsAre(std::pair(1, 0), std::pair(2, 61)));
}

TEST_F(Tasks, InvocationsStackSurviveDeactivationAndAreCancelledByName) {
  const auto owner = NewProbe("Owner");
  const auto doomed = NewProbe("Doomed");
  for (const char* name : {"b", "a", "cancelled", "b", "cancelled"}) {
    owner->Invoke(name, 0.1, [this, name] { notes.emplace_back(name); });
  }
  doomed->Invoke("a", 0.1, [this] { notes.emplace_back("doomed"); });
  // Drops both calls of that name, while the two named "b" both stay. Unlike tasks, calls also
  // outlast deactivation, but not the destruction of their owner.
  owner->CancelInvoke("cancelled");
  owner->SetActive(false);
  doomed->GetNode().Destroy();
  Player::RunFrames(5);
  EXPECT_THAT(notes, IsEmpty());
  Player::RunSeconds(1);
  EXPECT_THAT(notes, ElementsAre("b", "a", "b"));
}

TEST_F(Tasks, ASignalWorksOnASnapshotAndDropsDeadListeners) {
  const auto first = NewProbe("First");
  const auto second = NewProbe("Second");
  Signal<int> signal;
  signal.Connect(first.Get(), [&](int depth) {
    notes.push_back("first " + std::to_string(depth));
    signal.Disconnect(first.Get());
    signal.Emit(depth + 1);
  });
  signal.Connect(second.Get(), [&](int depth) { notes.push_back("second " + std::to_string(depth)); });
  signal.Emit(0);
  second->Remove();
  Player::RunFrames();
  signal.Emit(5);
  // The first listener disconnects itself and emits 1 from within, which reaches only the second.
  // Then the outer emission goes on through its own snapshot with 0. Nobody is left to hear 5.
  EXPECT_THAT(notes, ElementsAre("first 0", "second 1", "second 0"));
}

}  // namespace
}  // namespace nestwell
