/*
 * Plays the progress show beside a level from the counts kept in DynamicEvents. Open() draws what
 * the player saw last, waits a second, then lets the bar grow to the new count; the end of that
 * tween pops the new cards and marks them as seen. When a won level lands exactly on a gift's
 * threshold, a second task runs beside the bar: the gift flies out, opens, and the event screen
 * pays and lists its step. That task ends by showing the continue button, whose tap clears the
 * overlay and puts the gifts back.
 */
#include "liveops/event_screens/cards_stack_intro.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "liveops/event_screens/ui.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/events/event_kind.h"
#include "liveops/level_screen.h"
#include "rooms/widgets/ui_tweens.h"

namespace nestwell {
namespace {

constexpr double kOpeningSeconds = 1;
constexpr float kBarSeconds = 1;
constexpr double kJumpSeconds = 2;
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlownScale = 3;
constexpr double kUnwrapSeconds = 0.85;

DynamicEvents& Events() { return *DynamicEvents::instance; }

const auto& Thresholds() { return EventKind::Of(Events().currentEvent).gifts; }

bool IsLevelWon() { return LevelScreen::Over() && Events().showWin; }

}  // namespace

Task CardsStackIntro::Open() {
  for (const auto& node : {overlay, overlayButton, sparkelObjectForCards}) node->SetActive(false);
  ShowEffects(false);
  // Drawn from the old count, so that there is something to animate: with 4 wins seen and 5
  // completed, the bar and the cards start at 4.
  ShowProgress(Events().lastCompletedLevels);
  // A gift that this win has reached stays shut until it has flown.
  OpenGiftsReachedBy(Events().completedLevels - (IsLevelWon() ? 1 : 0));
  co_await Seconds(kOpeningSeconds);
  IsLevelWon() ? UpdateCards() : UpdateCardsStart();
}

void CardsStackIntro::ShowProgress(int wins) {
  progressBar->SetValue(static_cast<float>(wins));
  // Card n stands for win n + 1. Zero wins hide them all, and a count beyond the stack shows them
  // all.
  for (int n = 0; n < std::ssize(cards); ++n) cards[n]->SetActive(n < wins);
}

void CardsStackIntro::OpenGiftsReachedBy(int wins) {
  for (std::size_t i = 0; i < Thresholds().size(); ++i) {
    // Indexes both lists by threshold, so each must be at least as long as the list of thresholds.
    if (wins >= Thresholds()[i]) gifts[i]->sprite = unlockedGiftSprites[i];
  }
}

void CardsStackIntro::UpdateCardsStart() {
  const auto wins = static_cast<float>(Events().completedLevels);
  Tween::Value(this, progressBar->Value(), wins, kBarSeconds,
               [this](float value) { progressBar->SetValue(value); })
      .Ease(Easing::Linear)
      .OnComplete([this] { PopNewCards(); });
}

void CardsStackIntro::PopNewCards() {
  const int wins = Events().completedLevels;
  // The old count is taken and replaced in one step. A second call then finds both counts equal
  // and pops nothing.
  const int seen = std::exchange(Events().lastCompletedLevels, wins);
  ShowProgress(wins);
  // With 4 seen and 5 won only n = 4, the fifth card, pops. The bounds keep a negative old count,
  // or more wins than cards, inside the list. There is one sparkle node, so after several new
  // cards it rests on the last.
  for (int n = std::max(seen, 0); n < std::min(wins, static_cast<int>(cards.size())); ++n) {
    sparkelObjectForCards->SetPosition(cards[n]->Position());
    sparkelObjectForCards->SetActive(true);
    cards[n]->Get<UITweenScaleOut>()->OnEnterAnimation();
  }
}

void CardsStackIntro::UpdateCards() {
  UpdateCardsStart();
  // Looks for an equal count, not a passed one, so a gift flies only on the win that reaches it.
  // With thresholds 3, 6 and 10, the count 6 gives index 1 and the count 7 gives none.
  const auto reached = std::ranges::find(Thresholds(), Events().completedLevels);
  if (reached == Thresholds().end()) return;
  const auto gift = reached - Thresholds().begin();
  overlay->SetActive(true);
  StartTask(MoveOverSeconds(gifts[gift]->Get<Animator>(), giftContainer[gift], {}, kFlightSeconds));
}

Task CardsStackIntro::MoveOverSeconds(Ref<Animator> animator, Ref<Node> objectToMove, Vec2 end,
                                      float seconds) {
  animator->Play("giftJump");
  // The jump plays while the holder is still in its own place; the flight starts after this wait.
  co_await Seconds(kJumpSeconds);

  // Remembered because the flight takes place under the main canvas, and the holder has to come
  // back here afterwards.
  const Ref<Node> parentHolder = objectToMove->Parent();
  objectToMove->SetParent(mainCanvas);
  Tween::Scale(objectToMove, kFlownScale, seconds).Ease(Easing::Linear);
  co_await Tween::AnchoredMove(objectToMove, end, seconds).Ease(Easing::Linear);
  animator->Play("giftOpen");
  co_await Seconds(kUnwrapSeconds);

  const int wins = Events().completedLevels;
  const bool gift_box = DynamicEvents::IsRunning(EventNames::kGiftBox);
  gift_box ? UI::instance->CompleteLevelGiftBox(wins) : UI::instance->CompleteLevel(wins);
  // Open() left this gift shut by counting one win less; with the full count it now gets its
  // unlocked sprite.
  OpenGiftsReachedBy(wins);
  ShowEffects(true);
  sparkelObjectForCards->SetActive(false);
  // Goes back before the button appears, because the tap resets position and scale relative to the
  // holder's own parent.
  objectToMove->SetParent(parentHolder);
  overlayButton->SetActive(true);
}

void CardsStackIntro::ShowEffects(bool show) {
  for (const auto& effect : {sparkelObject, confettiParticleObject}) effect->SetActive(show);
}

// All the stacks share one button.
void CardsStackIntro::OnClickTapToContinue() {
  if (!IsLive()) return;
  ShowEffects(false);
  for (const auto& node : {overlay, overlayButton}) node->SetActive(false);
  for (const auto& gift : gifts) gift->Get<Animator>()->Sample("giftJump", 0);
  for (const auto& holder : giftContainer) {
    // Undoes the flight, which left the holder at three times its size.
    holder->anchoredPosition = {};
    holder->scale = Vec2(1);
  }
}

void CardsStackIntro::Describe(Schema& schema) {
  schema.Field("overlay", overlay);
  schema.Field("overlayButton", overlayButton);
  schema.Field("confettiParticleObject", confettiParticleObject);
  schema.Field("sparkelObject", sparkelObject);
  schema.Field("sparkelObjectForCards", sparkelObjectForCards);
  schema.Field("mainCanvas", mainCanvas);
  schema.Field("cards", cards);
  schema.Field("progressBar", progressBar);
  schema.Field("gifts", gifts);
  schema.Field("giftContainer", giftContainer);
  schema.Field("unlockedGiftSprites", unlockedGiftSprites);
  schema.Action("OnClickTapToContinue", this, &CardsStackIntro::OnClickTapToContinue);
}

}  // namespace nestwell
