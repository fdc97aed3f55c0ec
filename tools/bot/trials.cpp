#include "bot/trials.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <system_error>
#include <thread>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "gamecore/urandom.h"
#include "level/start_level_button.h"
#include "levels/level_source.h"
#include "match3/session/project.h"
#include "match3/session/session_assistant.h"
#include "match3/session/session_info.h"
#include "platform/log.h"
#include "play/player.h"

namespace nestwell::Trials {
namespace {

/// Real seconds after which a game that makes no frame is ended.
constexpr unsigned kWatchdogSeconds = 240;

constexpr std::string_view kWarmUp = R"(
moves 6
colors 4
goal colors 99
board
  . . . . . . .
  . H . . . V .
  . . . R . . .
  . B . . . K .
  . . . . . . .
)";

/// Lives in memory that the processes share.
struct Report {
  LevelPlayer::Outcome outcome;
  char fault[2048];

  void Fail(std::string_view why) { why.copy(fault, sizeof(fault) - 1); }
};

void PlayHere(const Trial& trial, Report& report) {
  const Log::Hook first_error([&report](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error && report.fault[0] == 0) report.Fail(line);
  });
  Random::SeedAll(trial.seed);
  URandom::main() = URandom(static_cast<std::int64_t>(trial.seed));
  Project::DrawRandomSeed();
  LevelDesign::selected = std::make_shared<LevelDesign>(trial.design);
  SessionAssistant::main->save_sessions = trial.saves;
  StartLevelButton::ins->OnClick();
  if (!SessionInfo::current) throw Player::Stuck("the level did not start");
  report.outcome = LevelPlayer::Autoplay();
}

pid_t Fork(const std::function<Trial()>& make, Report& report) {
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child > 0) return child;
  alarm(kWatchdogSeconds);
  try {
    PlayHere(make(), report);
  } catch (const std::exception& failure) {
    if (report.fault[0] == 0) report.Fail(failure.what());
  }
  _exit(EXIT_SUCCESS);
}

}  // namespace

void Prepare() {
  LevelPlayer::PutOnWorkbench(Levels::ParseLevel(kWarmUp));
  LevelPlayer::OpenLevelScene();
  LevelPlayer::Autoplay();
  SessionAssistant::main->Discard();
  LevelPlayer::OpenLevelScene();
}

std::vector<Result> Play(std::size_t count, const std::function<Trial(std::size_t)>& make, int jobs) {
  const std::size_t at_once = jobs > 0 ? jobs : std::max(std::thread::hardware_concurrency(), 1U);
  const std::size_t bytes = at_once * sizeof(Report);
  void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::bad_alloc();
  const std::shared_ptr<Report> reports(static_cast<Report*>(shared),
                                        [bytes](Report* memory) { munmap(memory, bytes); });
  std::vector<Report*> idle;
  for (std::size_t index = 0; index < at_once; ++index) idle.push_back(reports.get() + index);

  std::vector<Result> results(count);
  std::map<pid_t, std::pair<std::size_t, Report*>> running;
  std::fflush(nullptr);
  for (std::size_t next = 0; next < count || !running.empty();) {
    if (next < count && !idle.empty()) {
      Report* report = new (idle.back()) Report{};
      idle.pop_back();
      running[Fork([&make, next] { return make(next); }, *report)] = {next, report};
      ++next;
      continue;
    }
    int status = 0;
    const auto ended = running.extract(wait(&status));
    if (!ended) continue;
    const auto [index, report] = ended.mapped();
    results[index] = {report->outcome,
                      status == 0 ? report->fault : fmt::format("the game died with status {}", status)};
    idle.push_back(report);
  }
  return results;
}

}  // namespace nestwell::Trials
