/*
 * Plays music through one audio source and effects through another. Effects go through `Shot`,
 * which notes each name in `mixBuffer` and ignores a repeat until `OnUpdate` empties it.
 * `PlayMusic` and `MuteButton` both hand over to `CrossFade`, a task that runs across frames and
 * swaps the clip between two fades. The user's volumes live in `GameConstants`, and the music
 * volume is scaled further by the fade level and the project's maximum.
 */
#include "match3/kit/audio_assistant.h"

#include <algorithm>
#include <ranges>

#include "base/saves/game_constants.h"
#include "engine/audio/audio_source.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "gamecore/utils.h"
#include "match3/session/project.h"

namespace nestwell {
namespace {

constexpr Persisted<bool> kMute{"Mute"};

// A fade moves the level by one a second, so each of these is both a level and a duration.
constexpr float kFadeOutFrom = 0.1f;
constexpr float kFadeInTo = 0.3f;

}  // namespace

void AudioAssistant::Named::Describe(Schema& schema) {
  schema.Field("name", name);
  schema.Field("path", path);
  schema.Field("id", id);
}

void AudioAssistant::MusicTrack::Describe(Schema& schema) {
  Named::Describe(schema);
  schema.Field("track", track);
}

void AudioAssistant::Sound::Describe(Schema& schema) {
  Named::Describe(schema);
  schema.Field("clips", clips);
}

void AudioAssistant::OnCreate() {
  const auto sources = GetNode().GetAllInChildren<AudioSource>();
  music = sources.at(0);
  sfx = sources.at(1);
  // Handing the stored volumes back to their setters is what brings the sources to them.
  // `Project::main` must exist by now, because `SetMusicLevel` reads it.
  ChangeMusicVolume(musicVolume());
  ChangeSFXVolume(sfxVolume());
  mute = kMute;
}

void AudioAssistant::OnUpdate() {
  mix_age_ += Time::UnscaledDelta();
  if (mix_age_ < mixBufferClearDelay) return;
  mixBuffer.clear();
  mix_age_ = 0;
}

float AudioAssistant::musicVolume() { return GameConstants::MusicVolume; }

float AudioAssistant::sfxVolume() { return GameConstants::SFXVolume; }

void AudioAssistant::ChangeMusicVolume(float volume) {
  GameConstants::MusicVolume = volume;
  SetMusicLevel(1);
}

void AudioAssistant::ChangeSFXVolume(float volume) {
  GameConstants::SFXVolume = volume;
  sfx->SetVolume(volume);
}

// The three factors multiply: level 0.5, volume 0.8 and a project maximum of 0.5 give 0.2.
void AudioAssistant::SetMusicLevel(float level) const {
  music->SetVolume(level * musicVolume() * Project::main->music_volume_max);
}

// The pointer leads into `sounds` and is valid only while that vector is unchanged. Of two equal
// names the first wins.
const AudioAssistant::Sound* AudioAssistant::GetSoundByName(std::string_view fullName) const {
  const auto found = std::ranges::find(sounds, fullName, &Named::fullName);
  return found == sounds.end() ? nullptr : &*found;
}

void AudioAssistant::Shot(std::string_view clip, float pitch) {
  if (!main || Utils::Contains(main->mixBuffer, std::string(clip))) return;
  const Sound* sound = main->GetSoundByName(clip);
  if (sound == nullptr || sound->clips.empty()) return;
  // Noted only once there is a clip to play, so unknown names never enter the buffer.
  main->mixBuffer.emplace_back(clip);
  main->sfx->PlayOneShot(Utils::GetRandom(sound->clips, Random::Cosmetic()), 1, pitch);
}

// Searched from the back, so of two tracks with the same full name the later one wins.
nestwell::Sound AudioAssistant::TrackNamed(std::string_view name) const {
  for (const MusicTrack& track : std::views::reverse(tracks)) {
    if (track.fullName() == name) return track.track;
  }
  return {};
}

void AudioAssistant::PlayMusic(std::string_view trackName) {
  if (trackName == currentTrack) return;
  // An empty name fades to silence but leaves `currentTrack` alone, so that unmuting still has a
  // track to return to.
  if (!trackName.empty()) currentTrack = trackName;
  StartTask(CrossFade(TrackNamed(trackName)));
}

void AudioAssistant::MuteButton() {
  mute = !mute;
  // The flag must change before the fade starts, since `CrossFade` reads it to decide whether to
  // play the next clip.
  kMute = mute;
  StartTask(CrossFade(mute ? nestwell::Sound() : TrackNamed(currentTrack)));
}

// `next` is taken by value because the task outlives the call that starts it. Without a current
// clip the fade-out is skipped.
Task AudioAssistant::CrossFade(nestwell::Sound next) {
  for (float level = kFadeOutFrom; music->clip && level > 0; level -= Time::UnscaledDelta()) {
    SetMusicLevel(level);
    co_await NextFrame();
  }
  music->Stop();
  music->clip = next;
  // While muted the new clip is put in place but not started.
  if (!next || mute) co_return;
  music->Play();
  for (float level = 0; level < kFadeInTo; level += Time::UnscaledDelta()) {
    SetMusicLevel(level);
    co_await NextFrame();
  }
  SetMusicLevel(1);
}

void AudioAssistant::Describe(Schema& schema) {
  schema.Field("tracks", tracks);
  schema.Field("sounds", sounds);
  schema.Action<std::string>("Shot", [](const std::string& clip) { Shot(clip); });
  schema.Action("MuteButton", this, &AudioAssistant::MuteButton);
  schema.Action("ChangeMusicVolume", this, &AudioAssistant::ChangeMusicVolume);
  schema.Action("ChangeSFXVolume", this, &AudioAssistant::ChangeSFXVolume);
}

}  // namespace nestwell
