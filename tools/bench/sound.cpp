#include "engine/audio/sound.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bench/figures.h"
#include "engine/audio/mixer.h"

namespace nestwell::Bench {
namespace {

constexpr double kPlayedSeconds = 20;
/// Long enough for the device to have opened and the music to be under way.
constexpr std::chrono::seconds kSettling{2};

/// The computing time of the one thread of this process whose name begins so: the sound device's.
double ThreadCpuSeconds(std::string_view name_start) {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (!name.starts_with(name_start)) continue;
    // The clock of another thread of the same process, as the kernel numbers it: the thread's id, inverted,
    // over "per thread" and "scheduled time".
    const auto id = static_cast<clockid_t>(std::stoi(task.path().filename().string()));
    timespec time{};
    if (clock_gettime((~id << 3) | 6, &time) != 0) break;
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
  }
  throw std::runtime_error("no sound thread is running");
}

}  // namespace

double MusicCpuCores() {
  const Mixer::Device device;
  Mixer::PlayMusic(Sound::Find("music/room"));
  std::this_thread::sleep_for(kSettling);
  constexpr std::string_view kSoundThread = "SDLAudio";
  const double cpu = ThreadCpuSeconds(kSoundThread);
  const auto began = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(kPlayedSeconds));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return (ThreadCpuSeconds(kSoundThread) - cpu) / seconds;
}

}  // namespace nestwell::Bench
