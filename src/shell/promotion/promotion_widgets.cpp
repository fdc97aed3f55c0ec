/*
 * Rotates a promoted game through a stored index, and reveals a row of buttons on a timer. The
 * index is the only link between choosing a game and opening it.
 */
#include "shell/promotion/promotion_widgets.h"

#include "base/saves/game_constants.h"
#include "base/sharing/game_links.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "platform/device/links.h"

namespace nestwell {
namespace {

constexpr Persisted<int> kPromotedGame{"endMoreGames"};
// Positions in allGamesInfo, counted from 0, so reordering that list changes which games are held
// back.
constexpr int kFirstEnglishOnly = 4;
constexpr int kLastEnglishOnly = 6;
constexpr double kSecondsBetweenButtons = 0.5;

bool IsEnglish() { return GameConstants::Language == "English"; }

}  // namespace

void MoreGamesInfo::Describe(Schema& schema) {
  schema.Field("gameIcon", gameIcon);
  schema.Field("gameUrlAndroid", gameUrlAndroid);
}

void EndMoreGames::OnStart() {
  const int count = static_cast<int>(allGamesInfo.size());
  int position = kPromotedGame;
  for (int tried = 0; tried < count; ++tried) {
    // Steps on from the stored position and wraps: of 7 games, 2 leads to 3 and 6 leads to 0. A
    // stored value out of range also restarts at 0. The last game tried is the old one, so a sole
    // candidate is promoted again.
    position = position >= 0 && position < count - 1 ? position + 1 : 0;
    const bool english_only = position >= kFirstEnglishOnly && position <= kLastEnglishOnly;
    if ((english_only && !IsEnglish()) || allGamesInfo[position].gameUrlAndroid.empty()) continue;
    kPromotedGame = position;
    gameIcon->sprite = allGamesInfo[position].gameIcon;
    return;
  }
  SetActive(false);
}

void EndMoreGames::OpenGame() {
  const int position = kPromotedGame;
  // The stored index can be out of range when nothing was ever promoted or the list has shrunk.
  if (position >= 0 && position < std::ssize(allGamesInfo))
    Links::Open(allGamesInfo[position].gameUrlAndroid);
}

void EndMoreGames::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("allGamesInfo", allGamesInfo);
  schema.Field("gameIcon", gameIcon);
  schema.Action("OpenGame", this, &EndMoreGames::OpenGame);
}

Task LevelsCompleteMoreGames::Reveal() {
  buttonForAll->SetActive(false);
  // Both sets are hidden, so a button from an earlier reveal in another language does not linger.
  for (std::size_t pair = 0; pair < kPairs; ++pair) {
    buttonsInEnglish[pair]->SetActive(false);
    buttonsInOtherLanguages[pair]->SetActive(false);
  }
  co_await Seconds(kSecondsBetweenButtons);
  buttonForAll->SetActive(true);
  for (std::size_t pair = 0; pair < kPairs; ++pair) {
    // The buttons appear at about 0.5, 1, 1.5 and 2 seconds.
    co_await Seconds(kSecondsBetweenButtons);
    (IsEnglish() ? buttonsInEnglish : buttonsInOtherLanguages)[pair]->SetActive(true);
  }
}

void LevelsCompleteMoreGames::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("buttonForAll", buttonForAll);
  schema.Field("buttonsInEnglish", buttonsInEnglish);
  schema.Field("buttonsInOtherLanguages", buttonsInOtherLanguages);
  schema.Action<int>("OpenGame", GameLinks::OpenOtherGame);
}

}  // namespace nestwell
