/*
 * Drives the game as a player would: names are resolved to visible nodes, nodes to screen points,
 * and points to presses fed into Input. Game time moves only when RunFrames runs a frame, so each
 * wait here is counted in frames. Tap joins the parts: FirstTapPoint searches through FindVisible
 * and TapPoint, RunFrames lets the game move on, and TapAt presses. The one shared state is
 * frame_runner, which a living FrameRunner fills.
 */
#include "play/player.h"

#include <fmt/core.h>

#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/input/gesture.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/view/screen.h"
#include "engine/view/view.h"
#include "platform/text/strings.h"

namespace nestwell::Player {
namespace {

/// Where a tap is tried, as shares of the node's rectangle: the middle first.
constexpr float kTapShares[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.08f, 0.92f};
/// Pixels a frame: a button that moves faster is still on its way.
constexpr float kRestingSpeed = 2;

std::function<void()> frame_runner;

bool IsBoundTo(const Node& node, std::string_view action) {
  const auto button = node.Get<Button>();
  if (!button) return false;
  for (const auto& call : button->onClick.bound.calls) {
    // A call of Open with the argument 2 answers to both "Open" and "Open(2)"; one without an
    // argument also answers to "Open()".
    if (call.action == action || fmt::format("{}({})", call.action, call.argument.value_or("")) == action)
      return true;
  }
  return false;
}

// The ancestors must come in this order, but others may lie between them: "A/C" fits a node at
// A/B/C/D.
bool LiesBelow(const Node& node, std::string_view ancestors) {
  const std::string path = '/' + node.Path();
  std::size_t from = 0;
  for (const std::string& name : Strings::SplitTrimmed(ancestors, '/')) {
    from = path.find('/' + name + '/', from);
    // Steps on by one character only, since neighbours share a slash: in "/A/B/C", "/A/" is found
    // at 0 and "/B/" at 2. The comparison sees the value from before the increment.
    if (from++ == path.npos) return false;
  }
  return true;
}

// The node that takes the press may be a descendant of the one asked about, and it is that
// descendant that must be interactable.
bool Reaches(Node& node, Vec2 point) {
  if (!Rect{{}, Screen::Size()}.Contains(point)) return false;
  const Ref<Node> pressed = Gesture::PressedAt(point);
  return pressed && pressed->IsWithin(node) && pressed->Get<PointerTarget>()->IsInteractable();
}

std::optional<Vec2> FirstTapPoint(std::string_view name) {
  for (const auto& node : FindVisible(name)) {
    if (const auto point = TapPoint(*node)) return point;
  }
  return std::nullopt;
}

// Judges the first match only, by what lies over its centre, although Tap tries every match at
// many points.
std::string WhyNoTap(std::string_view name) {
  const auto nodes = FindVisible(name);
  if (nodes.empty()) return fmt::format("nothing visible is called {}", name);
  const Node& node = *nodes.front();
  const auto cover = View::HitAt(View::WorldToScreen(node).Point(node.WorldBounds().Centre()));
  if (cover && !cover->IsWithin(node)) return fmt::format("{} is covered by {}", node.Path(), cover->Path());
  return fmt::format("{} takes no tap: it is off the screen, switched off or no button", node.Path());
}

}  // namespace

FrameRunner::FrameRunner(std::function<void()> run_frame) { frame_runner = std::move(run_frame); }

// Goes back to the engine's own frame, not to a function that an earlier runner had set.
FrameRunner::~FrameRunner() { frame_runner = nullptr; }

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) frame_runner ? frame_runner() : Engine::RunFrame(kFrameSeconds);
}

// Rounds to the nearest frame: 0.5 s is 30 frames, and 0.02 s is one.
void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

// The condition is tested before the first frame, so one that already holds costs no game time.
void RunUntil(std::string_view what, const std::function<bool()>& condition, double patience) {
  for (int frames = 0; !condition(); ++frames) {
    if (frames * kFrameSeconds > patience)
      throw Stuck(fmt::format("waited {} s in vain for {}", patience, what));
    RunFrames();
  }
}

std::vector<Ref<Node>> FindVisible(std::string_view name) {
  const auto slash = name.rfind('/');
  // Without a slash, npos + 1 wraps round to 0 and the whole name is kept.
  const std::string_view last = name.substr(slash + 1);
  const std::string_view ancestors = slash == name.npos ? "" : name.substr(0, slash);
  std::vector<Ref<Node>> found;
  World::WalkActive([&](Node& node) {
    const bool named = node.name == last || IsBoundTo(node, last);
    if (named && LiesBelow(node, ancestors) && View::IsVisible(node)) found.emplace_back(node);
  });
  return found;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const auto& label : World::FindAll<Text>()) {
    const Node& node = label->GetNode();
    if (!label->IsEnabled() || label->GetText().empty() || !View::IsVisible(node)) continue;
    const Vec2 centre = View::WorldToScreen(node).Point(node.WorldBounds().Centre());
    // A label that is partly off the screen still counts while its centre is on it.
    if (Rect{{}, Screen::Size()}.Contains(centre)) texts.push_back(label->GetText());
  }
  return texts;
}

std::optional<Vec2> TapPoint(Node& node) {
  // Takes points from the node's own space through the world to the screen, so the shares follow
  // the node when it is turned or scaled.
  const Transform to_screen = View::WorldToScreen(node) * node.ToWorld();
  const Rect rect = node.LocalRect();
  for (const float y : kTapShares) {
    for (const float x : kTapShares) {
      // In a 200 by 100 rectangle with its corner at 0, the first point is (100, 50) and the
      // second (70, 50).
      const Vec2 point = to_screen.Point(rect.min + rect.Size() * Vec2{x, y});
      if (Reaches(node, point)) return point;
    }
  }
  return std::nullopt;
}

bool CanTap(std::string_view name) { return FirstTapPoint(name).has_value(); }

void Tap(std::string_view name) {
  constexpr int kFramesBetweenLooks = 6;
  for (int frames = 0; frames * kFrameSeconds < kTapPatience; frames += kFramesBetweenLooks) {
    const auto before = FirstTapPoint(name);
    RunFrames(before ? 1 : kFramesBetweenLooks);
    // Looks again after one frame: a point that went from x = 100 to 103 is still moving, one that
    // went to 101 is at rest and is tapped.
    const auto after = before ? FirstTapPoint(name) : std::nullopt;
    if (after && Distance(*before, *after) < kRestingSpeed) return TapAt(*after);
  }
  throw Stuck(WhyNoTap(name));
}

void TapAt(Vec2 screen_point) {
  Input::Press(screen_point);
  Input::Release(screen_point);
  RunFrames(3);
}

void Drag(Vec2 from, Vec2 to, int frames) {
  Input::Press(from);
  RunFrames();
  for (int step = 1; step <= frames; ++step) {
    // Step 12 of 12 gives a share of 1, so the last move lands on the target before the release.
    // The casts matter: whole division would give 0 until then.
    Input::Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(frames)));
    RunFrames();
  }
  Input::Release(to);
  RunFrames();
}

void Back() {
  Input::PressKey("Escape");
  RunFrames(2);
}

}  // namespace nestwell::Player
