/*
 * Binds script words to functions that act on the game as a player's hands would. `InputCommands`
 * hands out the table, and each function reads its arguments from the step that it is given. They
 * act through `Player`, `Input` or the scenes, and those that load or reveal something wait or let
 * frames run, so that the effect is there for the next step. A failed load, or a node that no
 * scroll view holds, throws `Player::Stuck`.
 */
#include "app/app.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "engine/view/screen.h"
#include "play/player.h"
#include "play/script.h"

namespace nestwell::Play {
namespace {

/// Scripts give points as a screenshot shows them: pixels from the top left.
Vec2 PointAt(const Step& step, std::size_t first) {
  // The game counts y from the bottom: on a screen 1000 high, a y of 200 becomes 800.
  return {step.Number(first), Screen::Size().y - step.Number(first + 1)};
}

void Load(const std::string& name, LoadMode mode) {
  const SceneLoad load = Scenes::Load(name, mode);
  Player::RunUntil(name, [&] { return load.IsDone(); });
  if (load.HasFailed()) throw Player::Stuck(name + " cannot be loaded");
}

void Open(const Step& step) {
  // Without a main scene the app has yet to be launched, with this scene as its first. After that,
  // the scene replaces what is loaded.
  if (!Scenes::MainName().empty()) return Load(step.Text(0), LoadMode::Single);
  if (!Scenes::Exists(step.Text(0))) throw Player::Stuck("there is no scene " + step.Text(0));
  App::Launch(step.Text(0));
  Player::RunUntil(step.Text(0), App::IsReady);
}

void Reveal(const Step& step) {
  const auto nodes = Player::FindVisible(step.Text(0));
  // An empty search gives a null view, so the throw below comes before `front` could be called on
  // no nodes.
  const auto view = nodes.empty() ? nullptr : nodes.front()->GetInParents<ScrollView>();
  if (!view) throw Player::Stuck("no scroll view holds " + step.Text(0));
  view->Reveal(*nodes.front());
  Player::RunFrames();
}

void Key(const Step& step) {
  Input::PressKey(step.Text(0));
  Player::RunFrames();
}

void Type(const Step& step) {
  Input::Type(step.Text(0));
  Player::RunFrames();
}

constexpr Command kCommands[] = {
    {"open", "SCENE", "loads that scene alone and waits for it", Open},
    {"overlay", "SCENE", "loads that scene on top",
     [](const Step& step) { Load(step.Text(0), LoadMode::Additive); }},
    {"tap", "NAME", "taps a node, or the button bound to an action, once it can be reached",
     [](const Step& step) { Player::Tap(step.Text(0)); }},
    {"click", "X Y", "taps a point of the screenshot",
     [](const Step& step) { Player::TapAt(PointAt(step, 0)); }},
    {"drag", "X Y X Y", "drags between two points",
     [](const Step& step) { Player::Drag(PointAt(step, 0), PointAt(step, 2)); }},
    {"reveal", "NAME", "scrolls a node into view", Reveal},
    {"back", "", "presses the back key", [](const Step&) { Player::Back(); }},
    {"key", "NAME", "presses a key", Key},
    {"type", "TEXT", "types", Type},
    {"focus", "on|off", "gives or takes the window's focus",
     [](const Step& step) { Engine::SetFocus(step.Text(0) == "on"); }},
};

}  // namespace

std::span<const Command> InputCommands() { return kCommands; }

}  // namespace nestwell::Play
