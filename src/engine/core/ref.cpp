#include "engine/core/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/core/names.h"

namespace nestwell {
namespace {

/// Generation counters. They never move and are never freed, so a stale handle can always read its own.
struct CounterPool {
  std::deque<std::uint32_t> counters;
  std::vector<std::uint32_t*> unused;

  std::uint32_t* Take() {
    if (unused.empty()) return &counters.emplace_back(0);
    std::uint32_t* counter = unused.back();
    unused.pop_back();
    return counter;
  }
};

CounterPool& Pool() {
  static auto& pool = *new CounterPool;
  return pool;
}

}  // namespace

Object::Object() : counter_(Pool().Take()) {}

Object::~Object() {
  ++*counter_;
  Pool().unused.push_back(counter_);
}

void ThrowMissingObject(const std::type_info& type) {
  throw std::logic_error("used a missing or destroyed " + TypeName(type));
}

}  // namespace nestwell
