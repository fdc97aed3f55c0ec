#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

/// Plays the game without a window, through real input, on a fixed step. For play scripts, tests and tools.
namespace nestwell::Player {

constexpr double kFrameSeconds = 1.0 / 60;
/// How long a player waits, in game seconds, for a button to come within reach, or for anything else.
constexpr double kTapPatience = 10;
constexpr double kPatience = 60;

/// A step that could not be done.
class Stuck : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// While it lives, the player's frames are run by this function: in a window, say.
class FrameRunner {
 public:
  explicit FrameRunner(std::function<void()> run_frame);
  ~FrameRunner();
  FrameRunner(const FrameRunner&) = delete;
  FrameRunner& operator=(const FrameRunner&) = delete;
};

void RunFrames(int count = 1);
void RunSeconds(double seconds);
/// Throws `Stuck`, naming what it waited for, when that does not come.
void RunUntil(std::string_view what, const std::function<bool()>& condition, double patience = kPatience);

/// The visible nodes of that name, or whose button is bound to that action ("Open" or "Open(2)").
/// "Panel/Name" asks for one below a node or scene "Panel".
std::vector<Ref<Node>> FindVisible(std::string_view name);
/// The labels that are on the screen.
std::vector<std::string> VisibleTexts();
/// A screen point at which a tap reaches this node; none when it is covered, off the screen or switched off.
std::optional<Vec2> TapPoint(Node& node);
bool CanTap(std::string_view name);

/// Waits for the node to come within reach and hold still, and taps it.
void Tap(std::string_view name);
void TapAt(Vec2 screen_point);
void Drag(Vec2 from, Vec2 to, int frames = 12);
void Back();

}  // namespace nestwell::Player
