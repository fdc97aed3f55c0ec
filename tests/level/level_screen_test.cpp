/*
 * Plays whole levels through the real screen and checks what each ending does to coins, lives,
 * boosters and the saved session. Most tests put a tiny board on the workbench level, make its one
 * good move, and then await a page or give up through the pause menu. State lives in
 * GameConstants, CurrentUser, EnergyManager and the "lastSession" key, so the tests compare values
 * from before and after. The order matters in many of them: settings and event flags go in before
 * the level opens, while Resume stands for leaving a level and coming back to it.
 */
#include <algorithm>

#include "base/saves/game_constants.h"
#include "economy/ads/ads_manager.h"
#include "economy/lives/energy_manager.h"
#include "economy/profile/current_user.h"
#include "economy/rewards.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/coins/coin_reward.h"
#include "level/gui_script.h"
#include "level/hud/feedback.h"
#include "level/hud/score_bar.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/quests/quest_manager.h"
#include "match3/board/slot_content.h"
#include "match3/design/level_design.h"
#include "match3/rules/level_rule.h"
#include "platform/services/test_ads.h"
#include "platform/settings.h"
#include "platform/time/clock.h"
#include "support/board_test.h"

namespace nestwell {
namespace {

constexpr int kLevel = LevelPlayer::kWorkbenchLevel;

class LevelScreen : public BoardTest {
 protected:
  /// A board with one good move, which wins when three chips are asked for.
  void Play(int chips_asked) { PlayBoard("b a c / a b a", "goal colors " + std::to_string(chips_asked)); }
  // The rows are b a c over a b a. Swapping the middle column brings the a down and makes a a a at
  // the bottom, three chips at once.
  void Move() { Swap({1, 1}, {1, 0}); }
  static void MoveWithoutWaiting() {
    // A touch made before the board takes input would be lost. There is no settling afterwards, so
    // a test can look at the frames in which the chips still move.
    LevelPlayer::AwaitInput();
    LevelPlayer::Touch({{1, 1}, {1, 0}});
  }

  static void GiveUp() {
    // Quit answers the question that GiveUp opens, so the level is not given up before the third
    // tap.
    for (const char* button : {"PauseButton", "GiveUp", "Quit"}) Player::Tap(button);
  }

