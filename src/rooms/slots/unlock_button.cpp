/*
 * Runs a slot's price tag, from the gift marks to the buy button that pops out of it. OnStart
 * fills in the texts once, while OnUpdate follows the coin balance and the selection screen frame
 * by frame. PopInOut opens one tag after closing the others, and UnlockMyObject hands the purchase
 * to the slot. The pulse is set when a tag starts or pops in or out, not at each update.
 */
#include "rooms/slots/unlock_button.h"

#include "base/analytics/events_helper.h"
#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "engine/animation/animator.h"
#include "engine/core/schema.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/view/group.h"
#include "liveops/track/event_reward_system.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/slots/scene_object.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_selection_handler.h"
#include "rooms/widgets/ui_tweens.h"

namespace nestwell {
namespace {

constexpr Vec2 kOutOfSight{10000, 10000};
// In the right half of the room, the gift marks change to the tag's left.
constexpr Vec2 kPlusSignOnTheLeft{-166.2f, 20};
constexpr Vec2 kGiftOnTheLeft{-228, 10.6f};

}  // namespace

// Reads myObject and hasReward, so both have to be set before the tag starts.
void UnlockButton::OnStart() {
  ShowGiftMarks();
  unlockValueText->SetCount(myObject->costToUnlock);
  buyValueText->SetCount(myObject->costToUnlock);
  displayName->SetText(myObject->Label());
  if (const auto track = EventRewardSystem::instance)
    buyButtonAnim->GetNode().Find("Image")->Get<Image>()->sprite = track->memoryPointsSprite;
  EnableEffect();
}

void UnlockButton::OnUpdate() {
  tagImage->color = IsAffordable() ? unlockable : notUnlockable;
  buyLook->grey = !IsAffordable();
  // The tag is made transparent and stops blocking input while its node stays active.
  if (const auto look = Get<Group>()) {
    const bool hidden = IsDesignBeingChosen();
    look->opacity = hidden ? 0 : 1;
    look->blocks = !hidden;
  }
  pointer->SetActive(!GameConstants::TutorialComplete && !IsSubButtonShown());
}

void UnlockButton::ShowGiftMarks() {
  for (const auto& mark : {rewardGameobject, plusSign, giftTag}) mark->SetActive(hasReward);
  // A tag at x = 0 or to the left keeps the positions it was laid out with.
  if (hasReward && GetNode().Position().x > 0) {
    plusSign->anchoredPosition = kPlusSignOnTheLeft;
    rewardGameobject->anchoredPosition = kGiftOnTheLeft;
  }
}

void UnlockButton::PopInOut() {
  if (const auto ui = UIManager::instance; !ui || !ui->allowBuyItem) return;
  displayName->SetText(myObject->Label());
  EventsHelper::LogTutorialEvent("buybutton");
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUYPOP);
  // A tap on a tag that is already out puts it back and leaves the others alone.
  if (isButtonOut) return ForcePopIN();

  // The loop covers this tag too, and ForcePopIN may switch its idle pulse on. The pulse is
  // therefore switched off after the loop and before the button comes out.
  for (const auto& tag : World::FindAll<UnlockButton>()) tag->ForcePopIN();
  selftweenInOut->SetEnabled(false);
  tweenInOut->SetEnabled(ShouldPulse());
  PopOut();
}

void UnlockButton::ForcePopIN() {
  EnableEffect();
  tweenInOut->SetEnabled(false);
  PopIn();
}

void UnlockButton::UnlockMyObject() { myObject->UnlockThisObject(); }

void UnlockButton::MoveOutOfSight() { GetNode().anchoredPosition = kOutOfSight; }

void UnlockButton::EnableEffect() { selftweenInOut->SetEnabled(ShouldPulse()); }

// The exact price is enough: 500 coins can buy a piece that costs 500.
bool UnlockButton::IsAffordable() const { return GameConstants::Coins >= myObject->costToUnlock; }

bool UnlockButton::IsDesignBeingChosen() {
  // A room without the canvas or its selection screen counts as not choosing, so the tag stays
  // visible.
  const auto canvas = UIStoryCanvasHandler::instance;
  return canvas && canvas->storySelectionHandler &&
         canvas->storySelectionHandler->GetNode().IsActiveInScene();
}

bool UnlockButton::ShouldPulse() const { return !GameConstants::TutorialComplete || !IsAffordable(); }

void UnlockButton::Describe(Schema& schema) {
  // The base class adds its own entries first. Neither myObject nor hasReward is listed below;
  // code has to set them.
  PopOutButton::Describe(schema);
  schema.Field("unlockValueText", unlockValueText);
  schema.Field("buyValueText", buyValueText);
  schema.Field("buyLook", buyLook);
  schema.Field("displayName", displayName);
  schema.Field("tagImage", tagImage);
  schema.Field("unlockable", unlockable);
  schema.Field("notUnlockable", notUnlockable);
  schema.Field("tweenInOut", tweenInOut);
  schema.Field("selftweenInOut", selftweenInOut);
  schema.Field("pointer", pointer);
  schema.Field("plusSign", plusSign);
  schema.Field("rewardGameobject", rewardGameobject);
  schema.Field("giftTag", giftTag);
  schema.Field("rewardStickerPopout", rewardStickerPopout);
  schema.Action("PopInOut", this, &UnlockButton::PopInOut);
  schema.Action("UnlockMyObject", this, &UnlockButton::UnlockMyObject);
}

}  // namespace nestwell
