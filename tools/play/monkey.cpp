// A player with no plan, for finding crashes, dead ends and hung levels.

#include <array>
#include <numeric>
#include <set>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "bot/level_player.h"
#include "engine/core/names.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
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

/// After so many inputs on one screen the monkey sets out to leave it. At random, it leaves the most crowded
/// screens within some tens.
constexpr int kRestlessInputs = 150;
/// Game seconds that it waits after each way out that it tries, and after the last.
constexpr double kTrySeconds = 1;
constexpr double kLastTrySeconds = 60;
/// Game seconds, paused time not counted, that a level may go on without wanting a move.
constexpr double kHangSeconds = 120;

enum Kind { kTap, kMove, kDrag, kBack, kText, kFocus, kClock, kKinds };
constexpr std::array<std::string_view, kKinds> kKindNames = {"taps",  "moves",        "drags",      "backs",
                                                             "texts", "focus losses", "clock jumps"};

/// The test store's button that dies in mid-purchase. It would end most launches early, and the kill runs die
/// at every moment anyway.
constexpr std::string_view kSeldomTapped = "PayAndQuit";
constexpr int kSeldomOdds = 10;

/// A notice that makes the player update the app: the one screen that is meant to lead nowhere in the game.
constexpr std::string_view kForcedUpdate = "UpdateNotice";

/// Text a person might type, or paste, into a field.
constexpr std::string_view kTypings[] = {"a",     "Free2027", "ÄÖü ñ", "가나다",
                                         "مرحبا", "\b\b",     "\n",    "%s{}<b>"};

class Monkey : public Object {
 public:
  explicit Monkey(std::uint64_t seed) : random_(seed) {
    scenes_.insert(Scenes::MainName());
    Scenes::onLoaded.Connect(this, [this](const std::string& name, LoadMode) {
      scenes_.insert(name);
      changed_at_ = Inputs();
    });
  }

  /// Does one thing: most often an input, sometimes a pause or a few quick taps.
  void Act() {
    struct Habit {
      int weight;
      void (Monkey::*deed)();
    };
    static constexpr Habit kHabits[] = {
        {430, &Monkey::TapWidget},  {250, &Monkey::MakeMove}, {40, &Monkey::Hammer},
        {70, &Monkey::TapAnywhere}, {80, &Monkey::Drag},      {60, &Monkey::PressBack},
        {30, &Monkey::Dawdle},      {10, &Monkey::Type},      {20, &Monkey::LookAway},
        {10, &Monkey::JumpClock},
    };
    Look();
    if (Inputs() - changed_at_ >= kRestlessInputs) return TryToLeave();
    int draw = random_.Range(0, 1000);
    const Habit* habit = kHabits;
    while ((draw -= habit->weight) >= 0) ++habit;
    // In a level, a person mostly plays.
    (this->*(IsAwaitingMove() && OneIn(2) ? &Monkey::MakeMove : habit->deed))();
    Player::RunFrames(OneIn(3) ? 0 : random_.Range(0, 30));
    WatchLevel();
  }

  int Inputs() const { return std::accumulate(made_.begin(), made_.end(), 0); }

  /// Whether the game has ended play: it quits, or it wants a newer version of itself.
  bool HasEnded() const { return Engine::IsQuitting() || wants_update_; }
  std::string_view HowItEnded() const {
    return wants_update_          ? ", until the game wanted an update"
           : Engine::IsQuitting() ? ", until the game quit"
                                  : "";
  }

  /// What keeps the player from going on, if anything does.
  const std::optional<std::string>& Trouble() const { return trouble_; }

  /// The inputs by kind, the longest stay on one screen, and the scenes that were entered.
  std::string Tally() const {
    std::vector<std::string> parts;
    parts.reserve(kKinds);
    for (int kind = 0; kind < kKinds; ++kind)
      parts.push_back(fmt::format("{} {}", made_[kind], kKindNames[kind]));
    return fmt::format("{} inputs: {}; at most {} on one screen; scenes {}", Inputs(), fmt::join(parts, ", "),
                       longest_stay_, fmt::join(scenes_, " "));
  }

 private:
  bool OneIn(int count) { return random_.Range(0, count) == 0; }

