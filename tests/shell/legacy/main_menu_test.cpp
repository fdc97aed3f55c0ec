/*
 * These cases play through the older main menu and its stage selects as a player would, by tapping
 * named buttons, pressing the back key and letting time run, then check which scene or panel is
 * up. Progress is prepared through stored values before the scene that reads them is opened. The
 * fixture starts from a player who has already seen the introduction, and cases about first runs
 * or opening waits undo that before launching.
 */
#include "shell/legacy/main_menu.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "platform/net/http.h"
#include "platform/settings.h"
#include "platform/time/clock.h"
#include "rooms/widgets/ui_text_type_writer.h"
#include "server/content_server.h"
#include "shell/legacy/level_select.h"
#include "support/menu_test.h"

namespace nestwell {
namespace {

using testing::Contains;
using testing::HasSubstr;

class OlderMenu : public MenuTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, and the two values after it spare the cases the introduction
    // and the opening wait.
    MenuTest::SetUp();
    Prefs::SetInt("charIntro", 1);
    GameConstants::adLoadingShowed = true;
  }

  // Being loaded is not enough, since another load may still be under way, so both conditions must
  // hold before a case goes on tapping.
  static void AwaitScene(const std::string& name) {
    Player::RunUntil(name, [&name] { return Scenes::IsLoaded(name) && !Scenes::IsLoading(); });
  }

  // For scenes opened in the middle of a case; the extra 0.6 seconds let the opening run before
  // anything is checked.
  static void Open(const std::string& scene) {
    Scenes::Load(scene);
    Player::RunSeconds(0.6);
  }
};

// Each of the three pages takes two taps: the first finishes the typing and leaves the counter
// where it was, the second moves on. The second tap on the last page leads to the stage select,
// where the way back is hidden while the tutorial leads the player into the first room.
TEST_F(OlderMenu, IntroducesANewPlayerAndLeadsThemIntoTheFirstRoom) {
  Prefs::DeleteKey("charIntro");
  Launch("MainMenu");
  EXPECT_FALSE(IsShown("Extras"));
  Player::Tap("PlayButton");
  for (int page = 0; page < 3; ++page) {
    Player::Tap("Introduction");  // only completes the page
    EXPECT_EQ(MainMenu::instance->textCounter, page);
    Player::Tap("Introduction");
  }
  AwaitScene("LevelSelect");
  Player::Tap("Stage1");
  EXPECT_FALSE(IsShown("Back"));
  Player::Tap("Page0/Visit");
  AwaitScene("Story1");
  EXPECT_FALSE(GameConstants::tutorialRestrictionsInLevelSelect1ON);
}

// A slow server holds up only the notice: the menu's frames go on while the check is under way.
TEST_F(OlderMenu, ShowsTheOfflineNoticeOnceTheCheckHasFailed) {
  // The check must be answered with a failure, so the root address returns 404.
  ContentServer::AddRoute("/",
                          [](const ContentServer::Call&) { return ContentServer::Reply{.status = 404}; });
  // The destructor puts the delay back to zero when the case ends, so later cases are not slowed
  // down.
  struct SlowServer {
    SlowServer() { Http::SetLockstepDelay(2); }
    ~SlowServer() { Http::SetLockstepDelay(0); }
  } const slow;
  Launch("MainMenu");
  EXPECT_FALSE(IsShown("Offline"));
  // With a delay of 2 seconds, the notice must still be missing after 1 second and be there after
  // 2.5.
  Player::RunSeconds(1);
  EXPECT_FALSE(IsShown("Offline"));
  Player::RunSeconds(1.5);
  EXPECT_TRUE(IsShown("Offline"));
}

