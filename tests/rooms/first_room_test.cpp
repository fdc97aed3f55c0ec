/*
 * Guards two rules of the first room: a task is paid for once however often it is pressed, and the
 * tutorial cannot be forced to end in the middle of choosing a design.
 */
#include "rooms/flows/scene1_flow.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_tutorial_handler.h"
#include "support/room_test.h"

namespace nestwell {
namespace {

using FirstRoom = RoomTest;

TEST_F(FirstRoom, ATaskPressedTwiceIsPaidAndCountedOnce) {
  // The loop takes references, so it resets the flow's own static flags, and does so before the
  // room is entered.
  for (const auto& task :
       {Scene1Flow::dirtCleaned, Scene1Flow::letterPurchased, Scene1Flow::wallDemolished}) {
    task = false;
  }
  Enter();
  const auto flow = World::Find<Scene1Flow>();
  for (int press = 0; press < 2; ++press) {
    flow->CleanDirt();
    flow->PurchaseLetter2();
    flow->UnlockDemolishedWall();
  }
  // 850 is the price of all three tasks together; paying on both rounds would take 1,700.
  EXPECT_EQ(GameConstants::Coins, kCoins - 850);
  EXPECT_EQ(GameManager::instance->totalUnlockedObjects, 3);
}

TEST_F(FirstRoom, TheTutorialDoesNotEndWhileADesignIsBeingChosen) {
  GameConstants::TutorialComplete = false;
  Enter();
  GameConstants::TutorialStep = UITutorialHandler::kChoosingDesign;
  UIStoryCanvasHandler::instance->ForceTutorial();
  EXPECT_FALSE(GameConstants::TutorialComplete);
}

}  // namespace
}  // namespace nestwell
