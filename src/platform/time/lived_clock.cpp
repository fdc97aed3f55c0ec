#include "platform/time/lived_clock.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <fmt/core.h>

#include "platform/saves/persisted.h"
#include "platform/time/clock.h"
#include "platform/time/sane_time.h"

namespace nestwell::LivedClock {
namespace {

/// The latest time shown, as `SaneTime::StoredText`, and what was true of the machine when it was written.
constexpr Persisted<std::string> kDeviceShown{"deviceTimeShown"};
constexpr Persisted<std::string> kDeviceWitness{"deviceTimeShownWitness"};
constexpr Persisted<std::string> kServerShown{"serverTimeShown"};
constexpr Persisted<std::string> kServerWitness{"serverTimeShownWitness"};

struct Keys {
  const Persisted<std::string>& shown;
  const Persisted<std::string>& witness;
};
constexpr Keys kDevice{kDeviceShown, kDeviceWitness};
constexpr Keys kServer{kServerShown, kServerWitness};

/// The mark need not follow every frame: a minute more or less is all that a turned clock can gain by it.
constexpr TimeSpan kMarkEvery = TimeSpan::FromMinutes(1);

/// What the save holds, as last read. Only the save carries over to the next run, so nothing else is kept.
struct Mark {
  std::string stored;
  std::string witnessed;
  DateTime shown;
  Witness witness;
};

DateTime Lived(const Keys& keys, Mark& mark, DateTime utc) {
  const Witness now = Witness::Now(utc);
  std::string stored = keys.shown.Get();
  std::string witnessed = keys.witness.Get();
  if (stored != mark.stored || witnessed != mark.witnessed || stored.empty()) {
    const auto shown = SaneTime::FromStoredText(stored);
    mark = {stored, witnessed, shown.value_or(utc), Witness::FromText(witnessed)};
  }
  const DateTime shown = SaneTime::Latest(mark.shown + Passed(mark.witness, now), utc);
  const bool unwitnessed = mark.witness.clock == DateTime();  // a mark of an older version, or none
  if (unwitnessed || shown - mark.shown >= kMarkEvery || shown < mark.shown) {
    const Prefs::Transaction together;
    keys.shown = SaneTime::StoredText(shown);
    keys.witness = now.ToText();
    mark = {keys.shown.Get(), keys.witness.Get(), shown, now};
  }
  return shown;
}

}  // namespace

Witness Witness::Now(DateTime clock) { return {Clock::Boot(), Clock::Uptime(), clock}; }

std::string Witness::ToText() const {
  return fmt::format("{} {} {}", boot.empty() ? "-" : boot, uptime.Ticks(), SaneTime::StoredText(clock));
}

Witness Witness::FromText(std::string_view text) {
  const auto first = text.find(' ');
  const auto second = text.find(' ', first == text.npos ? text.npos : first + 1);
  if (second == text.npos) return {};
  std::int64_t ticks = 0;
  const auto* begin = text.data() + first + 1;
  const auto* end = text.data() + second;
  const auto clock = SaneTime::FromStoredText(text.substr(second + 1));
  if (std::from_chars(begin, end, ticks).ptr != end || !clock) return {};
  const std::string_view boot = text.substr(0, first);
  return {boot == "-" ? "" : std::string(boot), TimeSpan(ticks), *clock};
}

TimeSpan Passed(const Witness& then, const Witness& now) {
  if (then.clock == DateTime()) return {};
  if (!then.boot.empty() && then.boot == now.boot && now.uptime >= then.uptime)
    return now.uptime - then.uptime;
  return std::max({now.uptime, now.clock - then.clock, TimeSpan()});
}

DateTime UtcNow() {
  static Mark mark;
  return Lived(kDevice, mark, Clock::UtcNow());
}

DateTime Server(DateTime utc) {
  static Mark mark;
  return Lived(kServer, mark, utc);
}

}  // namespace nestwell::LivedClock
