#pragma once

/// What the sound and music switches of every settings screen do. Only a full volume switches off; any other
/// switches to full.
namespace nestwell::SoundSwitches {

void ToggleSfx();
void ToggleMusic();

/// False for a volume too low to hear.
bool IsSfxOn();
bool IsMusicOn();

}  // namespace nestwell::SoundSwitches
