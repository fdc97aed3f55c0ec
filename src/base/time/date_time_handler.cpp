#include "base/time/date_time_handler.h"

#include <set>
#include <string>

#include "platform/log.h"
#include "platform/saves/persisted.h"
#include "platform/time/sane_time.h"

namespace nestwell {
namespace {

struct StoredPart {
  std::string_view suffix;
  int DateTimeHandler::* field;
  int (DateTime::*of)() const;

  std::string Key(std::string_view id) const { return std::string(id).append(suffix); }
};

constexpr StoredPart kParts[] = {
    {"dateTime.Day", &DateTimeHandler::day, &DateTime::Day},
    {"dateTime.Month", &DateTimeHandler::month, &DateTime::Month},
    {"dateTime.Year", &DateTimeHandler::year, &DateTime::Year},
    {"dateTime.Hour", &DateTimeHandler::hour, &DateTime::Hour},
    {"dateTime.Minute", &DateTimeHandler::minute, &DateTime::Minute},
    {"dateTime.Second", &DateTimeHandler::second, &DateTime::Second},
};

constexpr DateTime kNever;

/// Beside the six parts: true when they are UTC, as every moment is written now.
PersistedAt<bool> IsUtc(std::string_view id) { return PersistedAt<bool>(std::string(id) + "dateTime.Utc"); }

/// Said once a run for each stored date: the value stays until its feature writes a new one, and is read
/// again each time the game comes back to the front.
void WarnOfFarAhead(std::string_view id) {
  static std::set<std::string, std::less<>> warned;
  if (warned.contains(id)) return;
  warned.emplace(id);
  Log::Warning("the stored date \"{}\" lies further ahead than it is ever set, and is ignored", id);
}

}  // namespace

DateTime DateTimeHandler::GetDateTimeData(std::string_view id) {
  for (const StoredPart& part : kParts) this->*part.field = Prefs::GetInt(part.Key(id), (kNever.*part.of)());
  const auto moment = DateTime::FromParts(year, month, day, hour, minute, second, DateTimeKind::Utc);
  if (!moment) Log::Warning("the stored date \"{}\" is not a real date, and is ignored", id);
  kestDataTime = moment.value_or(kNever);
  if (kestDataTime != kNever && !IsUtc(id)) {
    kestDataTime = DateTime(kestDataTime.Ticks(), DateTimeKind::Local).ToUniversalTime();
    SetDateTimeData(id, kestDataTime);
  }
  return kestDataTime;
}

DateTime DateTimeHandler::GetDateTimeData(std::string_view id, DateTime now, TimeSpan horizon) {
  const DateTime stored = GetDateTimeData(id);
  if (SaneTime::Scheduled(stored, now, horizon)) return stored;
  WarnOfFarAhead(id);
  return kestDataTime = kNever;
}

void DateTimeHandler::SetDateTimeData(std::string_view id, DateTime utc) {
  const Prefs::Transaction together;
  for (const StoredPart& part : kParts) {
    this->*part.field = (utc.*part.of)();
    Prefs::SetInt(part.Key(id), this->*part.field);
  }
  IsUtc(id) = true;
}

}  // namespace nestwell
