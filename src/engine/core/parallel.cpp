/*
 * Hands out indices through one atomic counter, so no index is taken twice. The calling thread
 * works too, then waits for the others.
 */
#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace nestwell {

void InParallel(int count, int most_threads, const std::function<void(int)>& each) {
  std::atomic<int> next = 0;
  const auto work = [&] {
    for (int index = next++; index < count; index = next++) each(index);
  };
  std::vector<std::future<void>> others;
  for (int thread = 1; thread < std::min(count, most_threads); ++thread) {
    others.push_back(std::async(std::launch::async, work));
  }
  work();
  for (auto& other : others) other.get();
}

// The library may report 0 cores when it cannot tell, hence the lower bound.
int CoresUpTo(int most) { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, most); }

}  // namespace nestwell
