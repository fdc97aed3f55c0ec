#include "engine/audio/mixer.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/geometry.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace nestwell::Mixer {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;
constexpr int kForever = -1;
constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4;
/// Copies of one effect that start closer together than this would only add up to a louder one.
constexpr Uint64 kMinRepeatMilliseconds = 30;

/// A left and a right sample.
using Frame = glm::vec<2, Sint16>;

/// SDL_mixer, found when the device opens. Linked to the program, it and the dozen libraries that it needs
/// would be loaded before anything else could start, and slow the first picture.
struct Library {
  decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_Quit) Quit;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_LoadMUS_RW) LoadMUS_RW;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_VolumeMusic) VolumeMusic;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_GroupAvailable) GroupAvailable;
  decltype(&Mix_GroupOldest) GroupOldest;
};

constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

/// None where the library is missing or lacks a function, with the reason in SDL's error.
std::optional<Library> OpenLibrary() {
  static void* const handle = SDL_LoadObject(kLibraryFile);  // stays loaded, as the device may open again
  if (handle == nullptr) return std::nullopt;
  Library library{};
  bool complete = true;
  const auto find = [&]<typename Function>(Function& function, const char* name) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(handle, name));
    complete &= function != nullptr;
  };
  find(library.OpenAudioDevice, "Mix_OpenAudioDevice");
  find(library.AllocateChannels, "Mix_AllocateChannels");
  find(library.CloseAudio, "Mix_CloseAudio");
  find(library.Quit, "Mix_Quit");
  find(library.LoadWAV_RW, "Mix_LoadWAV_RW");
  find(library.FreeChunk, "Mix_FreeChunk");
  find(library.LoadMUS_RW, "Mix_LoadMUS_RW");
  find(library.FreeMusic, "Mix_FreeMusic");
  find(library.PlayMusic, "Mix_PlayMusic");
  find(library.VolumeMusic, "Mix_VolumeMusic");
  find(library.PlayChannelTimed, "Mix_PlayChannelTimed");
  find(library.HaltChannel, "Mix_HaltChannel");
  find(library.GroupAvailable, "Mix_GroupAvailable");
  find(library.GroupOldest, "Mix_GroupOldest");
  return complete ? std::optional(library) : std::nullopt;
}

/// Set while the device is open.
std::optional<Library> mix;

struct Effect {
  std::vector<Frame> frames;
  Uint64 nextStart = 0;
};

struct Voice {
  std::vector<Frame> frames;
  Mix_Chunk chunk{};
};

/// What exists only while the device is open.
struct Output {
  std::map<std::string, Effect> effects;
  std::array<Voice, kVoices> voices;
  std::string musicBytes;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, mix->FreeMusic};
};

std::unique_ptr<Output> output;
std::vector<Recorder*> recorders;
Sound music;
float music_volume = 1;

