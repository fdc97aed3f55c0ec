/*
 * Takes a room from its last unlocked object to the paid reward and back to the menu.
 * UpdateObjectsLeftToUnlock marks the room complete, and ShowRoomCompletedPopUp then appears
 * twice: before the reveal and after it, with firstTime telling the two passes apart.
 * ShowRewardScreen runs the reveal on the first pass and opens the reward on the second, where
 * ClaimReward pays and schedules the way out. The flags LevelComplete, RewardAvailable and
 * Rewarded belong to the room and keep a reward from being paid twice.
 */
#include <fmt/core.h>

#include "base/dont_destroy.h"
#include "base/loaders/ui_loading_handler2.h"
#include "base/saves/game_constants.h"
#include "economy/ads/ads_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/quests/quest_manager.h"
#include "platform/log.h"
#include "platform/text/strings.h"
#include "rooms/game_manager.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/story/ui_reward_handler.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"
#include "rooms/widgets/ui_text_type_writer.h"

namespace nestwell {
namespace {

constexpr double kSparklesDelay = 1;
constexpr double kRevealSeconds = 7;
constexpr double kLeavingDelay = 2.5;

}  // namespace

void UIManager::SetUpCompletion() {
  const auto room = GameManager::instance;
  // Runs before the IsRewardWaiting check below, since it can itself mark the room complete and
  // its reward available.
  UpdateObjectsLeftToUnlock(room->totalUnlockedObjects);
  levelEndStoryText->SetTerm(room->levelEndStory);
  levelEndRewardStoryText->SetTerm(room->levelEndRewardStory);
  // The term speaks of room 1; the seasonal room has no number to show.
  const std::string number = std::to_string(room->storyNumber);
  roomCompleteHeaderText->SetText(room->IsSeasonal()
                                      ? Term{"Room/seasonalComplete"}.Translated()
                                      : Strings::Replace(Term{"roomComplete"}.Translated(), "1", number));
  if (room->IsRewardWaiting()) ShowRoomCompletedPopUp();
}

// With 7 of 9 objects the label reads 7/9; a room already complete reads 9/9 whatever the count.
void UIManager::UpdateObjectsLeftToUnlock(int count) {
  const auto room = GameManager::instance;
  const int total = room->totalNumOfObjectsToBeUnlocked;
  objectsRemainingToUnlock->SetText(fmt::format("{}/{}", room->LevelComplete() ? total : count, total));
  // Completion is marked once. A room already rewarded must not have its reward made available
  // again.
  if (count != total || room->LevelComplete() || room->Rewarded()) return;
  room->LevelComplete() = true;
  room->RewardAvailable() = true;
}

void UIManager::ShowRoomCompletedPopUp() {
  const auto room = GameManager::instance;
  // The popup opens both before and after the reveal, and again on a later visit if the claim
  // still waits, so the event is logged under a once-only key for each room.
  EventsHelper::LogEventOnce(fmt::format("room{}_complete", room->storyNumber),
                             fmt::format("roomCompleteLogged{}", room->storyNumber));
  optionsPanel->scale = {};
  mainHUD->scale = {};
  // After the reveal, both story texts give way to the gift text.
  if (!firstTime) {
    levelEndStoryText->SetTerm(room->StoryGiftKey);
    levelEndRewardStoryText->SetTerm(room->StoryGiftKey);
  }
  someCharacterNameText->SetTerm(room->characterNameStoryKey);
  levelEndCharacterImage->sprite = room->characterHappyFace;
  levelEndCharacter2Image->sprite = room->character2HappyFace;
  // A room without a second character has no sprite for it, so the image is hidden.
  levelEndCharacter2Image->SetActive(static_cast<bool>(room->character2HappyFace));

  storyCanvasHandler->storyHUDHandler->OnExitAnimation();
  missingStoryPanel->SetActive(true);
  roomCompletePanel->SetActive(true);
}

void UIManager::ShowRewardScreen() {
  // Requested ahead of time, because DoubleReward only plays an ad that is already loaded.
  AdsManager::instance->RequestRewardedAd();
  // Stays hidden until EnableRewardContinueButton brings it back.
  continueButton->SetActive(false);
  missingStoryPanel->SetActive(false);
  GameManager::instance->newRoom->SetEnabled(true);
  StartTask(ShowFinalReward());
}

Task UIManager::ShowFinalReward() {
  if (!firstTime) {
    rewardPanel->SetActive(true);
    finalRewardScreen->SetActive(true);
    storyCanvasHandler->storyHUDHandler->OnEnterAnimation();
    storyCanvasHandler->rewardHandler->OnInitialise();
    co_return;
  }
  // The first pass waits 1 second, starts the sparkles, and reopens the popup 7 seconds later, 8
  // in all.
  co_await Seconds(kSparklesDelay);
  const auto sparkles = GameManager::instance->CreateEffect(DontDestroy::instance->beforeAfterParticles);
  sparkles->Get<AudioSource>()->SetVolume(GameConstants::SFXVolume);
  sparkles->Get<AudioSource>()->Play();
  co_await Seconds(kRevealSeconds);
  // Must be cleared before the popup reopens: the popup picks its text by it, and the next
  // ShowRewardScreen would otherwise repeat the reveal.
  firstTime = false;
  ShowRoomCompletedPopUp();
}

void UIManager::FinishFinalStoryAndShowRewards() {
  if (GameConstants::Language != "Arabic") finalStoryText->SkipTyping();
  finalRewardScreen->SetActive(true);
}

void UIManager::EnableRewardContinueButton() {
  continueButton->SetActive(true);
  continueButton->interactable = true;
}

// Nothing is doubled here. ClaimReward doubles the payment if it finds WatchedAdOnLevelEnd set to
// 1.
void UIManager::DoubleReward() {
  const auto ads = AdsManager::instance;
  ads->CheckIfRewardedAdIsLoaded() ? ads->showRewardedAdVideo() : ShowNoAdsAvailable();
}

void UIManager::ClaimReward() {
  const auto room = GameManager::instance;
  // Read before the flag is cleared below, as the preference key and the amounts both depend on
  // it.
  const bool doubled = GameConstants::WatchedAdOnLevelEnd == 1;
  // An ad already watched doubles the claim that waits, so it is only spent on a payment.
  if (!room->Rewarded() && !storyCanvasHandler->rewardHandler->HasAnythingToPay()) return LeaveUnclaimed();
  GameConstants::WatchedAdOnLevelEnd = 0;
  if (room->Rewarded()) return;

  QuestManager::AddProgressForTask(QuestManager::AllQuests::COMPLETE_ROOM, 1);
  room->LevelComplete() = true;
  // The room is marked as rewarded before the payment, so a second call stops at the check above.
  room->Rewarded() = true;
  room->RewardAvailable() = false;
  GameConstants::SetStoryToComplete(GameConstants::currentStorySceneName.Get());
  GameConstants::NormalRoomCompleted = true;
  // For room 5 the key is "rewardclaimroom5", or "2x_rewardclaimroom5" after an ad.
  Prefs::SetInt(fmt::format("{}rewardclaimroom{}", doubled ? "2x_" : "", room->storyNumber), 1);
  EventsHelper::LogEvent(fmt::format("claim{}", room->storyNumber));
  if (doubled) {
    // The room's own amounts are overwritten, which has to happen before the handler is told to
    // pay.
    room->rewardAmount = Reward{room->rewardType, room->rewardAmount}.Times(2).amount;
    room->rewardAmount2 = Reward{room->rewardType2, room->rewardAmount2}.Times(2).amount;
  }
  storyCanvasHandler->rewardHandler->OnClickClaimButton();

  PlayButtonSound();
  claimButton->interactable = false;
  doubleRewardButton->interactable = false;
  noAdsAvailablePanel->SetActive(false);
  // Follows the payment, so the labels show the new balance.
  UpdateCoinsBalance();
  Invoke("ContinueOnReward", kLeavingDelay, [this] { ContinueOnReward(); });
}

// A pair of nothing comes only from a table that lacks the room. The claim waits for the next visit, when
// a sound table may have come.
void UIManager::LeaveUnclaimed() {
  Log::Warning("Room {} has no reward to pay; its claim waits", GameManager::instance->storyNumber);
  claimButton->interactable = false;
  doubleRewardButton->interactable = false;
  Invoke("ContinueOnReward", kLeavingDelay, [this] { ContinueOnReward(); });
}

// A player who has already rated goes straight to the menu. Otherwise the rating scene opens on
// top of the room, and asked_rating_on_leaving_ records that the room is being left.
void UIManager::ContinueOnReward() {
  if (GameConstants::GameRated) return GoToLevelSelectAfterCompletion();
  roomCompletePanel->SetActive(false);
  storyCanvasHandler->storyHUDHandler->OnExitAnimation();
  asked_rating_on_leaving_ = true;
  Scenes::Load("RateApp", LoadMode::Additive);
}

void UIManager::GoToLevelSelectAfterCompletion() {
  // Set before the load starts, so it is in place when the menu opens.
  GameConstants::loadScreen = EScreenType::Story;
  DontDestroy::instance->loadingHandler2->LoadScene("Menu");
}

}  // namespace nestwell
