// The swap rule's place in the pipeline: praise, hints and the colours of a new board.
#include "match3/rules/swap/match_three_swap_rule.h"

#include <utility>

#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "gamecore/utils.h"
#include "level/hud/feedback.h"
#include "match3/board/slot.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

/// How many matches one move must set off.
constexpr int kMultimatch = 6;
// Reached at 10 matches. From 6 to 9 the lesser praise is played.
constexpr int kMegamatch = 10;

}  // namespace

void MatchThreeSwapRule::Combination::Describe(Schema& schema) {
  schema.Field("bomb", bomb);
  schema.Field("type", type);
  schema.Field("minCount", minCount);
}

void MatchThreeSwapRule::Describe(Schema& schema) {
  LevelRule::Describe(schema);
  schema.Field("combinations", combinations);
  schema.Field("bombMixes", bombMixes);
  schema.Field("oneChipsSwaps", oneChipsSwaps);
  schema.Field("squares", squares);
  schema.Field("swapOnlyInWaitMode", swapOnlyInWaitMode);
  schema.Field("swap_duration", swap_duration);
  schema.Field("hint_delay", hint_delay);
}

Task MatchThreeSwapRule::SessionModes(PlayingMode mode) {
  if (mode == PlayingMode::Wait) {
    // Reading the count also resets it, so each wait judges only what happened since the one
    // before.
    const int matches = std::exchange(matchTrick, 0);
    if (matches >= kMultimatch) {
      Feedback::Play(matches >= kMegamatch ? "Megamatch" : "Multimatch");
      // Its points come after the move was saved.
      SessionInfo::current->Save();
    }
    ShowHintCor();
  } else if (mode == PlayingMode::Matching) {
    // When nothing matches, this stage does no work.
    if (auto solutions = FindSolutions(); !solutions.empty()) co_await MatchSolutions(std::move(solutions));
  } else if (mode == PlayingMode::Gravity) {
    co_await NextFrame();
    // The flag is cleared as it is read, so one mix is praised once, however many times gravity
    // follows.
    if (std::exchange(mixTrick, false)) Feedback::Play("Mix");
  }
}

void MatchThreeSwapRule::ShowHintCor() {
  // The old countdown is stopped first, so that two hints never run side by side and the delay
  // starts from the beginning.
  hint_.Stop();
  if (hint_delay > 0) hint_ = StartTask(ShowHint());
}

Task MatchThreeSwapRule::ShowHint() {
  if (Slot::interactive || !SessionInfo::current->settings.showHints) co_return;
  for (const auto& [position, slot] : Slot::allActive) {
    if (const auto content = slot->GetCurrentContent()) content->StopFlashing();
  }
  co_await Seconds(hint_delay);  // a timed wait, which a still window sleeps through
  while (GetMode() == PlayingMode::Wait && swaping) co_await NextFrame();
  // The player may have moved during the delay, and a hint is worked out only if the board is
  // still waiting.
  if (GetMode() != PlayingMode::Wait) co_return;
  for (const auto& piece : Utils::GetRandom(FindMoves(), Random::Cosmetic()).solution.contents)
    piece->Flashing();
}

std::optional<LevelRule::Colors> MatchThreeSwapRule::ColorGeneration(const Colors& colors,
                                                                     const NearColors& nears,
                                                                     GenerationType type) const {
  if (type == GenerationType::AllUnkonwn || type == GenerationType::EvenFinal) {
    return UnlikeNeighbours(colors, nears);
  }
  // A colour is dropped only if it would be the middle of three, with matching neighbours on both
  // opposite sides. Red to the left and right rules red out, while red to the left and above does
  // not.
  const Colors safe = Utils::Where(colors, [&nears](ItemColor color) {
    const auto matches = [&](Side side) {
      return nears.Contains(side) && ItemColorUtils::IsMatchWith(color, nears.Get(side));
    };
    return !(matches(Side::Left) && matches(Side::Right)) && !(matches(Side::Top) && matches(Side::Bottom));
  });
  // If every colour would complete a line, the choice falls back to the full set, so a match is
  // accepted rather than leaving the cell without a colour.
  return Colors{Utils::GetRandom(safe.empty() ? colors : safe)};
}

}  // namespace nestwell
