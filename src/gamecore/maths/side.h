#pragma once

#include <array>

namespace nestwell::inline Quorvin::inline GameCore {

/// The direction from a cell to a neighbour, anticlockwise from the right in steps of 45 degrees.
enum class Side { Null = -1, Right, TopRight, Top, TopLeft, Left, BottomLeft, Bottom, BottomRight };

namespace Utils {

inline constexpr std::array allSides{Side::Right, Side::TopRight,   Side::Top,    Side::TopLeft,
                                     Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};
inline constexpr std::array straightSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
inline constexpr std::array slantedSides{Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight};

/// The step that the side makes along each axis.
constexpr int X(Side side) {
  using enum Side;
  if (side == BottomRight || side == Right || side == TopRight) return 1;
  return side >= TopLeft && side <= BottomLeft ? -1 : 0;
}

constexpr int Y(Side side) {
  using enum Side;
  if (side >= TopRight && side <= TopLeft) return 1;
  return side >= BottomLeft && side <= BottomRight ? -1 : 0;
}

/// Positive steps turn anticlockwise.
constexpr Side RotateSide(Side side, int steps) {
  constexpr int kCount = allSides.size();
  return static_cast<Side>(((static_cast<int>(side) + steps) % kCount + kCount) % kCount);
}

constexpr Side MirrorSide(Side side) { return side == Side::Null ? side : RotateSide(side, 4); }
constexpr bool IsStraight(Side side) { return (X(side) == 0) != (Y(side) == 0); }

constexpr Side Horizontal(Side side) {
  return X(side) == 0 ? Side::Null : X(side) > 0 ? Side::Right : Side::Left;
}

constexpr Side Vertical(Side side) {
  return Y(side) == 0 ? Side::Null : Y(side) > 0 ? Side::Top : Side::Bottom;
}

constexpr float ToAngle(Side side) { return side == Side::Null ? 0 : static_cast<float>(side) * 45; }

}  // namespace Utils
}  // namespace nestwell::inline Quorvin::inline GameCore
