/*
 * Sends a web request on construction and reads the time from the answer's headers, not its body.
 */
#include "base/time/server_time.h"

#include "platform/time/sane_time.h"
#include "server/content_server.h"

namespace nestwell {
namespace {

constexpr Http::Limits kLimits{.seconds = 15, .bytes = std::size_t{4} << 20};

}  // namespace

// The wait's condition holds its own copy of the request, so it does not refer back to this
// object.
ServerTime::ServerTime()
    : request_(Http::Get(ContentServer::UrlFromSetting("time_address"), kLimits)),
      done_(Until([request = request_] { return request.IsDone(); })) {}

std::optional<DateTime> ServerTime::await_resume() const {
  if (!request_.Succeeded()) return std::nullopt;
  return SaneTime::ParseUtc(request_.Header("date").value_or(""));
}

}  // namespace nestwell
