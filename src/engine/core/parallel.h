#pragma once

#include <functional>

namespace nestwell {

/// Runs `each` for every index below `count`, on up to `most_threads` threads, this one among them, each
/// taking the next index that is left; returns when all are done. The work of one index must touch nothing
/// another's does.
void InParallel(int count, int most_threads, const std::function<void(int)>& each);

/// As many threads as pay for picture work of a whole screen: the machine's cores, and no more than `most`.
int CoresUpTo(int most);

}  // namespace nestwell
