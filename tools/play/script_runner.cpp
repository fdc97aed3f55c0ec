/*
 * Cuts the script at each `launch` and plays every stretch in a forked child, so the game's memory
 * dies with the process while the data folder stays. Control goes from Run through
 * RunInNewProcess, RunHere and RunStep to Perform, which handles `launch`, `unless` and `end`
 * itself and hands other commands to Play::Run. A child reports success by its exit status, and
 * leaves clocks, progress and the measured deeds in Memory, which all the processes share.
 * RunKills replays the last stretch on copies of the folder.
 */
#include "play/script_runner.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "platform/log.h"
#include "platform/saves/prefs.h"
#include "platform/temporary_folder.h"
#include "platform/time/clock.h"
#include "play/player.h"

namespace nestwell::Play {
namespace {

/// For the check that every key the game writes is one that players' saves are known to hold: the keys this
/// process wrote go to the file that NESTWELL_WRITTEN_KEYS names, if any.
void RecordWrittenKeys() {
  const char* path = std::getenv("NESTWELL_WRITTEN_KEYS");
  if (!path || !*path) return;
  // Appends, because each launch's process adds its own keys to the file that Run emptied at the
  // start.
  std::ofstream file(path, std::ios::app);
  for (const auto& [key, type] : Prefs::WrittenKeys()) {
    file << key << '\t'
         << (type == Prefs::Type::Int     ? "int"
             : type == Prefs::Type::Float ? "float"
                                          : "text")
         << '\n';
  }
}

struct Clocks {
  bool known = false;
  DateTime device;
  DateTime server;
  TimeSpan zone;
  TimeSpan uptime;  ///< one machine runs the whole script

  void Note() {
    *this = {true, Clock::UtcNow(), Clock::ServerUtcNow(), Clock::ZoneOffset(Clock::UtcNow()),
             Clock::Uptime()};
  }