// Each visit to the menu plays a single unlocking step. The first leaves the list at -606 with
// chapter 7 still locked, and the second finds the list at 0 with the lock gone. Unlocking another
// chapter without reloading then moves the list to -1046.
TEST_F(OlderMenu, OpensEachChapterWithOneAnimationAndEntersOnlyOpenOnes) {
  GameConstants::FourUnlocked = 1;
  GameConstants::SevenUnlocked = 1;
  Launch("MainMenu");
  EXPECT_EQ(MainMenu::instance->levelSelectSlider->anchoredPosition.x, -606);
  EXPECT_TRUE(Named("Chapter7/Lock")->IsActive());

  Open("MainMenu");
  EXPECT_EQ(MainMenu::instance->levelSelectSlider->anchoredPosition.x, 0);
  EXPECT_FALSE(Named("Chapter7/Lock")->IsActive());
  GameConstants::EightUnlocked = 1;
  MainMenu::instance->UpdateChapterLocks();
  EXPECT_EQ(MainMenu::instance->levelSelectSlider->anchoredPosition.x, -1046);

  Player::Tap("PlayButton");
  // Chapter 6 has not been unlocked, so this tap must do nothing, or the tap on chapter 7 would
  // not find its button.
  Player::Tap("Chapter6");
  Player::Tap("Chapter7");
  AwaitScene("LevelSelect7");
  Player::Tap("Page0/Visit");
  AwaitScene("Story7");
}

TEST_F(OlderMenu, ADevelopersBuildStartsAfreshWithEverythingOpen) {
  // Another scene is launched first, which leaves time to connect the handler before the menu is
  // loaded.
  Launch("Gallery");
  GameConstants::Coins = 1;
  // The fields belong to the menu's instance, which exists only once its scene is loaded, so they
  // are set from the load signal.
  Scenes::onLoaded.Connect(nullptr, [](const std::string&, LoadMode) {
    MainMenu::instance->lockedBuild = false;
    MainMenu::instance->clearData = true;
  });
  Open("MainMenu");
  // The coin stored above must be gone, which shows that clearing the data took place as well as
  // the unlocking.
  EXPECT_FALSE(GameConstants::Coins.IsStored());
  EXPECT_EQ(GameConstants::EightUnlocked, 1);
  EXPECT_EQ(GameConstants::NineUnlocked, 0);
  EXPECT_EQ(LevelSelect::StageComplete(5, 4), 1);
}

TEST_F(OlderMenu, ReturnsToTheRoomThatWasLeft) {
  // The date is fixed so that the seasonal event has the state asserted next, on which the outcome
  // for Event01 depends.
  Clock::Set(*DateTime::Parse("2019-06-01T12:00:00Z"));
  ASSERT_EQ(GameConstants::isChristmasEventOn(), 2);
  Launch("MainMenu");
  for (const auto& [room, arrival] : {std::pair{"Story3", "Story3"},
                                      {"Story12", "Story12"},
                                      {"Event01", "MainMenu"},
                                      {"Boot", "MainMenu"}}) {
    // The flag is cleared in every round so that a visit to one room does not affect the next.
    GameConstants::comingBackFromStory = false;
    Open("MainMenu");
    GameConstants::InsideRoom = 1;
    GameConstants::levelToStart = room;
    Player::Tap("PlayButton");
    // A fixed wait is used in place of AwaitScene because two of the rows expect to stay on the
    // menu.
    Player::RunSeconds(3);
    EXPECT_EQ(Scenes::MainName(), arrival);
  }
}

TEST_F(OlderMenu, ResumesAnInterruptedLevelAfterItsOpeningWait) {
  // This takes back what the fixture had set, so that the opening wait takes place.
  GameConstants::adLoadingShowed = false;
  GameConstants::MiddleOfGame = 1;
  Launch("MainMenu");
  Player::RunSeconds(6);
  EXPECT_TRUE(IsShown("Warming"));
  AwaitScene("Game");
}

