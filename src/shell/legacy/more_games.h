#pragma once

#include "engine/core/component.h"

namespace nestwell {

/// The older list of other games, which loads under the name "MoreGames".
class MoreGames : public Component {
 public:
  static constexpr const char* kScene = "OldMoreGames";

  void ExitMoreGames();

  void Describe(Schema& schema) override;

 private:
  void OnBack() override { ExitMoreGames(); }
};

}  // namespace nestwell
