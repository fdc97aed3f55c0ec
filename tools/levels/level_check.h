#pragma once

#include <string>
#include <vector>

#include "match3/design/level_design.h"

namespace nestwell::Levels {

/// What is wrong with the level's structure: whatever would hang it, make it unwinnable or not fit the
/// screen.
std::vector<std::string> Problems(const LevelDesign& design);

/// What the originals object to: names that they lack, and content that does not go with the rule or a goal.
/// Needs the level scene.
std::vector<std::string> RegistryProblems(const LevelDesign& design);

}  // namespace nestwell::Levels
