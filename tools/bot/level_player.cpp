/*
 * Runs the real level scene from code: puts a design in place, opens the scene, starts the level
 * and carries out the bot's moves until it is decided. To play a given design, call
 * `PutOnWorkbench`, then `OpenLevelScene`, then `Autoplay`, which presses Play itself. `Game`
 * holds the main loop: it clears speeches, moves when the rule waits, runs frames and counts the
 * moves spent. The level's state is read from `SessionInfo::current` and other globals, so only
 * one level can be under way at a time.
 */
#include "bot/level_player.h"

#include <fmt/core.h>

#include "app/app.h"
#include "base/saves/game_constants.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/view/camera.h"
#include "engine/view/screen.h"
#include "engine/view/view.h"
#include "gamecore/utils.h"
#include "level/dialogue/dialogue.h"
#include "level/dialogue/speech_bubble.h"
#include "level/panel.h"
#include "level/question.h"
#include "level/start_level_button.h"
#include "levels/notation.h"
#include "match3/board/slot.h"
#include "match3/design/level_design.h"
#include "match3/kit/ui_assistant.h"
#include "match3/presentation/game_camera.h"
#include "match3/rules/chain/match_chain_rule.h"
#include "match3/rules/goals/level_goal.h"
#include "match3/rules/swap/match_three_swap_rule.h"
#include "match3/rules/tap/match_click_rule.h"
#include "match3/session/session_info.h"
#include "platform/resources.h"
#include "play/player.h"

namespace nestwell::LevelPlayer {
namespace {

constexpr const char* kLevelScene = "Game";
/// Game seconds without a move after which a level counts as hung.
constexpr double kHangSeconds = 120;
/// Against the clock, the bot takes as long over a move as a brisk person.
constexpr double kThinkingSeconds = 2;
constexpr int kFramesPerCell = 3;

bool IsAwaitingMove() { return SessionInfo::IsBeingPlayed() && SessionInfo::current->rule->IsAwaitingMove(); }
// A level that has ended keeps its session but has no rule any more.
bool IsOver() { return SessionInfo::current && !SessionInfo::current->rule; }
bool IsOffering() { return Question::main && Question::main->wainting; }

bool IsLost(IChip& chip) { return !chip.slot && !chip.destroying(); }

Ref<Slot> CellAt(int2 position) {
  if (const Ref<Slot> slot = Slot::HasSlot(position)) return slot;
  throw Player::Stuck("there is no cell " + position.ToString());
}

Vec2 OnScreen(int2 position) { return GameCamera::camera->WorldToScreen().Point(CellAt(position)->Centre()); }

// Probes a single point, the cell halfway through the list of active ones. A camera still in
// motion counts as covered too, since positions on the screen are shifting.
bool IsCovered() {
  return GameCamera::main->animate ||
         View::HitAt(OnScreen(Slot::allActive.Keys()[Slot::allActive.size() / 2]));
}

/// One level, from the first wait for a move until it is decided.
class Game {
 public:
  explicit Game(const Manner& manner) : manner_(manner) {}

  Outcome Play() {
    while (!IsDecided() && outcome_.movesUsed < manner_.mostMoves) {
      if (Time::Now() - last_move_ > kHangSeconds) throw Player::Stuck(WhyHung());
      // A speech takes the turn: it is dismissed first, and the move waits for a later pass.
      if (!Listen() && IsAwaitingMove()) {
        // Counted at the wait after the last judged move, when all that it set off has finished.
        if (outcome_.movesUsed == manner_.judgedAt) Judge();
        Move();
      }
      Player::RunFrames();
      CountMoves();
      if (manner_.watchful && ILiveContent::Contains<IChip>(IsLost))
        throw Player::Stuck("a chip is lost\n" + BoardText());
    }
    // The level ended before that many moves, so the check in the loop never came. With the
    // default `judgedAt` this is the count that is used.
    if (outcome_.movesUsed < manner_.judgedAt) Judge();
    outcome_.score = session_->score;
    outcome_.seconds = Time::Now() - start_;
    return outcome_;
  }

 private:
  /// The goals go with the rule once the level is over.
  void Judge() {
    outcome_.goalsLeft = static_cast<int>(
        Utils::Count(session_->goals, [](const auto& goal) { return goal && !goal->IsComplete(); }));
  }

  bool IsDecided() {
    // With the rule gone there is nothing left to ask, and `won` keeps its value from the pass
    // before. An offer of extra moves counts as the end, as the bot buys none.
    if (!session_->rule) return true;
    const PlayingMode mode = session_->rule->GetMode();
    outcome_.won = session_->rule->targetIsReached || mode == PlayingMode::YouWin;
    return outcome_.won || mode == PlayingMode::YouLose || IsOffering();
  }

  void CountMoves() {
    // An explosion takes all the moves away, but they were not used.
    if (session_->GetMovesCount() >= moves_left_ || IsOffering()) return;
    // A drop counts as one move whatever its size, and restarts the clock for hanging.
    ++outcome_.movesUsed;
    moves_left_ = session_->GetMovesCount();
    last_move_ = Time::Now();
  }

  /// Taps a speech away, if one is shown.
  bool Listen() const {
    const auto bubble =
        Dialogue::instance ? Dialogue::instance->GetNode().GetInChildren<SpeechBubble>() : nullptr;
    if (!bubble) return false;
    manner_.likeAPerson ? Player::TapAt(Screen::Size() / 2.0f) : bubble->OnClick();
    return true;
  }

