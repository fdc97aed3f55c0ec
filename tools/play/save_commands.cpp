/*
 * Lets a script write, print and check preferences and move the clocks. StoredText gives any
 * preference as text, and both the printing and the checking build on it. IsStored is shared with
 * the script runner, which decides by it whether a deed is skipped.
 */
#include <fmt/core.h>

#include "platform/saves/prefs.h"
#include "platform/text/numbers.h"
#include "platform/time/clock.h"
#include "play/player.h"
#include "play/script.h"

namespace nestwell::Play {
namespace {

std::string StoredText(const std::string& key) {
  switch (Prefs::TypeOf(key)) {
    case Prefs::Type::Int: return Numbers::ToString(Prefs::GetInt(key));
    case Prefs::Type::Float: return Numbers::ToString(Prefs::GetFloat(key));
    case Prefs::Type::String: return Prefs::GetString(key);
    case Prefs::Type::Absent: break;
  }
  return "absent";
}

// The form of the value picks the type: 5 is stored as an int, 0.5 as a float, and "5" in quotes
// as a string. Quotes are looked at first, so that a text such as "absent" can be stored too.
void Set(const Step& step) {
  const Prefs::NotRecorded scripted;  // the script's keys are its own, and may be made up
  // Must come before arguments[1] is read: Text throws when there is no second argument.
  const std::string& value = step.Text(1);
  if (step.arguments[1].quoted) return Prefs::SetString(step.Text(0), value);
  if (value == "absent") return Prefs::DeleteKey(step.Text(0));
  if (const auto whole = Numbers::ParseInt(value)) return Prefs::SetInt(step.Text(0), *whole);
  Prefs::SetFloat(step.Text(0), step.Number(1));
}

void Get(const Step& step) {
  const std::string& key = step.Text(0);
  // The separator tells a missing key, "KEY absent", from a stored text of that word,
  // "KEY=absent".
  fmt::print("{}{}{}\n", key, Prefs::HasKey(key) ? "=" : " ", StoredText(key));
}

void Expect(const Step& step) {
  if (!IsStored(step)) throw Player::Stuck(fmt::format("{} is {}", step.Text(0), StoredText(step.Text(0))));
}

void SetClock(const Step& step) {
  const auto moment = DateTime::ParseUtc(step.Text(0));
  if (!moment) throw Player::Stuck(fmt::format("{} is not a date", step.Text(0)));
  // With no second argument, both conditions below hold and both clocks are set.
  const std::string only = step.arguments.size() > 1 ? step.Text(1) : "";
  if (only != "server") Clock::SetDevice(*moment);
  if (only != "device") Clock::SetServer(*moment);
}

constexpr Command kCommands[] = {
    {"set", "KEY 5|0.5|\"text\"|absent", "writes a preference", Set},
    {"get", "KEY", "prints a preference", Get},
    {"expect", "KEY VALUE|absent|LOW HIGH", "checks a preference", Expect},
    {"clock", "TIME [device|server]", "sets the clocks, or one of them", SetClock},
    {"away", "HOURS", "lets that long pass with the game closed, or the machine asleep: the clocks move on",
     [](const Step& step) { Clock::Advance(TimeSpan::FromHours(step.Number(0))); }},
    {"zone", "HOURS", "puts the device ahead of UTC",
     [](const Step& step) { Clock::SetZone(TimeSpan::FromHours(step.Number(0))); }},
};

}  // namespace

bool IsStored(const Step& step) {
  const std::string stored = StoredText(step.Text(0));
  // Compares texts, so a float must be written just as StoredText prints it.
  if (step.arguments.size() <= 2) return stored == step.Text(1);
  const auto number = Numbers::ParseFloat(stored);
  // Both ends belong to the range: `expect KEY 5 10` accepts 5 and 10. A stored value that is no
  // number fails.
  return number && *number >= step.Number(1) && *number <= step.Number(2);
}

std::span<const Command> SaveCommands() { return kCommands; }

}  // namespace nestwell::Play
