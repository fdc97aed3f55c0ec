/*
 * Converts grid points to and from text and to vectors, and compares areas of cells. An area's
 * four edges are inclusive, which containment, overlap and listing all rely on.
 */
#include "gamecore/maths/grid.h"

#include <fmt/core.h>

#include "gamecore/maths/number_pair.h"
#include "platform/text/numbers.h"

namespace nestwell::inline Quorvin::inline GameCore {

int2 int2::Parse(std::string_view raw) {
  constexpr NumberPairForm kForm{"int2", "int", "-0123456789", true};
  const auto [x, y] = kForm.Find(raw, Numbers::ParseInt);
  return {x, y};
}

std::string int2::ToString() const { return fmt::format("({0}, {1})", x, y); }

Vec3 int2::ToVector(Asix2 plane, bool inverse) const {
  const int2 point = inverse ? XtoY() : *this;
  switch (plane) {
    case Asix2::XY: return {point.x, point.y, 0};
    case Asix2::XZ: return {point.x, 0, point.y};
    case Asix2::YZ: return {0, point.y, point.x};
  }
  return {};
}

bool area::IsItInclude(const area& subarea) const {
  return subarea.left() >= left() && subarea.right() <= right() && subarea.down() >= down() &&
         subarea.up() <= up();
}

// The larger left must not pass the smaller right, and likewise for down and up. Columns 0 to 2
// and 2 to 4 share column 2, so they can intersect; 0 to 2 and 3 to 5 cannot, as 3 > 2.
bool area::IsItIntersect(const area& subarea) const {
  return std::max(left(), subarea.left()) <= std::min(right(), subarea.right()) &&
         std::max(down(), subarea.down()) <= std::min(up(), subarea.up());
}

std::vector<int2> area::GetPoints() const {
  std::vector<int2> points;
  // Goes column by column, from down to up in each; an area whose right is less than its left
  // gives no points.
  for (int x = left(); x <= right(); ++x) {
    for (int y = down(); y <= up(); ++y) points.push_back({x, y});
  }
  return points;
}

std::string area::ToString() const { return "position:" + position.ToString() + " size:" + size.ToString(); }

Vec2 Utils::To2D(Vec3 vector, Asix2 plane, bool inverse) {
  const auto ordered = [inverse](float a, float b) { return inverse ? Vec2{b, a} : Vec2{a, b}; };
  switch (plane) {
    case Asix2::XY: return ordered(vector.x, vector.y);
    case Asix2::XZ: return ordered(vector.x, vector.z);
    case Asix2::YZ: return ordered(vector.y, vector.z);
  }
  return {};
}

float Utils::Angle(Vec2 vector) {
  const float angle = AngleOf(vector);
  // Moves negative angles up a full turn, so -90 becomes 270.
  return angle < 0 ? angle + 360 : angle;
}

}  // namespace nestwell::inline Quorvin::inline GameCore
