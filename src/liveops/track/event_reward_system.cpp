/*
 * Follows the player along the seasonal levels and pays gems at the checkpoints. Each level has
 * its own persisted mark, which decides both whether a reward is still due and which check marks
 * show. In the room, OnStart claims whatever has been passed since the last visit; elsewhere it
 * only displays progress. The checkpoint lists run in parallel, so one index must mean the same
 * checkpoint in all of them.
 */
#include "liveops/track/event_reward_system.h"

#include <utility>

#include "base/loading.h"
#include "base/saves/game_constants.h"
#include "economy/rewards.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/view/canvas.h"
#include "rooms/game_manager.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

/// The checkpoint that each of the debug keys 0 to 9 jumps past.
constexpr std::size_t kCheckpointOfKey[] = {10, 11, 2, 3, 4, 5, 6, 7, 8, 9};

// Returns a handle to the stored value, so that assigning to the result saves the mark.
PersistedAt<int> Collected(int level) {
  return PersistedAt<int>("CollectedEventReward" + std::to_string(level));
}

}  // namespace

void EventRewardSystem::OnStart() {
  // The stored level is the next to play. At 544 the last completed is 543, which counts as 0
  // wins.
  lastCompletedLevel = GameConstants::CurrentChristmasLevel - 1;
  const bool in_room = static_cast<bool>(GameManager::instance);
  playButton->SetActive(in_room && lastCompletedLevel < kLastLevel);
  winsCountText->SetCount(lastCompletedLevel - kLevelOffset);
  // With the default end of 590 the maximum is 590 - 543 - 1 = 46, the same as the count of wins
  // once level 589 is done.
  progressSlider->maxValue = static_cast<float>(endLevelNum - kLevelOffset - 1);
  progressSlider->SetValue(static_cast<float>(lastCompletedLevel - kLevelOffset));
  // Claiming can open the panel and the popup, so it waits until the player is in the room.
  if (in_room) CollectAllUpTo(lastCompletedLevel);
  // Needed even after claiming, since CollectReward returns early for a level already marked and
  // then redraws nothing.
  UpdateCheckMarks();
}

void EventRewardSystem::OnUpdate() {
  for (std::size_t key = 0; key < std::size(kCheckpointOfKey); ++key) {
    // One past the checkpoint makes it the last completed level the next time OnStart reads the
    // value.
    if (Input::WasKeyPressed(std::to_string(key)))
      GameConstants::CurrentChristmasLevel = checkpointLevelNums.at(kCheckpointOfKey[key]) + 1;
  }
}

// The panel stays for the rest of the frame, so that the room does not take the key for its own.
void EventRewardSystem::OnBack() {
  if (!mainPanel->IsActive()) return;
  // One press closes one layer: the gems popup if it is up, otherwise the whole panel.
  Invoke("Back", 0, [this] { gemsReceivedPop->IsActive() ? HideGemsReceived() : Exit(); });
}

bool EventRewardSystem::isRewardCollected(int levelNum) { return Collected(levelNum) != 0; }

// Several levels may have been won since the player was last here.
void EventRewardSystem::CollectAllUpTo(int levelNum) {
  for (const int checkpoint : checkpointLevelNums) {
    // The last level is left to the call below, which marks it even when it is no checkpoint. With
    // checkpoints 550 and 555 and 556 just won, 550 and 555 pay and 556 is only marked.
    if (checkpoint < levelNum) CollectReward(checkpoint);
  }
  CollectReward(levelNum);
}

void EventRewardSystem::CollectReward(int levelNum) {
  if (isRewardCollected(levelNum)) return;
  // Marked before anything is paid, so a repeated call for this level stops at the check above.
  Collected(levelNum) = 1;
  for (std::size_t i = 0; i < checkpointLevelNums.size(); ++i) {
    if (checkpointLevelNums[i] != levelNum) continue;
    Rewards::Grant({ERewardType::Gems, checkpointRewards.at(i)});
    // Adds up over several checkpoints claimed in a row, so 20 and then 30 gems show as 50 in one
    // popup.
    gems_received_ += checkpointRewards[i];
    gemsReceivedText->SetCount(gems_received_);
    gemsReceivedPop->SetActive(true);
    ShowHideMainPanel(true);
  }
  EventsHelper::LogEvent("eventreward_claim" + std::to_string(levelNum + 1));
  if (const auto hud = UIManager::instance) hud->UpdateCoinsBalance();
  UpdateCheckMarks();
}

