/*
 * Walks the winter event from its menu entry to its track, checkpoints and level buttons. Progress
 * is one level number, which starts at 544, and a checkpoint that it has passed is paid when the
 * player enters the chalet. Tests therefore set the level first and then enter, which restarts the
 * game each time.
 */
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "liveops/track/event_button.h"
#include "liveops/track/event_reward_system.h"
#include "platform/time/clock.h"
#include "support/room_test.h"

namespace nestwell {
namespace {

class SeasonalTrack : public RoomTest {
 protected:
  static void EnterChalet() {
    // The game is shut down before the two values are written, so the new launch finds them and
    // neither the story nor the rating question gets in the way.
    Engine::ShutDown();
    Prefs::SetInt("hideStory1event01", 1);
    Prefs::SetInt("rated1.0", 1);
    Launch();
    Decorator::Enter("Event01");
    Player::RunSeconds(2);
  }
};

TEST_F(SeasonalTrack, PaysEveryCheckpointThatWasPassedOnce) {
  const int gems = GameConstants::Gems;
  // Seven levels past the first, 544, so the button shows number 8.
  GameConstants::CurrentChristmasLevel = 544 + 7;
  GameConstants::ChristmasCoins = 123;
  EnterChalet();
  EXPECT_EQ(TextOf("Checkpoint/Amount"), "20");
  Player::Back();
  Player::RunFrames(2);
  Player::Back();
  Player::RunSeconds(1);
  EXPECT_TRUE(Player::CanTap("PlayLevel"));
  EXPECT_EQ(TextOf("Coins/Amount"), "123");
  EXPECT_EQ(TextOf("LevelNumber"), "8");

  EnterChalet();
  // The second visit must add nothing: the total is still 20 above the gems held before the first.
  EXPECT_EQ(GameConstants::Gems, gems + 20);
  Player::Tap("PlayLevel");
  EXPECT_TRUE(IsShown("Mark1") && !IsShown("Mark2"));
  // Tapping another stop moves the open bubble there, so one remains open; tapping the same stop
  // again closes it and leaves none.
  for (const auto& [stop, open] : {std::pair{"Stop3", 1}, std::pair{"Stop4", 1}, std::pair{"Stop4", 0}}) {
    Player::Tap(stop);
    Player::RunSeconds(0.5);
    const auto is_open = [](const Ref<Node>& bubble) { return bubble->scale.x > 1.5f; };
    EXPECT_EQ(std::ranges::count_if(Named("Bubbles")->Children(), is_open), open);
  }

  // At this level the event has nothing left to play, so the way to the track is gone.
  GameConstants::CurrentChristmasLevel = 590;
  EnterChalet();
  EXPECT_FALSE(IsShown("PlayTrack"));
}

TEST_F(SeasonalTrack, PoppingACheckpointShowsItWithoutPayingAgain) {
  GameConstants::CurrentChristmasLevel = 549 + 2;
  EnterChalet();
  Player::Tap("Checkpoint/Okay");
  const auto track = EventRewardSystem::instance;
  track->Exit();
  // Read after the checkpoint has been paid, so any further gain could come only from showing it
  // again.
  const int gems = GameConstants::Gems;
  track->PopLastCompletedLevel();
  Player::RunSeconds(1);
  EXPECT_TRUE(IsShown("Bubble1") && !IsShown("Bubble0"));
  EXPECT_EQ(GameConstants::Gems, gems);
}

TEST_F(SeasonalTrack, TheOlderMenuLeadsThereOnlyInSeason) {
  struct Case {
    DateTime date;
    int secondStory;
    std::string leadsTo;
  };
  // Early December shows a lock. On the 25th the second story decides between a request to finish
  // first and the trail, and by March the entry is gone, which the empty text stands for.
  const Case cases[] = {{DateTime(2018, 12, 1), 1, "WinterEvent/Lock"},
                        {DateTime(2018, 12, 25), 0, "FinishFirst"},
                        {DateTime(2018, 12, 25), 1, "ShowTrail"},
                        {DateTime(2019, 3, 1), 1, ""}};
  for (const auto& [date, second_story, leads_to] : cases) {
    Engine::ShutDown();
    Clock::SetDevice(date);
    Prefs::SetInt("ZirUnlocked", second_story);
    Prefs::SetInt("christmasAnimation", 0);
    Launch("MainMenu");
    Named("SelectStory")->SetActive(true);
    Player::RunSeconds(4.5);
    ASSERT_EQ(IsShown("WinterEvent"), !leads_to.empty());
    if (leads_to.empty()) continue;
    Player::Tap("WinterEvent");
    Player::RunSeconds(1);
    EXPECT_TRUE(IsShown(leads_to)) << leads_to;
  }
}

TEST_F(SeasonalTrack, ALevelButtonOpensOnceTheOneBeforeIsComplete) {
  Launch();
  // Button 1 stands for level 544. Completing it opens button 2, while button 3 stays locked
  // because level 545 isn't complete.
  Prefs::SetInt("Christmas544", 1);
  LoadScene(R"(<canvas><for var="n" in="1..3"><tappable name="Level$n">
      <EventButton levelNum="$n" levelNumText="Number" levelStatus="Status" lockedImage="Lock"/>
      <label name="Number"/><label name="Status"/><node name="Lock"/></tappable></for></canvas>)");
  EXPECT_EQ(TextOf("Level1/Status"), "Complete!");
  EXPECT_EQ(TextOf("Level2/Status"), "Play");
  EXPECT_EQ(TextOf("Level3/Status"), "Locked");
  EXPECT_FALSE(Named("Level3")->Get<Button>()->interactable);

  Named("Level2")->Get<EventButton>()->StartLevel();
  Player::RunSeconds(1);
  EXPECT_TRUE(Named("Level2")) << "a number beyond the last event level starts nothing";
}

}  // namespace
}  // namespace nestwell
