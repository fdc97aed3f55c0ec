#pragma once

#include <array>
#include <cstdint>
#include <cstring>

/// A digest of what a frame is made of, by which the frame path tells what has changed since the frame
/// before. It lives in memory only: nothing stored or sent depends on its values.
namespace nestwell::Digest {

inline void Stir(std::uint64_t& digest, std::uint64_t value) {
  constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
  digest = (digest ^ value) * kGoldenRatio;
  digest ^= digest >> 32;
}

/// A value without padding between its members, such as a vertex or a rectangle, stirred in eight bytes at a
/// time.
template <class Value>
void StirBytes(std::uint64_t& digest, const Value& value) {
  constexpr std::size_t kWords = (sizeof(Value) + 7) / 8;
  std::array<std::uint64_t, kWords> words{};
  std::memcpy(words.data(), &value, sizeof(Value));
  for (const std::uint64_t word : words) Stir(digest, word);
}

}  // namespace nestwell::Digest
