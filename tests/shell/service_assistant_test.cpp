/*
 * The rating question of the match game is tested by announcing popup pages by hand and moving the
 * clock. Each answer sets when the question may return, so the rounds build on one another and
 * must stay in this order.
 */
#include "shell/promotion/service_assistant.h"

#include "economy/profile/current_user.h"
#include "level/question.h"
#include "match3/kit/ui_assistant.h"
#include "platform/saves/prefs.h"
#include "platform/time/clock.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

class KitRating : public GameTest {
 protected:
  /// Whether the question comes up on a popup page of a new run.
  static bool Asks() {
    // The question comes up at most once a run, so clearing this flag stands in for a restart.
    ServiceAssistant::main->rate_it_showen = false;
    UIAssistant::onShowPage.Emit({.name = UIAssistant::main->GetCurrentPage()->name, .tags = {"POPUP"}});
    Player::RunSeconds(1);
    return Question::main->Wait();
  }

  static void Answer(int position) {
    Question::main->SetResult(position);
    Player::RunSeconds(1);
  }
};

TEST_F(KitRating, AsksASeasonedPlayerAndKeepsToTheAnswer) {
  // An unreadable date must not keep the question from being asked later.
  Prefs::SetString("rateit.next_show", "not a number");
  Launch("Game");
  Player::RunSeconds(15);
  EXPECT_FALSE(Asks());
  // A score in this later session is what makes the player seasoned; before it the question stayed
  // away.
  CurrentUser::main->sessions[9].bestScore = 1;

  // Answer 1 postpones the question by one day and answer 2 by three. Each is checked about 14
  // minutes before the time is up and again once it is reached.
  for (const auto& [position, days] : {std::pair{1, 1}, {2, 3}}) {
    ASSERT_TRUE(Asks());
    Answer(position);
    EXPECT_TRUE(Player::FindVisible("NoAds").empty());
    Clock::Advance(TimeSpan::FromDays(days - 0.01));
    EXPECT_FALSE(Asks());
    Clock::Advance(TimeSpan::FromDays(0.01));
  }
  ASSERT_TRUE(Asks());
  // Answer 0 settles the matter: even 30 days later the question stays away.
  Answer(0);
  Clock::Advance(TimeSpan::FromDays(30));
  EXPECT_FALSE(Asks());
}

}  // namespace
}  // namespace nestwell
