/*
 * Passes an extension's saving and loading to its settings; loading fills the caller's `settings`,
 * not `info`.
 */
#include "match3/board/level_extension.h"

#include <pugixml.hpp>

namespace nestwell {

void ILevelExtension::Serialize(pugi::xml_node element) const { info.Serialize(element); }

void ILevelExtension::Deserialize(pugi::xml_node element, LevelExtensionInfo& settings) const {
  settings.Deserialize(element);
}

}  // namespace nestwell
