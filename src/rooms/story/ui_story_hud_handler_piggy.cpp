/*
 * Keeps the gem count, the full or unfilled look and the countdown of the piggy bank's button up
 * to date. `ShowHidePiggyBank` first shows the count from the last refresh; if it has risen, a
 * task waits for the scene change to end, then dips the text and swaps in the new count at the
 * bottom.
 */
#include <algorithm>

#include "base/dont_destroy.h"
#include "base/saves/game_constants.h"
#include "economy/piggy/piggy_bank_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/ui/text.h"
#include "platform/time/date_time.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/story/ui_story_hud_handler.h"

namespace nestwell {
namespace {

constexpr int kCapacity = PiggyBankManager::kCapacity;
constexpr float kDip = 20;
constexpr float kDipSeconds = 0.3f;

}  // namespace

void UIStoryHUDHandler::ShowHidePiggyBank() {
  PiggyBankManager::ProcessPiggyBank();
  if (!PiggyBankManager::isPiggyBankOn) return UIManager::instance->piggyBankButton->SetActive(false);

  Tween::Kill(piggyTextRectElement);
  // A killed tween can leave the text partway, so it returns to its resting place before another
  // dip.
  piggyTextRectElement->anchoredPosition = startPositionPiggyText;
  const int gems = PiggyBankManager::Gems();
  const int last_shown = GameConstants::LastButtonGemsPiggyBank;
  const bool full = last_shown >= kCapacity;
  ShowPiggyFull(full);
  piggyBankGemsTextFull->SetActive(full);
  piggyBankGemsText->SetActive(!full);
  // Below capacity, with 40 shown last and 55 now, this writes 40 and the dip brings 55. With 40
  // and 10, it writes 10 at once and nothing dips.
  piggyBankGemsText->SetCount(std::min(gems, last_shown));
  if (!full && gems > last_shown) {
    piggy_animation_.Stop();
    piggy_animation_ = StartTask(WaitForLoadingToComplete());
  }
  // Stored last, because the lines above need the old value. A repeated call then finds no rise to
  // animate.
  GameConstants::LastButtonGemsPiggyBank = gems;
}

void UIStoryHUDHandler::ShowPiggyFull(bool full) {
  fullPiggyBankButton->SetActive(full);
  unfillPiggyBankButton->SetActive(!full);
}

Task UIStoryHUDHandler::WaitForLoadingToComplete() {
  co_await While(&DontDestroy::IsChangingScene);
  MovePiggyTextDown();
}

void UIStoryHUDHandler::MovePiggyTextDown() {
  Tween::AnchoredMoveY(piggyTextRectElement, startPositionPiggyText.y - kDip, kDipSeconds).OnComplete([this] {
    MovePiggyTextUp();
  });
}

void UIStoryHUDHandler::MovePiggyTextUp() {
  // Read again here, as the count may have changed while the task waited.
  const int gems = GameConstants::GemsPiggyBank;
  gems >= kCapacity ? piggyBankGemsText->SetTerm("full") : piggyBankGemsText->SetCount(gems);
  ShowPiggyFull(gems >= kCapacity);
  Tween::AnchoredMoveY(piggyTextRectElement, startPositionPiggyText.y, kDipSeconds);
}

void UIStoryHUDHandler::UpdatePiggyTimer() {
  if (!PiggyBankManager::isPiggyBankOn) return;
  const TimeSpan left = PiggyBankManager::instance->remainingTime;
  const bool running = left > TimeSpan();
  // A piggy bank with no timer has no end, and a second refresh would cut its value's dip short.
  const bool ended = !running && endsInContainer->IsActive();
  endsInContainer->SetActive(running);
  if (running) {
    endsInText->SetDuration(left);
  } else if (ended && !std::exchange(processedOnTimerEnd, true)) {
    // The exchange sets the flag as it tests it, so the refresh is not repeated while the flag
    // stays set.
    ShowHidePiggyBank();
  }
}

}  // namespace nestwell