// The order of the taps matters: a screen opened by one button has to be closed by a later one
// before the buttons beneath it can be reached again.
TEST_F(OlderMenu, ItsButtonsComeBackAfterEachScreenOnTop) {
  Launch("MainMenu");
  for (const char* button :
       {"OpenSettings", "ExitSettings", "Info", "OpenTermsOfService", "RequestPermission", "Language/Close",
        "ShowSync(true)", "ShowSync(false)", "ShowLeaderboard", "rateUrApp", "Share"}) {
    Player::Tap(button);
  }
  EXPECT_THAT(LastLineOf("shares"), HasSubstr("Check out this Nestwell game!"));
  Player::Tap("StartXmasRoom");
  AwaitScene("Event01");
}

// One key has several meanings by what is open: on the bare menu it asks whether to quit, on the
// question it withdraws it, and elsewhere it goes back one level. Leaving the chapters or the
// settings must not bring up the question as well.
TEST_F(OlderMenu, TheBackKeyClosesWhatIsOpenAndThenAsksWhetherToQuit) {
  Launch("MainMenu");
  Player::Back();
  EXPECT_TRUE(IsShown("ExitPanel"));
  Player::Back();
  EXPECT_FALSE(IsShown("ExitPanel"));
  Player::Tap("PlayButton");
  Player::Back();
  EXPECT_TRUE(IsShown("PlayButton"));
  EXPECT_FALSE(IsShown("ExitPanel"));

  Player::Tap("OpenSettings");
  // Each of these screens lies on top of the settings, so one press has to uncover the settings
  // and not close them too.
  for (const char* screen : {"ShoHideCredits(true)", "SelectLanguage", "MoreGames"}) {
    Player::Tap(screen);
    Player::Back();
    Player::RunSeconds(0.5);
    EXPECT_TRUE(IsShown("SettingsPanel")) << screen;
  }
  Player::Back();
  Player::RunSeconds(0.5);
  EXPECT_FALSE(IsShown("SettingsPanel"));
  EXPECT_TRUE(IsShown("PlayButton"));
  EXPECT_FALSE(IsShown("ExitPanel"));
}

TEST_F(OlderMenu, TheBackKeyLeavesAStageSelectUnlessItsTrackIsOpen) {
  Clock::Set(*DateTime::Parse("2018-12-25T12:00:00Z"));
  Launch("LevelSelectChristmas");
  // With the track open, the first press closes only the track, and it takes a second one to leave
  // the scene.
  Player::Tap("ShowTrail");
  Player::Back();
  Player::RunSeconds(0.6);
  EXPECT_FALSE(IsShown("Trail"));
  EXPECT_EQ(Scenes::MainName(), "LevelSelectChristmas");
  Player::Back();
  AwaitScene("Menu");
}

TEST_F(OlderMenu, AStageSelectOpensOnTheLatestStageAndTypesItsStoryOnce) {
  // Progress is stored before the launch because the scene picks its opening stage from it.
  LevelSelect::StageComplete(1, 4) = 1;
  GameConstants::ZirUnlocked = 1;
  ASSERT_FALSE(Settings::Override(R"({"device": {"memory_mb": 8000}})"));
  Launch("LevelSelect");
  Player::RunSeconds(0.6);
  EXPECT_EQ(GameConstants::levelToStart.Get(), "Story2");
  EXPECT_TRUE(IsShown("FinalStory"));
  EXPECT_FALSE(LevelSelect::instance->stories[4]->finishedTyping);
  // Skipping finishes the typing at once. When the scene is opened again further down, the same
  // story must be complete from the start.
  Player::Tap("Page4/Skip");
  EXPECT_TRUE(LevelSelect::instance->stories[4]->finishedTyping);

  // A stage that has not been reached can be looked at, but it offers no way in.
  Player::Tap("Stage3");
  EXPECT_THAT(Player::VisibleTexts(), Contains("Locked"));
  EXPECT_FALSE(Player::CanTap("Visit"));

  Open("LevelSelect");
  EXPECT_TRUE(LevelSelect::instance->stories[4]->finishedTyping);
  Player::Tap("Back");
  AwaitScene("Menu");
}

}  // namespace
}  // namespace nestwell
