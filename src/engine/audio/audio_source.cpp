/*
 * Plays a source's clip through the mixer, as the music if it loops and as an effect otherwise.
 * All sources share one record of whose music it is.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/core/schema.h"

namespace nestwell {
namespace {

Ref<AudioSource> music_source;

}  // namespace

void AudioSource::Play() {
  if (!loop) return PlayOneShot(clip);
  // Without a clip, or when not live, it gives up its own music but leaves another source's alone.
  if (!clip || !IsLive()) return Stop();
  music_source = this;
  Mixer::PlayMusic(clip, volume_);
}

void AudioSource::Stop() {
  // Keeps a source that has lost the music from silencing its successor.
  if (!IsPlaying()) return;
  music_source = nullptr;
  Mixer::PlayMusic({});
}

bool AudioSource::IsPlaying() const { return music_source.Get() == this; }

void AudioSource::PlayOneShot(const Sound& sound, float volume_scale, float pitch_scale) const {
  if (IsLive()) Mixer::PlayEffect(sound, volume_ * volume_scale, pitch * pitch_scale);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  // Effects that have already started keep their volume.
  if (IsPlaying()) Mixer::SetMusicVolume(volume_);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Describe(Schema& schema) {
  schema.Field("clip", clip);
  schema.Field("loop", loop);
  schema.Field("playOnEnable", playOnEnable);
  schema.Field("pitch", pitch);
  schema.Field("volume", volume_);
  schema.Action("Play", this, &AudioSource::Play);
  schema.Action("Stop", this, &AudioSource::Stop);
}

}  // namespace nestwell
