/*
 * Queues incoming events and plays them out frame by frame. `Dispatch` moves a few from the queue
 * into the frame's state, then passes them to the gesture, the scroll targets and the back
 * listeners; the query functions read that same state until the next `Dispatch`. The state is
 * shared and has no lock, so calls belong on one thread.
 */
#include "engine/input/input.h"

#include <deque>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/gesture.h"
#include "engine/view/view.h"
#include "platform/platform.h"

namespace nestwell::Input {
namespace {

struct Queued {
  enum class Kind { Press, Move, Release, Scroll, Key, Text };

  Kind kind;
  // For a scroll, `y` holds the notches and no place.
  Vec2 position{};
  std::string text;
};

/// What lasts for one frame only.
struct Happenings {
  bool pressed = false;
  bool moved = false;
  bool released = false;
  bool back = false;
  float scrolled = 0;
  std::vector<std::string> keys;
  std::string typed;
};

std::deque<Queued> queue;
bool back_withheld = false;
Happenings now;
Vec2 pointer{};
bool held = false;
Gesture gesture;

void TakeKey(const std::string& key) {
  if (key == "Escape") now.back = true;
  if (key == "Backspace") now.typed += '\b';
  if (key == "Return") now.typed += '\n';
  if (Platform::DevMode()) now.keys.push_back(key);
}

void Take(const Queued& event) {
  switch (event.kind) {
    // A second press while held only moves the pointer, and a release counts only after a press.
    case Queued::Kind::Press: now.pressed = !std::exchange(held, true); break;
    case Queued::Kind::Move: now.moved = true; break;
    case Queued::Kind::Release: now.released = std::exchange(held, false); break;
    // Returns instead of breaking, or the notches would overwrite the pointer's position.
    case Queued::Kind::Scroll: now.scrolled += event.position.y; return;
    case Queued::Kind::Key: return TakeKey(event.text);
    case Queued::Kind::Text: now.typed += event.text; return;
  }
  pointer = event.position;
}

/// However quick a swipe is, its press, its movement and its release each get a frame.
void TakeEvents() {
  now = {};
  // A press, two moves and a release queued together take three frames: the press ends the first,
  // both moves share the second, and the release waits for the third. A back key also ends its
  // frame, so two of them are never merged.
  while (!queue.empty() && !now.pressed && !now.released && !now.back) {
    if (queue.front().kind == Queued::Kind::Release && now.moved) break;
    Take(queue.front());
    queue.pop_front();
  }
}

}  // namespace

Vec2 Position() { return pointer; }
bool WasPressed() { return now.pressed; }
bool WasReleased() { return now.released; }
bool IsHeld() { return held; }
bool IsOverInterface() { return static_cast<bool>(View::HitAt(pointer)); }
bool WasBackPressed() { return now.back; }
void WithholdBack() { back_withheld = true; }
const std::string& Typed() { return now.typed; }

bool WasKeyPressed(std::string_view key) {
  return std::find(now.keys.begin(), now.keys.end(), key) != now.keys.end();
}

void Press(Vec2 position) { queue.push_back({Queued::Kind::Press, position}); }
void Move(Vec2 position) { queue.push_back({Queued::Kind::Move, position}); }
void Release(Vec2 position) { queue.push_back({Queued::Kind::Release, position}); }
void Scroll(float notches) { queue.push_back({Queued::Kind::Scroll, {0, notches}}); }
void PressKey(std::string key) { queue.push_back({Queued::Kind::Key, {}, std::move(key)}); }
void Type(std::string text) { queue.push_back({Queued::Kind::Text, {}, std::move(text)}); }

void Dispatch() {
  TakeEvents();
  if (now.pressed) gesture.Press(pointer);
  if (held && !now.pressed) gesture.Hold(pointer);
  if (now.released) gesture.Release(pointer);
  // Notches of one frame are summed, so one up and one down send nothing.
  if (now.scrolled != 0) Gesture::Scroll(pointer, now.scrolled);
  // Cleared even when no back key came, so an overlay must ask again for each frame. Clearing it
  // before `NotifyBack` lets a listener's own request count for the next one.
  const bool withheld = std::exchange(back_withheld, false);
  if (now.back && !withheld) World::NotifyBack();
}

}  // namespace nestwell::Input
