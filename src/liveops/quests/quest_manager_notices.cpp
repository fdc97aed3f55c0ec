/*
 * Shows the notice for completed quests and the one that tells of the unlocked quests. Both run on
 * named delayed calls: a notice appears, plays its exit after a while and then has its canvas
 * turned off, while the unlock notice keeps asking until the room is free. The enabled canvas is
 * the only record that a notice is up.
 */
#include "base/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/shine.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/view/canvas.h"
#include "liveops/calendar/daily_reward_handler.h"
#include "liveops/event_screens/ui.h"
#include "liveops/level_screen.h"
#include "liveops/placeholder.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/quests/quest_ui.h"
#include "liveops/room_popups.h"
#include "platform/log.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

constexpr double kNoticeSeconds = 4;
constexpr double kNoticeExitSeconds = 0.5;
constexpr float kStarFlightDelay = 1.5f;
constexpr double kUnlockNoticeDelay = 0.5;

}  // namespace

bool QuestManager::IsShowingNotification() { return instance && instance->Get<Canvas>()->IsEnabled(); }

// The list must not be empty, as its first quest supplies the icon. Nothing is shown over the
// quest screen or before that screen was first opened.
void QuestManager::ShowHideNotification(std::span<const DailyQuest> completed) {
  if (QuestUI::instance || !screenWasOpened) return;
  Get<Canvas>()->SetEnabled(true);
  notificationObject->Play("QuestNotification");
  shiny->Play();
  AudioManager::PlayOneShot(AudioManager::AllSounds::QuestNotification);

  const int count = static_cast<int>(completed.size());
  questIcon->sprite = completed.front().info.questIcon;
  dailyStarCountText->SetCount(count * kStarsPerQuest);
  if (count == 1) {
    completedTaskText->SetText(TranslateWith("Quests/youHaveCompletedTask1", count));
    completedTaskDesc->SetText(completed.front().Description());
  } else {
    completedTaskText->SetText(TranslateWith("Quests/youHaveCompletedTask", count));
    completedTaskDesc->SetTerm("Quests/tapToOpenDailyQuestsDetails");
  }
  Rewards::Fly(ERewardType::Star, count, kStarFlightDelay);

  // Drops the timers of an earlier notice. If one came at 0 s and this one at 3 s, the old timer
  // would hide this one after a single second.
  CancelInvoke("HideNotification");
  CancelInvoke("HideCanvas");
  Invoke("HideNotification", kNoticeSeconds, HideNotification);
}

void QuestManager::HideNotification() {
  // A second call during the exit must not start the animation again.
  if (!IsShowingNotification() || instance->IsInvoking("HideCanvas")) return;
  instance->notificationObject->Play("QuestNotificationOut");
  // The canvas stays on for another half second, or the exit would not be seen.
  instance->Invoke("HideCanvas", kNoticeExitSeconds, [self = instance] { self->HideCanvas(); });
}

void QuestManager::HideCanvas() { Get<Canvas>()->SetEnabled(false); }

void QuestManager::OnClickNotification() {
  if (LevelScreen::Shown()) return;
  // Hides at once, without the exit. The timer still pending then finds the canvas off and does
  // nothing.
  HideCanvas();
  if (!QuestUI::instance) Scenes::Load("Quests", LoadMode::Additive);
  if (const auto hud = UIManager::instance) {
    hud->optionsPanel->SetActive(false);
    hud->mainHUD->SetActive(true);
  }
}

void QuestManager::ShowQuestsUnlocked() {
  Log::Info("show Quest Unlocked");
  // Repeated calls leave one pending check, not several.
  CancelInvoke("ShowUnlockedInvoke");
  Invoke("ShowUnlockedInvoke", kUnlockNoticeDelay, ShowUnlockedInvoke);
}

void QuestManager::ShowUnlockedInvoke() {
  Log::Info("Quest Unlocked");
  const auto hud = UIManager::instance;
  // These cases end the wait for good, while a busy room below only puts it off.
  if (!hud || ShowedQuestUnlock || screenWasOpened) return;
  if (!hud->dailyLoginDone && World::Find<DailyRewardHandler>()) return;
  // It waits its turn behind what else the room shows, as the player may stay there.
  if (RoomPopups::IsAnyShowing() || UI::instance) {
    // Uses the same name again, so that ShowQuestsUnlocked can also cancel a wait in progress.
    return instance->Invoke("ShowUnlockedInvoke", RoomPopups::kPollSeconds, ShowUnlockedInvoke);
  }
  Scenes::Load("QuestUnlocked", LoadMode::Additive);
}

}  // namespace nestwell
