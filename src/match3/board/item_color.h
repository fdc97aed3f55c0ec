#pragma once

#include <array>

#include "engine/graphics/color.h"

namespace nestwell {

/// The six chip colours; one still to be chosen; none at all; and one that matches any.
enum class ItemColor { Red, Green, Blue, Yellow, Purple, Orange, Unknown = 100, Uncolored, Universal };

namespace ItemColorUtils {

inline constexpr std::array physiscalColors{ItemColor::Red,    ItemColor::Green,  ItemColor::Blue,
                                            ItemColor::Yellow, ItemColor::Purple, ItemColor::Orange};
inline constexpr std::array allColors{ItemColor::Red,     ItemColor::Green,     ItemColor::Blue,
                                      ItemColor::Yellow,  ItemColor::Purple,    ItemColor::Orange,
                                      ItemColor::Unknown, ItemColor::Uncolored, ItemColor::Universal};

constexpr bool IsPhysicalColor(ItemColor color) {
  return color >= ItemColor::Red && color < ItemColor::Unknown;
}
constexpr bool IsUniversalColor(ItemColor color) { return color == ItemColor::Universal; }
constexpr bool IsMatchableColor(ItemColor color) { return IsPhysicalColor(color) || IsUniversalColor(color); }
constexpr bool IsUnknown(ItemColor color) { return color == ItemColor::Unknown; }
constexpr bool IsColored(ItemColor color) { return IsPhysicalColor(color) || IsUnknown(color); }

constexpr bool IsMatchWith(ItemColor a, ItemColor b) {
  return IsMatchableColor(a) && IsMatchableColor(b) && (a == b || IsUniversalColor(a) || IsUniversalColor(b));
}

}  // namespace ItemColorUtils

namespace RealColors {

/// In the order of the chip colours.
inline constexpr std::array<Color, ItemColorUtils::physiscalColors.size()> colors{{
    {0.85f, 0.11f, 0},
    {0.59f, 0.9f, 0.09f},
    {0, 1, 0.93f},
    {1, 0.84f, 0},
    {0.95f, 0.09f, 0.98f},
    {1, 0.39f, 0},
}};

/// The tint of a chip colour; white for any other.
constexpr Color Get(ItemColor color) {
  const auto index = static_cast<std::size_t>(color);
  return index < colors.size() ? colors[index] : kWhite;
}

}  // namespace RealColors
}  // namespace nestwell
