/*
 * Reads and writes numbers with `from_chars` and fmt, which ignore the locale; the public readers
 * share one template and differ only in type.
 */
#include "platform/text/numbers.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "platform/text/strings.h"

namespace nestwell::Numbers {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Strings::Trim(text);
  // `from_chars` takes no plus sign. Leaving "+-" whole makes "+-5" fail instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Catches empty or overflowing text, trailing characters as in "12a", and the "inf" and "nan"
  // that `from_chars` accepts for floating types.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string ToString(int value) { return std::to_string(value); }
std::string ToString(std::int64_t value) { return std::to_string(value); }
std::string ToString(float value) { return fmt::format("{}", value); }
std::string ToString(double value) { return fmt::format("{}", value); }

}  // namespace nestwell::Numbers
