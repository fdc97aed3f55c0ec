/*
 * Compares the list from App::Tunables with a table of expected names and values in both
 * directions: a changed, missing, repeated or unknown entry fails the test, and so does help that
 * is empty or has a line break.
 */
#include "app/tunables.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

namespace nestwell {
namespace {

TEST(Tunables, EachIsListedOnceWithItsValueAndALineOfHelp) {
  std::map<std::string, std::string> values;
  std::set<std::string> seen;
  for (const TunableEntry& entry : App::Tunables()) {
    const std::string name(entry.name);
    EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
    EXPECT_FALSE(entry.help.empty()) << name;
    EXPECT_EQ(entry.help.find('\n'), std::string_view::npos) << name;
    values[name] = entry.value;
  }
  // Values are compared as text with their unit, so "0.25 s" and "250 ms" would differ.
  const std::pair<const char*, const char*> known[] = {
      {"loop.pacing_slack", "0.001 s"},
      {"loop.settling_frames", "10"},
      {"loop.still_poll", "0.25 s"},
      {"loop.past_the_tick", "0.002 s"},
      {"loop.gathered_dues", "0.06 s"},
      {"frame.most_pixels_painted_by_processor", "100000"},
      {"frame.failed_frames_before_fallback", "3"},
      {"frame.glimpse", "1 s"},
      {"frame.kept_for", "10 s"},
      {"frame.rows_read_at_once", "64"},
      {"frame.most_copiers", "8"},
      {"frame.most_painters", "8"},
      {"listener.workers", "2"},
      {"listener.max_body", "4194304"},
      {"listener.max_head", "16384"},
      {"listener.max_headers", "64"},
      {"listener.request_time", "5000 ms"},
      {"listener.idle_time", "2000 ms"},
      {"listener.send_idle_time", "10000 ms"},
      {"listener.linger_time", "1000 ms"},
      {"listener.max_waiting", "64"},
      {"listener.max_waiting_per_peer", "32"},
      {"listener.grace", "250 ms"},
      {"listener.accepts_at_once", "8"},
      {"listener.full_pause", "100 ms"},
  };
  for (const auto& [name, value] : known) {
    // Subscripting adds an empty value for a missing name, which then fails here. After the loop
    // the map holds every name of the table, so a larger size means an extra tunable: 25 known and
    // 1 new give 26.
    EXPECT_EQ(values[name], value) << name;
  }
  EXPECT_EQ(values.size(), std::size(known)) << "a tunable that this test does not know of";
}

}  // namespace
}  // namespace nestwell
