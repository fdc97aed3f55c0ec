#include "engine/window_loop.h"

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

/// Wakes a little early, so that a display that paces the frames itself is never missed.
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

void RehearseFrame() {
  Engine::RunFrame(0, [] {
    DrawList list;
    View::Draw(list);
    const auto runs = SplitIntoRuns(list, 1);
    Picture::Prepare(RepaintPlan(Screen::Size()).Next(list, runs).Pictures());
  });
}

void RunFrameIn(Window& window, double real_seconds) {
  for (const WindowEvent& event : window.PollEvents()) Handle(event);
  Screen::zoom = window.Zoom();
  Engine::RunFrame(real_seconds, [&] {
    DrawList list;
    View::Draw(list);
    window.Present(list);
  });
}

void RunInWindow(Window& window) {
  auto began = Steady::now();
  while (!Engine::IsQuitting()) {
    const auto previous = std::exchange(began, Steady::now());
    RunFrameIn(window, Duration(began - previous).count());
    std::this_thread::sleep_until(began + Duration(1.0 / Screen::frameRate) - kPacingSlack);
  }
}

}  // namespace nestwell
