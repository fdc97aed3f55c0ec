#include "play/script_runner.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "play/player.h"

namespace nestwell::Play {

/// Lives in memory that all the script's processes share.
struct ScriptRunner::Clocks {
  bool known = false;
  DateTime device;
  DateTime server;
  TimeSpan zone;

  void Note() { *this = {true, Clock::UtcNow(), Clock::ServerUtcNow(), Clock::ZoneOffset(Clock::UtcNow())}; }

  void Restore() const {
    if (!known) return;
    Clock::SetZone(zone);
    Clock::SetDevice(device);
    Clock::SetServer(server);
  }
};

bool ScriptRunner::Run(const std::vector<Step>& steps) {
  void* shared = mmap(nullptr, sizeof(Clocks), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::bad_alloc();
  const std::shared_ptr<Clocks> clocks(new (shared) Clocks,
                                       [](Clocks* memory) { munmap(memory, sizeof(Clocks)); });

  for (auto first = steps.begin(); first != steps.end(); ++seed_) {
    const auto last =
        std::find_if(first + 1, steps.end(), [](const Step& step) { return step.command == "launch"; });
    if (!RunInNewProcess({first, last}, *clocks)) return false;
    first = last;
  }
  return true;
}

bool ScriptRunner::RunInNewProcess(std::span<const Step> steps, Clocks& clocks) {
  const pid_t child = fork();
  if (child == 0) {
    const bool passed = RunHere(steps, clocks);
    std::fflush(nullptr);
    _exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0 || WIFSIGNALED(status)) {
    fmt::print(stderr, "{}:{}: the game that started here died (signal {})\n", script_name_,
               steps.front().line, WTERMSIG(status));
    return false;
  }
  return WEXITSTATUS(status) == EXIT_SUCCESS;
}

bool ScriptRunner::RunHere(std::span<const Step> steps, Clocks& clocks) {
  if (const auto failure = App::Start(options_)) {
    fmt::print(stderr, "nestwell-play: {}\n", *failure);
    return false;
  }
  clocks.Restore();
  RestoreSettings();
  Random::SeedAll(seed_);
  const bool passed =
      std::all_of(steps.begin(), steps.end(), [this](const Step& step) { return RunStep(step); });
  clocks.Note();
  return passed;
}

bool ScriptRunner::RunStep(const Step& step) {
  try {
    if (step.command == "launch") {
      App::Launch(options_.scene);
      Player::RunUntil("the first screen", App::IsReady);
    } else {
      Play::Run(step);
    }
    if (Log::ErrorCount() > 0) throw Player::Stuck("the game logged an error");
    return true;
  } catch (const std::exception& failure) {
    std::fflush(stdout);
    fmt::print(stderr, "{}:{}: {}: {}\n", script_name_, step.line, step.command, failure.what());
    return false;
  }
}

}  // namespace nestwell::Play
