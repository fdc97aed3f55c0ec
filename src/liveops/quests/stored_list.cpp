/*
 * Packs integers into a text that the preference store can hold, and checks the length and the
 * type byte before it unpacks them again.
 */
#include "liveops/quests/stored_list.h"

#include <climits>
#include <cstdint>
#include <string>

#include "platform/log.h"
#include "platform/saves/prefs.h"
#include "platform/text/strings.h"

namespace nestwell::StoredList {
namespace {

constexpr char kIntegerList = 1;
constexpr std::size_t kWidth = sizeof(std::uint32_t);

int NumberAt(std::string_view bytes, std::size_t at) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < kWidth; ++i) {
    // Going through unsigned char keeps a byte such as 0xFF from spreading its sign over the
    // higher bits.
    bits |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (i * CHAR_BIT);
  }
  return static_cast<int>(bits);
}

}  // namespace

std::vector<int> Get(std::string_view key) {
  if (!Prefs::HasKey(key)) return {};
  const std::string bytes = Strings::FromBase64(Prefs::GetString(key)).value_or("");
  // Two numbers take 9 bytes, and 9 % 4 is 1. An empty result, from text that does not decode,
  // leaves 0 and stops here, so front() below always has a byte to read.
  if (bytes.size() % kWidth != 1) {
    Log::Warning("Corrupt preference file for {}", key);
    return {};
  }
  if (bytes.front() != kIntegerList) {
    Log::Warning("{} is not a Int32 array", key);
    return {};
  }
  std::vector<int> numbers;
  for (std::size_t at = 1; at < bytes.size(); at += kWidth) numbers.push_back(NumberAt(bytes, at));
  return numbers;
}

void Set(std::string_view key, std::span<const int> numbers) {
  std::string bytes(1, kIntegerList);
  for (const int number : numbers) {
    for (std::size_t i = 0; i < kWidth; ++i) {
      // The cast keeps the lowest eight bits, so 258 is stored as 2, 1, 0, 0.
      bytes += static_cast<char>(static_cast<std::uint32_t>(number) >> (i * CHAR_BIT));
    }
  }
  Prefs::SetString(key, Strings::ToBase64(bytes));
}

}  // namespace nestwell::StoredList
