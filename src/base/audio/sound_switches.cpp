/*
 * Flips a stored volume between 0 and 1, then has the audio manager apply it, so the store must
 * change first.
 */
#include "base/audio/sound_switches.h"

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"

namespace nestwell::SoundSwitches {
namespace {

// A stored 0.03 reads as off, yet a toggle takes it to 1.
constexpr float kLoudestSilence = 0.05f;

void Toggle(const Persisted<float>& volume) { volume = volume == 1 ? 0 : 1; }

}  // namespace

void ToggleSfx() {
  Toggle(GameConstants::SFXVolume);
  AudioManager::UpdateSFXVolume();
}

void ToggleMusic() {
  Toggle(GameConstants::MusicVolume);
  AudioManager::UpdateMusicVolume();
}

bool IsSfxOn() { return GameConstants::SFXVolume > kLoudestSilence; }

bool IsMusicOn() { return GameConstants::MusicVolume > kLoudestSilence; }

}  // namespace nestwell::SoundSwitches