  static bool Shows(std::string_view name) { return !Player::FindVisible(name).empty(); }
  static void Await(std::string_view name) {
    Player::RunUntil(name, [name] { return Shows(name); });
  }
  static std::string TextOf(std::string_view path) { return Named(path)->Get<Text>()->GetText(); }
  static EnergyManager& Lives() { return *EnergyManager::Instance; }
  static gui_script& Screen() { return *gui_script::ins; }
};

TEST(CoinRewards, RiseByBand) {
  // The levels stand on both sides of a step where the base rises: 24 still pays 550 and 25 pays
  // 555, 332 pays 600 and 333 pays 605.
  const std::pair<int, int> bases[] = {{1, 550},   {24, 550},  {25, 555},  {124, 565}, {125, 570},
                                       {159, 575}, {332, 600}, {333, 605}, {3990, 605}};
  for (const auto& [level, base] : bases) {
    // A roll adds 0 to 69 to the base. In 2000 draws over 70 values, missing either end is
    // practically impossible, so the exact minimum and maximum can be asked for.
    std::vector<int> draws(2000);
    std::ranges::generate(draws, [level] { return CoinReward::ForLevel(level); });
    EXPECT_EQ(std::ranges::min(draws), base) << level;
    EXPECT_EQ(std::ranges::max(draws), base + 69) << level;
  }
}

TEST_F(LevelScreen, AWinPaysWhatItShows) {
  Play(3);
  const int before = GameConstants::Coins;
  Move();
  AwaitPage("YouWin");
  Player::RunSeconds(3);
  const int paid = GameConstants::Coins - before;
  // 605 is the lowest roll of the highest band, the one this level pays from.
  EXPECT_GE(paid, 605);
  EXPECT_EQ(TextOf("WinPopup/Coins"), std::to_string(paid));
  EXPECT_EQ(GameConstants::collectedCoins, paid);
  EXPECT_EQ(GameConstants::OriginalLevel, kLevel + 1);
  EXPECT_EQ(CurrentUser::main->sessions[kLevel].successedCount, 1);

  Player::Tap("Next");
  Await("ComingSoon");
}

TEST_F(LevelScreen, AWinIsEitherPaidOrStillToBePlayedAtEveryFrame) {
  Play(3);
  const int before = GameConstants::Coins;
  MoveWithoutWaiting();
  Player::RunUntil("the win page", [&] {
    // The predicate is asked again while the frames run. The coins serve as the sign of payment,
    // and the level, the saved session and MiddleOfGame must all switch over in the same frame. A
    // gap between them would let a player who quits there be paid twice or not at all.
    const bool paid = GameConstants::Coins != before;
    // The bool adds 0 or 1, so the level moves on exactly when the coins do.
    EXPECT_EQ(GameConstants::Level, kLevel + paid);
    EXPECT_NE(Prefs::HasKey("lastSession"), paid);
    EXPECT_NE(GameConstants::MiddleOfGame == 1, paid);
    return IsOnPage("YouWin");
  });
}

TEST_F(LevelScreen, AWinCutShortBeforeItsPayIsPaidOnResuming) {
  Play(3);
  const int before = GameConstants::Coins;
  MoveWithoutWaiting();
  // The goal is reached at this page but the coins are not paid yet, so the saved session has to
  // carry the win over.
  AwaitPage("TargetIsReached");
  Resume();
  AwaitPage("YouWin");
  EXPECT_EQ(GameConstants::Level, kLevel + 1);
  // A single payment lies between 605 and 674, with 639.5 in the middle, so a second one would
  // fall far outside.
  EXPECT_NEAR(GameConstants::Coins - before, 639.5, 35);
}

TEST_F(LevelScreen, AWinFeedsThePiggyBankAndTheQuests) {
  using Quest = QuestManager::AllQuests;
  Play(3);
  // Quest progress is read below, so the level is not won before the quests know the time.
  Player::RunUntil("the quests' clock", QuestManager::HasTime);
  const int before = GameConstants::Coins;
  Session().SetMovesCount(8);
  Move();
  EXPECT_EQ(GameConstants::GemsPiggyBank, 32);
  EXPECT_EQ(QuestManager::GetProgressForTask(Quest::CLEAR_LEVELS_WITH_QUIT), 1);
  EXPECT_EQ(QuestManager::GetProgressForTask(Quest::EARN_MONEY), GameConstants::Coins - before);
}

TEST_F(LevelScreen, TheFirstLevelHasNoPauseNoBombsAndNoWayOnButHome) {
  LevelPlayer::OpenLevelScene();
  EXPECT_FALSE(Shows("HeadStart") || Shows("Close"));
  LevelPlayer::PressPlay();
  // One move is made first, to show that the pause button stays away during play and not just at
  // the start.
  LevelPlayer::Autoplay({.mostMoves = 1});
  EXPECT_FALSE(Shows("PauseButton"));
  ASSERT_TRUE(LevelPlayer::Autoplay({.likeAPerson = true}).won);
  Await("Home");
  EXPECT_FALSE(Shows("Next"));
}

TEST_F(LevelScreen, ARoomThatIsNoLongerDownloadedLeadsToTheMenu) {
  // Names the room that Home would return to. As it cannot be opened, the way home has to end in
  // the menu.
  GameConstants::currentStorySceneName = "Story7";
  Play(99);
  GiveUp();
  Player::Tap("Home");
  Player::RunUntil("the menu", [] { return Scenes::MainName() == "Menu"; });
}

TEST_F(LevelScreen, AGiftBoxLevelPaysAKeyAndNoCoins) {
  Play(3);
  DynamicEvents& events = *DynamicEvents::instance;
  events.eventIsRunning = true;
  // The stored folder name and the running event's own name are set together, so that they agree
  // on the gift box.
  GameConstants::eventFolderName = events.currentEvent.eventName = EventNames::kGiftBox;
  events.completedLevels = 6;
  const int before = GameConstants::Coins;
  Move();
  Await("KeyReward");
  EXPECT_EQ(GameConstants::Level, 6);
  EXPECT_EQ(GameConstants::Coins, before);
  EXPECT_FALSE(Shows("CoinReward"));
}

TEST_F(LevelScreen, AWinThatKeepsThePlayerWaitingCanBeHurried) {
  Play(3);
  MoveWithoutWaiting();
  Player::RunUntil("the goal", [] { return Session().IsCompleteTarget(); });
  // Locked gravity keeps the board from settling, which holds the win back after the goal is
  // reached. The same rule must unlock it again, as it is the holder of the lock.
  ISlotContent::LockGravity(*Session().rule);
  Player::Tap("ForceWin");
  ISlotContent::UnlockGravity(*Session().rule);
  AwaitPage("YouWin");
  EXPECT_EQ(GameConstants::Level, kLevel + 1);
}

TEST_F(LevelScreen, SkippingShowsTheWinButPaysNothing) {
  Play(99);
  const int before = GameConstants::Coins;
  Screen().Skip();
  AwaitPage("YouWin");
  // The win page alone proves nothing here: level and coins stay as they were, and the saved
  // session is gone, so the skipped level cannot be resumed for its pay.
  EXPECT_EQ(GameConstants::Level, kLevel);
  EXPECT_EQ(GameConstants::Coins, before);
  EXPECT_FALSE(Prefs::HasKey("lastSession"));
}

TEST_F(LevelScreen, ASeasonalWinPaysSnowAndLeadsOnlyHome) {
  // Set before the level opens, so that it is played as an event level from the start.
  GameConstants::isPlayingEventLevel = 1;
  Play(3);
  const int before = GameConstants::Coins;
  Move();
  AwaitPage("YouWin");
  EXPECT_EQ(GameConstants::Level, kLevel);
  EXPECT_EQ(GameConstants::Coins, before);
  EXPECT_EQ(GameConstants::CurrentChristmasLevel, 545);
  // The seasonal roll is worth 500 to 569 and goes to its own purse, while the usual coins and
  // level stay untouched.
  EXPECT_NEAR(GameConstants::ChristmasCoins, 534.5, 35);
  EXPECT_FALSE(Shows("Next"));
}

TEST_F(LevelScreen, GivingUpCostsALifeExactlyWhenItWarnsOfOne) {
  struct Case {
    const char* name;
    bool moved;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*prepare)();
    bool costs;
  };
  const Case cases[] = {
      {"after a move", true, [] {}, true},
      {"before any move", false, [] {}, false},
      {"bought for good", true, [] { GameConstants::HeartForeverPurchased = 1; }, false},
      {"granted by an event", true, [] { GameConstants::HeartForeverTemporary = 1; }, false},
      {"unlimited", true, [] { Lives().ActivateInfiniteLife(Clock::Now().AddHours(1)); }, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Play(99);
    // Clears what the case before has granted. It has to run ahead of prepare, which may set one
    // of these again.
    GameConstants::HeartForeverPurchased = GameConstants::HeartForeverTemporary = 0;
    each.prepare();
    const int before = Lives().energyCount;
    if (each.moved) Move();
    Player::Tap("PauseButton");
    Player::Tap("GiveUp");
    // The warning about a life and the loss of one must go together, so both checks use the same
    // flag.
    EXPECT_EQ(Shows("QuitForLife"), each.costs);
    Player::Tap("Quit");
    AwaitPage("YouLose");
    // The flag counts as 0 or 1 here, so the difference must be exactly one life or none.
    EXPECT_EQ(before - Lives().MyEnergyCount(), each.costs);
    EXPECT_FALSE(Prefs::HasKey("lastSession"));
  }
}

TEST_F(LevelScreen, AResumedLevelStillCountsAsStarted) {
  Play(99);
  Move();
  Resume();
  Player::RunSeconds(2);
  GiveUp();
  AwaitPage("YouLose");
  // The move was made before the resume and none after it. The life still goes, from 5 to 4, so
  // the saved session remembers that the level was begun.
  EXPECT_EQ(Lives().energyCount, 4);
}

TEST_F(LevelScreen, GivingUpDuringACascadeEndsTheLevelOnceItSettles) {
  Play(99);
  MoveWithoutWaiting();
  // Any mode but Wait means that the chips are still at work. The pause button is refused then, so
  // the quit is called directly on the screen.
  Player::RunUntil("the match", [] { return Session().rule->GetMode() != PlayingMode::Wait; });
  Screen().YesOnQuit();
  AwaitPage("YouLose");
}

TEST_F(LevelScreen, GivingUpBeforeThereIsALevelLeadsHome) {
  LevelPlayer::OpenLevelScene();
  // No session has been started at this point, so there is nothing to lose and no page to show for
  // it.
  Screen().YesOnQuit();
  Await("Story1");
}

TEST_F(LevelScreen, PauseStopsTimeButIsRefusedWhileChipsMove) {
  Play(99);
  MoveWithoutWaiting();
  Player::RunUntil("the match", [] { return Screen().curPlayingMode != PlayingMode::Wait; });
  EXPECT_FALSE(Player::CanTap("PauseButton"));
  LevelPlayer::Settle();
  Player::Tap("PauseButton");
  // Time stands still while paused, yet the buttons of the panel must go on working, as the taps
  // below show.
  EXPECT_EQ(Time::scale, 0);
  // The button is named after the state it shows: tapping SoundOn mutes the effects and puts
  // SoundOff in its place.
  Player::Tap("SoundOn");
  EXPECT_EQ(GameConstants::SFXVolume, 0);
  EXPECT_TRUE(Shows("SoundOff") && Shows("MusicOn"));
  Player::Tap("Resume");
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(LevelScreen, AnAdGivesThreeMovesOnceInALevelEvenAfterARestart) {
  Launch("Gallery");
  Player::RunSeconds(1);  // the networks' order comes from the server
  Play(99);
  // With one move left, the next swap uses it up without reaching the goal, which brings the offer
  // of an ad.
  Session().SetMovesCount(1);
  Move();
  // An ad that is skipped or fails gives no moves and does not use up the offer, so WatchAd can be
  // tapped again.
  for (const char* ending : {"SkipAd", "FailAd"}) {
    Player::Tap("WatchAd");
    Player::Tap(ending);
    Player::RunSeconds(2);
    EXPECT_EQ(Session().GetMovesCount(), 0) << ending;
  }
  Player::Tap("WatchAd");
  Player::RunSeconds(7);
  // Reports the same ad as complete a second time. The count must stay at 3 and not become 6.
  AdsManager::instance->FacebookRewardAdComplete();
  Player::RunSeconds(2);
  EXPECT_EQ(Session().GetMovesCount(), 3);

  Resume();
  EXPECT_EQ(Session().GetMovesCount(), 3);
  // That the offer was used is saved with the session, or leaving and resuming would earn three
  // more moves each time.
  EXPECT_FALSE(Named("WatchAd")->IsActive());
}

TEST_F(LevelScreen, TheAdAfterALevelComesBeforeItsPageNotOverIt) {
  GameConstants::GameLaunchCounterReal = 4;
  Launch("Gallery");
  Player::RunSeconds(1);  // the networks' order comes from the server
  Play(99);
  Move();
  GiveUp();
  Player::RunUntil("the ad", [] { return TestAds::OnScreen().has_value(); });
  // The ad is on screen at this moment, so a page already open would lie beneath it.
  EXPECT_FALSE(IsOnPage("YouLose"));
  Player::RunUntil("the ad's end", [] { return !TestAds::OnScreen(); });
  AwaitPage("YouLose");
}

TEST_F(LevelScreen, WithTheLastLifeGoneRetryOffersALife) {
  Play(99);
  // Four of the five lives go here and the fifth with giving up, which leaves none.
  for (int i = 0; i < 4; ++i) Lives().LoseEnergy();
  Move();
  GiveUp();
  AwaitPage("YouLose");
  EXPECT_EQ(Lives().energyCount, 0);
  EXPECT_NE(Named("LosePopup/Home")->anchoredPosition.x, 0);
  // Exactly the price of one life, so the purchase below must bring the gems to 0.
  GameConstants::Gems = 90;
  // Waits until the promoted games can be tapped, so that the check below fails them for being
  // covered and not for having yet to load.
  Player::RunUntil("the other games", [] { return Player::CanTap("Promoted"); });
  Player::Tap("Retry");
  EXPECT_TRUE(Shows("NotEnoughLives"));
  EXPECT_FALSE(Player::CanTap("Promoted"));  // under the offer, which asks for an answer
  Player::Tap("NotEnoughLives/BuyLife");
  EXPECT_EQ(Lives().energyCount, 1);
  EXPECT_EQ(GameConstants::Gems, 0);
  EXPECT_FALSE(Shows("NotEnoughLives"));
  EXPECT_TRUE(Shows("Retry"));
}

TEST_F(LevelScreen, EveryPopupNamesTheLevelInThePlayersLanguage) {
  // Override returns an error if the settings cannot be used, so an empty result means success. It
  // comes before the level is opened, when the texts are made.
  ASSERT_FALSE(Settings::Override(R"({"device": {"language": "Russian"}})"));
  Play(99);
  const std::string title = "Уровень " + std::to_string(kLevel);
  // None of these popups has been opened. Their labels are read while hidden, so the title must be
  // set ahead of time.
  for (const char* label : {"PausePanel/LevelNumber", "Question/LevelNumber", "LosePopup/Title"}) {
    EXPECT_EQ(TextOf(label), title) << label;
  }
}

TEST_F(LevelScreen, TheFewMovesNoticeIsInThePlayersLanguage) {
  ASSERT_FALSE(Settings::Override(R"({"device": {"language": "Russian"}})"));
  PlayBoard("b a c / a b a", "moves 6");
  Move();
  // One of six moves is used. Russian needs the form for five here, which differs from the one for
  // two to four.
  EXPECT_EQ(TextOf("Notice/Message"), "Осталось 5 ходов!");
}

TEST_F(LevelScreen, GemsAreTakenOnlyForWhatIsGranted) {
  Play(99);
  GameConstants::Gems = 340;
  Screen().BuyExtraLives();
  EXPECT_EQ(GameConstants::Gems, 340) << "the lives were full";
  Lives().LoseEnergy();
  Screen().BuyExtraLives();
  EXPECT_EQ(Lives().energyCount, 5);
  // The refused purchase cost nothing and the granted one 90, so 340 becomes 250, and the label on
  // the screen has to follow.
  EXPECT_EQ(TextOf("Field/Gems/Amount"), "250");

  Screen().BuyBombs(4);
  Screen().BuyBombs(2);
  Screen().BuyBombs(3);
  EXPECT_EQ(GameConstants::Gems, 0);
  EXPECT_EQ(GameConstants::BombBoost2Count, 6);
  EXPECT_EQ(GameConstants::BombBoost3Count, 3);
  Await("Store");
}

TEST_F(LevelScreen, BoosterCountsComeFromTheProfileOnlyOnce) {
  Launch("Game");
  CurrentUser::main->SetItem(ItemID::glove, 7);
  CurrentUser::main->Save();
  LoadScene("<node/>");
  GameConstants::glove = 1;
  // Without this key the next opening counts as the first one and copies the profile's 7 over the
  // stored 1.
  Prefs::DeleteKey("FreshMatchThree");
  LevelPlayer::OpenLevelScene();
  EXPECT_EQ(GameConstants::glove, 7);

  LoadScene("<node/>");
  GameConstants::glove = 2;
  LevelPlayer::OpenLevelScene();
  // On the second opening the copy goes the other way: the stored 2 wins and is written into the
  // profile. Otherwise boosters already used would come back.
  EXPECT_EQ(CurrentUser::main->Item(ItemID::glove), 2);
}

TEST_F(LevelScreen, ABoosterGivenDuringALevelOutlastsIt) {
  Play(99);
  Rewards::Grant({ERewardType::Glove, 2});
  // Two are added to the three at hand, and the label changes during the level.
  EXPECT_EQ(TextOf("GloveBooster/Count"), "5");
  Resume();
  // Resuming must not bring back the count from when the level began.
  EXPECT_EQ(GameConstants::glove, 5);
}

TEST_F(LevelScreen, ASaveThatCannotBeResumedLeadsToThePreLevelPanel) {
  // The text breaks off inside its first tag, so it cannot be parsed, while MiddleOfGame still
  // claims that a level is under way.
  Prefs::SetString("lastSession", "<session");
  GameConstants::MiddleOfGame = 1;
  LevelPlayer::OpenLevelScene();
  EXPECT_TRUE(Player::CanTap("Play"));
  EXPECT_FALSE(Prefs::HasKey("lastSession"));
}

TEST_F(LevelScreen, ALowEndDeviceGetsThePlainEndings) {
  // An empty result means that the settings were accepted. Both endings below depend on the device
  // being taken for a weak one.
  ASSERT_EQ(Settings::Override(R"({"device": {"memory_mb": 2000}})"), std::nullopt);
  Play(99);
  Player::RunSeconds(3);
  GiveUp();
  Await("PlainLose");
  EXPECT_FALSE(IsOnPage("YouLose"));

  Play(3);
  const int before = GameConstants::Coins;
  Move();
  Await("PlainWin");
  Player::RunSeconds(3);
  EXPECT_EQ(TextOf("PlainWin/Coins"), std::to_string(GameConstants::Coins - before));
  EXPECT_FALSE(Prefs::HasKey("lastSession"));
}

TEST_F(LevelScreen, CountersAndStarsFollowTheLevel) {
  PlayBoard("b a c / a b a", "goal colors 10 4\nstars 2 50 100");
  Move();
  Player::RunSeconds(2);
  EXPECT_EQ(TextOf("MovesLeft"), "19");
  const auto counts = Named("Field/Counters")->GetAllInChildren<Text>();
  ASSERT_EQ(counts.size(), 2);
  // Three chips of the first colour are collected, so 10 falls to 7, while the 4 of the second
  // colour stay.
  EXPECT_EQ(counts[0]->GetText() + " " + counts[1]->GetText(), "7 4");
  const auto stars = Named("ScoreRing")->GetAllInChildren<ScoreBarStar>();
  EXPECT_TRUE(stars[0]->filled && !stars[1]->filled);

  const int score = Session().score;
  const ScoreBonus& bonus = Session().rule->scoreBonus.front();
  // The listed bonus is played twice and counts both times. A name that the rule does not list
  // must pass without adding to the score.
  for (const std::string& name : {bonus.name, bonus.name, std::string("Unlisted")}) Feedback::Play(name);
  EXPECT_EQ(Session().score, score + 2 * bonus.score);

  const Ref<Image> bar = World::Find<ScoreBar>()->Get<Image>();
  EXPECT_GT(bar->fill, 0);
  // The bar is measured against this score. At zero there is nothing to divide by, and it has to
  // show empty.
  Session().design->thirdStarScore = 0;
  Player::RunFrames();
  EXPECT_EQ(bar->fill, 0);
}

}  // namespace
}  // namespace nestwell
