/*
 * Fills the list for the selected level from the players that Online holds. Load clears the old
 * rows, keeps and sorts the players with a score, then adds the invite button and one row at a
 * time, pausing after each. A level must be selected first, since every score is looked up by its
 * number.
 */
#include "level/online/leaderboard.h"

#include <algorithm>

#include "base/analytics/glint_analytics.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gamecore/content.h"
#include "gamecore/scene_utils.h"
#include "gamecore/utils.h"
#include "level/online/online.h"
#include "level/online/user_avatar.h"
#include "match3/design/level_design.h"

namespace nestwell {
namespace {

constexpr Vec2 kListPosition{500, 0};
constexpr double kSecondsPerRow = 0.1;

int ScoreOf(const UserMatch3& player) { return player.GetScore(LevelDesign::selected->number); }

}  // namespace

Task Leaderboard::Load() {
  GetNode().SetLocalPosition(kListPosition);
  Utils::DestroyChilds(GetNode(), true);
  auto players = Utils::Where(Online::main->players, [](const auto& player) { return ScoreOf(*player) > 0; });
  // With no scores the list stays blank, without even the invite button.
  if (players.empty()) co_return;
  // Equal scores keep their earlier order, so ties do not change places from one opening to the
  // next.
  std::stable_sort(players.begin(), players.end(),
                   [](const auto& a, const auto& b) { return ScoreOf(*a) > ScoreOf(*b); });
  Instantiate(Content::GetPrefab<LeaderboardInvite>(), GetNode());
  for (int place = 0; const auto& player : players) {
    Instantiate(Content::GetPrefab<LeaderboardItem>(), GetNode())->Set(*player, place++);
    co_await Seconds(kSecondsPerRow);
  }
}

void LeaderboardItem::Set(const UserMatch3& player, int place) {
  // With three crowns, place 0 lights the first, while place 3 lights none and shows the number 4
  // instead.
  for (int index = 0; const Ref<Node>& crown : crowns) crown->SetActive(index++ == place);
  placeLabel->SetActive(place >= std::ssize(crowns));
  placeLabel->SetText(place + 1);
  avatar->facebookUserID = player.facebookID;
  // Needed because a changed id does not repaint the avatar by itself.
  avatar->Refresh();
  nameLabel->SetText(player.name);
  scoreLabel->SetCount(ScoreOf(player));
}

void LeaderboardItem::Describe(Schema& schema) {
  schema.Field("crowns", crowns);
  schema.Field("placeLabel", placeLabel);
  schema.Field("avatar", avatar);
  schema.Field("nameLabel", nameLabel);
  schema.Field("scoreLabel", scoreLabel);
}

void LeaderboardInvite::OnCreate() {
  Get<Button>()->onClick.Connect(this, [] { GlintAnalytics::Event("Invite Button Press"); });
}

}  // namespace nestwell
