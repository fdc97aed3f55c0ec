#pragma once

#include <list>
#include <string>
#include <string_view>

#include "gamecore/maths/grid.h"
#include "match3/board/item_color.h"

namespace pugi {
class xml_node;
}

// In all the design's records, `Serialize(parent, name)` appends an element of that name and returns it, and
// `Deserialize` throws `FormatError` for an element that lacks something or holds nonsense.
namespace nestwell {

/// One named setting. It can carry a value of each kind; a reader takes the one it needs.
class LevelParameter {
 public:
  std::string name;
  /// Holds integers and truth values too.
  float Float = 0;
  nestwell::ItemColor ItemColor = nestwell::ItemColor::Unknown;
  int2 Coordinate;
  std::string Text;

  explicit LevelParameter(std::string_view key = {}) : name(key) {}

  /// Halves round to even.
  int Int() const;
  void SetInt(int value) { Float = static_cast<float>(value); }
  bool Bool() const { return Float == 1; }
  void SetBool(bool value) { Float = value ? 1 : 0; }

  LevelParameter Clone() const { return *this; }
  pugi::xml_node Serialize(pugi::xml_node parent, const char* element_name) const;
  static LevelParameter Deserialize(pugi::xml_node element);

  bool operator==(const LevelParameter&) const = default;
};

/// References into it stay good as it grows.
using LevelParameters = std::list<LevelParameter>;

/// A record with named settings.
class Parameterized {
 public:
  LevelParameters parameters;

  /// Adds the parameter when there is none of that name.
  LevelParameter& operator[](std::string_view name);
  /// Reads a missing parameter as a default one.
  const LevelParameter& operator[](std::string_view name) const;
  bool HasParameter(std::string_view name) const;
};

void WriteParameters(const LevelParameters& parameters, pugi::xml_node parent, const char* element_name);
/// Appends the children of that name; all child elements when it is null.
void ReadParameters(LevelParameters& parameters, pugi::xml_node parent, const char* element_name);

}  // namespace nestwell
