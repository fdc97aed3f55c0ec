#include "platform/text/json.h"

#include <algorithm>

#include <fmt/core.h>

namespace nestwell::JsonText {
namespace {

int LineAt(std::string_view text, std::size_t offset) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, std::min(offset, text.size())), '\n'));
}

/// Where the nesting first goes deeper than `deepest`, or none. Brackets inside strings do not count.
std::optional<std::size_t> TooDeep(std::string_view text, int deepest) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (in_string) {
      if (c == '\\')
        ++at;  // the escaped character is not the string's end
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) return at;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace

Failure CheckLimits(std::string_view text, const Limits& limits) {
  if (text.size() > limits.bytes) {
    return fmt::format("the text is larger than {} bytes", limits.bytes);
  }
  if (const auto at = TooDeep(text, limits.depth)) {
    return fmt::format("line {} nests values more than {} deep", LineAt(text, *at), limits.depth);
  }
  return std::nullopt;
}

std::string DescribeError(std::string_view text, std::size_t byte) {
  // nlohmann counts bytes from 1, to the byte after the one it could not read
  return fmt::format("line {} is not valid JSON", LineAt(text, byte > 0 ? byte - 1 : 0));
}

}  // namespace nestwell::JsonText
