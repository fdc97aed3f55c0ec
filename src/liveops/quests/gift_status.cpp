/*
 * Plays the opening of a chest with a copy that jumps in place, then flies to the reward panel and
 * turns into its open look. Picture and sound run as two separate tasks that start together and
 * are matched only by their delays, so a change to one timing has to be carried over to the other.
 * Each run begins by bringing the copy home, because the flight leaves it under another parent,
 * moved and enlarged.
 */
#include "liveops/quests/gift_status.h"

#include "base/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "liveops/quests/quest_ui.h"
#include "platform/log.h"

namespace nestwell {
namespace {

constexpr double kJumpSeconds = 1.5;
constexpr float kFlightSeconds = 0.5f;
constexpr float kLandedScale = 4;
constexpr double kRaysSeconds = 0.3;
constexpr double kBlastSeconds = 0.4;
constexpr double kFirstSoundDelay = 1.7;
constexpr double kSecondSoundDelay = 0.5;

}  // namespace

void GiftStatus::UpdateState() {
  Log::Info("gift status update");
  Get<Image>()->SetEnabled(!isUnlocked);
  unlockedObj->SetActive(isUnlocked);
  detailsButton->interactable = !isUnlocked;
}

void GiftStatus::UnlockSequence() {
  // Stops a run still under way, so that a second call starts over instead of moving the same copy
  // twice.
  HideGiftAnimator();
  StartTask(Unlock());
  StartTask(PlayUnlockSounds());
}

Task GiftStatus::Unlock() {
  const auto screen = QuestUI::instance;
  screen->showingUnlockAnimation = true;
  screen->giftsBlast->SetActive(false);
  rays->SetActive(true);
  // Both looks of the chest itself are hidden while the copy stands in for them; `UpdateState`
  // brings back the one that fits `isUnlocked`.
  unlockedObj->SetActive(false);
  Get<Image>()->SetEnabled(false);
  giftAnimator->SetActive(true);
  ShowCopyOpen(false);
  co_await Seconds(kJumpSeconds);

  screen->rewardPanel->SetActive(true);
  giftAnimator->SetParent(screen->rewardPanel);
  giftAnimator->SetSiblingIndex(0);
  Tween::Scale(giftAnimator, kLandedScale, kFlightSeconds);
  // The flight starts at 1.5 s and lands at 2.0 s, when the copy opens. The waits below run
  // alongside it: the rays go out at 1.8 s, the blast shows at 2.2 s and the flag clears at 2.6 s.
  Tween::LocalMove(giftAnimator, {0, movePosY}, kFlightSeconds).OnComplete([this] { ShowCopyOpen(true); });
  co_await Seconds(kRaysSeconds);

  rays->SetActive(false);
  co_await Seconds(kBlastSeconds);
  screen->giftsBlast->SetActive(true);
  co_await Seconds(kBlastSeconds);
  screen->showingUnlockAnimation = false;
}

Task GiftStatus::PlayUnlockSounds() {
  co_await Seconds(kFirstSoundDelay);
  AudioManager::PlayOneShot(AudioManager::AllSounds::DailyBonusClickBox);
  // The sounds fall at 1.7 s, during the flight, and at 2.2 s, together with the blast.
  co_await Seconds(kSecondSoundDelay);
  AudioManager::PlayOneShot(AudioManager::AllSounds::DailyBonusRewardOut);
}

void GiftStatus::ShowCopyOpen(bool open) {
  const auto animator = giftAnimator->GetInChildren<Animator>();
  animator->Get<Image>()->SetEnabled(!open);
  animator->GetNode().Child(0)->SetActive(open);
  if (open) return animator->Rewind();
  animator->Play("giftJump");
}

void GiftStatus::HideGiftAnimator() {
  // Stopping comes first: a task left waiting could resume later and move the copy back to the
  // reward panel.
  StopTasks();
  Tween::Kill(giftAnimator);
  rays->SetActive(false);
  giftAnimator->SetActive(false);
  giftAnimator->SetParent(GetNode());
  giftAnimator->anchoredPosition = {};
  giftAnimator->scale = Vec2(1);
}

void GiftStatus::OnUpdate() {
  if (Input::WasKeyPressed("N")) UnlockSequence();
}

void GiftStatus::Describe(Schema& schema) {
  schema.Field("unlockedObj", unlockedObj);
  schema.Field("giftAnimator", giftAnimator);
  schema.Field("detailsButton", detailsButton);
  schema.Field("rays", rays);
  schema.Field("movePosY", movePosY);
}

}  // namespace nestwell
