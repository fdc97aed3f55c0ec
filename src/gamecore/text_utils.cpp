/*
 * Computes checksums over UTF-16 units, tidies names for display and fills numbered placeholders.
 * The checksum works on the units from `ToUtf16` rather than on the bytes of the text, so a change
 * in that conversion would also change the checksums.
 */
#include "gamecore/text_utils.h"

#include <cstdint>

#include <fmt/core.h>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace nestwell::inline Quorvin::inline GameCore::Utils {
namespace {

// Every stored checksum depends on these four.
constexpr std::uint32_t kFirstPrevious = 71;
constexpr std::uint32_t kPreviousAddend = 3;
constexpr std::uint32_t kPositionAddend = 7;
constexpr std::uint32_t kCodeAddend = 11;

}  // namespace

// Each unit is multiplied with its predecessor and its position, so moving characters alters the
// sum as well as changing them. For "A", code 65, the only term is (71 + 3) * (0 + 7) * (65 + 11)
// = 39368. Empty text gives 0.
double CheckSum(std::string_view text) {
  double sum = 0;
  std::uint32_t previous = kFirstPrevious;
  std::uint32_t position = 0;
  for (const std::uint32_t code : ToUtf16(text)) {
    const std::uint32_t term =
        (previous + kPreviousAddend) * (position++ + kPositionAddend) * (code + kCodeAddend);
    // The product wraps at 32 bits and is then read as signed, so terms may be negative. Dropping
    // the cast would change the sums of such texts.
    sum += static_cast<std::int32_t>(term);
    previous = code;
  }
  return sum;
}

std::string CheckSumText(std::string_view text) { return fmt::format("{:.15g}", CheckSum(text)); }

std::string NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix,
                       bool add_spaces) {
  if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
  if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
  std::string formatted;
  for (const char letter : name) {
    // Each capital is split off on its own, so "MaxHP" becomes "Max H P".
    if (add_spaces && !formatted.empty() && letter >= 'A' && letter <= 'Z') formatted += ' ';
    formatted += letter;
  }
  return formatted;
}

std::string FormatText(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string filled;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t close = text[at] == '{' ? text.find('}', at) : std::string_view::npos;
    const auto index = close == std::string_view::npos
                           ? std::nullopt
                           : Numbers::ParseInt(text.substr(at + 1, close - at - 1));
    // An index with no value is not an error: the brace is copied and scanning goes on with the
    // next character. Inserted values are not scanned again.
    if (index && *index >= 0 && *index < std::ssize(values)) {
      filled += values.begin()[*index];
      // Lands on the closing brace, which the loop's increment then skips.
      at = close;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

std::u16string ToUtf16(std::string_view text) {
  constexpr char32_t kFirstPaired = 0x10000;
  std::u16string units;
  units.reserve(text.size());
  for (const char32_t point : Strings::ToCodePoints(text)) {
    if (point < kFirstPaired) {
      units += static_cast<char16_t>(point);
    } else {
      // Points above 0xFFFF need a surrogate pair: 0x1F600 becomes 0xD83D and 0xDE00.
      units += static_cast<char16_t>(0xD800 + ((point - kFirstPaired) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((point - kFirstPaired) & 0x3FF));
    }
  }
  return units;
}

}  // namespace nestwell::inline Quorvin::inline GameCore::Utils
