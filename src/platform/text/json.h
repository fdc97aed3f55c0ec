#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/failure.h"

/// Reading JSON that may come from anywhere: a download, a save, a setting, a request. Text beyond the limits
/// is refused before it is parsed, so a value that comes back is safe to copy, print and walk by recursion.
namespace nestwell::JsonText {

/// Deeper than any file the game reads (the deepest, a table of events, nests six), and shallow enough that
/// no recursion over a value can exhaust the stack.
inline constexpr int kMaxDepth = 64;

/// Larger than any file the game reads (the largest, a language's texts, is under 100 kB).
inline constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

struct Limits {
  int depth = kMaxDepth;
  std::size_t bytes = kMaxBytes;
};

/// Why `text` is past the limits, or none. Nothing is parsed.
[[nodiscard]] Failure CheckLimits(std::string_view text, const Limits& limits = {});

/// The sentence for a parse error at byte `byte` of `text`, which names its line.
std::string DescribeError(std::string_view text, std::size_t byte);

/// Fills `value`, or leaves it discarded and says why, naming the line where it can.
template <class JsonValue>
[[nodiscard]] Failure Parse(std::string_view text, JsonValue& value, const Limits& limits = {}) {
  value = JsonValue(JsonValue::value_t::discarded);
  if (Failure failure = CheckLimits(text, limits)) return failure;
  try {
    value = JsonValue::parse(text);
  } catch (const typename JsonValue::parse_error& error) {
    return DescribeError(text, error.byte);
  } catch (const typename JsonValue::out_of_range&) {
    return "a number is too large";
  }
  return std::nullopt;
}

/// The value in `text`, or a discarded one (`is_discarded()`), for a reader that only looks at its shape.
template <class JsonValue = nlohmann::json>
JsonValue ParseOrDiscard(std::string_view text, const Limits& limits = {}) {
  JsonValue value;
  static_cast<void>(Parse(text, value, limits));
  return value;
}

}  // namespace nestwell::JsonText
