/*
 * Keeps a list of the transfers under way and moves each one along when `Poll` is called. `Send`
 * just enlists a transfer, so no traffic starts before the next `Poll`. The `Request` copies own
 * the transfer and the list holds a weak pointer, so dropping the last copy destroys it and `Poll`
 * then removes the dead entry. On the virtual clock a request to this machine is counted in frames
 * and then run to its end in one call.
 */
#include "platform/net/http.h"

#include <algorithm>
#include <vector>

#include "platform/net/http_transfer.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace nestwell::Http {
namespace {

/// How many frames a request to this machine takes on the virtual clock.
constexpr int kLockstepFrames = 3;

/// An unfinished download never reads as finished, even when its last byte is in.
constexpr float kAlmostDone = 0.999f;

// `delay` is copied when the request is made, so a later `SetLockstepDelay` does not change it.
// Frames during which requests are held count toward neither `seconds` nor `frames`.
struct Pending {
  std::weak_ptr<Transfer> transfer;
  double delay = 0;
  double limit = 0;
  double seconds = 0;
  int frames = 0;
};

std::vector<Pending> pending;
double lockstep_delay = 0;
bool holding = false;

Request Send(std::string_view url, std::optional<std::string> json, Limits limits) {
  auto transfer = std::make_shared<Transfer>(std::string(url), std::move(json), limits);
  pending.push_back({.transfer = transfer, .delay = lockstep_delay, .limit = limits.seconds});
  return Request(std::move(transfer));
}

/// In lockstep the whole exchange falls within one frame, so the server too always sees the same time.
void Advance(Transfer& transfer, const Pending& entry) {
  if (!Clock::IsVirtual() || !transfer.IsLoopback()) return transfer.Step();
  // With a limit of 30 and a delay of 45 the request fails once 30 seconds are counted. With a
  // delay of 2 and frames of half a second it runs on the fourth frame, and with no delay on the
  // third.
  if (entry.delay > entry.limit && entry.seconds >= entry.limit)
    return transfer.Fail("the request timed out");
  if (entry.frames >= kLockstepFrames && entry.seconds >= entry.delay) transfer.RunToEnd();
}

bool HasEnded(const Pending& entry) {
  const auto transfer = entry.transfer.lock();
  return !transfer || transfer->done;
}

}  // namespace

// Made and failed at once, so that `transfer_` is there for the other methods to read.
Request::Request() : Request(std::make_shared<Transfer>("", std::nullopt, Limits())) { Abort(); }

Request::Request(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

bool Request::IsDone() const { return transfer_->done; }

bool Request::Succeeded() const { return IsDone() && !Error(); }

const Failure& Request::Error() const { return transfer_->error; }

float Request::Progress() const { return IsDone() ? 1 : std::min(transfer_->progress, kAlmostDone); }

std::size_t Request::DownloadedBytes() const { return Body().size(); }

int Request::Status() const { return transfer_->status; }

std::optional<std::string> Request::Header(std::string_view name) const {
  const auto found = transfer_->headers.find(Strings::ToLower(name));
  return found == transfer_->headers.end() ? std::nullopt : std::optional(found->second);
}

const std::string& Request::Body() const { return transfer_->body; }

// Has no effect on a transfer that is done: its result stays.
void Request::Abort() { transfer_->Fail("the request was aborted"); }

Request Get(std::string_view url, Limits limits) { return Send(url, std::nullopt, limits); }

Request PostJson(std::string_view url, std::string_view json, Limits limits) {
  return Send(url, std::string(json), limits);
}

// Not enlisted, so `Hold`, `AbortAll` and the lockstep delay do not reach it.
Request GetBlocking(std::string_view url, Limits limits) {
  auto transfer = std::make_shared<Transfer>(std::string(url), std::nullopt, limits);
  transfer->RunToEnd();
  return Request(std::move(transfer));
}

void Poll(double frame_seconds) {
  if (holding) return;
  for (Pending& entry : pending) {
    ++entry.frames;
    entry.seconds += frame_seconds;
    if (const auto transfer = entry.transfer.lock()) Advance(*transfer, entry);
  }
  std::erase_if(pending, HasEnded);
}

void AbortAll() {
  for (const Pending& entry : pending) {
    if (auto transfer = entry.transfer.lock()) Request(std::move(transfer)).Abort();
  }
  pending.clear();
}

void Hold(bool held) { holding = held; }

void SetLockstepDelay(double seconds) { lockstep_delay = seconds; }

void ReachOwnServer(OwnServer server) { Transfer::ReachOwnServer(std::move(server)); }

}  // namespace nestwell::Http
