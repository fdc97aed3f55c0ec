#include "platform/time/sane_time.h"

#include <atomic>

#include "platform/log.h"

namespace nestwell::SaneTime {
namespace {

constexpr std::size_t kLongestShown = 64;

// A server that is wrong stays wrong for a while, and every clock asks it again every few seconds.
std::atomic<bool> reported = false;

}  // namespace

std::optional<DateTime> ParseUtc(std::string_view text) {
  const auto moment = DateTime::ParseUtc(text);
  if (!moment) return moment;
  if (IsSane(*moment)) {
    reported = false;
    return moment;
  }
  if (!reported.exchange(true)) {
    Log::Warning("the time \"{}\" from outside is no real time, and is ignored until one is",
                 text.substr(0, kLongestShown));
  }
  return std::nullopt;
}

std::string StoredText(DateTime utc) { return utc.ToString() + "Z"; }

std::optional<DateTime> FromStoredText(std::string_view text) {
  const auto moment = DateTime::ParseUtc(text);
  if (!moment || moment->Kind() == DateTimeKind::Utc) return moment;
  return moment->ToUniversalTime();
}

}  // namespace nestwell::SaneTime
