/*
 * Answers requests for the list of events and for the date, from a data file and the server's
 * clock. AddServerRoutes registers both answers under the paths that DynamicEvents names. The list
 * is built anew on request: the windows of the current round and the next get their dates and
 * numbered names, in the form that ParseEvents reads.
 */
#include "liveops/events/event_rota.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "liveops/events/dynamic_events.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/text/json.h"
#include "platform/time/clock.h"
#include "server/content_server.h"

namespace nestwell::EventRota {
namespace {

using Json = nlohmann::json;

std::string Zoned(DateTime utc) { return utc.ToString() + "Z"; }

// Whenever it is asked, a window has the same start: that keys the player's progress.
ContentServer::Reply ServeEvents(const ContentServer::Call& /*call*/) {
  const Json rota =
      JsonText::ParseOrDiscard(Files::Read(Resources::Root() / "data/event_rota.json").value_or(""));
  const DateTime first_round = DateTime::ParseUtc(rota.at("firstRound").get<std::string>()).value();
  const double round_days = rota.at("roundDays");
  // Rounded down: with rounds of 7 days, day 10 falls in round 1, which began on day 7. A time
  // before the first round gives a negative round.
  const double this_round = std::floor((Clock::ServerUtcNow() - first_round).TotalDays() / round_days);

  Json events = Json::object();
  for (const double round : {this_round, this_round + 1}) {
    for (const Json& window : rota.at("windows")) {
      const DateTime start = first_round.AddDays(round * round_days + window.at("day").get<double>());
      Json event = window.at("event");
      event["startDate"] = Zoned(start);
      event["endDate"] = Zoned(start.AddDays(window.at("days")));
      // The numbers run on from 1 across both rounds without a gap, as the reader tries just as
      // many numbers as there are members.
      const std::string name = "EventData" + std::to_string(events.size() + 1);
      events[name] = std::move(event);
    }
  }
  return {Json{{"Data", events}}.dump(), "application/json"};
}

}  // namespace

void AddServerRoutes() {
  ContentServer::AddRoute(std::string("/") + DynamicEvents::kDataPath, ServeEvents);
  ContentServer::AddRoute(std::string("/") + DynamicEvents::kDatePath,
                          [](const auto&) { return ContentServer::Reply{Zoned(Clock::ServerUtcNow())}; });
}

}  // namespace nestwell::EventRota