  static bool IsPlaying() { return SessionInfo::IsBeingPlayed() && SessionInfo::current->rule; }
  static bool IsAwaitingMove() { return IsPlaying() && SessionInfo::current->rule->IsAwaitingMove(); }

  Vec2 AnyPoint() {
    const float x = random_.Value();
    return Screen::Size() * Vec2{x, random_.Value()};
  }

  /// Notes what can be tapped, and whether the screen has changed since the last input. A level's moves and
  /// score are part of its screen.
  void Look() {
    std::vector<Ref<PointerTarget>> targets;
    std::vector<Vec2> points;
    for (const auto& target : World::FindAll<PointerTarget>()) {
      const Node& node = target->GetNode();
      const Vec2 point = View::WorldToScreen(node).Point(node.WorldBounds().Centre());
      if (!Rect{{}, Screen::Size()}.Contains(point)) continue;
      targets.push_back(target);
      points.push_back(point);
    }
    const auto pressed = Gesture::PressedAt(points);
    reachable_.clear();
    std::string screen = Scenes::MainName();
    for (std::size_t i = 0; i < targets.size(); ++i) {
      Node& node = targets[i]->GetNode();
      if (pressed[i] != node) continue;
      reachable_.push_back({node, points[i]});
      screen += (targets[i]->IsInteractable() ? '|' : '-') + node.Path();
    }
    if (IsPlaying())
      screen += fmt::format("|{} moves {} points", SessionInfo::current->GetMovesCount(),
                            SessionInfo::current->score);
    if (screen != screen_) changed_at_ = Inputs();
    longest_stay_ = std::max(longest_stay_, Inputs() - changed_at_);
    screen_ = std::move(screen);
  }

  /// A screen that neither the back key, nor a move, nor any of its widgets, nor waiting changes is a dead
  /// end.
  void TryToLeave() {
    const std::string stuck = screen_;
    const auto left = [&](double seconds) {
      Player::RunSeconds(seconds);
      Look();
      return screen_ != stuck || Engine::IsQuitting();
    };
    PressBack();
    if (left(kTrySeconds)) return;
    if (IsAwaitingMove()) MakeMove();
    if (left(kTrySeconds)) return;
    const auto widgets = reachable_;
    for (const Reachable& widget : widgets) {
      Player::TapAt(widget.point);
      ++made_[kTap];
      if (left(kTrySeconds)) return;
    }
    if (left(kLastTrySeconds)) return;
    wants_update_ = !Player::FindVisible(kForcedUpdate).empty();
    if (wants_update_) return;
    trouble_ = fmt::format("a dead end: no way leads off this screen after {} inputs on it: {}",
                           Inputs() - changed_at_, stuck);
  }

  /// A level hangs when its board wants no move for long, though nothing pauses it.
  void WatchLevel() {
    if (!IsPlaying() || IsAwaitingMove() || !level_since_) {
      level_since_ = Time::Now();
      return;
    }
    if (Time::Now() - *level_since_ > kHangSeconds) {
      trouble_ = fmt::format("a hung level: no move wanted for {} s, mode {}\n{}", kHangSeconds,
                             EnumName(SessionInfo::current->rule->GetMode()), LevelPlayer::BoardText());
    }
  }

  struct Reachable {
    Ref<Node> node;
    Vec2 point;
  };

  const Reachable* AnyReachable() {
    if (reachable_.empty()) return nullptr;
    const auto any = [this] { return &reachable_[random_.Range(0, static_cast<int>(reachable_.size()))]; };
    const Reachable* widget = any();
    return widget->node->name == kSeldomTapped && !OneIn(kSeldomOdds) ? any() : widget;
  }

  void TapWidget() {
    const Reachable* widget = AnyReachable();
    if (!widget) return TapAnywhere();
    Log::Info("monkey taps {}", widget->node->Path());
    Player::TapAt(widget->point);
    ++made_[kTap];
  }

  /// Two or three taps on one widget, a frame or so apart, or a tap and back at once: an impatient person.
  void Hammer() {
    const Reachable* widget = AnyReachable();
    if (!widget) return TapAnywhere();
    Log::Info("monkey hammers {}", widget->node->Path());
    for (int taps = random_.Range(2, 4); taps > 0; --taps) {
      Input::Press(widget->point);
      Input::Release(widget->point);
      ++made_[kTap];
      if (OneIn(4)) {
        Input::PressKey("Escape");
        ++made_[kBack];
      }
      Player::RunFrames(random_.Range(0, 3));
    }
  }

