#include "engine/window_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/graphics/repaint_plan.h"
#include "engine/graphics/window.h"
#include "engine/input/input.h"
#include "engine/view/screen.h"
#include "engine/view/view.h"

namespace nestwell {
namespace {

using Steady = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// Wakes a little early after a frame that the display paced, so that its next is never missed.
constexpr Duration kPacingSlack{0.001};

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

bool RunFrameIn(Window& window, double real_seconds) {
  for (const WindowEvent& event : window.PollEvents()) Handle(event);
  Screen::zoom = window.Zoom();
  bool paced = false;
  Engine::RunFrame(real_seconds, [&] {
    DrawList list;
    View::Draw(list);
    paced = window.Present(list);
  });
  return paced;
}

void RunInWindow(Window& window, double seconds) {
  auto began = Steady::now();
  const auto end = began + std::chrono::duration_cast<Steady::duration>(Duration(std::min(seconds, 1e9)));
  while (!Engine::IsQuitting() && began < end) {
    const auto previous = std::exchange(began, Steady::now());
    const bool paced = RunFrameIn(window, Duration(began - previous).count());
    // A frame that was not shown, or not held to the display, leaves nothing else to wait for the next.
    std::this_thread::sleep_until(began + Duration(1.0 / Screen::frameRate) -
                                  (paced ? kPacingSlack : Duration()));
  }
}

}  // namespace nestwell
