#include "platform/services/later.h"

#include <exception>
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

}  // namespace

void Call(double seconds, std::function<void()> action) { pending.push_back({seconds, std::move(action)}); }

void Run(double real_seconds) {
  if (pending.empty()) return;
  std::vector<std::function<void()>> due;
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

void CancelAll() { pending.clear(); }

}  // namespace nestwell::Later
