// The steps of the playing modes that all rules have in common.
#include <algorithm>

#include "base/dont_destroy.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "gamecore/maths/easing_functions.h"
#include "gamecore/timing.h"
#include "gamecore/utils.h"
#include "level/boosters/booster_button.h"
#include "level/gui_script.h"
#include "match3/board/chip.h"
#include "match3/board/chip_physic.h"
#include "match3/board/slot.h"
#include "match3/content/boosters/booster.h"
#include "match3/content/boosters/booster_assistant.h"
#include "match3/content/generators/chip_source.h"
#include "match3/kit/audio_assistant.h"
#include "match3/kit/ui_assistant.h"
#include "match3/rules/goals/collection_goal.h"
#include "match3/rules/level_rule.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"
#include "platform/log.h"

namespace nestwell {
namespace {

/// For how long the board must keep still before it counts as settled.
constexpr float kSettleSeconds = 0.1f;
constexpr double kPauseBeforeTargetsPage = 0.1;
constexpr double kForceWinExitSeconds = 0.2;
constexpr float kShuffleSeconds = 0.8f;
constexpr int kFewMoves = 5;

// A chip under a block stays put, and so does one whose falling slot is missing or is its own
// cell.
bool CanFall(const Ref<Slot>& slot) {
  if (!slot->chip() || slot->block) return false;
  const Ref<Slot> target = SessionInfo::current->chipPhysic->GetFallingSlot(*slot);
  return target && target != slot;
}

bool HasGaps() { return ChipSource::IsAnyEmpty() || Utils::Contains(Slot::all.Values(), CanFall); }

bool IsAnyChipMoving() {
  return Utils::Contains(Slot::all, [](const auto& cell) {
    const IChip* chip = cell.second->chip().Get();
    return chip && chip->falling;
  });
}

/// Left to themselves, shuffled chips would jump to their cells too fast to follow.
Task GlideIntoPlace() {
  AudioAssistant::Shot("board/shuffle");
  // Each chip's distance from its cell is noted once and then shrunk by the easing curve. At half
  // progress the curve gives 0.5, so a chip that began 40 units away is 20 away. The references
  // are tested on every frame because a chip may go away during the glide.
  std::vector<std::pair<Ref<IChip>, Vec2>> offsets;
  for (const auto& chip : ILiveContent::GetAll<IChip>())
    offsets.emplace_back(chip, chip->GetNode().LocalPosition());
  for (float progress = 0; progress < 1; progress += Time::Delta() / kShuffleSeconds) {
    for (const auto& [chip, offset] : offsets) {
      if (chip) chip->GetNode().SetLocalPosition(offset * (1 - EasingFunctions::easeInOutCubic(progress)));
    }
    co_await NextFrame();
  }
}

// Lets the plain functions `StepBefore` and `StepAfter` answer with a mode, as they return tasks
// without being coroutines themselves.
Task Switch(PlayingMode mode) { co_yield mode; }

}  // namespace

// The types are compared as bits: a `MoveAndMatch` reaction (3) shares a bit with both `Move` (1)
// and `Match` (2), so it enters both kinds of list. The rule's own reactions come first in their
// stored order, and those of the session follow only when moves are asked for.
std::deque<LevelRule::Reactor> LevelRule::Reactor::GenerateRectionList(const LevelRule& rule,
                                                                       ReactionType type) {
  const auto shares_bit = [type](ReactionType other) {
    return static_cast<int>(type) & static_cast<int>(other);
  };
  std::deque<Reactor> runs;
  for (const auto& reaction : rule.reactions) {
    // The closure refers to the pointer inside `rule.reactions`, so that vector must not change
    // while reactors made from it are still queued.
    if (shares_bit(reaction->GetReactionType())) runs.push_back({[&reaction] { return reaction->React(); }});
  }
  if (!shares_bit(ReactionType::Move)) return runs;
  for (const auto& provider : SessionInfo::current->reactions) runs.push_back({provider->GetReactorLogic()});
  return runs;
}

// This is not a coroutine: what stands before a `return` runs during the call itself, and only the
// returned task is spread over frames. An empty task leaves the mode unchanged.
Task LevelRule::StepBefore(PlayingMode mode) {
  awaiting_move_ = false;
  switch (mode) {
    case PlayingMode::Wait: return PrepareToWait();
    case PlayingMode::Matching:
      // `AwaitDestruction` compares this with `matchDate` to tell whether anything matched during
      // this stage.
      startMatchingDate = matchDate;
      gui_script::ins->ShowHidePauseButton(false);
      gui_script::ins->EnableInput(false);
      return {};
    case PlayingMode::Reaction: return React();
    case PlayingMode::TargetChecking: return CheckTargets();
    case PlayingMode::Shuffle: return EnsureMove();
    case PlayingMode::ResourceChecking: return CheckResources();
    case PlayingMode::Bonus: SessionInfo::current->Save(); return Switch(PlayingMode::YouWin);
    case PlayingMode::YouWin: return Win();
    case PlayingMode::YouLose: return Lose();
    case PlayingMode::Booster: return RunBooster();
    default: return {};
  }
}

Task LevelRule::StepAfter(PlayingMode mode) {
  switch (mode) {
    case PlayingMode::Wait: return AwaitMove();
    case PlayingMode::Matching: return AwaitDestruction();
    // A forced win does not wait for the chips to come to rest.
    case PlayingMode::Gravity: return forceWin ? Switch(PlayingMode::TargetChecking) : AwaitRest();
    case PlayingMode::TargetChecking: return AnnounceTargets();
    default: return {};
  }
}

Task LevelRule::PrepareToWait() {
  if (HasGaps()) co_yield PlayingMode::Gravity;
  gui_script::ins->ShowHidePauseButton(true);
  gui_script::ins->EnableInput(true);
  gui_script::ins->chipsMoving = false;
  // The list is replaced, not extended, so the match reactions are queued afresh for each wait.
  // `React` later appends the move reactions behind them.
  reactors = Reactor::GenerateRectionList(*this, ReactionType::Match);
  Project::onStartWaitingNextMove.Emit();
}

Task LevelRule::AwaitMove() {
  const SessionInfo& session = *SessionInfo::current;
  awaiting_move_ = true;
  // The wait ends for a chosen booster, for a mode set from elsewhere, or for a match, which shows
  // as `matchDate` moving away from the value that `AwaitRest` stored.
  while (!session.mBooster && GetMode() == PlayingMode::Wait && matchDateMemory == matchDate) {
    co_await NextFrame();
  }
  awaiting_move_ = false;
  if (session.mBooster) co_yield PlayingMode::Booster;
  // If the mode is still `Wait`, a match ended the loop and the board must fall. A mode set from
  // elsewhere is passed on as it is.
  co_yield GetMode() == PlayingMode::Wait ? PlayingMode::Gravity : GetMode();
}

Task LevelRule::AwaitDestruction() {
  bool blocked = false;
  for (float calm = 0; calm <= kSettleSeconds;) {
    // The lock is read before dead lockers are erased, so a locker that has just vanished still
    // counts for this frame and restarts the calm. With frames of 0.03 seconds, the loop ends
    // after four frames without a lock, at 0.12.
    const bool locked = !ISlotContent::gravityLockers.empty();
    std::erase_if(ISlotContent::gravityLockers, [](const auto& locker) { return !locker; });
    blocked = blocked || locked;
    calm = locked ? 0 : calm + Time::Delta();
    co_await NextFrame();
  }
  // Any lock seen, even one long released, may have left holes, and a changed date means that
  // something matched. Only a stage with neither goes on to the reactions.
  co_yield blocked || startMatchingDate != matchDate ? PlayingMode::Gravity : PlayingMode::Reaction;
}

Task LevelRule::AwaitRest() {
  co_await NextFrame();
  co_await WaitWithDelay([] { return !IsAnyChipMoving() && !ChipSource::IsAnyEmpty(); }, kSettleSeconds);
  // Taken once the board is at rest, so that `AwaitMove` reacts only to matches made after this
  // point.
  matchDateMemory = matchDate;
  co_yield PlayingMode::Matching;
}

Task LevelRule::React() {
  // A blast that ends just between two modes is seen by neither.
  if (HasGaps()) co_yield PlayingMode::Gravity;
  // Moves that a booster added set off reactions like any others when they are used.
  eachMoveReaction = std::max(eachMoveReaction, SessionInfo::current->GetMovesCount());
  // One round of move reactions is queued for each move spent. If the mark stands at 12 and 10
  // moves are left, two rounds are added and the mark ends at 10.
  for (; SessionInfo::current->GetMovesCount() < eachMoveReaction; --eachMoveReaction) {
    for (Reactor& run : Reactor::GenerateRectionList(*this, ReactionType::Move))
      reactors.push_back(std::move(run));
  }
  // A reaction that adds chips without asking for gravity may have made a match.
  if (reactors.empty()) co_yield IsThereAnySolutions() ? PlayingMode::Matching : PlayingMode::Shuffle;

  auto result = ReactionResult::Complete;
  // Only the front reactor runs in one visit to this mode. It is stepped by hand, once a frame, so
  // that its yielded results can be read. A step that yields no result keeps the previous one.
  TaskStepper logic(reactors.front().provider());
  while (logic.Step()) {
    result = logic.Yielded<ReactionResult>().value_or(result);
    co_await NextFrame();
  }
  // A reactor that asks to repeat stays at the front and runs again when the mode returns after
  // gravity. The others are done.
  if (result != ReactionResult::GravityAndRepeate) reactors.pop_front();
  co_yield result == ReactionResult::Complete ? PlayingMode::Reaction : PlayingMode::Gravity;
}

Task LevelRule::EnsureMove() {
  if (!IsThereAnyMoves()) {
    // A shuffle that fails loses the level only while the goals are still open.
    if (!Shuffle(false) && !SessionInfo::current->IsCompleteTarget()) co_yield PlayingMode::YouLose;
    co_await GlideIntoPlace();
    co_await WaitWithDelay([] { return !IsAnyChipMoving(); }, kSettleSeconds);
  }
  SessionInfo::current->Save();
  co_yield PlayingMode::TargetChecking;
}

// Failure is tested before completion, so a board that meets both conditions is lost.
Task LevelRule::CheckTargets() {
  SessionInfo& session = *SessionInfo::current;
  if (session.IsFaildedTarget()) co_yield PlayingMode::YouLose;
  if (session.IsCompleteTarget()) {
    Project::onAllTargetsIsReached.Emit();
    session.Save(true);
    // No mode is yielded here, which leaves the next one to `AnnounceTargets` in `StepAfter`.
    co_return;
  }
  if (session.DeepIndexUpdate()) co_yield PlayingMode::Matching;
  BeginTurn();
  co_yield PlayingMode::ResourceChecking;
}

void LevelRule::BeginTurn() {
  gui_script& screen = *gui_script::ins;
  const int moves = SessionInfo::current->GetMovesCount();
  Log::Info("current moves left : {}", moves);
  Log::Info("chipsMoving false");
  mode_ = PlayingMode::Wait;
  if (!screen.IsTutorialLevel()) screen.SetGameStarted(false);

  // Ice spreads, which its goal does not hear of.
  if (!std::exchange(foundIceGoal, true)) {
    // The search is made once per rule, even when it finds nothing, since the flag is set either
    // way.
    const Ref<Node> found = World::FindNode("IceGoal");
    iceGoal = found ? found->Get<CollectionGoal>() : nullptr;
  }
  if (iceGoal && !iceGoal->IsComplete()) iceGoal->ShowThisValue();

  // The notice is read in the player's language, as every other word over the board is.
  if (moves == kFewMoves && prevMovesCount > kFewMoves) {
    screen.ShowNotification(DontDestroy::Translate("LevelScreen/fewMovesLeft"));
  }
  // Remembering the count makes the notice appear only on arrival at five. Going from 6 to 5 shows
  // it, staying at 5 does not show it again, and a drop from 6 to 4 passes it by.
  prevMovesCount = moves;
}

// `targetIsReached` keeps the page from being shown twice. It also decides the way out: straight
// to the win when it is set, otherwise through `Bonus`, which saves first.
Task LevelRule::AnnounceTargets() {
  Log::Info("Complete all goals inside");
  if (!targetIsReached && SessionInfo::current->IsCompleteTarget()) {
    const Ref<Node> force_win = gui_script::ins->forceWinButton;
    gui_script::ins->gameWinAlready = true;
    if (force_win->IsActiveInScene()) force_win->Get<Animator>()->Play("ForceWinOut");
    targetIsReached = true;
    co_await Seconds(kPauseBeforeTargetsPage);
    co_await UIAssistant::main->ShowPageWhenIdle("TargetIsReached");
    AudioAssistant::Shot("TargetIsReached");
    co_await Seconds(kForceWinExitSeconds);
    force_win->SetActive(false);
    co_await WaitWithDelay(PanelsAtRest().condition, kSettleSeconds);
    UIAssistant::main->ShowPage("Field");
  }
  co_yield targetIsReached ? PlayingMode::YouWin : PlayingMode::Bonus;
}

Task LevelRule::CheckResources() {
  const SessionInfo& session = *SessionInfo::current;
  // The limit is checked again below because the offer may have granted moves. With
  // `movesOfferCount` at 0 no offer is made and the level is lost directly.
  if (session.OutOfLimit() && movesOfferCount > 0) co_await Offer();
  co_yield session.OutOfLimit() ? PlayingMode::YouLose : PlayingMode::Wait;
}

Task LevelRule::RunBooster() {
  co_await BoosterAssistant::main->Run(SessionInfo::current->mBooster);
  // Must be cleared, or the next `AwaitMove` would leave at once for the same booster.
  SessionInfo::current->mBooster = nullptr;
  for (const auto& button : World::FindAll<BoosterButton>()) button->ToggleSprite(false);
  co_yield PlayingMode::Matching;
}

}  // namespace nestwell
