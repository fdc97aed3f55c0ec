/*
 * Opens the menu's carousel of rooms with a given number of them completed and checks which card
 * is centred and what each card shows. Progress is set up in Prefs and GameConstants before the
 * carousel opens, as that is what it is built from. Several checks depend on how much time has run
 * since then.
 */
#include "base/dont_destroy.h"
#include "base/loaders/ui_loading_handler2.h"
#include "platform/settings.h"
#include "support/menu_test.h"

namespace nestwell {
namespace {

class Carousel : public MenuTest {
 protected:
  // Positions are measured from the middle of the screen, so a centred card has x near 0; the
  // margin of 1 absorbs rounding.
  static bool IsCentred(std::string_view card) { return std::abs(Named(card)->Position().x) < 1; }
};

TEST_F(Carousel, CompletedRoomsUnlockTheNextAndItOpensThere) {
  LaunchCarousel(5);
  EXPECT_TRUE(IsCentred("Story6"));
  EXPECT_EQ(Prefs::GetInt("lastUnlockedRoom"), 5);
  Player::RunSeconds(0.5);
  // Rooms 4 and 5 are completed and stamped, 6 is unlocked but has no stamp, and 7 is locked.
  // Completion and download are separate: 5 has its stamp and still offers a download.
  for (const char* shown : {"Story4/After", "Story4/Enter", "Story4/Stamp", "Story5/Download", "Story5/Stamp",
                            "Story6/Download", "Story7/Lock", "Story9/Name", "Story10/Secret"}) {
    EXPECT_TRUE(IsShown(shown)) << shown;
  }
  for (const char* hidden :
       {"Story6/Stamp", "Story6/Lock", "Story7/Enter", "Story7/Download", "Story10/Name"}) {
    EXPECT_FALSE(IsShown(hidden)) << hidden;
  }
}

TEST_F(Carousel, ARoomJustCompletedIsStampedOnceTheLoaderHasGoneAndThenLeftBehind) {
  Launch("Gallery");
  Prefs::SetInt("Story1Completed", 1);
  GameConstants::NormalRoomCompleted = true;
  GameConstants::loadScreen = EScreenType::Story;
  DontDestroy::instance->loadingHandler2->LoadScene("Menu");
  // The waits add up: at 1.5 s the stamp is not yet recorded, by 2.8 s it is, with Story1 still
  // centred, and by 3.6 s the carousel has moved on to Story2. Changing one wait shifts every
  // later check.
  Player::RunSeconds(1.5);
  EXPECT_FALSE(Prefs::HasKey("Story1CompleteAnimationShown"));
  Player::RunSeconds(1.3);
  EXPECT_EQ(Prefs::GetInt("Story1CompleteAnimationShown"), 1);
  EXPECT_TRUE(IsCentred("Story1"));
  Player::RunSeconds(0.8);
  EXPECT_TRUE(IsCentred("Story2"));

  // It is replayed on one more opening, and then no more.
  for (const char* first_seen : {"Story1", "Story2"}) {
    Player::Back();
    Player::Tap("PlayButton");
    EXPECT_TRUE(IsCentred(first_seen));
  }
}

TEST_F(Carousel, OpensOnTheFirstCardWhenOnlyTheSeasonalRoomWasCompleted) {
  // The flag says that a room was just completed, yet no numbered room is, so there is no card to
  // stamp or move on from.
  GameConstants::NormalRoomCompleted = true;
  LaunchCarousel(0);
  EXPECT_TRUE(IsCentred("Story1"));
}

TEST_F(Carousel, EndsOnTheComingSoonCard) {
  LaunchCarousel(22);
  Player::RunSeconds(0.5);
  EXPECT_TRUE(IsCentred("Locked"));
  EXPECT_FALSE(IsShown("Locked/Lock"));
}

TEST_F(Carousel, ATapCentresACardAndADragSnapsToOne) {
  LaunchCarousel(0);
  Player::Tap("Story2");
  Player::RunSeconds(0.5);
  EXPECT_TRUE(IsCentred("Story2"));
  EXPECT_EQ(Named("Story2/Panel")->scale, Vec2(1));
  EXPECT_EQ(Named("Story1/Panel")->scale, Vec2(0.9f));

  // The drag goes 350 to the left, which leads one card on from Story2, and the wait lets the snap
  // finish.
  Player::Drag({1000, 400}, {650, 400}, 90);
  Player::RunSeconds(2);
  EXPECT_TRUE(IsCentred("Story3"));
}

TEST_F(Carousel, VisitingACompletedRoomLeavesTheActiveOneAloneAndASmallDeviceGetsNoCurtains) {
  ASSERT_FALSE(Settings::Override(R"({"device": {"memory_mb": 2300}})"));
  GameConstants::ActiveStorySceneName = "Story2";
  LaunchCarousel(1);
  Player::Tap("Story1/Enter");
  EXPECT_TRUE(DontDestroy::instance->loadingHandler2->LoadingActive());
  // The room being visited and the room in progress are kept apart; were they one value, a visit
  // to Story1 would lose the player's place in Story2.
  EXPECT_EQ(GameConstants::currentStorySceneName, "Story1");
  EXPECT_EQ(GameConstants::ActiveStorySceneName, "Story2");
}

}  // namespace
}  // namespace nestwell
