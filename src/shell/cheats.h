#pragma once

#include <string>

#include "engine/core/component.h"
#include "platform/saves/persisted.h"

namespace nestwell {

class Toggle;

/// Opens and closes the developer panel, and keeps its switch that unlocks every chapter.
class Cheats : public Component {
 public:
  static constexpr Persisted<bool> UnlockedBuild{"UnlockedBuild"};
  static inline Ref<Cheats> instance;

  Ref<Node> cheatPanel;
  Ref<Toggle> unlockToggle;
  bool isUnlockedBuild = false;
  bool isCheatsOn = false;

  void ToggleUnlockBuild();
  void ToggleCheats();

  /// Replaces "LocFile.txt" in the data folder.
  void Save(const std::string& text);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace nestwell