  void Restore() const {
    // Nothing is noted before the first step has passed, so the first launch keeps the clocks it
    // starts with.
    if (!known) return;
    Clock::SetUptime(uptime);
    Clock::SetZone(zone);
    Clock::SetDevice(device);
    Clock::SetServer(server);
  }
};

template <class T>
std::shared_ptr<T> MakeSharedBetweenProcesses() {
  // MAP_SHARED lets the parent and later children see what a child wrote, even one that was
  // killed. With a private mapping those writes would be lost with the child.
  void* shared = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::bad_alloc();
  // Only unmaps and runs no destructor, so T must need none. Nor may it point to memory that a
  // child allocated.
  return {new (shared) T, [](T* memory) { munmap(memory, sizeof(T)); }};
}

}  // namespace

/// What one process leaves for the next.
struct ScriptRunner::Memory {
  Clocks clocks;
  int lastEndLine = 0;    ///< of the furthest deed that was played through
  Killer::Stretch deeds;  ///< from the first deed to the end of the launch
};

ScriptRunner::ScriptRunner(App::Options options, std::uint64_t seed, std::string script_name,
                           std::vector<Step> steps)
    : options_(std::move(options)),
      seed_(seed),
      script_name_(std::move(script_name)),
      steps_(std::move(steps)),
      memory_(MakeSharedBetweenProcesses<Memory>()) {}

bool ScriptRunner::Run(int kills) {
  if (const char* path = std::getenv("NESTWELL_WRITTEN_KEYS"); path && *path) std::ofstream{path};  // afresh
  // Each launch gets the next seed: its random numbers differ from the last one's, yet repeat when
  // the script is run again.
  for (auto first = steps_.begin(); first != steps_.end(); ++seed_) {
    // Searches from first + 1, or the stretch's own `launch` would end it at once. The steps
    // launch, tap, launch, get make two stretches of two.
    const auto last = std::ranges::find(first + 1, steps_.end(), "launch", &Step::command);
    // With kills, the last stretch is played on copies only and the real folder keeps the save
    // from before it.
    if (kills > 0 && last == steps_.end()) return RunKills({first, last}, kills);
    if (!RunInNewProcess({first, last})) return false;
    first = last;
  }
  return true;
}

bool ScriptRunner::RunKills(Steps steps, int kills) {
  const Memory before = *memory_;
  if (!RunOnCopy(steps, std::nullopt)) return false;
  // Copied out, as later runs write to the shared memory again.
  const Killer::Stretch deeds = memory_->deeds;

  Random random(seed_);
  int in_mid_frame = 0;
  for (int number = 1; number <= kills; ++number) {
    const auto kill = Killer::Moment::Within(deeds, random);
    if (kill.writes > 0) ++in_mid_frame;
    *memory_ = before;
    if (RunOnCopy(steps, kill)) continue;
    Log::PrintLine(
        stderr, "{}: that was kill {}, {} into the deeds", script_name_, number,
        kill.writes > 0 ? fmt::format("{} writes", kill.writes) : fmt::format("{:.2f} s", kill.seconds));
    return false;
  }
  fmt::print("{} kills, {} of them in mid-frame, over {:.1f} s and {} writes\n", kills, in_mid_frame,
             deeds.seconds, deeds.writes);
  return true;
}

bool ScriptRunner::RunOnCopy(Steps steps, std::optional<Killer::Moment> kill) {
  const TemporaryFolder copy;
  const auto original = std::exchange(options_.platform.dataFolder, copy.Path());
  std::error_code none_yet;
  // The error code keeps a data folder that does not exist yet from throwing; the copy then starts
  // empty.
  std::filesystem::copy(original, copy.Path(), std::filesystem::copy_options::recursive, none_yet);
  // A kill round takes two runs on one copy: the first has to die, and the second must pass on
  // what it left behind.
  const bool passed = (!kill || RunInNewProcess(steps, kill)) && RunInNewProcess(steps);
  options_.platform.dataFolder = original;
  return passed;
}

bool ScriptRunner::RunInNewProcess(Steps steps, std::optional<Killer::Moment> kill) {
  const pid_t child = fork();
  if (child == 0) {
    const bool passed = RunHere(steps, kill);
    RecordWrittenKeys();
    // _exit flushes no stdio buffers, so without this the child's last output could be lost.
    std::fflush(nullptr);
    _exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  const bool ended = child > 0 && waitpid(child, &status, 0) == child;
  // The child has already printed its reason, so nothing is added here.
  if (ended && WIFEXITED(status) && WEXITSTATUS(status) != EXIT_SUCCESS) return false;
  // WTERMSIG is 0 after a normal exit. Without a kill that is what passes; with one only SIGKILL
  // does, so a child that ran to its end counts as a failure.
  if (ended && WTERMSIG(status) == (kill ? SIGKILL : 0)) return true;
  Log::PrintLine(stderr, "{}:{}: the game that started here {}", script_name_, steps.front().line,
                 WIFSIGNALED(status) ? fmt::format("died (signal {})", WTERMSIG(status)) : "was not killed");
  return false;
}

bool ScriptRunner::RunHere(Steps steps, std::optional<Killer::Moment> kill) {
  if (const auto failure = App::Start(options_)) {
    Log::PrintLine(stderr, "nestwell-play: {}", *failure);
    return false;
  }
  memory_->clocks.Restore();
  Random::SeedAll(seed_);
  // Covers the script from its start up to this stretch, which works only because `steps` is a
  // view into steps_.
  for (const Step& earlier : Steps(steps_.data(), steps.data())) {
    if (Lasts(earlier)) Play::Run(earlier);
  }

  // Without an `unless` this is the end, and neither watching nor striking ever starts.
  const auto first_deed = std::ranges::find(steps, "unless", &Step::command);
  for (auto step = steps.begin(); step != steps.end(); ++step) {
    if (step == first_deed) Killer::Watch(options_.platform.dataFolder);
    if (step == first_deed && kill) Killer::StrikeAt(*kill);
    if (!RunStep(*step)) return false;
    // Noted after every step, as a kill may come at any time; the next process then goes on from
    // the last step that passed.
    memory_->clocks.Note();
  }
  memory_->deeds = Killer::Watched();
  return true;
}

bool ScriptRunner::RunStep(const Step& step) {
  try {
    Perform(step);
    // Checked after each step, so that the message names the step during which the error was
    // logged.
    if (Log::ErrorCount() > 0) throw Player::Stuck("the game logged an error");
    return true;
  } catch (const std::exception& failure) {
    // Puts what earlier steps printed ahead of the failure.
    std::fflush(stdout);
    Log::PrintLine(stderr, "{}:{}: {}: {}", script_name_, step.line, step.command, failure.what());
    return false;
  }
}

void ScriptRunner::Perform(const Step& step) {
  if (step.command == "end") {
    skipping_ = false;
    // Reached for skipped deeds as well. The maximum matters in a replay: after ends at 12 and 20,
    // passing 12 again must not lower the mark, or the loss of the later deed would go unnoticed.
    memory_->lastEndLine = std::max(memory_->lastEndLine, step.line);
  } else if (step.command == "unless") {
    skipping_ = IsStored(step);
    if (!skipping_ && step.line < memory_->lastEndLine)
      throw Player::Stuck("this was done, and has been lost");
  } else if (step.command == "launch") {
    App::Launch(options_.scene);
    Player::RunUntil("the first screen", App::IsReady);
  } else if (!skipping_) {
    Play::Run(step);
  }
}

}  // namespace nestwell::Play