  /// Good moves, or no level would ever be won. The board must be sound whenever it wants one.
  void MakeMove() {
    if (!IsPlaying()) return TapWidget();
    if (!IsAwaitingMove()) return Dawdle();
    if (const Failure fault = LevelPlayer::BoardFault()) trouble_ = *fault + '\n' + LevelPlayer::BoardText();
    const auto stroke = Bot::ChooseMove();
    if (!stroke) return Dawdle();
    LevelPlayer::Touch(*stroke);
    ++made_[kMove];
  }

  void TapAnywhere() {
    Player::TapAt(AnyPoint());
    ++made_[kTap];
  }

  /// From anywhere, or from a widget, as a drag from a button passes to its scroll view; short or long.
  void Drag() {
    const Reachable* widget = OneIn(2) ? AnyReachable() : nullptr;
    const Vec2 from = widget ? widget->point : AnyPoint();
    Player::Drag(from, Lerp(from, AnyPoint(), OneIn(2) ? 0.15f : 1.0f), random_.Range(2, 20));
    ++made_[kDrag];
  }

  void PressBack() {
    Log::Info("monkey presses back");
    Player::Back();
    ++made_[kBack];
  }

  void Dawdle() { Player::RunSeconds(random_.Range(0.2f, 2.0f)); }

  /// Only a field that is being edited hears it.
  void Type() {
    Input::Type(std::string(kTypings[random_.Range(0, static_cast<int>(std::size(kTypings)))]));
    Player::RunFrames(2);
    ++made_[kText];
  }

  /// A glance at a notification, with the game still running; or a while in the background, where no frame
  /// runs and the clocks move on.
  void LookAway() {
    Log::Info("monkey looks away");
    Engine::SetFocus(false);
    if (OneIn(2)) {
      Dawdle();
    } else {
      Engine::SetPaused(true);
      Player::RunFrames();
      Clock::Advance(
          TimeSpan::FromMinutes(OneIn(4) ? random_.Range(60.0f, 2000.0f) : random_.Range(0.1f, 10.0f)));
      Engine::SetPaused(false);
    }
    Engine::SetFocus(true);
    ++made_[kFocus];
  }

  /// Time passes for both clocks, up to a week; or the player sets the device's either way.
  void JumpClock() {
    const double hours = OneIn(5) ? random_.Range(24.0f, 170.0f) : random_.Range(0.1f, 24.0f);
    Log::Info("monkey jumps {} hours", hours);
    if (OneIn(4)) {
      Clock::SetDevice(Clock::UtcNow().AddHours(OneIn(2) ? hours : -hours));
    } else {
      Clock::Advance(TimeSpan::FromHours(hours));
    }
    ++made_[kClock];
  }

  Random random_;
  std::vector<Reachable> reachable_;
  std::string screen_;
  int changed_at_ = 0;  ///< the count of inputs when the screen last changed
  int longest_stay_ = 0;
  std::optional<double> level_since_;
  std::optional<std::string> trouble_;
  bool wants_update_ = false;
  std::array<int, kKinds> made_{};
  std::set<std::string> scenes_;
};

void RunMonkey(const Step& step) {
  Monkey monkey(Random::Cosmetic().Next());
  while (monkey.Inputs() < step.Int(0) && !monkey.HasEnded()) {
    monkey.Act();
    const auto trouble = Log::ErrorCount() > 0 ? std::optional<std::string>("an error") : monkey.Trouble();
    if (!trouble) continue;
    if (step.arguments.size() > 1) std::ignore = Files::Write(step.Text(1), Screen::Capture().ToPng());
    fmt::print("{}\n", monkey.Tally());
    throw Player::Stuck(fmt::format("{} in {} at input {}", *trouble, Scenes::MainName(), monkey.Inputs()));
  }
  fmt::print("{}{}\n", monkey.Tally(), monkey.HowItEnded());
}

constexpr Command kCommands[] = {
    {"monkey", "INPUTS [FILE.png]",
     "plays at random, or until the game quits or wants an update; fails on an error, a dead end or a hung "
     "level",
     RunMonkey},
};

}  // namespace

std::span<const Command> MonkeyCommands() { return kCommands; }

}  // namespace nestwell::Play
