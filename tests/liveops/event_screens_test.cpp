/*
 * Plays through the event screens as a player would, from the announcement through joining and
 * winning levels to the last gift and the end. SetUp puts the rota behind the server routes, and
 * Serve replaces that list for a test that needs other data, before ComeBackAt relaunches the
 * game. Win counts live in Prefs under the event's key, so tests can write a count just short of a
 * step and play one level.
 */
#include "bot/level_player.h"
#include "economy/lives/energy_manager.h"
#include "engine/scene/scenes.h"
#include "level/gui_script.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/events/event_rota.h"
#include "liveops/liveops_test.h"
#include "platform/settings.h"
#include "platform/time/clock.h"
#include "server/content_server.h"

namespace nestwell {
namespace {

using enum ERewardType;

class EventScreens : public LiveOpsTest {
 protected:
  void SetUp() override {
    LiveOpsTest::SetUp();
    SkipCalendar();
    EventRota::AddServerRoutes();
  }

  static DynamicEvents& Events() { return *DynamicEvents::instance; }

  static void Serve(const std::string& body) {
    ContentServer::AddRoute(std::string("/") + DynamicEvents::kDataPath,
                            [body](const auto&) { return ContentServer::Reply{body}; });
  }

  /// Any level counts, and an early one is quickly won.
  static void WinALevel(std::string_view play_button) {
    GameConstants::Level = 2;
    Player::Tap(play_button);
    Await("LevelSelectedPopup");
    ASSERT_TRUE(LevelPlayer::Autoplay({.likeAPerson = true}).won);
  }

