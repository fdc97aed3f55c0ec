#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match3/design/level_extension_info.h"
#include "match3/design/slot_settings.h"

namespace nestwell {

/// One goal of a design, with its settings.
class LevelGoalInfo : public Parameterized {
 public:
  /// The name of its original.
  std::string prefab;

  explicit LevelGoalInfo(std::string_view original = {}) : prefab(original) {}

  LevelGoalInfo Clone() const { return *this; }
  pugi::xml_node Serialize(pugi::xml_node parent, const char* element_name) const;
  static LevelGoalInfo Deserialize(pugi::xml_node element);
};

/// One level as it starts. It names its originals and shares nothing with its copies, so it can be read and
/// written with no scene at all. Reading throws `FormatError`.
class LevelDesign : public Parameterized {
 public:
  /// What a level editor keeps to; reading a file does not check them.
  static constexpr int maxSize = 12;
  static constexpr int minSize = 4;
  static constexpr int maxDeepHeight = 50;

  /// What the next session starts from.
  static inline std::shared_ptr<LevelDesign> selected;

  /// The names of its `LevelRule`, its `CompleteBonus` and its `IChipPhysic`.
  std::string type;
  std::string bonus;
  std::string chipPhysic;
  /// Otherwise the colours are those of `mask`, or the first ones.
  bool randomizeColors = true;
  std::vector<ItemColor> mask;
  int number = 0;
  /// A deep level has `deepHeight` rows, and shows `height` of them at a time.
  bool deep = false;
  int deepHeight = 12;
  int colorCount = 4;
  int firstStarScore = 100;
  int secondStarScore = 200;
  int thirdStarScore = 300;
  std::vector<LevelGoalInfo> goals;
  std::vector<LevelExtensionInfo> extensions;
  int movesCount = 30;
  std::vector<SlotSettings> slots;
  std::vector<BigObjectSettings> bigObjects;
  int2 fieldSize{5, 5};
  std::string path;
  /// The whole text, while only its header has been read.
  std::optional<std::string> raw;

  int width() const { return fieldSize.x; }
  int height() const { return fieldSize.y; }
  nestwell::area activeArea() const { return {{}, fieldSize}; }
  nestwell::area area() const { return {{}, {width(), deep ? deepHeight : height()}}; }

  /// Reads only the number and the star scores, if the text begins with its start tag; otherwise all of it.
  static LevelDesign Preload(std::string text);
  bool IsLoaded() const { return !raw; }
  /// The fully read design; this one stays as it is.
  LevelDesign Load() const;
  LevelDesign Clone() const;

  static LevelDesign FromXml(std::string_view text);
  std::string ToXml() const;
  static LevelDesign Deserialize(pugi::xml_node element);
  pugi::xml_node Serialize(pugi::xml_node parent, const char* element_name) const;
};

}  // namespace nestwell