int Level(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

SDL_RWops* StreamOver(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void WarnUnplayable(const Sound& sound) { Log::Warning("Cannot play {}: {}", sound.File(), Mix_GetError()); }

std::vector<Frame> Decode(const Sound& sound) {
  const std::string bytes = Resources::Read(sound.File()).value_or("");
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
      mix->LoadWAV_RW(StreamOver(bytes), SDL_TRUE), mix->FreeChunk);
  if (!chunk) {
    WarnUnplayable(sound);
    return {};
  }
  const auto* first = reinterpret_cast<const Frame*>(chunk->abuf);
  return {first, first + chunk->alen / sizeof(Frame)};
}

std::vector<Frame> Resample(std::span<const Frame> frames, double pitch) {
  std::vector<Frame> result;
  for (double at = 0; at + 1 < static_cast<double>(frames.size()); at += pitch) {
    const auto before = static_cast<std::size_t>(at);
    result.emplace_back(
        Lerp<Vec2>(frames[before], frames[before + 1], static_cast<float>(at - std::floor(at))));
  }
  return result;
}

/// A silent channel, or else the one that has played longest, cut short.
int TakeChannel() {
  const int idle = mix->GroupAvailable(-1);
  const int channel = idle >= 0 ? idle : std::max(mix->GroupOldest(-1), 0);
  mix->HaltChannel(channel);
  return channel;
}

void StartVoice(std::vector<Frame> frames, float volume) {
  if (frames.empty()) return;
  const int channel = TakeChannel();
  Voice& voice = output->voices[channel];
  voice.frames = std::move(frames);
  voice.chunk = {.abuf = reinterpret_cast<Uint8*>(voice.frames.data()),
                 .alen = static_cast<Uint32>(voice.frames.size() * sizeof(Frame)),
                 .volume = static_cast<Uint8>(Level(volume))};
  mix->PlayChannelTimed(channel, &voice.chunk, 0, kForever);
}

void RestartMusic() {
  output->stream.reset();
  if (!music) return;
  output->musicBytes = Resources::Read(music.File()).value_or("");
  output->stream.reset(mix->LoadMUS_RW(StreamOver(output->musicBytes), SDL_TRUE));
  mix->VolumeMusic(Level(music_volume));
  if (!output->stream || mix->PlayMusic(output->stream.get(), kForever) != 0) WarnUnplayable(music);
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine with no sound card ALSA prints a screenful, unless it is given a handler for its errors. The
/// library stays loaded, or it would forget that.
void SilenceAlsa() {
  using Handler = decltype(&IgnoreAlsaError);
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  void* const set_handler = alsa == nullptr ? nullptr : SDL_LoadFunction(alsa, "snd_lib_error_set_handler");
  if (set_handler != nullptr) reinterpret_cast<int (*)(Handler)>(set_handler)(IgnoreAlsaError);
}

void Record(const Sound& sound, float volume, float pitch) {
  for (Recorder* recorder : recorders) recorder->played.push_back({sound.Name(), volume, pitch});
}

}  // namespace

Device::Device() {
  SilenceAlsa();
  mix = OpenLibrary();
  if (!mix || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      mix->OpenAudioDevice(kSampleRate, AUDIO_S16SYS, Frame::length(), kBufferFrames, nullptr, 0) != 0) {
    Log::Info("Playing without sound: {}", SDL_GetError());
    mix.reset();
    return;
  }
  mix->AllocateChannels(kVoices);
  output = std::make_unique<Output>();
  RestartMusic();
}

Device::~Device() {
  if (output) {
    mix->HaltChannel(-1);
    output.reset();
    mix->CloseAudio();
    mix->Quit();
    mix.reset();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void PlayEffect(const Sound& sound, float volume, float pitch) {
  if (!sound) return;
  Record(sound, volume, pitch);
  if (!output || volume <= 0) return;

  const auto [entry, is_new] = output->effects.try_emplace(sound.Name());
  Effect& effect = entry->second;
  if (is_new) effect.frames = Decode(sound);
  if (SDL_GetTicks64() < effect.nextStart) return;
  effect.nextStart = SDL_GetTicks64() + kMinRepeatMilliseconds;
  StartVoice(pitch == 1 ? effect.frames : Resample(effect.frames, std::clamp(pitch, kMinPitch, kMaxPitch)),
             volume);
}

void PlayMusic(const Sound& sound, float volume) {
  music = sound;
  music_volume = volume;
  if (sound) Record(sound, volume, 1);
  if (output) RestartMusic();
}

void SetMusicVolume(float volume) {
  music_volume = volume;
  if (output) mix->VolumeMusic(Level(volume));
}

const Sound& Music() { return music; }

float MusicVolume() { return music_volume; }

Recorder::Recorder() { recorders.push_back(this); }

Recorder::~Recorder() { std::erase(recorders, this); }

std::vector<std::string> Recorder::Names() const {
  std::vector<std::string> names;
  names.reserve(played.size());
  for (const Entry& entry : played) names.push_back(entry.name);
  return names;
}

}  // namespace nestwell::Mixer
