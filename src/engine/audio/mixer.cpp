#include "engine/audio/mixer.h"

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/music_stream.h"
#include "engine/core/geometry.h"
#include "platform/loaded_library.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace nestwell::Mixer {
namespace {

/// Each block wakes the sound thread to read the music and mix the effects: 2048 frames, 46 ms, cost about
/// two thirds of what 1024 did on a still screen, and an effect starts no later than a frame or three after
/// its cause.
constexpr int kBufferFrames = 2048;
constexpr int kVoices = 32;
constexpr int kForever = -1;
constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4;
/// Copies of one effect that start closer together than this would only add up to a louder one.
constexpr Uint64 kMinRepeatMilliseconds = 30;

/// A left and a right sample.
using Frame = glm::vec<2, Sint16>;

// clang-format off
// Each function of SDL_mixer that the mixer uses.
#define NESTWELL_MIXER_FUNCTIONS(X) \
  X(Mix_OpenAudioDevice)            \
  X(Mix_AllocateChannels)           \
  X(Mix_CloseAudio)                 \
  X(Mix_Quit)                       \
  X(Mix_LoadWAV_RW)                 \
  X(Mix_FreeChunk)                  \
  X(Mix_HookMusic)                  \
  X(Mix_PlayChannelTimed)           \
  X(Mix_HaltChannel)                \
  X(Mix_GroupAvailable)             \
  X(Mix_GroupOldest)
// clang-format on

/// SDL_mixer, found when the device opens. Linked to the program, it and the dozen libraries that it needs
/// would be loaded before anything else could start, and slow the first picture.
struct Library {
  NESTWELL_MIXER_FUNCTIONS(NESTWELL_LIBRARY_MEMBER)
};

constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

/// None where the library is missing or lacks a function, with the reason in SDL's error.
std::optional<Library> OpenLibrary() {
  static LoadedLibrary library(kLibraryFile);  // stays loaded, as the device may open again
  Library functions{};
  bool complete = library.IsLoaded();
#define NESTWELL_MIXER_FIND(name) complete = complete && library.Find(functions.name, #name);
  NESTWELL_MIXER_FUNCTIONS(NESTWELL_MIXER_FIND)
#undef NESTWELL_MIXER_FIND
  if (!complete) SDL_SetError("%s", library.Error().c_str());
  return complete ? std::optional(functions) : std::nullopt;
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
  std::unique_ptr<MusicStream> music;
};

std::unique_ptr<Output> output;
std::vector<Recorder*> recorders;
Sound music;
float music_volume = 1;
/// Read by the sound thread as it mixes.
std::atomic<int> music_level = MusicStream::kFullLevel;

int Level(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

SDL_RWops* StreamOver(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void WarnUnplayable(const Sound& sound) { Log::Warning("Cannot play {}: {}", sound.File(), Mix_GetError()); }

std::vector<Frame> Decode(const Sound& sound) {
  const std::string bytes = Resources::Read(sound.File()).value_or("");
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
      mix->Mix_LoadWAV_RW(StreamOver(bytes), SDL_TRUE), mix->Mix_FreeChunk);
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
  const int idle = mix->Mix_GroupAvailable(-1);
  const int channel = idle >= 0 ? idle : std::max(mix->Mix_GroupOldest(-1), 0);
  mix->Mix_HaltChannel(channel);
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
  mix->Mix_PlayChannelTimed(channel, &voice.chunk, 0, kForever);
}

/// On the sound thread, into a block of silence, before the effects are added.
void MixMusic(void* stream, Uint8* block, int length) {
  static_cast<MusicStream*>(stream)->Fill({block, static_cast<std::size_t>(length)}, music_level);
}

void RestartMusic() {
  mix->Mix_HookMusic(nullptr, nullptr);  // returns once the block being mixed is done
  output->music.reset();
  if (!music) return;
  std::string fault;
  output->music = MusicStream::Open(music, fault);
  if (!output->music) return Log::Warning("Cannot play {}: {}", music.File(), fault);
  music_level = Level(music_volume);
  mix->Mix_HookMusic(MixMusic, output->music.get());
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine with no sound card ALSA prints a screenful, unless it is given a handler for its errors. The
/// library stays loaded, or it would forget that.
void SilenceAlsa() {
  static LoadedLibrary alsa("libasound.so.2");
  int (*set_handler)(decltype(&IgnoreAlsaError)) = nullptr;
  if (alsa.Find(set_handler, "snd_lib_error_set_handler")) set_handler(IgnoreAlsaError);
}

void Record(const Sound& sound, float volume, float pitch) {
  for (Recorder* recorder : recorders) recorder->played.push_back({sound.Name(), volume, pitch});
}

}  // namespace

Device::Device() {
  SilenceAlsa();
  mix = OpenLibrary();
  if (!mix || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      mix->Mix_OpenAudioDevice(MusicStream::kRate, AUDIO_S16SYS, Frame::length(), kBufferFrames, nullptr,
                               0) != 0) {
    Log::Info("Playing without sound: {}", SDL_GetError());
    mix.reset();
    return;
  }
  mix->Mix_AllocateChannels(kVoices);
  output = std::make_unique<Output>();
  RestartMusic();
}

Device::~Device() {
  if (output) {
    mix->Mix_HaltChannel(-1);
    mix->Mix_HookMusic(nullptr, nullptr);
    output.reset();
    mix->Mix_CloseAudio();
    mix->Mix_Quit();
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
  music_level = Level(volume);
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
