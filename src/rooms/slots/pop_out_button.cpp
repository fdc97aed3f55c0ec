/*
 * Opens and closes the bubble beside a furniture marker by playing one of two animations.
 * PopOutButton judges its state by the current animation, while the free functions, which have
 * only a node, judge it by scale.
 */
#include "rooms/slots/pop_out_button.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/view/group.h"

namespace nestwell {
namespace {

constexpr std::string_view kPopOut = "popout_buy_button";
constexpr std::string_view kPopIn = "popin_buy_button";
constexpr double kSettleSeconds = 0.15;
constexpr float kClosedBelowScale = 0.1f;
/// Above this height in the room, a pop-out opens downward to stay clear of the counters.
constexpr float kHighestOpeningUpward = 120;

/// A closing bubble lets taps through to what it covers, such as its own tag.
void TakeHits(Node& pop, bool takes) {
  if (const auto look = pop.Get<Group>()) look->blocks = takes;
}

}  // namespace

void PopOutButton::PopOut() {
  Node& pop = buyButtonAnim->GetNode();
  const float side = GetNode().Position().y > kHighestOpeningUpward ? -1 : 1;
  // Keeps the distance and sets only the direction, so repeated openings do not drift: an offset
  // of 80 becomes -80 for a marker at height 150, and 80 again at height 50.
  pop.anchoredPosition.y = std::copysign(pop.anchoredPosition.y, side);
  pop.SetActive(true);
  TakeHits(pop, true);
  buyButtonAnim->Play(kPopOut);
  GetNode().BringToFront();
  Invoke("BuyButtonOut", kSettleSeconds, [this] { isButtonOut = true; });
}

void PopOutButton::PopIn() {
  TakeHits(buyButtonAnim->GetNode(), false);
  if (IsSubButtonShown()) buyButtonAnim->Play(kPopIn);
  // Otherwise a bubble closed within 0.15 seconds of opening would still be marked as out
  // afterwards.
  CancelInvoke("BuyButtonOut");
  isButtonOut = false;
}

void PopOutButton::HideSubButton() {
  // Switched off first, so that PopIn finds nothing shown, skips the animation and only resets the
  // state.
  buyButtonAnim->SetActive(false);
  PopIn();
}

bool PopOutButton::IsSubButtonShown() const {
  return buyButtonAnim->GetNode().IsActive() && buyButtonAnim->Current() == buyButtonAnim->Find(kPopOut);
}

void PopOutButton::Describe(Schema& schema) { schema.Field("buyButtonAnim", buyButtonAnim); }

bool IsPopOpen(const Node& pop) { return pop.scale.x >= kClosedBelowScale; }

bool TogglePop(Node& pop) {
  // Read before playing, because the animation changes the scale.
  const bool opens = !IsPopOpen(pop);
  pop.SetActive(true);
  TakeHits(pop, opens);
  pop.Get<Animator>()->Play(opens ? kPopOut : kPopIn);
  return opens;
}

}  // namespace nestwell