  static void GoHome() {
    Player::Tap("WinPopup/Home");
    Await("HudBar");
    Player::RunSeconds(2);
  }
};

TEST_F(EventScreens, TheRotaBringsEachKindInTurnFromAnySource) {
  // The rota repeats every 14 days, so 12 + 14 * 30 is the gift box's place thirty rounds on; Utc
  // counts the days on past January, here to March 2028.
  const std::pair<int, std::string_view> days[] = {{4, EventNames::kDoubleHearts},
                                                   {8, EventNames::kStackCards},
                                                   {12 + 14 * 30, EventNames::kGiftBox},
                                                   {16 + 14, EventNames::kBirthday}};
  for (const auto& [day, name] : days) {
    std::vector<std::string> keys;
    for (const char* settings : {R"({"events": {"built_in": true, "date_file": true}})",
                                 R"({"events": {"built_in": false, "date_file": false}})"}) {
      ASSERT_FALSE(Settings::Override(settings));
      ComeBackAt(Utc(day));
      Player::RunUntil(name, [name] { return DynamicEvents::IsRunning(name); });
      keys.push_back(Events().currentEvent.Key());
    }
    // Wins are stored under the key, so equal keys let progress carry over when the list comes
    // from another source.
    EXPECT_EQ(keys[0], keys[1]);
  }
}

TEST_F(EventScreens, HeartsAreAnnouncedStartAreAcceptedAndEnd) {
  // The event starts at 06:00, so the screen opens on the announcement, and Join can be tapped
  // once the start passes with the screen open.
  ComeBackAt(Utc(4, 5, 59, 55));
  Player::Tap("OpenEvents");
  Await("heartsSoon");
  Player::Tap("Join");
  EXPECT_EQ(EnergyManager::Instance->energyUpdateTimeInMinutes, 15);
  EXPECT_TRUE(UIManager::instance->accepted2XLifeEvent);

  ComeBackAt(Utc(6, 5, 59, 55));
  Player::Tap("OpenEvents");
  Await("HeartsPage");
  // Joining on the first visit is remembered over the restart two days later, so there is nothing
  // left to join.
  EXPECT_FALSE(IsShown("Join"));
  Player::RunSeconds(6);
  EXPECT_FALSE(Scenes::IsLoaded("EventsUI"));
  EXPECT_EQ(TextOf("EventName"), "Stay tuned for more Events");
  EXPECT_EQ(EnergyManager::Instance->energyUpdateTimeInMinutes, 30);
  EXPECT_FALSE(UIManager::instance->accepted2XLifeEvent);
}

TEST_F(EventScreens, CardEventsPayWhatTheyShowOnceAndEndAtTheLastGift) {
  for (const auto& [day, page] : {std::pair{8, "CardsPage"}, std::pair{16, "BirthdayPage"}}) {
    GameConstants::Level = 22;
    ComeBackAt(Utc(day));
    Player::Tap("OpenEvents");
    Await(page);
    Player::Tap("Join");
    const std::string wins = Events().currentEvent.Key();

    // The show is left before the gift opens, and a count that comes round again pays nothing.
    for (const int expected_kinds : {2, 0}) {
      // One win makes 6, the count of a step that pays two kinds. The second round reaches 6 again
      // after the claim, and its zero also shows that the win by itself adds nothing to Holdings.
      Prefs::SetInt(wins, 5);
      const Goods before = Holdings();
      WinALevel("PlayLevel");
      GoHome();
      EXPECT_EQ(Since(before).size(), expected_kinds);
    }

    // One more win makes 12, which pays the last gift and ends the event.
    Prefs::SetInt(wins, 11);
    const Goods before = Holdings();
    Player::Tap("OpenEvents");
    WinALevel("PlayCards");
    Await("TapToContinue");
    Goods shown = ShownIn("Prizes");
    EXPECT_EQ(shown[InfiniteHeart], GameConstants::HeartForeverTemporaryTime * 60);
    // Kinds that IsItem rejects are not expected in the change of Holdings, so they are dropped
    // before the comparison.
    std::erase_if(shown, [](const auto& good) { return !Rewards::IsItem(good.first); });
    Player::Tap("TapToContinue");
    GoHome();
    EXPECT_EQ(Since(before), shown);
    EXPECT_FALSE(DynamicEvents::IsRunning());
  }
}

TEST_F(EventScreens, AGiftBoxEventThatEndsDuringItsLevelGivesTheMainLevelBack) {
  Prefs::SetInt("2027-01-11T12:00:00", 4);
  // The event ends at midnight, 15 seconds on, so the time run below uses it up in the middle of
  // the level.
  ComeBackAt(Utc(14, 23, 59, 45));
  for (const char* button : {"OpenEvents", "Join", "PlayGiftBox"}) Player::Tap(button);
  Await("LevelSelectedPopup");
  LevelPlayer::PressPlay();
  Player::RunSeconds(15);
  gui_script::ins->YesOnQuit();
  Await("GiftBoxProgress");
  // Quitting is no win, so the count stays at the 4 stored above.
  EXPECT_EQ(Events().completedLevels, 4);
  EXPECT_EQ(TextOf("GiftBoxProgress/Timer"), "0 sec");

  Player::Tap("LosePopup/Retry");
  Await("LevelSelectedPopup");
  EXPECT_FALSE(DynamicEvents::IsRunning());
  EXPECT_EQ(GameConstants::Level, 22);
  EXPECT_EQ(GameConstants::isPlayingEventLevel, 0);
}

TEST_F(EventScreens, ALifeBoughtForTheGiftBoxPlaysItsLevelAndOneThatComesDoesToo) {
  Prefs::SetInt("2027-01-11T12:00:00", 4);
  for (const bool buys : {true, false}) {
    ComeBackAt(Utc(14, 12));
    for (int i = 0; i < 5; ++i) EnergyManager::Instance->LoseEnergy();
    // A life takes 30 minutes, so 0.1 minutes, or 6 seconds, remain until one comes while the
    // popup is open.
    if (!buys) Clock::Advance(TimeSpan::FromMinutes(29.9));
    Player::Tap("OpenEvents");
    if (buys) Player::Tap("Join");
    Player::Tap("PlayGiftBox");
    Await("OutOfLives");
    if (buys) {
      Player::Tap("BuyLife");
    } else {
      Await("PlayWithLife");
      Player::Tap("PlayWithLife");
    }
    Await("LevelSelectedPopup");
    EXPECT_EQ(GameConstants::Level, 5) << buys;
    EXPECT_EQ(GameConstants::isPlayingEventLevel, 1) << buys;
    EXPECT_EQ(TextOf("LevelSelectedPopup/Title"), "Event level 5") << buys;
  }
}

TEST_F(EventScreens, TheOlderMenuHasAPageAboutThem) {
  Prefs::SetInt("charIntro", 1);
  Prefs::SetInt("LanguageSet", 1);
  Prefs::SetInt("termsOfService", 1);
  Launch("MainMenu");
  Player::Tap("OpenEvents");
  Player::Tap("AboutEvents/Close");
  Player::RunFrames();
  EXPECT_FALSE(Scenes::IsLoaded("Events"));
}

TEST_F(EventScreens, OddDataCostsNothingElse) {
  const std::string window = R"("startDate": "2027-01-01T00:00:00Z", "endDate": "2027-02-01T00:00:00Z")";
  const std::string steps = R"("eventRewards": {"reward1": {"Gems": -5}, "reward2": {}, "reward3": {},
                                                "reward4": {"atLevel": 4, "Gems": 7}})";
  // Doubled braces come out of fmt as single ones. The name goes in as an argument, so the {0} in
  // the first body stays plain text.
  const auto list = [&](std::string_view name, std::string_view rest) {
    return fmt::format(R"({{"Data": {{"EventData1": {{"eventName": "{}", {}, {}}}}}}})", name, window, rest);
  };
  for (const std::string& body :
       {list("../ui/logo {0}", steps), list(EventNames::kGiftBox, R"("x": 1)"),
        list(EventNames::kStackCards, R"("x": 1)"), list(EventNames::kGiftBox, steps)}) {
    Serve(body);
    ComeBackAt(Utc(4));
    Player::Tap("OpenEvents");
    Await("CloseEvent");
    Player::Back();
    Player::RunSeconds(1);
    EXPECT_TRUE(Player::CanTap("PlayLevel")) << body;
  }
  const int gems = GameConstants::Gems;
  // The last body served is still loaded. Neither call may take off the 5 gems of reward1, and the
  // count of 4 pays the 7 of reward4, whose claim has index 3.
  for (const int wins : {0, 4}) Events().PayStep(wins);
  EXPECT_EQ(GameConstants::Gems, gems + 7) << "a step without a box is paid all the same";
  EXPECT_EQ(Events().GetRewardAccepted(0), 0) << "a step that pays nothing keeps its claim";
  EXPECT_EQ(Events().GetRewardAccepted(3), 1);

  Serve("<html>");
  ComeBackAt(Utc(4));
  Player::RunSeconds(1);
  EXPECT_FALSE(IsShown("OpenEvents") || IsShown("EventStatus"));
}

}  // namespace
}  // namespace nestwell
