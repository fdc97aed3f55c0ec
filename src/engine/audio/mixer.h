#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"

/// Plays many effects at once over one piece of music. While no `Device` is open every call is silent, and
/// nothing here tells the game how a sound is getting on, so a run is the same with or without one.
/// Volumes go from 0 to 1.
namespace nestwell::Mixer {

/// Keeps the sound device open. A machine without one gives silence, never an error.
class Device {
 public:
  Device();
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
};

/// Plays the sound once. A pitch of 2 is an octave up and twice as fast.
void PlayEffect(const Sound& sound, float volume = 1, float pitch = 1);

/// Loops the sound from its beginning, in place of the music so far; none gives silence.
void PlayMusic(const Sound& sound, float volume = 1);
void SetMusicVolume(float volume);

const Sound& Music();
float MusicVolume();

/// Notes everything that is played for as long as it lives, heard or not.
class Recorder {
 public:
  struct Entry {
    std::string name;
    float volume = 1;
    float pitch = 1;
  };

  Recorder();
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  std::vector<std::string> Names() const;

  std::vector<Entry> played;
};

}  // namespace nestwell::Mixer
