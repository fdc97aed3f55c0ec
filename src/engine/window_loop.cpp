#include "engine/window_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/graphics/frame_tunables.h"
#include "engine/graphics/repaint_plan.h"
#include "engine/graphics/typesetter.h"
#include "engine/graphics/window.h"
#include "engine/input/input.h"
#include "engine/view/screen.h"
#include "engine/view/view.h"

namespace nestwell {
namespace {

using Steady = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

using FrameTunables::kPacingSlack;
using FrameTunables::kPastTheTick;
using FrameTunables::kSettlingFrames;
using FrameTunables::kStillPoll;

Steady::time_point NextPoll(Steady::time_point now) {
  const Duration wall = std::chrono::system_clock::now().time_since_epoch();
  const Duration next = kStillPoll * (std::floor(wall / kStillPoll) + 1) + kPastTheTick;
  return now + std::chrono::duration_cast<Steady::duration>(next - wall);
}

/// When what is on the screen next changes by what it has said of itself; none if nothing has. Timers that
/// come due close together are run in one frame, at the last of them.
std::optional<Steady::time_point> DueAt(Steady::time_point now) {
  const auto due = Engine::SecondsToChange(FrameTunables::kGatheredDues.count());
  if (!due) return std::nullopt;
  return now + std::chrono::duration_cast<Steady::duration>(Duration(*due));
}

void Handle(const WindowEvent& event) {
  switch (event.kind) {
    case WindowEvent::Kind::PointerDown: return Input::Press(event.position);
    case WindowEvent::Kind::PointerMove: return Input::Move(event.position);
    case WindowEvent::Kind::PointerUp: return Input::Release(event.position);
    case WindowEvent::Kind::Wheel: return Input::Scroll(event.wheel.y - event.wheel.x);
    case WindowEvent::Kind::Text: return Input::Type(event.text);
    case WindowEvent::Kind::FocusLost: return Engine::SetFocus(false);
    case WindowEvent::Kind::FocusGained: return Engine::SetFocus(true);
    case WindowEvent::Kind::Quit: return Engine::Quit();
    case WindowEvent::Kind::KeyDown:
      if (!event.repeat || event.text == "Backspace") Input::PressKey(event.text);
      return;
  }
}

FrameOutcome RunFrameWith(Window& window, double real_seconds, const std::vector<WindowEvent>& events) {
  for (const WindowEvent& event : events) Handle(event);
  if (const float zoom = window.Zoom(); std::exchange(Screen::zoom, zoom) != zoom)
    Typesetter::ForgetPictures();
  FrameOutcome outcome = FrameOutcome::Unchanged;
  // One list for every frame, emptied but not freed: grown anew each frame, a board's passed the size at
  // which memory is mapped for it, and giving that back each frame stopped every core.
  thread_local DrawList list;
  Engine::RunFrame(real_seconds, [&] {
    // Emptied however the frame ends, so that it holds no picture between frames.
    const struct Emptied {
      DrawList& list;
      ~Emptied() { list.Clear(kBlack); }
    } emptied{list};
    View::Draw(list);
    outcome = window.Present(list);
  });
  return outcome;
}

}  // namespace

DrawList RehearseFrame() {
  DrawList list;
  Engine::RunFrame(0, [&] {
    View::Draw(list);
    const auto runs = SplitIntoRuns(list, 1);
    Picture::Prepare(RepaintPlan(Screen::Size()).Next(list, runs).Pictures());
  });
  return list;
}

FrameOutcome RunFrameIn(Window& window, double real_seconds) {
  return RunFrameWith(window, real_seconds, window.PollEvents());
}

void RunInWindow(Window& window, double seconds) {
  const Duration period(1.0 / Screen::frameRate);
  auto began = Steady::now();
  const auto end = began + std::chrono::duration_cast<Steady::duration>(Duration(std::min(seconds, 1e9)));
  int unexplained = 0;
  // When something had said that it changes the screen: a tween, input held, a clip, or a motion that only
  // decorates, on a step of its pace. The first frame is always foretold.
  std::optional<Steady::time_point> due = began;
  while (!Engine::IsQuitting() && began < end) {
    const auto previous = std::exchange(began, Steady::now());
    // By when the frame runs, not when the loop last looked: a step that fell a little after the frame the
    // loop had in mind, as after a slow frame, is still foretold, and does not start the settling again.
    const bool foretold = due && *due <= began + period / 2;
    const auto events = window.PollEvents();
    const FrameOutcome outcome = RunFrameWith(window, Duration(began - previous).count(), events);
    // A frame that failed is painted again whole with the next, which the loop does not sleep before.
    if (!events.empty() || (!foretold && outcome != FrameOutcome::Unchanged)) {
      unexplained = 0;
    } else if (!foretold) {
      ++unexplained;
    }
    // A frame that was not shown, or not held to the display, leaves nothing else to wait for the next.
    const auto next =
        began + std::chrono::duration_cast<Steady::duration>(
                    period - (outcome == FrameOutcome::Paced ? kPacingSlack.Value() : Duration()));
    const auto now = Steady::now();
    due = DueAt(now);
    const auto wake = std::min({due.value_or(Steady::time_point::max()), NextPoll(now), end});
    if ((due && *due <= next + period / 2) || unexplained < kSettlingFrames || wake <= next) {
      std::this_thread::sleep_until(next);
      continue;
    }
    window.WaitForEvent(Duration(wake - now).count());
    Time::PassIdle(std::max(Duration(Steady::now() - next).count(), 0.0));
  }
}

}  // namespace nestwell
