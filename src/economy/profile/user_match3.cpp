/*
 * Saves and loads the counts of a level through one shared table of attributes, and answers
 * questions about progress from the level map.
 */
#include "economy/profile/user_match3.h"

#include <ranges>
#include <utility>

#include <pugixml.hpp>

#include "platform/text/numbers.h"

namespace nestwell {
namespace {

using Statistic = UserMatch3::LevelStatistic;

// Serialize and Deserialize both walk this table, so they cannot disagree on a name. Every row is
// required on reading: a new one makes records saved without it unreadable, and with them the
// whole XML profile.
constexpr std::pair<const char*, int Statistic::*> kAttributes[] = {
    {"score", &Statistic::bestScore},          {"total", &Statistic::totalCount},
    {"successed", &Statistic::successedCount}, {"failed", &Statistic::failedCount},
    {"escaped", &Statistic::escapedCount},
};

}  // namespace

void Statistic::Serialize(pugi::xml_node session) const {
  for (const auto& [name, count] : kAttributes) session.append_attribute(name) = this->*count;
}

std::optional<Statistic> Statistic::Deserialize(pugi::xml_node session) {
  Statistic record;
  for (const auto& [name, count] : kAttributes) {
    const auto value = Numbers::ParseInt(session.attribute(name).value());
    if (!value) return std::nullopt;
    record.*count = *value;
  }
  return record;
}

int UserMatch3::level() const {
  // Gaps do not matter: with levels 1, 2 and 5 complete, the answer is 6.
  for (const auto& [number, record] : std::views::reverse(sessions)) {
    if (record.complete()) return number + 1;
  }
  return 1;
}

int UserMatch3::GetScore(int level_number) const {
  const auto found = sessions.find(level_number);
  return found == sessions.end() ? 0 : found->second.bestScore;
}

}  // namespace nestwell
