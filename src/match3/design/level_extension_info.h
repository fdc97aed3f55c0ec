#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/ordered_map.h"
#include "match3/design/level_parameter.h"

namespace nestwell {

/// What an extension is told about one cell.
class SlotExtension : public Parameterized {
 public:
  int2 coord;

  explicit SlotExtension(int2 at = {}) : coord(at) {}

  SlotExtension Clone() const { return *this; }
  /// Fills the element.
  void Serialize(pugi::xml_node element) const;
  static SlotExtension Deserialize(pugi::xml_node element);
};

/// One extension of a design, with its settings for the level and for single cells. Lookups give null for
/// what is not there. All but `GetSlot` go through an index, and building that drops a cell's later entries.
class LevelExtensionInfo {
 public:
  using SlotTest = std::function<bool(const SlotExtension&)>;

  /// The name of its original.
  std::string prefab;
  LevelParameters levelParameters;
  /// Call `Refresh` after changing it directly.
  std::vector<SlotExtension> slotParameters;

  explicit LevelExtensionInfo(std::string_view original = {}) : prefab(original) {}

  const SlotExtension* GetSlot(int2 coord) const;
  SlotExtension* Item(int2 coord, bool createIfNeeded = false);
  /// None removes the cell's entry; an entry for another cell is ignored.
  void SetItem(int2 coord, std::optional<SlotExtension> value);
  bool ContainsSlot(const SlotTest& test) { return FindSlot(test) != nullptr; }
  SlotExtension* FindSlot(const SlotTest& test);
  void ClearSlots();
  void Refresh() { _slotDictionary.reset(); }

  auto begin() const { return slotParameters.begin(); }
  auto end() const { return slotParameters.end(); }

  LevelExtensionInfo Clone() const;

  /// The form in a level file. An element without a type gives none.
  pugi::xml_node Serialize(pugi::xml_node parent, const char* element_name) const;
  static std::optional<LevelExtensionInfo> CteateAndDeserialize(pugi::xml_node element);

  /// The form in a save. Reading appends to what is there.
  void Serialize(pugi::xml_node element) const;
  void Deserialize(pugi::xml_node element);

 private:
  using Index = OrderedMap<int2, std::size_t>;

  Index& BuiltIndex();
  void WriteSettings(pugi::xml_node element) const;
  void ReadSettings(pugi::xml_node element);

  std::optional<Index> _slotDictionary;
};

}  // namespace nestwell
