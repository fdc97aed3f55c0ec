/*
 * Models cells as small integer values and rectangles as a lowest corner plus a size. The
 * rectangle works out its inclusive bounds from those two on each call, and its point test hands
 * them to the bounds check of `int2`. Steps to a neighbour go through the x and y parts of a
 * `Side`, so directions and offsets mix in one expression. The hashes at the end combine the same
 * fields that equality compares, so `int2` and `area` can be keys in unordered containers.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/geometry.h"
#include "gamecore/maths/side.h"

// Cell coordinates and rectangles of cells. x grows to the right and y upward.
namespace nestwell::inline Quorvin::inline GameCore {

using Vec3 = glm::vec3;

/// The plane of space that a grid lies in.
enum class Asix2 { XY, XZ, YZ };

struct int2 {
  int x = 0;
  int y = 0;

  // Only declared here, because the struct is still incomplete inside its own body; the constexpr
  // definitions follow it.
  static const int2 zero, right, up, left, down, one;

  /// Reads the first "(x, y)" in the text; throws `FormatError` when there is none.
  static int2 Parse(std::string_view raw);
  std::string ToString() const;

  // Counts steps when only straight moves are allowed: from (0, 0) to (3, -2) it is 3 + 2 = 5.
  int FourSideDistanceTo(int2 to) const { return std::abs(to.x - x) + std::abs(to.y - y); }
  // A slanted step covers both axes at once, so the longer axis decides: from (0, 0) to (3, -2) it
  // is 3.
  int EightSideDistanceTo(int2 to) const { return std::max(std::abs(to.x - x), std::abs(to.y - y)); }
  constexpr bool IsItHit(int min_x, int min_y, int max_x, int max_y) const {
    return x >= min_x && x <= max_x && y >= min_y && y <= max_y;
  }
  constexpr int2 XtoY() const { return {y, x}; }
  constexpr int2 GetClone() const { return *this; }

  explicit operator Vec2() const { return {x, y}; }
  Vec3 ToVector(Asix2 plane, bool inverse = false) const;

  constexpr int2 operator+(int2 other) const { return {x + other.x, y + other.y}; }
  constexpr int2 operator-(int2 other) const { return {x - other.x, y - other.y}; }
  // `Side::Null` has a zero step on both axes, so adding it leaves the cell where it is.
  constexpr int2 operator+(Side side) const { return {x + Utils::X(side), y + Utils::Y(side)}; }
  constexpr int2 operator-(Side side) const { return {x - Utils::X(side), y - Utils::Y(side)}; }
  constexpr int2 operator*(int factor) const { return {x * factor, y * factor}; }
  friend constexpr int2 operator*(int factor, int2 point) { return point * factor; }
  // Compares x first and y second, so (1, 9) sorts before (2, 0). Reordering the fields would
  // change the sort order.
  auto operator<=>(const int2&) const = default;
};

inline constexpr int2 int2::zero{0, 0}, int2::right{1, 0}, int2::up{0, 1}, int2::left{-1, 0},
    int2::down{0, -1}, int2::one{1, 1};

struct int3 {
  int x = 0;
  int y = 0;
  int z = 0;

  static const int3 zero, right, up, left, down, forward, back, one;

  constexpr bool IsItHit(int min_x, int min_y, int min_z, int max_x, int max_y, int max_z) const {
    return int2{x, y}.IsItHit(min_x, min_y, max_x, max_y) && z >= min_z && z <= max_z;
  }

  constexpr int3 operator+(int3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr int3 operator-(int3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr int3 operator*(int factor) const { return {x * factor, y * factor, z * factor}; }
  bool operator==(const int3&) const = default;
};

inline constexpr int3 int3::zero{0, 0, 0}, int3::right{1, 0, 0}, int3::up{0, 1, 0}, int3::left{-1, 0, 0},
    int3::down{0, -1, 0}, int3::forward{0, 0, 1}, int3::back{0, 0, -1}, int3::one{1, 1, 1};

/// A rectangle of cells. All four bounds are inside it.
struct area {
  int2 position;
  // A default area therefore covers one cell, not none.
  int2 size = int2::one;

  constexpr int left() const { return position.x; }
  constexpr int down() const { return position.y; }
  // The bound is the last column inside, hence the minus one: x 2 with width 3 covers 2, 3 and 4.
  // With width 0 it falls left of `left()`, and the area includes no point.
  constexpr int right() const { return position.x + size.x - 1; }
  constexpr int up() const { return position.y + size.y - 1; }
  constexpr int width() const { return size.x; }
  constexpr int height() const { return size.y; }

  constexpr bool IsItInclude(int2 point) const { return point.IsItHit(left(), down(), right(), up()); }
  bool IsItInclude(const area& subarea) const;
  bool IsItIntersect(const area& subarea) const;
  /// Column by column, each from the bottom.
  std::vector<int2> GetPoints() const;
  constexpr area GetClone() const { return *this; }
  std::string ToString() const;

  bool operator==(const area&) const = default;
};

namespace Utils {

constexpr int2 ToInt2(Side side) { return int2::zero + side; }
Vec2 To2D(Vec3 vector, Asix2 plane = Asix2::XY, bool inverse = false);
inline Vec3 Scale(Vec3 vector, float x, float y, float z) { return vector * Vec3(x, y, z); }
/// Degrees anticlockwise from the x axis, from 0 to 360.
float Angle(Vec2 vector);

}  // namespace Utils
}  // namespace nestwell::inline Quorvin::inline GameCore

template <>
struct std::hash<nestwell::int2> {
  // Negative coordinates wrap to large unsigned values, which is well defined. Different cells may
  // share a hash, as (31, 0) and (0, 1) both give 31; equality then tells them apart.
  std::size_t operator()(nestwell::int2 point) const noexcept {
    return static_cast<std::size_t>(point.y) * 31 + static_cast<std::size_t>(point.x);
  }
};

template <>
struct std::hash<nestwell::area> {
  std::size_t operator()(const nestwell::area& cells) const noexcept {
    const std::hash<nestwell::int2> of_point;
    return of_point(cells.position) * 1021 + of_point(cells.size);
  }
};
