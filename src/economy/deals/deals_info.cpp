/*
 * Answers how far a deal has come and moves its stored progress. The progress lives in preferences
 * whose keys are built from dealName, which is why const methods can change it and why two deals
 * must not share a name. SpecialDeals drives the changes, and the deal screen reads the offer
 * keys.
 */
#include "economy/deals/deals_info.h"

#include <algorithm>

#include "engine/core/schema.h"
#include "platform/time/lived_clock.h"
#include "platform/time/sane_time.h"

namespace nestwell {
namespace {

TimeSpan SpanOf(int days, int hours, int minutes, int seconds) {
  return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
         TimeSpan::FromSeconds(seconds);
}

bool IsSet(const std::string& key) { return Prefs::GetInt(key) == 1; }

}  // namespace

// A start far ahead of now was written by a clock that was wrong: the deal starts again. One of the older
// form, in local time, is written anew in UTC.
std::optional<DateTime> DealsInfo::StartedAt() const {
  const std::string text = dealStartTime().Get();
  const auto start = SaneTime::FromStoredText(text);
  // Only text that differs is written back, so reading a start in the current form costs no write.
  if (start && SaneTime::StoredText(*start) != text) dealStartTime() = SaneTime::StoredText(*start);
  return SaneTime::Scheduled(start, LivedClock::UtcNow(), TimeSpan());
}

TimeSpan DealsInfo::Duration() const {
  return SpanOf(durationDays, durationHours, durationMin, durationSeconds);
}

TimeSpan DealsInfo::CoolDown() const {
  return SpanOf(coolDownDays, coolDownHours, coolDownMin, coolDownSeconds);
}

bool DealsInfo::HasSkipKey(std::size_t offer) const {
  // A list may be shorter than the two offers; an offer without a key counts as not set.
  return offer < conditionForSkippingThisDeal.size() && IsSet(conditionForSkippingThisDeal[offer]);
}

bool DealsInfo::HasLoopKey(std::size_t offer) const {
  return offer < conditionForSkippingThisDealOnLoop.size() &&
         IsSet(conditionForSkippingThisDealOnLoop[offer]);
}

bool DealsInfo::IsSkipped() const {
  // all_of is true for an empty list, so without the first test a deal that names no keys would be
  // skipped.
  return !conditionForSkippingThisDeal.empty() && std::ranges::all_of(conditionForSkippingThisDeal, IsSet);
}

// The start is stored because StartDeal passes over deals that have one, and the cool-down is
// ended at once so that the next deal in the chain need not wait.
void DealsInfo::Finish(DateTime started) const {
  dealStartTime() = SaneTime::StoredText(started);
  dealExpired() = true;
  coolDownExpired() = true;
}

// With the start emptied, StartedAt gives none again and the deal counts its launches from 0. The
// keys of bought offers are kept.
void DealsInfo::Rearm() const {
  dealLaunchCount() = 0;
  dealExpired() = false;
  coolDownExpired() = false;
  dealStartTime() = "";
}

void DealsInfo::Describe(Schema& schema) {
  schema.Field("dealName", dealName);
  schema.Field("is50PercentDeal", is50PercentDeal);
  schema.Field("dealStartLaunchCount", dealStartLaunchCount);
  schema.Field("durationDays", durationDays);
  schema.Field("durationHours", durationHours);
  schema.Field("durationMin", durationMin);
  schema.Field("durationSeconds", durationSeconds);
  schema.Field("startDate", startDate);
  schema.Field("endDate", endDate);
  schema.Field("coolDownDays", coolDownDays);
  schema.Field("coolDownHours", coolDownHours);
  schema.Field("coolDownMin", coolDownMin);
  schema.Field("coolDownSeconds", coolDownSeconds);
  schema.Field("conditionForSkippingThisDeal", conditionForSkippingThisDeal);
  schema.Field("conditionForSkippingThisDealOnLoop", conditionForSkippingThisDealOnLoop);
}

}  // namespace nestwell
