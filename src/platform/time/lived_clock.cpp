#include "platform/time/lived_clock.h"

#include <string>

#include "platform/saves/persisted.h"
#include "platform/time/clock.h"
#include "platform/time/sane_time.h"

namespace nestwell::LivedClock {
namespace {

/// The latest time shown, as `SaneTime::StoredText`.
constexpr Persisted<std::string> kDeviceShown{"deviceTimeShown"};
constexpr Persisted<std::string> kServerShown{"serverTimeShown"};

/// The mark need not follow every frame: a minute more or less is all that a turned clock can gain by it.
constexpr TimeSpan kMarkEvery = TimeSpan::FromMinutes(1);

struct Mark {
  std::string stored;  // as last written; another text means that the save changed under us
  DateTime shown;
  TimeSpan steady;
};

DateTime Lived(const Persisted<std::string>& latest_shown, Mark& mark, DateTime utc) {
  const TimeSpan steady = Clock::Steady();
  const std::string stored = latest_shown.Get();
  if (stored != mark.stored || mark.stored.empty()) {
    mark = {stored, SaneTime::FromStoredText(stored).value_or(utc), steady};
  }
  const DateTime shown = SaneTime::Latest(mark.shown + (steady - mark.steady), utc);
  if (mark.stored.empty() || shown - mark.shown >= kMarkEvery || shown < mark.shown) {
    mark.stored = SaneTime::StoredText(shown);
    latest_shown = mark.stored;
    mark.shown = shown;
    mark.steady = steady;
  }
  return shown;
}

}  // namespace

DateTime UtcNow() {
  static Mark mark;
  return Lived(kDeviceShown, mark, Clock::UtcNow());
}

DateTime Server(DateTime utc) {
  static Mark mark;
  return Lived(kServerShown, mark, utc);
}

}  // namespace nestwell::LivedClock
