#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "gamecore/mono_behaviour_assistant.h"

namespace nestwell {

class AudioSource;

/// The level scene's named sound effects and music tracks. However many chips ask for an effect at the same
/// moment, it is heard once.
class AudioAssistant : public MonoBehaviourAssistant<AudioAssistant> {
 public:
  struct Named {
    std::string name;
    std::string path;
    int id = 0;

    std::string fullName() const { return path.empty() ? name : path + "/" + name; }
    void Describe(Schema& schema);
  };

  struct MusicTrack : Named {
    nestwell::Sound track;

    void Describe(Schema& schema);
  };

  struct Sound : Named {
    /// One is picked at random.
    std::vector<nestwell::Sound> clips;

    void Describe(Schema& schema);
  };

  static constexpr float mixBufferClearDelay = 0.02f;

  std::vector<MusicTrack> tracks;
  std::vector<Sound> sounds;
  /// Silences the music, not the effects.
  bool mute = false;
  std::string currentTrack;

  /// Plays the effect of that full name; an unknown one is silent.
  static void Shot(std::string_view clip, float pitch = 1);
  /// Null when there is none.
  const Sound* GetSoundByName(std::string_view fullName) const;

  /// Fades over to that track, or to silence when there is none of that name.
  void PlayMusic(std::string_view trackName);
  void MuteButton();

  static float musicVolume();
  static float sfxVolume();
  void ChangeMusicVolume(float volume);
  void ChangeSFXVolume(float volume);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  nestwell::Sound TrackNamed(std::string_view name) const;
  Task CrossFade(nestwell::Sound next);
  void SetMusicLevel(float level) const;

  /// The node's two sources, in this order.
  Ref<AudioSource> music;
  Ref<AudioSource> sfx;
  /// The effects played in this mix period.
  std::vector<std::string> mixBuffer;
  float mix_age_ = 0;
};

}  // namespace nestwell