  void Move() {
    if (const Failure fault = BoardFault()) throw Player::Stuck(*fault + '\n' + BoardText());
    if (manner_.observer) manner_.observer();
    if (Utils::Contains(session_->goals,
                        [](const auto& goal) { return goal->Name() == Levels::kTimerGoal; })) {
      Player::RunSeconds(kThinkingSeconds);
    }
    // Asked again, because the level may have moved on during the thinking time. Without a stroke
    // nothing happens, and the loop tries again until the hang limit throws.
    const auto stroke = IsAwaitingMove() ? Bot::ChooseMove(manner_.skill) : std::nullopt;
    if (stroke) manner_.likeAPerson ? Touch(*stroke) : Perform(*stroke);
  }

  std::string WhyHung() const {
    return fmt::format("the level hangs in the mode {}\n{}", EnumName(session_->rule->GetMode()),
                       BoardText());
  }

  const Manner& manner_;
  // Shared, so that score and goals can still be read after the global session is replaced. It
  // must exist before a `Game` is built, and the members below start from it.
  const std::shared_ptr<SessionInfo> session_ = SessionInfo::current;
  int moves_left_ = session_->GetMovesCount();
  const double start_ = Time::Now();
  double last_move_ = start_;
  Outcome outcome_;
};

}  // namespace

void PutOnWorkbench(const LevelDesign& design) {
  // Static, so that the archive outlives this call.
  static std::shared_ptr<const Resources::Archive> workbench;
  LevelDesign numbered = design;
  // Set on the copy before it is written out, so that the number in the XML agrees with the path
  // and the caller's design stays as it was.
  numbered.number = kWorkbenchLevel;
  const auto [first, last] = GameConstants::GetFolderFromLevel(kWorkbenchLevel);
  workbench = std::make_shared<Resources::Archive>(Resources::Archive{
      {fmt::format("Levels/{}-{}/{}.xml", first, last, kWorkbenchLevel), numbered.ToXml()}});
  Resources::Mount(workbench);
  GameConstants::Level = kWorkbenchLevel;
}

void OpenLevelScene() {
  if (Scenes::MainName().empty()) {
    App::Launch(kLevelScene);
  } else {
    Scenes::Load(kLevelScene);
  }
  Player::RunFrames();
  Player::RunUntil("the level to open", [] {
    if (Scenes::IsLoading() || !UIAssistant::main) return false;
    // Either a session is already running, or the panel is up and has finished its animation, so
    // that Play can be pressed.
    return SessionInfo::current ||
           (UIAssistant::main->IsCurrentPage("LevelSelectedPopup") && CPanel::uiAnimation == 0);
  });
}

void PressPlay() {
  if (SessionInfo::current) return;
  Player::Tap("OnClick");
  if (!SessionInfo::current) throw Player::Stuck("the level did not start");
}

void Settle() {
  Player::RunUntil("the board to settle", [] { return IsAwaitingMove() || IsOffering() || IsOver(); });
}

void AwaitInput() {
  Settle();
  // Also ends when the board stops waiting, so an offer or a finished level does not leave it
  // stuck here.
  Player::RunUntil("the board to be uncovered", [] { return !IsAwaitingMove() || !IsCovered(); });
}

void Touch(const Bot::Stroke& stroke) {
  Input::Press(OnScreen(stroke.front()));
  // The pointer rests on each cell for a few frames, so that the game sees it there before it goes
  // on. A swap takes 2 * 3 = 6 frames before the release.
  for (const int2 cell : stroke) {
    Input::Move(OnScreen(cell));
    Player::RunFrames(kFramesPerCell);
  }
  Input::Release(OnScreen(stroke.back()));
  Player::RunFrames();
}

// A swap uses just the two ends of the stroke, a tap its first cell, and a chain all cells in
// order. For swaps and taps this only starts a task, so the caller must run frames for it to play
// out.
void Perform(const Bot::Stroke& stroke) {
  LevelRule& rule = *SessionInfo::current->rule;
  if (auto* swap = rule.As<MatchThreeSwapRule>()) {
    swap->StartTask(swap->SwapByPlayerRoutine(CellAt(stroke.front()), CellAt(stroke.back())));
  } else if (auto* tap = rule.As<MatchClickRule>()) {
    tap->StartTask(tap->Match(CellAt(stroke.front())));
  } else if (auto* chain = rule.As<MatchChainRule>()) {
    chain->StartFillingStack();
    for (const int2 cell : stroke) chain->AddSlotToStack(CellAt(cell));
    chain->ReleaseStack();
  }
}

Outcome Autoplay(const Manner& manner) {
  PressPlay();
  const Outcome outcome = Game(manner).Play();
  // Returns as soon as the level is decided and leaves the scene as it stands. Otherwise the board
  // is left to settle, an offer of extra moves is declined, and the level is played to its end.
  if (!manner.likeAPerson) return outcome;
  Settle();
  if (IsOffering()) {
    Player::Tap(fmt::format("SetResult({})", Question::kGiveUp));
    Player::RunUntil("the level to end", IsOver);
  }
  return outcome;
}

}  // namespace nestwell::LevelPlayer
