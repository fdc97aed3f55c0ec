/*
 * Runs the popup of a furniture gift, from the flight of the box to the payment. ShowReward writes
 * the gift to the saves and starts the flight; when the box lands, OpenBox lets the prize rise out
 * of it. The player then claims, or watches an ad whose success sets the multiplier to 2.
 * ClaimReward hands that multiplier to ClaimGift, which takes kind and count from the saves and
 * not from the fields here.
 */
#include "rooms/rewards/furniture_reward_ui.h"

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "economy/ads/ads_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/view/view.h"
#include "platform/log.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/slots/scene_object.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"

namespace nestwell {
namespace {

using enum AudioManager::AllSounds;

constexpr Vec2 kLidAtRest{0, 46};
constexpr Vec2 kBaseAtRest{0, -40};
constexpr float kScaleOnTheTag = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kRewardHeight = 200;
constexpr double kHideOptionsDelay = 0.2;
constexpr double kClosingDelay = 1;
constexpr double kAdOpeningSeconds = 1;

}  // namespace

void FurnitureRewardUI::ShowReward(FurnitureRewardHandler::AllFurnitureRewards kind, int count) {
  Log::Info("show reward {}", EnumName(kind));
  AudioManager::PlayOneShot(DailyBonusOnEnter);
  // ClaimGift pays from these two values, so they must be in place before a button can be pressed.
  // The fields set below serve only the display.
  GameConstants::FurnitureRewardUnclaimed = static_cast<int>(kind);
  GameConstants::FurnitureRewardUnclaimedValue = count;
  currentReward = kind;
  currentRewardCount = count;
  // An earlier gift may have been doubled, and its 2 would otherwise carry over to this one.
  adMultiplier = 1;

  ShowPrize();
  claimButton->SetActive(true);
  ShowDoubleRewardButton();
  SetButtonsInteractable(true);
  SetGiftPositonToTheFurnitureButtonPosition(*giftFinalPositionRectElement);
  Invoke("HideOptions", kHideOptionsDelay, &HideOptions);
}

void FurnitureRewardUI::ShowPrize() {
  // Goes through the same AsReward and Times as the payment, so the amount shown matches the
  // amount paid while the saves hold this gift: a count of 50 with a multiplier of 2 stands for
  // 100.
  const Reward prize =
      FurnitureRewardHandler::AsReward(currentReward, currentRewardCount).Times(adMultiplier);
  rewardPicture->sprite = Rewards::Icon(prize.type);
  rewardPicture->SetEnabled(prize.type != ERewardType::None);
  Rewards::ShowAmount(*rewardCount, prize);
}

void FurnitureRewardUI::SetGiftPositonToTheFurnitureButtonPosition(const Node& origin) {
  giftBoxAnimator->Rewind();
  // While the animator is off it does not overwrite the poses that are set by hand below. OpenBox
  // turns it on again.
  giftBoxAnimator->SetEnabled(false);
  tGift->anchoredPosition = kLidAtRest;
  tGift->rotation = 0;
  bGift->anchoredPosition = kBaseAtRest;
  giftContainer->SetActive(false);
  confettiBlast->SetActive(false);

  const auto box = giftObjectRectElement;
  // A flight still under way would pull the box against the new tweens, and its completion would
  // open the box too early.
  Tween::Kill(box);
  box->SetActive(true);
  // Only the start depends on the origin; the move below ends at an anchored position of zero.
  // ShowReward passes the resting place itself, so there the box mainly grows from half size to
  // full size.
  box->SetPosition(View::PositionAsSeenBy(origin, *box));
  box->scale = Vec2(kScaleOnTheTag);
  Tween::Scale(box, 1, kFlightSeconds).Ease(Easing::OutBack);
  Tween::AnchoredMove(box, {}, kFlightSeconds).OnComplete([this] { OpenBox(); });
}

void FurnitureRewardUI::OpenBox() {
  giftBoxAnimator->SetEnabled(true);
  AudioManager::PlayOneShot(DailyBonusRewardOut);
  // An earlier opening left the prize 200 units up and at full size. Both are reset to zero while
  // it is still hidden, so that it grows out of the box again.
  giftContainer->anchoredPosition = {};
  giftContainer->scale = {};
  giftContainer->SetActive(true);
  Tween::AnchoredMoveY(giftContainer, kRewardHeight, kFlightSeconds).Ease(Easing::OutBack);
  Tween::Scale(giftContainer, 1, kFlightSeconds).Ease(Easing::OutBack);
  confettiBlast->SetActive(true);
}

void FurnitureRewardUI::ClaimReward() {
  if (const auto slot = GameManager::instance->currentSelectedObject) {
    EventsHelper::LogEvent("claimfurniture" + slot->objectName);
  }
  giftObjectRectElement->SetActive(false);
  // The popup stays for another second after the payment, and without its buttons it cannot be
  // claimed or doubled again in that time.
  claimButton->SetActive(false);
  doubleRewardButton->SetActive(false);
  AudioManager::PlayOneShot(DailyBonusClickBox);
  FurnitureRewardHandler::ClaimGift(adMultiplier);
  UIManager::instance->UpdateCoinsBalance();
  // HideRewards has to run before ShowOptions: with an object selected the first hides the select
  // options and the second brings them back, so the reverse order would leave them hidden.
  Invoke("HideRewards", kClosingDelay, [this] {
    HideRewards();
    ShowOptions();
  });
}

void FurnitureRewardUI::HideRewards() {
  SetActive(false);
  if (GameManager::instance->currentSelectedObject) UIManager::instance->HideSelectOptions();
}

void FurnitureRewardUI::HideOptions() { UIManager::instance->ShowHideOptionsPanel(false); }

void FurnitureRewardUI::ShowNoAds() { UIManager::instance->ShowNoAdsAvailable(); }

void FurnitureRewardUI::ShowDoubleRewardButton() { doubleRewardButton->SetActive(true); }

void FurnitureRewardUI::ShowOptions() {
  if (GameManager::instance->currentSelectedObject) {
    UIManager::instance->ShowSelectOptions();
  } else {
    UIStoryCanvasHandler::instance->storyHUDHandler->OnEnterAnimation();
  }
}

void FurnitureRewardUI::DoubleReward() {
  UIManager::PlayButtonSound();
  GameConstants::showingAdForFurnitureReward = true;
  const auto ads = AdsManager::instance;
  if (!ads->CheckIfRewardedAdIsLoaded()) return ShowNoAds();
  // Locks the buttons before the ad is requested, so that a second press cannot ask for another ad
  // or claim the gift while the first one opens.
  StartTask(HoldButtons());
  ads->showRewardedAdVideo();
}

Task FurnitureRewardUI::HoldButtons() {
  SetButtonsInteractable(false);
  // The buttons come back after this second whatever becomes of the ad, so a player who gets no
  // reward from it can still claim the plain gift.
  co_await Seconds(kAdOpeningSeconds);
  SetButtonsInteractable(true);
}

void FurnitureRewardUI::OnAdSuccess() {
  UIManager::instance->noAdsAvailablePanel->SetActive(false);
  // The buttons may have been usable again while the ad ran, so the gift can already be paid. The
  // saves then hold kNoGift, and there is nothing left to double.
  if (!FurnitureRewardHandler::IsGiftUnclaimed()) return;
  // Nothing is paid here. The 2 waits for ClaimReward, and ShowPrize only redraws the amount, so
  // that 3 becomes 6.
  adMultiplier = 2;
  ShowPrize();
  doubleRewardButton->SetActive(false);
}

void FurnitureRewardUI::SetButtonsInteractable(bool interactable) {
  claimButton->interactable = interactable;
  doubleRewardButton->interactable = interactable;
}

void FurnitureRewardUI::Describe(Schema& schema) {
  schema.Field("rewardPicture", rewardPicture);
  schema.Field("rewardCount", rewardCount);
  schema.Field("claimButton", claimButton);
  schema.Field("doubleRewardButton", doubleRewardButton);
  schema.Field("giftFinalPositionRectElement", giftFinalPositionRectElement);
  schema.Field("giftObjectRectElement", giftObjectRectElement);
  schema.Field("giftBoxAnimator", giftBoxAnimator);
  schema.Field("tGift", tGift);
  schema.Field("bGift", bGift);
  schema.Field("giftContainer", giftContainer);
  schema.Field("confettiBlast", confettiBlast);
  schema.Action("ClaimReward", this, &FurnitureRewardUI::ClaimReward);
  schema.Action("DoubleReward", this, &FurnitureRewardUI::DoubleReward);
}

}  // namespace nestwell
