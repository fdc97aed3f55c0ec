#pragma once

#include "engine/audio/sound.h"
#include "engine/core/component.h"

namespace nestwell {

/// Plays sounds at a volume of its own while it is enabled. A looping source plays the music, of which there
/// is only one: the source that started last has it.
class AudioSource : public Component {
 public:
  Sound clip;
  bool loop = false;
  bool playOnEnable = true;
  /// Of sounds that are played once.
  float pitch = 1;

  /// Plays `clip` from its beginning.
  void Play();
  /// Ends its music. Sounds that are played once always run out.
  void Stop();
  /// Whether the music is this source's.
  bool IsPlaying() const;

  /// Plays a sound once, over whatever else is playing.
  void PlayOneShot(const Sound& sound, float volume_scale = 1, float pitch_scale = 1) const;

  float Volume() const { return volume_; }
  void SetVolume(float volume);

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  float volume_ = 1;
};

}  // namespace nestwell
