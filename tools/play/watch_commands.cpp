/*
 * Gives play scripts their commands for waiting on, checking and reporting what is on the screen,
 * published as one table through WatchCommands. Handlers read a step's arguments by position. The
 * waiting ones hand Player::RunUntil a condition and a label for what is awaited, while an
 * immediate check or a save that fails throws Player::Stuck. Nothing is kept here between steps.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/view/screen.h"
#include "engine/view/view.h"
#include "platform/files.h"
#include "platform/text/strings.h"
#include "play/player.h"
#include "play/script.h"

namespace nestwell::Play {
namespace {

bool IsShown(const std::string& name) { return !Player::FindVisible(name).empty(); }

void UntilShown(const Step& step) {
  Player::RunUntil(step.Text(0), [&] { return IsShown(step.Text(0)); });
}

void UntilGone(const Step& step) {
  Player::RunUntil(step.Text(0) + " to go", [&] { return !IsShown(step.Text(0)); });
}

// Looks once and runs no game time, unlike UntilGone, so a node still on its way out fails the
// step.
void Hidden(const Step& step) {
  if (IsShown(step.Text(0))) throw Player::Stuck(step.Text(0) + " is shown");
}

void Read(const Step& step) {
  const auto is_shown = [&] {
    const auto texts = Player::VisibleTexts();
    // The text must sit whole within one visible text; a phrase split over two labels never
    // matches.
    return std::any_of(texts.begin(), texts.end(),
                       [&](const auto& each) { return Strings::Contains(each, step.Text(0)); });
  };
  Player::RunUntil("the text \"" + step.Text(0) + "\"", is_shown, Player::kTapPatience);
}

// Each entry starts with a space so that List can append the result straight after the
// coordinates: action "Open" with argument "shop" gives " Open(shop)". A node without a Button
// gives an empty string.
std::string BoundActions(const Node& node) {
  std::string names;
  if (const auto button = node.Get<Button>()) {
    for (const auto& call : button->onClick.bound.calls) {
      names += call.argument ? fmt::format(" {}({})", call.action, *call.argument) : ' ' + call.action;
    }
  }
  return names;
}

void List(const Step& /*step*/) {
  for (const auto& target : World::FindAll<PointerTarget>()) {
    Node& node = target->GetNode();
    const auto point = View::IsVisible(node) ? Player::TapPoint(node) : std::nullopt;
    if (!point) continue;
    // The y is flipped to count from the opposite edge: on a screen 600 high, a point at 500
    // prints as 100.
    fmt::print("tap {} at {:.0f} {:.0f}{}\n", node.Path(), point->x, Screen::Size().y - point->y,
               BoundActions(node));
  }
  for (const std::string& text : Player::VisibleTexts()) fmt::print("text \"{}\"\n", text);
}

/// A full disk (`disk full`) stands for the game's own: the picture of it is still taken, as the banner that
/// says so is worth a look.
void Shot(const Step& step) {
  const std::string png = Screen::Capture().ToPng();
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  rlimit room = limit;
  // A process may raise its soft limit as far as the hard one without privileges, which lets the
  // picture through while a lower soft limit is in force.
  room.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &room);
  const auto failure = Files::Write(step.Text(0), png);
  // Restored before the throw below, so a failed save also leaves the script's limit in force.
  setrlimit(RLIMIT_FSIZE, &limit);
  if (failure) throw Player::Stuck(*failure);
}

constexpr Command kCommands[] = {
    {"wait", "SECONDS", "runs game time", [](const Step& step) { Player::RunSeconds(step.Number(0)); }},
    {"until", "NAME", "runs until a node or scene of that name is shown", UntilShown},
    {"gone", "NAME", "runs until none of that name is shown", UntilGone},
    {"hidden", "NAME", "checks that none of that name is shown now", Hidden},
    {"read", "TEXT", "runs until a label on the screen holds the text", Read},
    {"list", "", "prints what can be tapped and read", List},
    {"shot", "FILE.png", "saves the screen", Shot},
};

}  // namespace

// The span stays valid for the whole run, as the table has static storage.
std::span<const Command> WatchCommands() { return kCommands; }

}  // namespace nestwell::Play