void EventRewardSystem::PopLastCompletedLevel() {
  for (int i = 0; i < std::ssize(checkpointLevelNums); ++i) {
    // Compares with the level after the checkpoint: 550 matches when the last completed level is
    // 551.
    if (checkpointLevelNums[i] + 1 != lastCompletedLevel) continue;
    ShowHideMainPanel(true);
    // PopOut closes a bubble that is already open, so it is called only when this one is not.
    if (lastPopedAnimator != checkPops.at(i)) PopOut(i);
    CollectReward(checkpointLevelNums[i]);
  }
}

void EventRewardSystem::UpdateCheckMarks() {
  for (std::size_t i = 0; i < checkpointLevelNums.size(); ++i) {
    for (const auto& mark : {checkMarks.at(i), ui2Checkmarks.at(i)})
      mark->SetActive(isRewardCollected(checkpointLevelNums[i]));
  }
}

void EventRewardSystem::ShowHideMainPanel(bool show) {
  mainPanel->SetActive(show);
  // Hiding the panel leaves the canvas enabled; only ShowHideCanvas turns it off.
  if (show) ShowHideCanvas(true);
}

void EventRewardSystem::ShowHideCanvas(bool show) { Get<Canvas>()->SetEnabled(show); }

void EventRewardSystem::StartGame() {
  // Set before the load begins, so that the game scene finds it in place.
  GameConstants::isPlayingEventLevel = 1;
  StartTask(Loading::LoadBehind("Game"));
}

void EventRewardSystem::PopOut(int checkpoint) {
  const Ref<Animator> tapped = checkPops.at(checkpoint);
  // Clears the memory of the open bubble first, so tapping the open one just closes it and leaves
  // none. Tapping 3 while 2 is open closes 2 and opens 3.
  const Ref<Animator> open = std::exchange(lastPopedAnimator, nullptr);
  if (open) open->Play("eventRewardButtonPopDown");
  if (open == tapped) return;
  tapped->SetActive(true);
  tapped->Play("eventRewardButtonPop");
  lastPopedAnimator = tapped;
}

void EventRewardSystem::Exit() {
  mainPanel->SetActive(false);
  if (const auto hud = UIManager::instance) hud->ShowMainPanel();
}

void EventRewardSystem::HideGemsReceived() {
  gemsReceivedPop->SetActive(false);
  // Without this the next popup would count gems that were already shown.
  gems_received_ = 0;
}

void EventRewardSystem::Describe(Schema& schema) {
  schema.Field("mainPanel", mainPanel);
  schema.Field("eventName", eventName);
  schema.Field("endLevelNum", endLevelNum);
  schema.Field("checkpointLevelNums", checkpointLevelNums);
  schema.Field("checkpointRewards", checkpointRewards);
  schema.Field("checkPops", checkPops);
  schema.Field("checkMarks", checkMarks);
  schema.Field("ui2Checkmarks", ui2Checkmarks);
  schema.Field("winsCountText", winsCountText);
  schema.Field("memoryPointsSprite", memoryPointsSprite);
  schema.Field("progressSlider", progressSlider);
  schema.Field("playButton", playButton);
  schema.Field("gemsReceivedPop", gemsReceivedPop);
  schema.Field("gemsReceivedText", gemsReceivedText);
  schema.Action("ShowHideMainPanel", this, &EventRewardSystem::ShowHideMainPanel);
  schema.Action("StartGame", this, &EventRewardSystem::StartGame);
  schema.Action("PopOut", this, &EventRewardSystem::PopOut);
  schema.Action("PopLastCompletedLevel", this, &EventRewardSystem::PopLastCompletedLevel);
  schema.Action("Exit", this, &EventRewardSystem::Exit);
  schema.Action("HideGemsReceived", this, &EventRewardSystem::HideGemsReceived);
}

}  // namespace nestwell
