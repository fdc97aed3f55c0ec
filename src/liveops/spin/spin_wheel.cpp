/*
 * Builds the wheel from the list of rewards and plays a spin from the press to the prize. A wedge
 * and its reward share one index, which is also the wedge's angle, so the index of the drawn
 * reward is enough to tell the wheel where to stop. One coroutine runs the whole spin in order:
 * press the button, pay, draw, speed up, land, celebrate. The rewarded ad button and its timer
 * follow the state of the user's ad task instead.
 */
#include "liveops/spin/spin_wheel.h"

#include "base/analytics/glint_analytics.h"
#include "economy/profile/current_user.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamecore/maths/hsb_color.h"
#include "match3/content/effects/collection_effect.h"
#include "match3/kit/item_counter.h"
#include "match3/kit/object_tag.h"
#include "match3/presentation/content_sound.h"

namespace nestwell {
namespace {

constexpr float kFullTurn = 360;
// 360 / 12 = 30 degrees. The angle comes from itemCount and not from the number of rewards, so it
// takes exactly 12 rewards to fill the wheel.
constexpr float kWedgeDegrees = kFullTurn / SpinWheelAssistant::itemCount;
constexpr float kLandingTurns = 2;
/// Added to the wheel's speed as it brakes, so that the last degrees do not take for ever.
constexpr float kLeastBraking = 5;
constexpr double kFullSpeedSeconds = 2;

constexpr float kPressedScale = 0.8f;
constexpr float kRefusedScale = 0.95f;
constexpr float kSlowRelease = 0.2f;
constexpr float kButtonScalePerSecond = 3;

constexpr double kIconsDelay = 0.3;
constexpr double kSecondsPerIcon = 0.1;

// A prize of 3 sends 3 icons, 50 sends 5, and 101 sends 10.
int IconsFor(int count) { return count > 100 ? 10 : std::min(count, 5); }

Color Shifted(Color color, float hue, float saturation, float brightness) {
  const HSBColor from = HSBColor::FromColor(color);
  // Hue goes round, so 0.98 + 0.05 becomes 0.03 and 0.02 - 0.05 becomes 0.97, while saturation and
  // brightness stop at their ends.
  const float turned = from.h + hue;
  return HSBColor{turned - std::floor(turned), Clamp01(from.s + saturation), Clamp01(from.b + brightness)}
      .ToColor();
}

}  // namespace

Color SpinWhellItem::BackgroundColor() const {
  using Type = SpinWheelAssistant::Reward::Type;
  if (reward.type == Type::Regular) return index % 2 == 1 ? oddColor : evenColor;
  return reward.type == Type::Rare ? rareColor : uniqueColor;
}

// The index must be set before this call, because both the colour and the angle are worked out
// from it.
void SpinWhellItem::SetInfo(const SpinWheelAssistant::Reward& shown) {
  reward = shown;
  icon->sprite = reward.icon;
  background->color = BackgroundColor();
  counter->SetCount(reward.count);
  counter->color = Shifted(background->color, 0.05f, -0.4f, 0.4f);
  counter->style.outlineColor = Shifted(background->color, -0.05f, 0.2f, -0.3f);
  GetNode().rotation = static_cast<float>(index) * kWedgeDegrees;
}

void SpinWhellItem::Rewarded(Ref<Node> target) {
  // Ends any icons still being sent for an earlier win on this wedge.
  StopTasks();
  GetNode().BringToFront();
  Get<Animator>()->Play("wedge_won");
  if (collectionEffect) StartTask(SendIcons(target));
}

Task SpinWhellItem::SendIcons(Ref<Node> target) {
  co_await Seconds(kIconsDelay);
  for (int left = IconsFor(reward.count); left > 0; --left) {
    const Ref<CollectionEffect> effect = IEffect::Place(collectionEffect, icon->GetNode().Position());
    effect->SetIcon(reward.icon);
    // The order falls as the icons leave, so the first one gets the highest.
    effect->SetOrder(left);
    effect->SetTarget(target);
    effect->Play();
    co_await Seconds(kSecondsPerIcon);
  }
}

void SpinWhellItem::Describe(Schema& schema) {
  schema.Field("counter", counter);
  schema.Field("icon", icon);
  schema.Field("background", background);
  schema.Field("oddColor", oddColor);
  schema.Field("evenColor", evenColor);
  schema.Field("rareColor", rareColor);
  schema.Field("uniqueColor", uniqueColor);
  schema.Field("collectionEffect", collectionEffect);
}

void SpinWheel::OnCreate() {
  for (SpinWheelAssistant::Reward& reward : SpinWheelAssistant::main->rewards) {
    const Ref<SpinWhellItem> item = Instantiate(Content::GetPrefab<SpinWhellItem>(), wheel);
    // The reference writes the index back into the assistant's own list, which is how the reward
    // from EmitReward later names its wedge.
    item->index = reward.index = static_cast<int>(items.size());
    item->GetNode().name = "Item#" + std::to_string(item->index);
    item->SetInfo(reward);
    items.push_back(item);
  }
  spinButton->onClick.Connect(this, &SpinWheel::Spin);
  rewardedSpinButton->onClick.Connect(this, [] { CurrentUser::main->rewardedSpin.Get(); });
  ItemCounter::refresh.Connect(this, &SpinWheel::RewardedRefresh);
}

void SpinWheel::OnEnable() {
  RewardedRefresh();
  wheel->rotation = Random::Cosmetic().Range(0.0f, kFullTurn);
}

void SpinWheel::RewardedRefresh() {
  const bool available = CurrentUser::main->rewardedSpin.IsAvailable();
  rewardedSpinButton->SetActive(available);
  rewardedSpinTimer->SetActive(!available);
}

// The flag goes up at the start of Spinning and down at its end. OnDisable lowers it too, so that
// closing the page in mid-spin does not leave the button dead.
void SpinWheel::Spin() {
  if (!spinnig) StartTask(Spinning());
}

Task SpinWheel::Spinning() {
  spinnig = true;
  const bool success = CurrentUser::main->Item(ItemID::spin) > 0;
  GlintAnalytics::Event("Spin Wheel Pressed",
                        GlintAnalytics::Keys{success ? "Success:True" : "Success:False"});
  Get<ContentSound>()->Play(success ? "ButtonSuccess" : "ButtonFailed");
  // The slow release of the last press may still be running, and two motions would pull the scale
  // in opposite directions.
  button_motion_.Stop();
  co_await PressButton(success ? kPressedScale : kRefusedScale, 1);
  // Not awaited, so the wheel starts to turn while the button is still rising. From 0.8 back to 1
  // at 3 * 0.2 a second takes about a third of a second.
  button_motion_ = StartTask(PressButton(1, success ? kSlowRelease : 1));

  if (!success) {
    notEnoughSpins->Play("spin_refused");
  } else if (!items.empty()) {
    // The spin and its prize are one save. The counters learn of the prize only when the wheel stops.
    CurrentUser::main->AddItem(ItemID::spin, -1);
    ItemCounter::RefreshAll();
    const int index = SpinWheelAssistant::main->EmitReward()->index;
    co_await SpeedUp();
    co_await LandOn(index);
    items[index]->Rewarded(ObjectTag::GetFirst("BottomDeep"));
    ItemCounter::RefreshAll();
  }
  spinnig = false;
}

Task SpinWheel::PressButton(float scale, float speed) {
  Node& button = spinButton->GetNode();
  // MoveTowards ends exactly on the target, so the comparison of floats does come true. The speed
  // must be above zero, or the loop would not end.
  while (button.scale.x != scale) {
    button.scale =
        Vec2(MoveTowards(button.scale.x, scale, kButtonScalePerSecond * speed * Time::UnscaledDelta()));
    co_await NextFrame();
  }
}

// The step is the top speed times the frame time, so full speed takes one second. With two more
// seconds at 500 degrees a second, the wheel turns about 250 + 1000 = 1250 degrees.
Task SpinWheel::SpeedUp() {
  float velocity = 0;
  for (double at_full_speed = 0; at_full_speed < kFullSpeedSeconds;) {
    if (velocity == spinningMaxVelocity) at_full_speed += Time::UnscaledDelta();
    velocity = MoveTowards(velocity, spinningMaxVelocity, spinningMaxVelocity * Time::UnscaledDelta());
    TurnTo(wheel->rotation - velocity * Time::UnscaledDelta(), velocity);
    co_await NextFrame();
  }
}

Task SpinWheel::LandOn(int index) {
  const float within_wedge = Random::Cosmetic().Range(-0.5f, 0.5f);
  // A wedge at +90 degrees needs the wheel at -90, hence the minus. Index 3 with no offset gives
  // -90 - 720 = -810. The offset is at most half a wedge, 15 degrees, so the stop stays within the
  // prize's wedge.
  const float target = (within_wedge - static_cast<float>(index)) * kWedgeDegrees - kLandingTurns * kFullTurn;
  // Brings the angle into 0 to 360 without a visible jump: -1000 becomes 80. The target is never
  // above 15 - 720 = -705, so the wheel always has some two turns to go in the same direction.
  wheel->rotation -= std::floor(wheel->rotation / kFullTurn) * kFullTurn;
  for (float velocity = spinningMaxVelocity; wheel->rotation != target;) {
    // The wanted speed is the number of degrees left, plus one: braking starts with 499 to go, and
    // at 100 to go it is 101. The extra one keeps the wheel moving until it reaches the target.
    const float wanted = std::min(spinningMaxVelocity, wheel->rotation - target + 1);
    velocity = MoveTowards(velocity, wanted, (velocity + kLeastBraking) * Time::UnscaledDelta());
    TurnTo(MoveTowards(wheel->rotation, target, velocity * Time::UnscaledDelta()), velocity);
    co_await NextFrame();
  }
}

void SpinWheel::TurnTo(float degrees, float velocity) {
  wheel->rotation = degrees;
  // Estimates the degrees since the last tick from the present speed. At 500 degrees a second a
  // tick can come every 0.04 seconds, at 40 every half second.
  if ((Time::Real() - lastTime) * velocity <= soundRate) return;
  lastTime = Time::Real();
  Get<ContentSound>()->Play("Tick");
}

void SpinWheel::Describe(Schema& schema) {
  schema.Field("spinButton", spinButton);
  schema.Field("wheel", wheel);
  schema.Field("notEnoughSpins", notEnoughSpins);
  schema.Field("rewardedSpinButton", rewardedSpinButton);
  schema.Field("rewardedSpinTimer", rewardedSpinTimer);
}

}  // namespace nestwell
