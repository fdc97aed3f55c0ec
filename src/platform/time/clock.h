#pragma once

#include <optional>
#include <string>

#include "platform/time/date_time.h"

/// The wall clocks of the device and of the embedded server: the only source of dates in the game.
/// They follow the machine's, or are virtual and move only when told. Safe to read from any thread.
namespace nestwell::Clock {

/// The device's time, in its zone and in UTC.
DateTime Now();
DateTime UtcNow();

DateTime ServerUtcNow();

/// The time that has really passed since the game started, whatever the clocks were set to meanwhile: the
/// machine's steady clock, or on the virtual clock the sum of what `Advance` moved.
TimeSpan Steady();

/// The time that has really passed since the machine started, sleeps included, whatever its clock was set to
/// meanwhile; it goes on while the game is closed. On the virtual clock, the sum of what `Advance` moved, and
/// kept from one launch of a script to the next.
TimeSpan Uptime();
void SetUptime(TimeSpan uptime);

/// Tells one start of the machine from another, so that two readings of `Uptime` can be compared only within
/// one; empty where the machine does not say.
const std::string& Boot();

/// How far the device's zone is ahead of UTC at that moment.
TimeSpan ZoneOffset(DateTime utc);

/// Sets both clocks, or one alone; they run on from there. A moment of no kind counts as local.
void Set(DateTime moment);
void SetDevice(DateTime moment);
void SetServer(DateTime moment);

/// Fixes the device's zone; none follows the machine's.
void SetZone(std::optional<TimeSpan> offset);

/// Stops both clocks at 2027-01-04 09:00 UTC, a Monday, in the zone of UTC.
void UseVirtual();

/// Goes back to the machine's time and zone.
void UseReal();

bool IsVirtual();

/// Moves both clocks on.
void Advance(TimeSpan span);

}  // namespace nestwell::Clock
