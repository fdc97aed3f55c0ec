#include "bot/trials.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <system_error>
#include <thread>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/saves/game_constants.h"
#include "engine/core/random.h"
#include "gamecore/maths/urandom.h"
#include "level/dialogue/dialogue.h"
#include "level/start_level_button.h"
#include "levels/level_source.h"
#include "match3/content/blocks/ice.h"
#include "match3/content/chips/stone_chip.h"
#include "match3/rules/level_rule.h"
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

/// The games that one process plays, in memory that it shares with the one that forked it.
struct Batch {
  /// Enough to pay for the fork, whose first touch of each page is slow.
  static constexpr std::size_t kLargest = 40;

  std::size_t first = 0;
  std::size_t count = 0;
  /// A fault ends the batch at the game after these.
  std::size_t played = 0;
  LevelPlayer::Outcome outcomes[kLargest];
  char fault[2048]{};

  void Fail(std::string_view why) {
    if (fault[0] == 0) why.copy(fault, sizeof(fault) - 1);
  }
};

using Maker = std::function<Trial(std::size_t)>;

/// Unless the level is over, or a dialogue keeps it from being saved.
void KillAndResume(const LevelDesign& design) {
  const auto state = [] {
    LevelPlayer::Settle();
    const SessionInfo& session = *SessionInfo::current;
    if (!session.isPlaying || !session.rule->IsAwaitingMove()) return std::string();
    return fmt::format("moves {} score {}\n{}", session.GetMovesCount(), session.score,
                       LevelPlayer::BoardText());
  };
  const std::string before = state();
  if (before.empty() || Dialogue::instance) return;
  LevelPlayer::PutOnWorkbench(design);
  LevelPlayer::OpenLevelScene();
  if (!SessionInfo::current) throw Player::Stuck("the save was not resumed");
  // A timer may have run out meanwhile.
  if (const std::string after = state(); !after.empty() && after != before) {
    throw Player::Stuck(fmt::format("saved at {}and resumed at {}", before, after));
  }
}

LevelPlayer::Outcome PlayOne(const Trial& trial) {
  // What one level leaves to the next must not tell on the outcome.
  Ice::crushed = LavaChip::crushed = GameConstants::showTimerMildFail = false;
  // In this order, as the first use of the one draws from the other.
  URandom::main() = URandom(static_cast<std::int64_t>(trial.seed));
  Random::SeedAll(trial.seed);
  Project::DrawRandomSeed();
  Bot::SeedChoices(trial.seed);
  LevelDesign::selected = std::make_shared<LevelDesign>(trial.design);
  LevelDesign::selected->number = LevelPlayer::kWorkbenchLevel;
  SessionAssistant::main->save_sessions = trial.killAfter.has_value();
  StartLevelButton::ins->OnClick();
  if (!SessionInfo::current) throw Player::Stuck("the level did not start");
  const int judged_at = trial.judgedAt.value_or(trial.design.movesCount);
  if (!trial.killAfter) return LevelPlayer::Autoplay({.skill = trial.skill, .judgedAt = judged_at});

  const int moves_before =
      LevelPlayer::Autoplay({.skill = trial.skill, .mostMoves = *trial.killAfter, .watchful = true})
          .movesUsed;
  KillAndResume(trial.design);
  LevelPlayer::Outcome outcome = LevelPlayer::Autoplay({.skill = trial.skill, .watchful = true});
  outcome.movesUsed += moves_before;
  return outcome;
}

void BackToPreLevelPanel() {
  SessionAssistant::main->Discard();
  GameConstants::Level = LevelPlayer::kWorkbenchLevel;
  LevelPlayer::OpenLevelScene();
}

void PlayBatch(Batch& batch, const Maker& make) {
  const Log::Hook errors([&batch](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) batch.Fail(line);
  });
  try {
    for (; batch.played < batch.count; ++batch.played) {
      alarm(kWatchdogSeconds);
      if (batch.played > 0) BackToPreLevelPanel();
      batch.outcomes[batch.played] = PlayOne(make(batch.first + batch.played));
      if (batch.fault[0] != 0) return;
    }
  } catch (const std::exception& failure) {
    batch.Fail(failure.what());
  }
}

/// Hands the games out to processes, and gathers what they report.
class Dealer {
 public:
  Dealer(std::size_t count, const Maker& make, std::size_t jobs) : make_(make), results_(count) {
    const std::size_t size = std::clamp<std::size_t>((count + jobs - 1) / jobs, 1, Batch::kLargest);
    for (std::size_t first = 0; first < count; first += size)
      due_.emplace_back(first, std::min(size, count - first));
    for (std::size_t job = 0; job < jobs; ++job) idle_.push_back(SharedBatch());
  }

  std::vector<Result> Run() {
    std::fflush(nullptr);
    while (!due_.empty() || !running_.empty()) due_.empty() || idle_.empty() ? Gather() : Deal();
    return std::move(results_);
  }

 private:
  static std::shared_ptr<Batch> SharedBatch() {
    void* memory = mmap(nullptr, sizeof(Batch), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return {new (memory) Batch, [](Batch* batch) { munmap(batch, sizeof(Batch)); }};
  }

  void Deal() {
    const std::shared_ptr<Batch> batch = idle_.back();
    *batch = {.first = due_.front().first, .count = due_.front().second};
    idle_.pop_back();
    due_.pop_front();
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
      PlayBatch(*batch, make_);
      _exit(EXIT_SUCCESS);
    }
    running_[child] = batch;
  }

  void Gather() {
    int status = 0;
    const auto ended = running_.extract(wait(&status));
    if (!ended) return;
    Batch& batch = *idle_.emplace_back(ended.mapped());
    for (std::size_t game = 0; game < batch.played; ++game)
      results_[batch.first + game].outcome = batch.outcomes[game];
    if (batch.played == batch.count) return;

    batch.Fail(fmt::format("the game died with status {}", status));
    const std::size_t failed = batch.first + batch.played;
    results_[failed].fault = batch.fault;
    if (const std::size_t rest = batch.count - batch.played - 1) due_.emplace_front(failed + 1, rest);
  }

  const Maker& make_;
  std::vector<Result> results_;
  /// The first game and the count of each batch that is still to be played.
  std::deque<std::pair<std::size_t, std::size_t>> due_;
  std::vector<std::shared_ptr<Batch>> idle_;
  std::map<pid_t, std::shared_ptr<Batch>> running_;
};

}  // namespace

void Prepare() {
  LevelPlayer::PutOnWorkbench(Levels::ParseLevel(kWarmUp));
  LevelPlayer::OpenLevelScene();
  LevelPlayer::Autoplay();
  BackToPreLevelPanel();
}

std::vector<Result> Play(std::size_t count, const Maker& make, int jobs) {
  return Dealer(count, make, jobs > 0 ? jobs : std::max(std::thread::hardware_concurrency(), 1U)).Run();
}

}  // namespace nestwell::Trials
