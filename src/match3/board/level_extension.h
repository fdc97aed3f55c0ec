#pragma once

#include "gamecore/live_content.h"
#include "match3/design/level_extension_info.h"

namespace nestwell {

/// Level-wide behaviour that a design switches on by name. It is set up once, when the cells and their
/// content exist, and its settings travel with a save.
class ILevelExtension : public ILiveContent {
 public:
  using LevelExtensionInfo = nestwell::LevelExtensionInfo;

  LevelExtensionInfo info;

  virtual void Setup(LevelExtensionInfo& settings) = 0;
  virtual void Serialize(pugi::xml_node element) const;
  /// Called on the original.
  virtual void Deserialize(pugi::xml_node element, LevelExtensionInfo& settings) const;
};

}  // namespace nestwell
