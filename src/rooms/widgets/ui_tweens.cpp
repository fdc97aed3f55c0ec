/*
 * Animates the node that each component sits on, mostly through tweens; the steady rotation alone
 * is advanced frame by frame. The looping widgets chain themselves: a finished tween's callback
 * starts the opposite one, until disabling kills it. The entry animations first put the node in
 * its hidden pose and then tween to the resting one. A kill covers the whole node, so two such
 * widgets on one node cut off each other's tweens.
 */
#include "rooms/widgets/ui_tweens.h"

#include "base/audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/view/group.h"

namespace nestwell {
namespace {

constexpr float kBumpScale = 0.8f;
constexpr float kEntrySeconds = 0.7f;
constexpr float kEntryFadeSeconds = 0.4f;
constexpr float kEdgeOn = 90;

// The kill comes first, as a tween still running would overwrite the scale set here.
void StopAtScale(Node& node, float scale) {
  Tween::Kill(node);
  node.scale = Vec2(scale);
}

}  // namespace

void UITweenAlwaysRotate::OnUpdate() {
  // Scaled by the frame's time, so at -450 a frame of 0.02 seconds turns the node by -9 degrees.
  // The remainder keeps its sign and stays within 360 either way, so the angle never grows until a
  // float loses precision.
  GetNode().rotation = std::fmod(GetNode().rotation + speed * Time::Delta(), 360.0f);
}

void UITweenAlwaysRotate::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("speed", speed);
  schema.Action("ToggleSpinner", this, &UITweenAlwaysRotate::ToggleSpinner);
}

void UITweenInOut::OnCreate() { resetScale = GetNode().scale.x; }

void UITweenInOut::OnEnable() {
  GetNode().scale = Vec2(1);
  TweenUp();
}

void UITweenInOut::OnDisable() { StopAtScale(GetNode(), resetScale); }

void UITweenInOut::TweenUp() {
  Tween::Kill(GetNode());
  // OutBack runs past its target before settling, so the node is briefly larger than
  // `tweenScaleUp`.
  Tween::Scale(GetNode(), tweenScaleUp, tweenTimeUp).Ease(Easing::OutBack).OnComplete([this] {
    TweenDown();
  });
}

void UITweenInOut::TweenDown() {
  Tween::Kill(GetNode());
  Tween::Scale(GetNode(), tweenScaleDown, tweenTimeDown).OnComplete([this] { TweenUp(); });
}

void UITweenInOut::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("tweenScaleUp", tweenScaleUp);
  schema.Field("tweenTimeUp", tweenTimeUp);
  schema.Field("tweenScaleDown", tweenScaleDown);
  schema.Field("tweenTimeDown", tweenTimeDown);
}

void UITweenMovement::OnEnable() {
  // Read again at each enable, before the first move, since `OnDisable` puts the node back here.
  onStartPosition = rectTransform ? rectTransform->LocalPosition() : GetNode().LocalPosition();
  DoMovement1();
}

void UITweenMovement::OnDisable() {
  Tween::Kill(GetNode());
  GetNode().SetLocalPosition(onStartPosition);
}

// The first leg starts wherever the node stands; from then on it swings between `movement1` and
// `movement2`.
void UITweenMovement::DoMovement1() {
  Tween::Kill(GetNode());
  Tween::LocalMove(GetNode(), movement1, movement1tweenTime).OnComplete([this] { DoMovement2(); });
}

void UITweenMovement::DoMovement2() {
  Tween::Kill(GetNode());
  Tween::LocalMove(GetNode(), movement2, movement2tweenTime).OnComplete([this] { DoMovement1(); });
}

void UITweenMovement::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("rectTransform", rectTransform);
  schema.Field("movement1", movement1);
  schema.Field("movement1tweenTime", movement1tweenTime);
  schema.Field("movement2", movement2);
  schema.Field("movement2tweenTime", movement2tweenTime);
}

void UITweenScaleOut::OnEnable() {
  // `OnEnterAnimation` tests the same flag the other way round, so just one of the two plays the
  // entry.
  if (debug) return;
  StopAtScale(GetNode(), 0);
  // The scale is already 0 during the delay, so nothing flashes at full size; by default the pop
  // ends 0.315 seconds after enabling.
  Tween::Scale(GetNode(), tweenScale, tweenTime).Ease(Easing::OutBack).Delay(delayTime);
}

void UITweenScaleOut::OnDisable() {
  if (!debug) StopAtScale(GetNode(), 0);
}

void UITweenScaleOut::OnInteraction() {
  // Quick presses restart the bump from 0.8 instead of piling up tweens.
  StopAtScale(GetNode(), kBumpScale);
  Tween::Scale(GetNode(), tweenScale, tweenInteractionTime).Ease(Easing::OutBack);
  if (playAudio) AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
}

void UITweenScaleOut::OnEnterAnimation() {
  if (!debug) return;
  StopAtScale(GetNode(), 0);
  Tween::Scale(GetNode(), tweenScale, kEntrySeconds).Ease(Easing::InOutBack);
  if (const auto image = Get<Image>()) {
    image->color.a = 0;
    Tween::Fade(Ref<Drawable>(image), 1, kEntryFadeSeconds).Ease(Easing::Linear);
  }
}

void UITweenScaleOut::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("tweenTime", tweenTime);
  schema.Field("delayTime", delayTime);
  schema.Field("tweenScale", tweenScale);
  schema.Field("tweenInteractionTime", tweenInteractionTime);
  schema.Field("playAudio", playAudio);
  schema.Field("debug", debug);
  schema.Action("OnInteraction", this, &UITweenScaleOut::OnInteraction);
  schema.Action("OnEnterAnimation", this, &UITweenScaleOut::OnEnterAnimation);
  schema.Action("SetPlayAudio", this, &UITweenScaleOut::SetPlayAudio);
}

void UITweenStoreTab::OnEnterAnimation() {
  Node& node = GetNode();
  // The fade needs a group's opacity; one added here is found again by the next entry.
  const Ref<Group> group = Get<Group>() ? Get<Group>() : node.Add<Group>();
  Tween::Kill(node);
  node.turn = kEdgeOn;
  node.scale = someScale;
  group->opacity = 0;

  // All three tweens wait for the same sum: 0.1 and 0.05 start them together after 0.15 seconds.
  const float delay = delayTime + additionaldelayTime;
  Tween::Scale(node, 1, scaletweenTime).Ease(Easing::OutBack).Delay(delay);
  Tween::Turn(node, 0, rotationtweenTime).Ease(Easing::OutBack).Delay(delay);
  Tween::Fade(group, 1, fadetweenTime).Ease(Easing::Linear).Delay(delay);
}

void UITweenStoreTab::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("someScale", someScale);
  schema.Field("delayTime", delayTime);
  schema.Field("additionaldelayTime", additionaldelayTime);
  schema.Field("scaletweenTime", scaletweenTime);
  schema.Field("rotationtweenTime", rotationtweenTime);
  schema.Field("fadetweenTime", fadetweenTime);
  schema.Action("OnEnterAnimation", this, &UITweenStoreTab::OnEnterAnimation);
}

}  // namespace nestwell
