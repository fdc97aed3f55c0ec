/*
 * Keeps the device's and the server's clocks as leads, in ticks, over a common base: the system
 * clock, or a fixed moment in virtual mode. Setting a clock stores its distance from the base and
 * reading adds it back, so a set clock runs on with the base. The virtual steady time and uptime
 * are separate sums.
 */
#include "platform/time/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <limits>

namespace nestwell::Clock {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

// Marks "follow the machine"; no real offset comes near this value.
constexpr std::int64_t kMachineZone = std::numeric_limits<std::int64_t>::min();

std::atomic<bool> is_virtual = false;
std::atomic<std::int64_t> zone = kMachineZone;

// How far each clock is ahead of the base.
std::atomic<std::int64_t> device_lead = 0;
std::atomic<std::int64_t> server_lead = 0;
// Read only in virtual mode. `UseVirtual` and `UseReal` leave both sums as they are.
std::atomic<std::int64_t> virtual_steady = 0;
std::atomic<std::int64_t> virtual_uptime = 0;

constexpr const char* kBootIdFile = "/proc/sys/kernel/random/boot_id";

DateTime Base() {
  // A constant base means that virtual time moves only when a lead changes.
  if (is_virtual) return kUnixEpoch;
  const auto elapsed = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpoch + TimeSpan(std::chrono::duration_cast<Ticks>(elapsed).count());
}

// A moment not in UTC is converted with the current zone, so the zone has to be set first.
std::int64_t LeadOf(DateTime moment) { return (moment.ToUniversalTime() - Base()).Ticks(); }

TimeSpan MachineZoneOffset(DateTime utc) {
  const std::time_t seconds = (utc - kUnixEpoch).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  // `tm_gmtoff` is in seconds east of UTC, summer time included. If the conversion fails, the
  // offset is zero.
  return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond) : TimeSpan();
}

}  // namespace

DateTime Now() { return UtcNow().ToLocalTime(); }

DateTime UtcNow() { return Base() + TimeSpan(device_lead); }

DateTime ServerUtcNow() { return Base() + TimeSpan(server_lead); }

TimeSpan Steady() {
  if (is_virtual) return TimeSpan(virtual_steady);
  // Set once, on the first real reading, which is therefore close to zero.
  static const auto start = std::chrono::steady_clock::now();
  return TimeSpan(std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now() - start).count());
}

TimeSpan Uptime() {
  if (is_virtual) return TimeSpan(virtual_uptime);
  timespec since_boot{};
  if (clock_gettime(CLOCK_BOOTTIME, &since_boot) != 0) return Steady();
  // A tick is 100 ns, so the nanoseconds are divided by 100: 1.5 s gives 10,000,000 + 5,000,000.
  return TimeSpan(since_boot.tv_sec * TimeSpan::kTicksPerSecond +
                  since_boot.tv_nsec / (1'000'000'000 / TimeSpan::kTicksPerSecond));
}

void SetUptime(TimeSpan uptime) { virtual_uptime = uptime.Ticks(); }

const std::string& Boot() {
  static const std::string kVirtual = "virtual";
  // Read once, as the kernel keeps the same id until the next boot. If the file cannot be read,
  // the id stays empty.
  static const std::string kMachine = [] {
    std::string id;
    std::ifstream(kBootIdFile) >> id;
    return id;
  }();
  return is_virtual ? kVirtual : kMachine;
}

TimeSpan ZoneOffset(DateTime utc) {
  // One read serves both the test and the result, so a `SetZone` on another thread cannot slip
  // between them.
  const std::int64_t fixed = zone;
  return fixed == kMachineZone ? MachineZoneOffset(utc) : TimeSpan(fixed);
}

void Set(DateTime moment) { device_lead = server_lead = LeadOf(moment); }

void SetDevice(DateTime moment) { device_lead = LeadOf(moment); }

void SetServer(DateTime moment) { server_lead = LeadOf(moment); }

void SetZone(std::optional<TimeSpan> offset) { zone = offset ? offset->Ticks() : kMachineZone; }

void UseVirtual() {
  // The mode comes first because `Set` measures its lead from the base that the mode selects.
  is_virtual = true;
  SetZone(TimeSpan());
  Set(DateTime(2027, 1, 4, 9, 0, 0, DateTimeKind::Utc));
}

void UseReal() {
  is_virtual = false;
  SetZone(std::nullopt);
  device_lead = server_lead = 0;
}

bool IsVirtual() { return is_virtual; }

// On real time this shifts both wall clocks ahead, while `Steady` and `Uptime` still read the
// machine.
void Advance(TimeSpan span) {
  virtual_steady += span.Ticks();
  virtual_uptime += span.Ticks();
  device_lead += span.Ticks();
  server_lead += span.Ticks();
}

}  // namespace nestwell::Clock
