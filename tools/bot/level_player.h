#pragma once

#include <climits>
#include <functional>
#include <string>

#include "bot/players.h"
#include "platform/failure.h"

namespace nestwell {
class LevelDesign;
}

/// Plays levels in the real level scene, without a window. Whatever cannot be done throws `Player::Stuck`.
namespace nestwell::LevelPlayer {

/// Past the campaign's last block: the number under which any design can be played.
constexpr int kWorkbenchLevel = 4001;

/// Makes the design the level that is due.
void PutOnWorkbench(const LevelDesign& design);
/// Loads the level scene, and waits for the pre-level panel, or for a saved level to be resumed.
void OpenLevelScene();
/// Presses Play, unless the level is under way.
void PressPlay();
/// Waits until the board wants a move, extra moves are offered, or the level is over.
void Settle();
/// The same, and then until nothing covers the board.
void AwaitInput();

/// Draws the stroke with the pointer.
void Touch(const Bot::Stroke& stroke);
/// Hands it straight to the rule, which is quicker.
void Perform(const Bot::Stroke& stroke);

/// The board as a level source would have it, top row first, in the design's colours.
std::string BoardText();
/// What is wrong with a board that waits for a move: a chip astray or adrift, a gap, a match left standing.
[[nodiscard]] Failure BoardFault();

struct Outcome {
  bool won = false;
  int movesUsed = 0;
  int score = 0;
  double seconds = 0;
  /// The goals still open when the manner's `judgedAt` moves had been made, or when the level was decided.
  int goalsLeft = 0;
};

struct Manner {
  /// Through the pointer, and on to the end screen; otherwise only until the level is decided.
  bool likeAPerson = false;
  Bot::Skill skill = Bot::Skill::Bot;
  int mostMoves = INT_MAX;
  /// The move limit that the outcome's `goalsLeft` speaks of, which may be below the one played with.
  int judgedAt = INT_MAX;
  /// Called at each wait for a move.
  std::function<void()> observer{};
  /// Also looks, on every frame, for a chip that has lost its cell and is about to vanish.
  bool watchful = false;
};

/// Lets the bot play from the pre-level panel or mid-level, buying nothing, and checks the board at every
/// wait.
Outcome Autoplay(const Manner& manner = {});

}  // namespace nestwell::LevelPlayer
