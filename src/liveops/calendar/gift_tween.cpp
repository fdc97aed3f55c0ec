/*
 * Runs the wobble of a gift box as two scale sequences, one for each axis, for as long as the
 * component is enabled. The vertical one also keeps time: when it completes, `TweenGift` starts
 * both again.
 */
#include "liveops/calendar/gift_tween.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"

namespace nestwell {

void GiftTween::TweenGift() {
  Rest();
  sequenceX = Tween::Sequence(this);
  // The last step returns to the rest scale, so rounds join without a jump.
  for (const float scale : {tweenScaleX1, tweenScaleX2, tweenScaleX1, tweenScaleX2, tweenScaleX}) {
    sequenceX.Then(Tween::ScaleX(GetNode(), scale, tweenTimeX));
  }
  sequenceY = Tween::Sequence(this);
  for (const float scale : {tweenScaleY1, tweenScaleY2, tweenScaleY1, tweenScaleY2, tweenScaleY}) {
    sequenceY.Then(Tween::ScaleY(GetNode(), scale, tweenTimeY));
  }
  // By default five steps of 0.2 seconds and this wait make a round of 1.2. A horizontal sequence
  // that takes longer is cut off by the restart.
  sequenceY.ThenWait(tweenTimeY).OnComplete([this] { TweenGift(); });
}

void GiftTween::Rest() {
  // A box that is not wobbling keeps whatever scale it has.
  if (!sequenceX.IsRunning() && !sequenceY.IsRunning()) return;
  sequenceX.Kill();
  sequenceY.Kill();
  GetNode().scale = {tweenScaleX, tweenScaleY};
}

void GiftTween::ToggleAnimator(bool em) { GetNode().GetInChildren<Animator>()->SetEnabled(em); }

void GiftTween::Describe(Schema& schema) {
  schema.Field("tweenScaleX", tweenScaleX);
  schema.Field("tweenScaleX1", tweenScaleX1);
  schema.Field("tweenScaleX2", tweenScaleX2);
  schema.Field("tweenTimeX", tweenTimeX);
  schema.Field("tweenScaleY", tweenScaleY);
  schema.Field("tweenScaleY1", tweenScaleY1);
  schema.Field("tweenScaleY2", tweenScaleY2);
  schema.Field("tweenTimeY", tweenTimeY);
}

void GiftButton::Describe(Schema& schema) { schema.Field("rewardInfo", rewardInfo); }

}  // namespace nestwell
