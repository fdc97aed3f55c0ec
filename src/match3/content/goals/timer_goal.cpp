/*
 * Runs a one-second countdown beside the level's other goals and ends the level when it expires
 * first. SetInfo() starts the CountDown() task, which asks IsComplete() and IsFailed() before each
 * tick.
 */
#include "match3/content/goals/timer_goal.h"

#include <fmt/core.h>

#include "match3/design/level_design.h"
#include "match3/design/xml_fields.h"
#include "match3/presentation/content_sound.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_info.h"
#include "platform/log.h"
#include "platform/text/durations.h"
#include "platform/text/localization.h"
#include "platform/time/date_time.h"

namespace nestwell {
namespace {

constexpr int kAudibleSeconds = 10;

/// Whole minutes and two digits of seconds: "1:15".
std::string MinutesText(int seconds) {
  // Minutes are the largest unit, so 3700 seconds read 61:40.
  return Durations::Format(TimeSpan::FromSeconds(seconds), Durations::Width::Clock,
                           Localization::CurrentLanguage().code,
                           {.largest = Durations::Unit::Minute, .smallest = Durations::Unit::Second});
}

}  // namespace

void TimerGoal::SetInfo(LevelGoalInfo& info, SessionInfo& session) {
  const auto first = session.GetGoal<TimerGoal>();
  if (first && first.Get() != this) Log::Warning("A level has two time limits; the shorter one decides");
  time = info[timer_parameter].Int();
  StartTask(CountDown());
}

// Timer goals are left out, otherwise this one would call itself without end. Once true, the
// result is kept, so a goal that is later undone can't bring the time limit back.
bool TimerGoal::IsComplete() const {
  const auto is_met = [](const Ref<ILevelGoal>& goal) { return goal->Is<TimerGoal>() || goal->IsComplete(); };
  return complete = complete || std::ranges::all_of(SessionInfo::current->goals, is_met);
}

Task TimerGoal::CountDown() {
  for (;;) {
    co_await Seconds(1);
    // A second that ends while the level is not being played costs nothing.
    if (!SessionInfo::IsBeingPlayed()) continue;
    if (IsComplete() || IsFailed()) break;
    if (--time <= kAudibleSeconds && sound) sound->Play("TickTock");
    Control();
  }
  // Reached when the goals are met or the time is out. In the second case the rule is switched to
  // TargetChecking only once it awaits a move, so a move in progress can finish first.
  Control();
  if (IsComplete()) co_return;
  time = 0;
  const Ref<LevelRule> rule = SessionInfo::current->rule;
  while (!rule->IsAwaitingMove()) co_await NextFrame();
  rule->SetMode(PlayingMode::TargetChecking);
}

std::string TimerGoal::TargetText(const LevelDesign& /*design*/, const LevelGoalInfo& info) const {
  return MinutesText(info[timer_parameter].Int());
}

std::string TimerGoal::CurrentText() const { return MinutesText(time); }

// Stores the seconds left, not the original limit.
void TimerGoal::Serialize(pugi::xml_node element) const { XmlFields::Write(element, timer_parameter, time); }

void TimerGoal::Deserialize(pugi::xml_node element, LevelGoalInfo& info) const {
  info[timer_parameter].SetInt(XmlFields::Int(element, timer_parameter));
}

}  // namespace nestwell
