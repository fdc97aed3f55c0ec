// The offer of extra moves.
#include <utility>

#include "base/saves/game_constants.h"
#include "economy/gem_wallet.h"
#include "engine/ui/button.h"
#include "level/gui_script.h"
#include "level/question.h"
#include "match3/content/chips/dynamite.h"
#include "match3/kit/item_counter.h"
#include "match3/kit/localization_assistant.h"
#include "match3/kit/ui_assistant.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_info.h"
#include "platform/log.h"
#include "platform/text/localization.h"
#include "platform/text/messages.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

constexpr int kMovesPrice = 90;
constexpr int kMovesForAnAd = 3;
constexpr double kSecondsPerAddedMove = 0.1;
constexpr double kAdPollSeconds = 0.2;

constexpr const char* kTitleKey = "no-more-moves/title";
constexpr const char* kDescriptionKey = "no-more-moves/description";
constexpr const char* kContinueKey = "no-more-moves/continue";
constexpr const char* kBreakKey = "no-more-moves/break";

// The phrase helper puts the price and the gem sprite into each text, then formats the description
// alone as a message with `n` set to the number of moves.
void AskForMoves(int price, int count) {
  const auto phrase = [price, count](std::string_view key) {
    // The price goes in before the message is formatted, because `Messages::Format` is given a
    // value for `n` only.
    const std::string priced = Strings::Replace(LocalizationAssistant::Phrase(key), "{price}",
                                                std::to_string(price) + R"( <sprite name="IL_Gem">)");
    // Only the description counts; the other texts need not be written as messages.
    if (key != kDescriptionKey) return priced;
    const std::vector<Messages::Argument> values{{"n", count}};
    return Messages::Format(priced, values, Localization::CurrentLanguage().code);
  };
  Question::main->Ask(phrase(kTitleKey), phrase(kDescriptionKey), {phrase(kContinueKey), phrase(kBreakKey)});
}

/// Whether an ad was watched to its end. There is one such ad in a level.
bool ClaimAdReward() {
  Log::Info("InvokeresultOut 2 {}", GameConstants::successAdFor3Moves);
  if (!GameConstants::successAdFor3Moves) return false;
  Log::Info("InvokeresultOut 3 {}", GameConstants::successAdFor3Moves);
  // Clearing the flag makes the reward claimable once: a second call returns false until the flag
  // is set again.
  GameConstants::successAdFor3Moves = false;
  gui_script::ins->watchAdFor3MovesButton->interactable = false;
  gui_script::ins->watchAdFor3MovesButton->SetActive(false);
  return true;
}

}  // namespace

std::vector<std::string> LevelRule::RequriedLocalizationKeys() const {
  return {kTitleKey, kDescriptionKey, kContinueKey, kBreakKey};
}

void LevelRule::FailMild() {
  Log::Info("calling mild fail");
  // The flag is consumed as it is read, so a repeated call does nothing until something sets it
  // again.
  if (!std::exchange(GameConstants::showTimerMildFail, false)) return;
  // The moves still left are put aside rather than lost, and `GrantMoves` adds them back. With 4
  // left and 5 bought, the player ends with 9.
  originalMovesCount += SessionInfo::current->GetMovesCount();
  SessionInfo::current->SetMovesCount(0);
  // This has to drop together with the move count. Otherwise `React` would take the moves put
  // aside for moves spent and run the move reactions for each of them.
  eachMoveReaction = 0;
  Offer();
}

// At most one offer runs at a time. A call made while the question is open gets the handle of the
// running task, so `FailMild` and `CheckResources` cannot ask twice.
TaskHandle LevelRule::Offer() {
  if (!offer_.IsRunning()) offer_ = StartTask(NoMoreMoves());
  return offer_;
}

Task LevelRule::NoMoreMoves() {
  const int shown_price = movesOfferPrice;
  for (;;) {
    AskForMoves(shown_price, movesOfferCount);
    co_await While([] { return Question::main->wainting; });

    if (Question::main->Result == Question::kContinue) {
      movesOfferPrice = kMovesPrice;
      // A paid purchase ends the offer. If the gems do not suffice, the store opens and the loop
      // asks again afterwards.
      if (GemWallet::Spend(kMovesPrice)) co_return co_await GrantMoves(movesOfferCount);
      co_await PanelsAtRest();
      gui_script::ShowStore();
    } else if (Question::main->Result == Question::kWatchAd) {
      while (!resultOut) co_await Seconds(kAdPollSeconds);
      // Without a reward to claim, control falls through to the waits below and the question
      // returns.
      if (ClaimAdReward()) co_return co_await GrantMoves(kMovesForAnAd);
    } else {
      // Only giving up sets the mode to lost here. Any other answer just ends the task.
      if (Question::main->Result == Question::kGiveUp) mode_ = PlayingMode::YouLose;
      co_return;
    }
    // The question is repeated only once the panels are at rest and the field is the current page
    // again, so it does not open over the store.
    co_await PanelsAtRest();
    co_await Until([] { return UIAssistant::main->IsCurrentPage("Field"); });
  }
}

Task LevelRule::GrantMoves(int count) {
  SessionInfo& session = *SessionInfo::current;
  Log::Info("original moves count {}", originalMovesCount);
  // Reading the moves put aside also zeroes them, so a later grant cannot add them a second time.
  const int before = session.GetMovesCount() + std::exchange(originalMovesCount, 0);
  GameConstants::showTimerMildFail = false;
  const auto dynamites = ILiveContent::GetAll<Dynamite>();
  for (const auto& dynamite : dynamites) {
    Log::Info("dynamite length {}", dynamites.size());
    dynamite->ResetDynamite();
  }
  // Bought moves set off no reactions.
  eachMoveReaction = before + count;

  // The moves are saved together with their price, and only then counted up on screen.
  session.SetMovesCount(before + count);
  // A session that stops during the count below is thus saved with all its moves. The counter then
  // goes back to `before` and climbs by one every 0.1 seconds, so 5 moves take half a second.
  session.Save(true);
  session.SetMovesCount(before);
  for (int added = 0; added < count; ++added) {
    co_await Seconds(kSecondsPerAddedMove);
    session.AddMove();
  }
  ItemCounter::RefreshAll();
  session.Save(true);
}

}  // namespace nestwell
