#pragma once

#include "match3/board/level_extension.h"

namespace nestwell {

/// Gives each cell the falling directions that the level flags for it, by their names, and no others.
class AntiGravitation final : public ILevelExtension {
 public:
  /// Copied into a cell for each direction but down. It points right.
  Ref<Node> arrow;

  void Setup(LevelExtensionInfo& settings) override;
  void Describe(Schema& schema) override;
};

}  // namespace nestwell
