/*
 * Queues callbacks for Run, which gathers the posted ones, then those whose countdown has ended,
 * before it calls the first. What an action asks for therefore waits for a later Run, even with
 * zero seconds.
 */
#include "platform/services/later.h"

#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace nestwell::Later {
namespace {

struct Pending {
  double seconds = 0;
  std::function<void()> action;
};

std::vector<Pending> pending;

// Guards posted alone; pending has no lock, so Call, Run and CancelAll belong on one thread.
std::mutex posted_mutex;
std::vector<std::function<void()>> posted;

}  // namespace

void Call(double seconds, std::function<void()> action) { pending.push_back({seconds, std::move(action)}); }

void FromAnyThread(std::function<void()> action) {
  const std::scoped_lock lock(posted_mutex);
  posted.push_back(std::move(action));
}

void Run(double real_seconds) {
  std::vector<std::function<void()>> due;
  {
    // Held only for the swap, so that an action may itself post without a deadlock.
    const std::scoped_lock lock(posted_mutex);
    due.swap(posted);
  }
  if (pending.empty() && due.empty()) return;
  for (Pending& call : pending) {
    call.seconds -= real_seconds;
    if (call.seconds <= 0) due.push_back(std::move(call.action));
  }
  std::erase_if(pending, [](const Pending& call) { return call.seconds <= 0; });

  for (const auto& action : due) {
    try {
      action();
    } catch (const std::exception& failure) {
      Log::Error("in a service's callback: {}", failure.what());
    }
  }
}

void CancelAll() {
  pending.clear();
  const std::scoped_lock lock(posted_mutex);
  posted.clear();
}

}  // namespace nestwell::Later
