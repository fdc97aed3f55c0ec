// Prints one "name value" line for each figure. All times are of this thread's computing, so that a busy
// machine does not change them, and each figure is taken in a fresh process.
#include <algorithm>
#include <ctime>
#include <optional>
#include <vector>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "bot/level_player.h"
#include "engine/core/random.h"
#include "engine/view/view.h"
#include "levels/level_source.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_assistant.h"
#include "match3/session/session_info.h"
#include "platform/log.h"
#include "platform/temporary_folder.h"
#include "play/player.h"
#include "shell/game_constants.h"

namespace nestwell {
namespace {

constexpr int kGames = 5;
constexpr int kOpenReadings = 15;

/// Full size, few colours for long cascades, and the largest mixes waiting to be made.
constexpr std::string_view kBusyBoard = R"(
moves 25
colors 4
goal colors 900 900
goal glass
board
  .  .  .  .  .  .  .  .  .
  .  K  K  .  .  .  K  B  .
  G3 G3 G3 G3 G3 G3 G3 G3 G3
  G3 G3 G3 G3 G3 G3 G3 G3 G3
  .  B  B  .  .  .  K  H  .
  G3 G3 G3 G3 G3 G3 G3 G3 G3
  G3 G3 G3 G3 G3 G3 G3 G3 G3
  .  R  K  .  .  .  V  B  .
  .  .  .  .  .  .  .  .  .
)";

constexpr std::string_view kOrdinaryBoard = R"(
moves 25
colors 5
goal colors 900 900
board
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
)";

double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void OpenBoard(std::string_view source) {
  if (SessionAssistant::main) SessionAssistant::main->Discard();
  LevelPlayer::PutOnWorkbench(Levels::ParseLevel(source));
  LevelPlayer::OpenLevelScene();
}

/// Updating and filling the draw list, over the frames between a move and the next wait.
double FrameCpuP99() {
  std::vector<double> frames;
  DrawList list;
  for (int game = 0; game < kGames; ++game) {
    OpenBoard(kBusyBoard);
    LevelPlayer::PressPlay();
    LevelPlayer::Settle();
    const SessionInfo& session = *SessionInfo::current;
    while (session.GetMovesCount() > 1 && session.isPlaying) {
      if (session.rule->IsAwaitingMove()) LevelPlayer::Perform(Bot::ChooseMove().value());
      const double start = CpuMilliseconds();
      Player::RunFrames();
      View::Draw(list);
      frames.push_back(CpuMilliseconds() - start);
    }
  }
  std::ranges::sort(frames);
  return frames[frames.size() * 99 / 100];
}

/// The first time in a run, from the menu.
double LevelOpen(int level) {
  GameConstants::Level = level;
  App::Launch();
  Player::RunUntil("the menu", App::IsReady);
  const double start = CpuMilliseconds();
  LevelPlayer::OpenLevelScene();
  return CpuMilliseconds() - start;
}

double HeadlessSpeedup() {
  double played = 0;
  double computed = 0;
  for (int game = 0; game < kGames; ++game) {
    OpenBoard(kOrdinaryBoard);
    LevelPlayer::PressPlay();
    const double start = CpuMilliseconds();
    played += LevelPlayer::Autoplay().seconds;
    computed += (CpuMilliseconds() - start) / 1e3;
  }
  return played / computed;
}

struct Figure {
  const char* name;
  double (*measure)();
  /// The middle one of so many readings is printed.
  int readings = 1;
};

constexpr Figure kFigures[] = {
    {"frame_cpu_p99_ms", FrameCpuP99},
    {"level_open_ms", [] { return LevelOpen(1); }, kOpenReadings},
    {"level_open_last_ms", [] { return LevelOpen(GameConstants::maxNumberOfMatch3Levels); }, kOpenReadings},
    {"headless_speedup", HeadlessSpeedup},
};

bool ReadHere(const Figure& figure, int channel) {
  const TemporaryFolder data;
  try {
    const Failure failure = App::Start({.platform = {.dataFolder = data.Path(), .virtualClock = true}});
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

/// The figures take turns, so that those that are compared meet the same state of the machine.
bool Measure(const std::vector<Figure>& figures) {
  std::vector<std::vector<double>> values(figures.size());
  for (int round = 0; round < kOpenReadings; ++round) {
    for (std::size_t index = 0; index < figures.size(); ++index) {
      if (round >= figures[index].readings) continue;
      const auto value = ReadInNewProcess(figures[index]);
      if (!value) return false;
      values[index].push_back(*value);
    }
  }
  for (std::size_t index = 0; index < figures.size(); ++index) {
    std::ranges::sort(values[index]);
    fmt::print("{} {:.2f}\n", figures[index].name, values[index][values[index].size() / 2]);
  }
  return true;
}

}  // namespace
}  // namespace nestwell

/// Arguments, if any, name the figures to take.
int main(int argc, char** argv) {
  const std::vector<std::string_view> wanted(argv + 1, argv + argc);
  std::vector<nestwell::Figure> figures;
  for (const auto& figure : nestwell::kFigures) {
    if (wanted.empty() || std::ranges::count(wanted, figure.name) > 0) figures.push_back(figure);
  }
  return !figures.empty() && nestwell::Measure(figures) ? EXIT_SUCCESS : EXIT_FAILURE;
}
