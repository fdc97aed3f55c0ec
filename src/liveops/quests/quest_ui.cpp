/*
 * Runs the quest screen's list, counters, popups and closing. Open is the centre: it rebuilds the
 * rows, lets ShowRewardsDaily bring up a chest that is due, and restores the scroll position. It
 * runs at the start and again after each claim, so chests follow one another. The scroll position
 * and the mark that the screen was opened live in QuestManager and outlast this screen.
 */
#include "liveops/quests/quest_ui.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/names.h"
#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "liveops/level_screen.h"
#include "liveops/placeholder.h"
#include "liveops/quests/quest_info_stat.h"
#include "platform/log.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"
#include "rooms/story/ui_story_selection_handler.h"

namespace nestwell {
namespace {

constexpr float kListTravel = 689;
constexpr float kHintSeconds = 2;
/// The list is seen at rest before it moves.
constexpr double kHintPause = 0.8;
constexpr double kReturnSeconds = 2;

// Does nothing unless both the story canvas and the room's manager exist.
void ReturnToRoom() {
  const auto canvas = UIStoryCanvasHandler::instance;
  if (!canvas || !UIManager::instance) return;
  if (canvas->storySelectionHandler->IsLive()) {
    UIManager::instance->ConfirmApplyOption();
    canvas->storySelectionHandler->OnClickFurnitureResultButton();
  }
  canvas->storyHUDHandler->OnEnable();
}

}  // namespace

void QuestUI::OnStart() {
  // Found before Open, which may start the hint that uses rows_.
  rows_ = questsContainer->Parent()->Get<ScrollView>();
  title_ = mainPanel->Find("Ribbon");
  Open();
}

void QuestUI::Open() {
  // Over a level screen it only unloads itself, without the sound and the return to the room that
  // ExitQuests adds.
  if (LevelScreen::Shown()) return Close();
  ShowProgress();
  ShowRewardsDaily();
  // Set after the rows are rebuilt, so that a claim or a reload leaves the player at the same
  // place in the list.
  questsContainer->anchoredPosition = {0, QuestManager::snapPosition};
  if (!QuestManager::screenWasOpened) {
    // Set before the task starts, so a further Open cannot start a second hint. It also allows the
    // notices of completed quests from now on.
    QuestManager::screenWasOpened = true;
    StartTask(HintAtScrolling());
  }
  if (const auto hud = UIManager::instance) {
    hud->questsNotification->SetActive(false);
    hud->piggyBankPanel->SetActive(false);
  }
}

Task QuestUI::HintAtScrolling() {
  co_await Seconds(kHintPause);
  // Open may just have brought up a chest, so the hint waits until the list can be seen.
  co_await Until([this] { return !IsListCovered(); });
  if (rows_->IsDragged() || questsContainer->anchoredPosition.y != 0) co_return;  // the player found it out
  // Travels 689 units out in two seconds and back in two more.
  hinting_ = Tween::Sequence(questsContainer)
                 .Then(Tween::AnchoredMoveY(questsContainer, kListTravel, kHintSeconds))
                 .Then(Tween::AnchoredMoveY(questsContainer, 0, kHintSeconds));
}

bool QuestUI::IsListCovered() const {
  return showingUnlockAnimation ||
         std::ranges::any_of(std::array{rewardPanel, detailsPanel, noAdsPanel, dailyCompletePanel,
                                        weeklyCompletePanel, feedbackThankYou, shareThankYou, loadingScreen},
                             [](const Ref<Node>& panel) { return panel->IsActive(); });
}

void QuestUI::ShowProgress() {
  // Without this, each Open would add the day's rows again below the old ones.
  ClearQuestsUI();
  AddTodaysQuests();
  UpdateQuestPoints();
}

void QuestUI::ClearQuestsUI() {
  Log::Info("Reset quests ui info");
  // Hidden too, so that they take no room for the rest of the frame.
  for (const auto& row : questsContainer->Children()) row->SetActive(false);
  questsContainer->DestroyChildren();
}

void QuestUI::AddTodaysQuests() {
  for (const DailyQuest& quest : QuestManager::instance->GetTodaysQuest()) CreateQuestsList(quest);
}

void QuestUI::CreateQuestsList(const DailyQuest& quest) {
  const auto row = questInfoStat->Instantiate(questsContainer);
  row->name = EnumName(quest.info.quest);
  row->Get<QuestInfoStat>()->Show(quest);
}

void QuestUI::UpdateQuestPoints() {
  // The last chest marks the full bar. If it stood at 100, then 120 stars would read 100/100; the
  // weekly count is not capped.
  const int full = kDailyBar.chests.back();
  dailyQuestPointText->SetText(fmt::format("{}/{}", std::clamp(kDailyBar.stars.Get(), 0, full), full));
  weeklyQuestPointsText->SetCount(kWeeklyBar.stars);
  progressSlider->SetValue(static_cast<float>(kDailyBar.stars));
  weeklyProgressSlider->SetValue(static_cast<float>(kWeeklyBar.stars));
}

void QuestUI::OnUpdate() {
  title_->SetActive(!rewardPanel->IsActive());  // the reward's own banner takes its place
  remainingTimeDailyQuest->SetDuration(QuestManager::instance->dailyQuestTimeLeft, {},
                                       Term{"Quests/dailyQuestResetDesc"}.Translated());
  if (Input::WasPressed() && hinting_.IsRunning()) {
    hinting_.Kill();  // the hint gives way to the player, and leaves no row cut in half
    rows_->Settle();
  }
  // Comes after Settle, so that the settled position is what gets saved.
  OnScroll();
  if (Input::WasKeyPressed("C")) Open();
  if (Input::WasKeyPressed("Q")) {
    for (const int chest : kDailyBar.chests)
      Log::Info("chest {} can be claimed: {}", chest, kDailyBar.CanOpen(chest));
  }
}

void QuestUI::OnScroll() {
  // A node about to be destroyed must not overwrite the saved position.
  if (!GetNode().IsDoomed()) QuestManager::snapPosition = questsContainer->anchoredPosition.y;
}

// The back key closes the topmost popup as its own button would, takes an opened chest's rewards, and
// otherwise closes the screen. A chest that is opening, or the cover after another app, waits.
void QuestUI::OnBack() {
  if (showingUnlockAnimation || loadingScreen->IsActive()) return;
  for (const Ref<Node>& popup : {noAdsPanel, detailsPanel, weeklyCompletePanel, dailyCompletePanel}) {
    // One press closes one popup, as the method returns at the first that is active.
    if (!popup->IsActive()) continue;
    PlayButtonSound();
    return popup->SetActive(false);
  }
  for (const Ref<Node>& thanks : {feedbackThankYou, shareThankYou}) {
    if (!thanks->IsActive()) continue;
    PlayButtonSound();
    return ShowHideThankYou(*thanks, false);
  }
  // OpenChest turns on just one of the two button groups, which tells here whether the chest is
  // daily or weekly.
  if (rewardPanel->IsActive())
    return dailyQuestClaimButtons->IsActive() ? ClaimReward() : ClaimRewardWeekly();
  ExitQuests();
}

void QuestUI::OnFocus(bool focused) {
  // The exchange takes the flag down, so one request covers the screen once.
  if (focused && std::exchange(showLoadingForQuest, false)) ShowLoadingScreen();
}

void QuestUI::ExitQuests() {
  // Thank blocks closing this way until its panel is up.
  if (!canClick) return;
  PlayButtonSound();
  Close();
  ReturnToRoom();
}

void QuestUI::Close() { Scenes::Unload(GetNode().SceneName()); }

// For two seconds canClick is off and ExitQuests has no effect. It is turned on again just before
// the panel shows.
void QuestUI::Thank(Ref<Node> panel) {
  canClick = false;
  Invoke("Thank", kReturnSeconds, [this, panel] {
    canClick = true;
    ShowHideThankYou(*panel, true);
  });
}

// Showing hides the main panel, and hiding does not turn it back on: the scene is reloaded
// instead. Completed quests are checked first, so the new screen is built on the result.
void QuestUI::ShowHideThankYou(Node& panel, bool show) {
  panel.SetActive(show);
  if (show) return mainPanel->SetActive(false);
  QuestManager::CheckIfAnyQuestIsCompleted();
  Scenes::Reload(GetNode().SceneName());
}

// Stays up for two seconds, during which OnBack ignores the back key.
void QuestUI::ShowLoadingScreen() {
  ShowHideLoadingScreen(true);
  Invoke("HideLoadingScreen", kReturnSeconds, [this] { ShowHideLoadingScreen(false); });
}

void QuestUI::ShowHideLoadingScreen(bool show) { loadingScreen->SetActive(show); }

void QuestUI::ShowHideNoads(bool show) { noAdsPanel->SetActive(show); }

void QuestUI::ShowHidedailyCompleted(bool show) { dailyCompletePanel->SetActive(show); }

void QuestUI::ShowHideWeeklyCompleted(bool show) { weeklyCompletePanel->SetActive(show); }

void QuestUI::PlayButtonSound() { AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON); }

}  // namespace nestwell
