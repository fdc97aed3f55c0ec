/*
 * Measures computing cost without a window, on the calling thread's clock. The two figures taken
 * on boards play several games each: every game puts a level on the workbench, opens its scene and
 * presses play before any timing. The figure for opening a level launches the app itself and times
 * only the step from the menu.
 */
#include <ctime>

#include "app/app.h"
#include "base/saves/game_constants.h"
#include "bench/figures.h"
#include "bot/level_player.h"
#include "engine/view/view.h"
#include "levels/level_source.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_assistant.h"
#include "match3/session/session_info.h"
#include "play/player.h"

namespace nestwell::Bench {
namespace {

constexpr int kGames = 5;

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

// Only the difference between two readings on one thread means anything. 2 s and 500,000,000 ns
// give 2500.
double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void OpenBoard(std::string_view source) {
  // A session left by the game before is discarded first; there may be none.
  if (SessionAssistant::main) SessionAssistant::main->Discard();
  LevelPlayer::PutOnWorkbench(Levels::ParseLevel(source));
  LevelPlayer::OpenLevelScene();
}

}  // namespace

double FrameCpuP99() {
  std::vector<double> frames;
  DrawList list;
  for (int game = 0; game < kGames; ++game) {
    OpenBoard(kBusyBoard);
    LevelPlayer::PressPlay();
    LevelPlayer::Settle();
    const SessionInfo& session = *SessionInfo::current;
    // Cascades are timed frame by frame, as the loop also runs while no move is awaited. It ends
    // with one move left, or sooner if play stops.
    while (session.GetMovesCount() > 1 && session.isPlaying) {
      // The bot chooses before the clock is read, so its thinking is not part of the frame.
      if (session.rule->IsAwaitingMove()) LevelPlayer::Perform(Bot::ChooseMove().value());
      const double start = CpuMilliseconds();
      Player::RunFrames();
      View::Draw(list);
      frames.push_back(CpuMilliseconds() - start);
    }
  }
  // Frames of all the games are pooled: of 1000, the one at index 990 in rising order is given.
  return Percentile(frames, 99);
}

double LevelOpen(int level) {
  GameConstants::Level = level;
  App::Launch();
  Player::RunUntil("the menu", App::IsReady);
  // Launching and reaching the menu are already paid for here.
  const double start = CpuMilliseconds();
  LevelPlayer::OpenLevelScene();
  return CpuMilliseconds() - start;
}

double LastLevelOpen() { return LevelOpen(GameConstants::maxNumberOfMatch3Levels); }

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
  // A ratio of totals, so longer games weigh more: 300 game seconds computed in 2.5 give 120.
  return played / computed;
}

}  // namespace nestwell::Bench
