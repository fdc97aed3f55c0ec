/*
 * Runs the level map scene and checks what the online service puts before the player: ranked
 * scores, pictures, the choice between a local and a cloud profile, and the question shown when
 * offline. The tests talk to two shared objects, Online::main and Question::main. A task started
 * on the first opens the second, and the test then answers by SetResult or by a tap. Results come
 * back through callbacks, so game time has to run before they are read.
 */
#include "level/online/online.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "base/saves/game_constants.h"
#include "economy/profile/current_user.h"
#include "engine/ui/text.h"
#include "level/online/leaderboard.h"
#include "level/question.h"
#include "match3/design/level_design.h"
#include "match3/session/level_assistant.h"
#include "platform/device/device.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

class OnlinePlayers : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Launch("LevelMap");
    Player::RunSeconds(1);
  }

  // Progress is nothing more than a best score at index 1 of the sessions, and the day only moves
  // lastSave within January 2027, so two profiles can differ in owner, progress and age
  // independently.
  static Online::Profile MakeProfile(std::string id, bool has_progress, int saved_on_day = 1) {
    auto profile = std::make_shared<CurrentUser>();
    profile->userID = std::move(id);
    profile->sessions[1].bestScore = has_progress ? 10 : 0;
    profile->lastSave = DateTime(2027, 1, saved_on_day);
    return profile;
  }
};

TEST_F(OnlinePlayers, TheScoreListRanksThoseWhoHaveWonTheLevel) {
  Player::Tap("Scores");
  Player::RunSeconds(1);
  const auto rows = World::FindAll<LeaderboardItem>();
  ASSERT_EQ(rows.size(), 5) << "every made-up player has won level 3, and the real one has not";
  std::vector<int> scores;
  scores.reserve(rows.size());
  for (const auto& row : rows) scores.push_back(std::stoi(row->scoreLabel->GetText()));
  EXPECT_TRUE(std::ranges::is_sorted(scores, std::greater<>()));
  // The list is sorted from high to low, so a bound on the last score is a bound on every row.
  EXPECT_GE(scores.back(), LevelAssistant::main->GetDesign(3)->firstStarScore);
  EXPECT_TRUE(rows[1]->crowns[1]->IsActive() && !rows[1]->placeLabel->IsLive());
  EXPECT_TRUE(rows[4]->placeLabel->IsLive());
}

TEST_F(OnlinePlayers, APictureThatFailsIsAskedForAgainAfterAPause) {
  int failures = 0;
  const Log::Hook hook(
      [&](Log::Level, std::string_view line) { failures += line.starts_with("A player's picture"); });
  Device::SetOnline(false);
  // The first request finds nothing and places the order; the picture can only be had by asking
  // again later.
  EXPECT_FALSE(Online::main->GetOrOrderAvatar("a b"));
  Player::RunSeconds(4);
  // Four seconds offline give one logged failure, which shows that the service waits between
  // attempts and does not try on each frame.
  EXPECT_EQ(failures, 1);
  Device::SetOnline(true);
  Player::RunSeconds(2);
  EXPECT_TRUE(Online::main->GetOrOrderAvatar("a b"));
}

TEST_F(OnlinePlayers, ThePlayerChoosesAProfileOnlyWhenProgressIsAtStake) {
  enum Kept { Local, Cloud, Asked };
  // With the same owner the later save wins, and equal dates go to the cloud. An owner with an
  // empty id and no progress gives way silently, whereas the named owner "b" is asked about even
  // without progress, because the cloud save belongs to "a".
  const std::tuple<Online::Profile, Online::Profile, Kept> cases[] = {
      {MakeProfile("", true), nullptr, Local},
      {MakeProfile("", true), MakeProfile("a", false), Local},
      {MakeProfile("", false), MakeProfile("a", true), Cloud},
      {MakeProfile("", true), MakeProfile("a", true), Asked},
      {MakeProfile("a", true, 2), MakeProfile("a", true, 1), Local},
      {MakeProfile("a", true, 1), MakeProfile("a", true, 1), Cloud},
      {MakeProfile("b", false), MakeProfile("a", true), Asked},
  };
  for (const auto& [local, cloud, kept] : cases) {
    Online::Profile chosen;
    Online::main->StartTask(
        Online::GetActualUser(local, cloud, [&](const auto& answer) { chosen = answer.result; }));
    // This has to be read before SetResult, which ends the waiting.
    EXPECT_EQ(Question::main->wainting, kept == Asked);
    // Answer 1 keeps the local profile, so the asked cases expect local below. The call is made in
    // the unasked cases too, where it must not change the choice.
    Question::main->SetResult(1);
    Player::RunFrames();
    EXPECT_EQ(chosen, kept == Cloud ? cloud : local);
  }
}

TEST_F(OnlinePlayers, AConflictIsPutInItsOwnWordsAndCancellingItStartsNoAd) {
  std::string error;
  Online::main->StartTask(Online::Conflict(MakeProfile("a", true, 2), MakeProfile("b", false),
                                           [&](const auto& answer) { error = answer.error; }));
  Player::RunSeconds(1);
  EXPECT_TRUE(Player::FindVisible("BuyMoves").empty());
  EXPECT_EQ(Question::main->title->GetText(), "Two saved games");
  // The first profile passed to Conflict is the one called ONLINE: it was saved on day 2 and has a
  // score at index 1, which reads as level 2. The dots leave the time of day open.
  EXPECT_THAT(Question::main->descritpion->GetText(),
              testing::ContainsRegex("ONLINE .02.01.2027 ..:...\nLevel 2\n"));

  Player::Tap("Answer2");
  Player::RunSeconds(1);
  EXPECT_EQ(error, "Canceled");
  EXPECT_FALSE(GameConstants::watchingAdFor3Moves);
  EXPECT_TRUE(Player::FindVisible("NoAds").empty());
}

TEST_F(OnlinePlayers, TheOfflineQuestionConnectsAgainOnlyOnItsFirstAnswer) {
  for (const int answer : {1, 0}) {
    // An empty list makes a new connection visible: answer 0 fills it again, while answer 1 leaves
    // it empty.
    Online::main->players.clear();
    Online::main->StartTask(Online::main->OfflineQuestion());
    Question::main->SetResult(answer);
    Player::RunSeconds(1);
    EXPECT_EQ(Online::main->players.empty(), answer != 0);
  }
}

TEST(FriendRecords, AreReadWholeOrNotAtAll) {
  const auto user =
      FriendUser::DeserializeJSON(R"({"userID": "u", "fbID": "7", "name": "Bo", "score": {"2": 40}})");
  ASSERT_TRUE(user);
  // A score on level 2 means that the friend now stands at level 3.
  EXPECT_EQ(user->level(), 3);
  EXPECT_FALSE(
      FriendUser::DeserializeJSON(R"({"userID": "u", "fbID": "7", "name": "Bo", "score": {"two": 40}})"));
}

}  // namespace
}  // namespace nestwell
