// Prints one "name value" line for each figure. Each reading is taken in a fresh process.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "app/command_line.h"
#include "bench/figures.h"
#include "engine/core/random.h"
#include "platform/log.h"
#include "platform/temporary_folder.h"

namespace nestwell {
namespace {

constexpr std::size_t kManyReadings = 15;
/// Starting a program varies the most.
constexpr std::size_t kMostReadings = 31;

/// What a figure of cost is measured on: as many cores as a common machine has, so that one with no more than
/// these is covered too, whatever this one has.
constexpr int kHeldToCores = 8;

struct Figure {
  std::string_view name;
  double (*measure)();
  /// The middle one of so many readings is printed.
  std::size_t readings = 1;
  /// Measured with the process held to `kHeldToCores` cores.
  bool held = false;
};

constexpr Figure kFigures[] = {
    {"frame_cpu_p99_ms", Bench::FrameCpuP99},
    {"level_open_ms", [] { return Bench::LevelOpen(1); }, kManyReadings},
    {"level_open_last_ms", Bench::LastLevelOpen, kManyReadings},
    {"headless_speedup", Bench::HeadlessSpeedup},
    {"music_cpu_cores", Bench::MusicCpuCores, 1, true},
    {"frame_p99_ms", Bench::FrameP99, 1, true},
    {"first_frame_ratio", Bench::FirstFrameRatio, kMostReadings},
    {"rss_over_window_mb", Bench::RssOverWindow},
    {"rss_growth_mb", Bench::RssGrowth},
    {"rss_after_resizes_mb", Bench::RssAfterResizes},
    {"rss_after_oversize_mb", Bench::RssAfterOversize},
    {"after_still_ms", Bench::AfterStill, 1, true},
    {"still_cpu_cores", Bench::StillCpuCores, 1, true},
    {"menu_cpu_cores", Bench::MenuCpuCores, 1, true},
};

/// Keeps this process, and the threads it starts, to the first of the cores it may run on.
void HoldToCores(int count) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return;
  cpu_set_t held;
  CPU_ZERO(&held);
  for (int core = 0, taken = 0; core < CPU_SETSIZE && taken < count; ++core) {
    if (CPU_ISSET(core, &allowed)) {
      CPU_SET(core, &held);
      ++taken;
    }
  }
  sched_setaffinity(0, sizeof(held), &held);
}

/// The setting `frames` for every reading, where one is named: so that the path which a graphics card takes
/// can be measured on a machine without one.
std::string frames_wanted;  // NOLINT: set once, from the command line

bool ReadHere(const Figure& figure, int channel) {
  if (figure.held) HoldToCores(kHeldToCores);
  const TemporaryFolder data;
  try {
    std::filesystem::path settings;
    if (!frames_wanted.empty()) {
      settings = data.Path() / "bench_settings.json";
      std::ofstream(settings) << nlohmann::json{{"frames", frames_wanted}}.dump();
    }
    const Failure failure =
        App::Start({.platform = {.dataFolder = data.Path(), .settingsFile = settings, .virtualClock = true}});
    if (failure) throw std::runtime_error(*failure);
    Random::SeedAll(1);
    const double value = figure.measure();
    App::Stop();
    return Log::ErrorCount() == 0 && write(channel, &value, sizeof(value)) == sizeof(value);
  } catch (const std::exception& failure) {
    Log::Error("{}: {}", figure.name, failure.what());
    return false;
  }
}

std::optional<double> ReadInNewProcess(const Figure& figure) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  const pid_t child = fork();
  if (child == 0) _exit(ReadHere(figure, ends[1]) ? EXIT_SUCCESS : EXIT_FAILURE);
  close(ends[1]);
  double value = 0;
  const bool arrived = read(ends[0], &value, sizeof(value)) == sizeof(value);
  close(ends[0]);
  waitpid(child, nullptr, 0);
  return arrived ? std::optional(value) : std::nullopt;
}

/// The figures take turns, so that those that are compared meet the same state of the machine. One that
/// cannot be taken, as without a display, does not hold up the others.
bool Measure(const std::vector<Figure>& figures) {
  std::vector<std::vector<double>> values(figures.size());
  for (std::size_t round = 0; round < kMostReadings; ++round) {
    for (std::size_t index = 0; index < figures.size(); ++index) {
      if (round >= figures[index].readings || values[index].size() < round) continue;
      if (const auto value = ReadInNewProcess(figures[index])) values[index].push_back(*value);
    }
  }
  bool passed = true;
  for (std::size_t index = 0; index < figures.size(); ++index) {
    const bool taken = values[index].size() == figures[index].readings;
    passed &= taken;
    if (!taken) continue;
    // One below one is given to three places, so that a figure near an aim such as 0.03 tells which side it
    // lies on, and one below a hundredth to four, as the sound's share of such a figure is.
    const double middle = Bench::Percentile(values[index], 50);
    const int places = std::abs(middle) < 0.01 ? 4 : std::abs(middle) < 1 ? 3 : 2;
    fmt::print("{} {:.{}f}\n", figures[index].name, middle, places);
  }
  return passed;
}

}  // namespace
}  // namespace nestwell

int main(int argc, char** argv) {
  using namespace nestwell;

  // Sounds are decoded and mixed, but not heard, whatever the machine has.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (argc == 3 && argv[1] == Bench::kFirstFrameFlag)
    return Bench::ShowFirstFrame(argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;

  std::vector<std::string> names;
  std::string footer =
      "Figures (the last nine need a display; xvfb-run gives one; those of cost are taken on eight cores):\n";
  for (const Figure& figure : kFigures) {
    names.emplace_back(figure.name);
    footer += fmt::format("  {}\n", figure.name);
  }
  std::vector<std::string> wanted;
  CLI::App command("Measures the game, one \"name value\" line for each figure.", "nestwell-bench");
  command.add_option("figures", wanted, "The figures to take; all if left out")
      ->type_name("FIGURE")
      ->check(CLI::IsMember(names).description(""));  // the footer lists them
  command.add_option("--frames", frames_wanted, "How frames reach the window, as the setting of that name")
      ->check(CLI::IsMember({"renderer", "surface", "automatic"}));
  command.footer(footer);
  if (const auto status = App::ReadCommandLine(command, argc, argv)) return *status;

  std::vector<Figure> figures;
  for (const Figure& figure : kFigures) {
    if (wanted.empty() || std::ranges::count(wanted, figure.name) > 0) figures.push_back(figure);
  }
  return Measure(figures) ? EXIT_SUCCESS : EXIT_FAILURE;
}
