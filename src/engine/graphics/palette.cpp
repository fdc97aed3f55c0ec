/*
 * Looks colours up in one table shared by the whole program, except names that start with '#',
 * which are parsed as hex digits.
 */
#include "engine/graphics/palette.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace nestwell::Palette {
namespace {

std::map<std::string, Color, std::less<>> colors{{"white", kWhite}, {"black", kBlack}, {"clear", kClear}};

std::optional<Color> FromHex(std::string_view digits) {
  std::uint32_t bits = 0;
  const char* const end = digits.data() + digits.size();
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Parsing stops at the first character that is no hex digit, so "12345g" is refused here.
  if (std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
  // Six digits become opaque: ff8000 turns into ff8000ff, whose lowest byte is the alpha.
  if (digits.size() == 6) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 0xff; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

// Defining a name again replaces its colour, even for the three built in.
void Define(std::string name, Color color) { colors[std::move(name)] = color; }

std::optional<Color> Find(std::string_view name) {
  if (name.starts_with('#')) return FromHex(name.substr(1));
  const auto found = colors.find(name);
  return found != colors.end() ? std::optional(found->second) : std::nullopt;
}

Color Get(std::string_view name) {
  if (const auto color = Find(name)) return *color;
  throw std::invalid_argument("no colour is named " + std::string(name));
}

}  // namespace nestwell::Palette
