// A player with no plan, for finding crashes and dead ends.

#include <fmt/core.h>

#include "bot/level_player.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/input/gesture.h"
#include "engine/input/input.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/scenes.h"
#include "engine/view/screen.h"
#include "engine/view/view.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_info.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/time/clock.h"
#include "play/player.h"
#include "play/script.h"

namespace nestwell::Play {
namespace {

/// So many inputs without any scene being loaded make a dead end.
constexpr int kDeadEndInputs = 4000;
constexpr int kTriesForAWidget = 12;

class Monkey : public Object {
 public:
  explicit Monkey(std::uint64_t seed) : random_(seed) {
    Scenes::onLoaded.Connect(this, [this](const std::string&, LoadMode) { inputs_in_scene_ = 0; });
  }

  void Act() {
    struct Habit {
      int weight;
      void (Monkey::*deed)();
    };
    static constexpr Habit kHabits[] = {
        {500, &Monkey::TapWidget}, {250, &Monkey::MakeMove}, {80, &Monkey::TapAnywhere},
        {80, &Monkey::Drag},       {50, &Monkey::PressBack}, {30, &Monkey::Dawdle},
        {8, &Monkey::LookAway},    {2, &Monkey::JumpClock},
    };
    int draw = random_.Range(0, 1000);
    const Habit* habit = kHabits;
    while ((draw -= habit->weight) >= 0) ++habit;
    (this->*habit->deed)();
    Player::RunFrames(OneIn(3) ? 0 : random_.Range(0, 30));
    ++inputs_in_scene_;
  }

  bool IsAtDeadEnd() const { return inputs_in_scene_ > kDeadEndInputs; }

 private:
  bool OneIn(int count) { return random_.Range(0, count) == 0; }

  Vec2 AnyPoint() {
    const float x = random_.Value();
    return Screen::Size() * Vec2{x, random_.Value()};
  }

  void TapWidget() {
    const auto targets = World::FindAll<PointerTarget>();
    for (int tries = 0; tries < kTriesForAWidget && !targets.empty(); ++tries) {
      Node& node = targets[random_.Range(0, static_cast<int>(targets.size()))]->GetNode();
      const Vec2 point = View::WorldToScreen(node).Point(node.WorldBounds().Centre());
      if (!Rect{{}, Screen::Size()}.Contains(point) || Gesture::PressedAt(point) != node) continue;
      Log::Info("monkey taps {}", node.Path());
      return Player::TapAt(point);
    }
    TapAnywhere();
  }

  /// Good moves, or no level would ever be won.
  void MakeMove() {
    if (!SessionInfo::IsBeingPlayed()) return TapWidget();
    if (!SessionInfo::current->rule->IsAwaitingMove()) return Dawdle();
    if (const auto stroke = Bot::ChooseMove()) LevelPlayer::Touch(*stroke);
  }

  void TapAnywhere() { Player::TapAt(AnyPoint()); }

  void Drag() {
    const Vec2 from = AnyPoint();
    Player::Drag(from, Lerp(from, AnyPoint(), OneIn(2) ? 0.15f : 1.0f), 3);
  }

  void PressBack() {
    Log::Info("monkey presses back");
    Player::Back();
  }

  void Dawdle() { Player::RunSeconds(random_.Range(0.2f, 2.0f)); }

  void LookAway() {
    Engine::SetFocus(false);
    Dawdle();
    Engine::SetFocus(true);
  }

  /// Time passes for both clocks, or the player sets the device's either way.
  void JumpClock() {
    const double hours = random_.Range(0.1f, 60.0f);
    Log::Info("monkey jumps {} hours", hours);
    if (OneIn(4)) return Clock::SetDevice(Clock::UtcNow().AddHours(OneIn(2) ? hours : -hours));
    Clock::Advance(TimeSpan::FromHours(hours));
  }

  Random random_;
  int inputs_in_scene_ = 0;
};

void RunMonkey(const Step& step) {
  Monkey monkey(Random::Cosmetic().Next());
  int input = 0;
  while (input < step.Int(0) && !Engine::IsQuitting()) {
    ++input;
    monkey.Act();
    if (Log::ErrorCount() == 0 && !monkey.IsAtDeadEnd()) continue;
    if (step.arguments.size() > 1) std::ignore = Files::Write(step.Text(1), Screen::Capture().ToPng());
    throw Player::Stuck(fmt::format("{} in {} at input {}", monkey.IsAtDeadEnd() ? "a dead end" : "an error",
                                    Scenes::MainName(), input));
  }
  fmt::print("{} inputs\n", input);
}

constexpr Command kCommands[] = {
    {"monkey", "INPUTS [FILE.png]", "plays at random, or until it quits; fails on an error or a dead end",
     RunMonkey},
};

}  // namespace

std::span<const Command> MonkeyCommands() { return kCommands; }

}  // namespace nestwell::Play
