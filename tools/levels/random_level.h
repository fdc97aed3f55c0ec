#pragma once

#include <cstdint>
#include <string>

namespace nestwell::Levels {

/// The source of a sound level that throws a few mechanics together with no thought for fun or for winning,
/// to find what they do to each other. The same seed gives the same level.
std::string RandomLevel(std::uint64_t seed);

}  // namespace nestwell::Levels
