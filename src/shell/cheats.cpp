/*
 * Opens the developer panel together with its twin in the HUD, and carries a toggle's state into
 * the stored `UnlockedBuild` value. `Describe` exposes the methods under fixed names, through
 * which a button can call them.
 */
#include "shell/cheats.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {

void Cheats::OnCreate() {
  if (!instance) instance = this;
}

// Copies the toggle into the field only; this class writes `UnlockedBuild` in `ToggleUnlockBuild`
// alone.
void Cheats::OnStart() { isUnlockedBuild = unlockToggle->IsOn(); }

void Cheats::ToggleUnlockBuild() {
  isUnlockedBuild = unlockToggle->IsOn();
  UnlockedBuild = isUnlockedBuild;
}

void Cheats::ToggleCheats() {
  isCheatsOn = !isCheatsOn;
  cheatPanel->SetActive(isCheatsOn);
  // Both panels take the same flag, so they cannot drift apart here.
  if (UIManager::instance) UIManager::instance->cheatsPanel->SetActive(isCheatsOn);
}

void Cheats::Save(const std::string& text) {
  if (const Failure failure = Files::Write(Platform::DataFolder() / "LocFile.txt", text))
    Log::Warning("{}", *failure);
}

void Cheats::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("cheatPanel", cheatPanel);
  schema.Field("unlockToggle", unlockToggle);
  schema.Action("ToggleUnlockBuild", this, &Cheats::ToggleUnlockBuild);
  schema.Action("ToggleCheats", this, &Cheats::ToggleCheats);
  schema.Action("Save", this, &Cheats::Save);
}

}  // namespace nestwell
