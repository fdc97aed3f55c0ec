#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "match3/design/level_parameter.h"

namespace nestwell {

class ISlotContent;

/// One piece of content in a design: the name of its original, and its settings.
class SlotContent : public Parameterized {
 public:
  enum class Type { Chip, Block, Modifier, Unknown };

  std::string name;
  Type type = Type::Unknown;

  SlotContent() = default;
  SlotContent(std::string_view original, Type kind) : name(original), type(kind) {}

  static Type GetContentType(const ISlotContent* content);

  SlotContent Clone() const { return *this; }
  pugi::xml_node Serialize(pugi::xml_node parent, const char* element_name) const;
  static SlotContent Deserialize(pugi::xml_node element);
};

/// A cell that exists in a design. The lookups give null for what is not there.
class SlotSettings {
 public:
  int2 position;
  std::vector<SlotContent> content;

  SlotSettings() = default;
  explicit SlotSettings(int2 at) : position(at) {}
  SlotSettings(int x, int y) : position{x, y} {}

  const SlotContent* chip() const { return First(SlotContent::Type::Chip); }
  const SlotContent* block() const { return First(SlotContent::Type::Block); }
  /// The block, else the chip.
  const SlotContent* current() const { return block() ? block() : chip(); }
  SlotContent* chip() { return const_cast<SlotContent*>(std::as_const(*this).chip()); }
  SlotContent* block() { return const_cast<SlotContent*>(std::as_const(*this).block()); }
  SlotContent* current() { return const_cast<SlotContent*>(std::as_const(*this).current()); }

  /// Removes every entry of that kind, then appends the given one.
  void SetChip(std::optional<SlotContent> entry) { Replace(SlotContent::Type::Chip, std::move(entry)); }
  void SetBlock(std::optional<SlotContent> entry) { Replace(SlotContent::Type::Block, std::move(entry)); }

  bool HasContent(std::string_view name) const { return GetSlotContent(name) != nullptr; }
  const SlotContent* GetSlotContent(std::string_view name) const;

  /// With at most one chip and one block, last and in that order.
  SlotSettings Clone() const;
  pugi::xml_node Serialize(pugi::xml_node parent, const char* element_name) const;
  static SlotSettings Deserialize(pugi::xml_node element);

 private:
  const SlotContent* First(SlotContent::Type type) const;
  void Replace(SlotContent::Type type, std::optional<SlotContent> entry);
};

/// Content that covers several cells, with the cell it is anchored at.
class BigObjectSettings {
 public:
  SlotContent content;
  int2 position;

  explicit BigObjectSettings(int2 at = {}) : position(at) {}

  BigObjectSettings Clone() const { return *this; }
  pugi::xml_node Serialize(pugi::xml_node parent, const char* element_name) const;
  static BigObjectSettings Deserialize(pugi::xml_node element);
};

}  // namespace nestwell
