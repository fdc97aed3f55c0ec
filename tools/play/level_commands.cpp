/*
 * Makes script commands of what the level bot can do: open a level source, press Play, make a
 * move, play on its own, print the board. A script uses `level`, then `start`, and then the
 * others, which work on the level in play. The functions take their arguments from the step and
 * leave the playing and waiting to `LevelPlayer`.
 */
#include <fmt/core.h>

#include "bot/level_player.h"
#include "levels/catalogue.h"
#include "match3/session/session_info.h"
#include "play/player.h"
#include "play/script.h"

namespace nestwell::Play {
namespace {

void Level(const Step& step) {
  LevelPlayer::PutOnWorkbench(Levels::Select({step.Text(0)}).front().Design());
  LevelPlayer::OpenLevelScene();
}

void Start(const Step& /*step*/) {
  LevelPlayer::PressPlay();
  LevelPlayer::Settle();
}

void Stroke(const Step& step) {
  Bot::Stroke stroke;
  // The length of the stroke so far tells which pair comes next: `3 4 3 5` reads arguments 0 and
  // 1, then 2 and 3, and stops at four. One pair is the least, which makes a tap.
  do {
    stroke.push_back({step.Int(2 * stroke.size()), step.Int(2 * stroke.size() + 1)});
  } while (2 * stroke.size() < step.arguments.size());
  LevelPlayer::AwaitInput();
  LevelPlayer::Touch(stroke);
}

void Autoplay(const Step& step) {
  const auto outcome = LevelPlayer::Autoplay(
      {.likeAPerson = true, .mostMoves = step.arguments.empty() ? INT_MAX : step.Int(0)});
  // Asked once the bot has stopped: a level that is not won but still in play was left before its
  // end, and is not lost.
  const bool goes_on = SessionInfo::IsBeingPlayed();
  fmt::print("{} after {} moves with {} points\n",
             outcome.won ? "won"
             : goes_on   ? "paused"
                         : "lost",
             outcome.movesUsed, outcome.score);
}

void Board(const Step& /*step*/) {
  if (!SessionInfo::IsBeingPlayed()) throw Player::Stuck("no level is being played");
  fmt::print("moves {} score {}\n{}", SessionInfo::current->GetMovesCount(), SessionInfo::current->score,
             LevelPlayer::BoardText());
}

constexpr Command kCommands[] = {
    {"level", "12|showcase/NAME|FILE.level", "opens that level source, up to the pre-level panel", Level},
    {"start", "", "presses Play and waits for the board", Start},
    {"swap", "X Y X Y", "waits for the board, then drags between two cells; 0 0 is bottom left", Stroke},
    {"stroke", "X Y [X Y]...", "the same over any number of cells: a tap or a chain", Stroke},
    {"settle", "", "waits until the board is at rest or the level is over",
     [](const Step&) { LevelPlayer::Settle(); }},
    {"autoplay", "[MOVES]", "lets the bot play that many moves, or to the end, buying nothing", Autoplay},
    {"board", "", "prints the board", Board},
};

}  // namespace

std::span<const Command> LevelCommands() { return kCommands; }

}  // namespace nestwell::Play
