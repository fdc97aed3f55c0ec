/*
 * Plays rooms built from markup to check how slots are bought, which price tags come out next and
 * how a design is previewed, cancelled or kept. EnterRoomOf turns a list of attribute strings into
 * slots; saves in Prefs are set before it, so that the room finds them on entry. Decorator and
 * Player then act as the player would, and Tags, PictureOf and the coin count show the result.
 * Designs count from 1 in Decorator::Buy but from 0 in optionsSelected and the _option saves.
 */
#include <fmt/core.h>

#include "engine/ui/image.h"
#include "support/room_test.h"

namespace nestwell {
namespace {

class Slots : public RoomTest {
 protected:
  /// A room of slots named A, B, C and so on, side by side, each with these further fields and a price of
  /// 100.
  void EnterRoomOf(const std::vector<std::string>& slots, const std::string& extras = "") {
    std::string furniture;
    for (int i = 0; i < std::ssize(slots); ++i) {
      // A stands at x -700, B at -500, and an eighth slot, H, at 700. The three designs differ in
      // height, so a position tells which one shows, and the third picture's name leads out of its
      // folder.
      furniture += fmt::format(
          R"(<node at="{1} 0"><node name="{0}"><Image sprite="icons/lock"/><Button onClick="SceneObject.SelectObject"/>
               <SceneObject objectName="{0}" displayName="{0}" costToUnlock="100" positions="{1} 0, {1} 10, {1} 20"
                            optionsImages="icons/coin, icons/gem, ../icons/heart" {2}/><node/></node></node>)",
          static_cast<char>('A' + i), i * 200 - 700, slots[i]);
    }
    AddScene("Fixture", fmt::format(R"(<node><GameManager storyNumber="30" totalNumOfObjectsToBeUnlocked="{}"
                                                         newRoom="Reveal" blueprint="Blueprint"/></node>
                                       <canvas order="0"><node>{}{}</node><room-reveal/><room-blueprint/></canvas>)",
                                    slots.size(), furniture, extras));
    Enter("Fixture");
  }

  static std::string Tags() {
    std::string names;
    for (const auto& slot : GameManager::instance->allObjects)
      names += slot->IsTagShown() ? slot->displayName : "";
    return names;
  }

  static std::string PictureOf(std::string_view name) { return Named(name)->Get<Image>()->sprite.Name(); }
};

constexpr const char* kFirst = R"(isFirstObject="true" )";

TEST_F(Slots, TheExactPriceBuysOnceAndOneCoinLessBuysNothing) {
  GameConstants::Coins = 99;
  EnterRoomOf({kFirst, ""});
  Decorator::Order("A");
  EXPECT_TRUE(IsShown("NotEnough"));
  EXPECT_FALSE(SlotNamed("A")->isUnlocked());
  EXPECT_EQ(GameConstants::Coins, 99);

  GameConstants::Coins = 100;
  Player::Back();
  Decorator::Order("A");
  EXPECT_EQ(GameConstants::Coins, 0);

  GameConstants::Coins = 100;
  // The money for a second purchase is there, so an unchanged 100 shows that an owned slot does
  // not charge again.
  SlotNamed("A")->UnlockThisObject();
  Player::RunSeconds(1);
  EXPECT_EQ(GameConstants::Coins, 100);
  EXPECT_EQ(TextOf("Furnished/Amount"), "1/2");
  EXPECT_EQ(GameConstants::TotalFurnitureUnlocked, 1);
}

TEST_F(Slots, APriceBelowZeroBuysNothingAndPaysNothing) {
  GameConstants::Coins = 50;
  EnterRoomOf({kFirst, ""});
  // Taking -500 from the coins would add 500 and leave 550.
  SlotNamed("A")->costToUnlock = -500;
  SlotNamed("A")->UnlockThisObject();
  Player::RunSeconds(1);
  EXPECT_FALSE(SlotNamed("A")->isUnlocked());
  EXPECT_EQ(GameConstants::Coins, 50);
  EXPECT_EQ(GameConstants::TotalFurnitureUnlocked, 0);
}

TEST_F(Slots, OneTagIsOutAtATimeAndATapElsewhereClosesIt) {
  EnterRoomOf({kFirst, kFirst});
  Player::Tap("ATag/Tag");
  Player::Tap("BTag/Tag");
  Player::RunSeconds(0.5);
  EXPECT_FALSE(IsShown("ATag/Pop"));
  EXPECT_TRUE(IsShown("BTag/Pop"));
  Player::TapAt({640, 100});
  Player::RunSeconds(0.5);
  EXPECT_FALSE(IsShown("BTag/Pop"));
}

TEST_F(Slots, TheFewerTagsAreLeftTheFurtherAPurchaseLooksAhead) {
  EnterRoomOf({kFirst + std::string(R"(dependencies="B")"), R"(dependencies="C")", R"(dependencies="D")",
               R"(dependencies="E")", R"(dependencies="F")", R"(dependencies="G")", ""});
  Decorator::Buy("A");
  // With no tag left, buying A opens three steps of the chain; buying C leaves B and D out and
  // adds only E.
  EXPECT_EQ(Tags(), "BCD");
  Decorator::Buy("C");
  EXPECT_EQ(Tags(), "BDE");
}

TEST_F(Slots, NothingOpensBeforeTheFirstLevelIsWon) {
  GameConstants::Level = 1;
  EnterRoomOf({kFirst + std::string(R"(dependencies="B")"), ""});
  Decorator::Buy("A", 2);
  EXPECT_EQ(SlotNamed("A")->optionsSelected(), 1);
  EXPECT_EQ(Tags(), "");
}

TEST_F(Slots, ASlotWaitsForAllItsPrerequisites) {
  // The save says that C may open, yet its prerequisites still decide.
  Prefs::SetInt("C_canUnlock", 1);
  EnterRoomOf({kFirst, kFirst, R"(preRequisites="A, B")"});
  Decorator::Buy("A");
  EXPECT_EQ(Tags(), "B");
  EXPECT_FALSE(SlotNamed("C")->myImage->IsEnabled());
  Decorator::Buy("B");
  EXPECT_EQ(Tags(), "C");
}

TEST_F(Slots, AStalledRoomOpensThreeMoreFromTheThirdCountedPurchase) {
  // A and B count and C does not, so the room stands at two counted purchases with no tag out;
  // buying D makes three and opens the next three slots, leaving H.
  for (const char* bought : {"A", "B", "C"}) Prefs::SetInt(bought, 1);
  EnterRoomOf({"", "", R"(dontCountObj="true")", "", "", "", "", ""});
  Player::RunSeconds(2);
  EXPECT_EQ(Tags(), "");
  SlotNamed("D")->MakeEligible();
  Decorator::Buy("D");
  EXPECT_EQ(Tags(), "EFG");
}

TEST_F(Slots, OddSavesAndPicturesDoNotStopARoom) {
  // Option 7 is past the three designs and falls back to the first; option 2 is the picture
  // outside the folder.
  Prefs::SetInt("A", 1);
  Prefs::SetInt("A_option", 7);
  Prefs::SetInt("B", 1);
  Prefs::SetInt("B_option", 2);
  EnterRoomOf({"", "", R"(isUnlockedByDefault="true" dontCountObj="true")"});
  EXPECT_EQ(PictureOf("A"), "icons/coin");
  EXPECT_EQ(Named("B")->Size(), Vec2()) << "a name that leaves the folder shows nothing";
  EXPECT_TRUE(SlotNamed("C")->isUnlocked());
  EXPECT_EQ(Tags(), "");
  EXPECT_EQ(TextOf("Furnished/Amount"), "2/3");
  EXPECT_EQ(GameManager::instance->rewardType, ERewardType::None);
}

TEST_F(Slots, CleaningUpConfirmsItselfAndIsNoFurniture) {
  EnterRoomOf({kFirst + std::string(R"(isCleanUpObject="true" dependencies="B")"), "", ""});
  Decorator::Order("A");
  Player::RunSeconds(1.5);
  EXPECT_TRUE(IsShown("RoomDustPrefab"));
  EXPECT_FALSE(IsShown("DesignBar"));
  Decorator::Buy("B");
  Player::Tap("Edit");
  // There are three slots, but the clean-up one is left out of the total: B is bought out of B and
  // C.
  EXPECT_EQ(TextOf("Progress/Count"), "1/2");
  EXPECT_FALSE(SlotNamed("A")->editButton);
}

TEST_F(Slots, ConfirmingWithoutAPreviewKeepsTheSlotsOwnDesign) {
  EnterRoomOf({kFirst, kFirst, ""});
  Decorator::Buy("A", 2);
  // B's purchase comes last with design index 0, so a choice carried over from it would turn A's 1
  // into 0.
  Decorator::Buy("B", 1);
  Player::Tap("A");
  Player::Tap("Confirm");
  EXPECT_EQ(SlotNamed("A")->optionsSelected(), 1);
}

TEST_F(Slots, APreviewEndsWithACancelOrAnotherSelectionCompanionAndAll) {
  EnterRoomOf({kFirst + std::string(R"(secondaryObj="Shadow")"), kFirst, ""},
              R"(<ImagesLibrary allFurnitures="icons/coin, icons/gem, icons/star, icons/clock"/>
                 <node><image name="Shadow" sprite="icons/lock"><SecondarySceneObject mainSceneObject="A"
                   objName="icons/star, icons/clock, icons/star" objPos="0 300, 50 300, 0 300"/></image></node>)");
  Decorator::Buy("A");
  Decorator::Buy("B");
  // Each way out must undo the picture, the height of 10 and the companion, or the next pass would
  // start from a changed A.
  for (const char* way_out : {"Cancel", "B"}) {
    Player::Tap("A");
    Player::Tap("Design2");
    EXPECT_EQ(PictureOf("Shadow"), "icons/clock");
    Player::Tap(way_out);
    EXPECT_EQ(PictureOf("A"), "icons/coin");
    EXPECT_EQ(Named("A")->Position(), Vec2(-700, 0));
    EXPECT_EQ(PictureOf("Shadow"), "icons/star");
    EXPECT_EQ(SlotNamed("A")->optionsSelected(), 0);
  }
}

TEST_F(Slots, TheFirstRoomsPillowsFollowTheirSlotAndTheCouch) {
  Enter();
  EXPECT_FALSE(Named("LeftPillow")->Get<Image>()->IsEnabled());
  Decorator::Buy("Couch", 2);
  // The couch's design index comes last in the pillows' picture names: outline_1 before they are
  // bought, then 2_0 while couch design 1 is previewed, and 2_1 once Back ends the preview.
  EXPECT_EQ(PictureOf("LeftPillow"), "rooms/story1/left_pillow_outline_1");
  Decorator::Buy("Pillows", 3);
  Player::Tap("Couch");
  Player::Tap("Design1");
  EXPECT_EQ(PictureOf("RightPillow"), "rooms/story1/right_pillow_2_0");
  Player::Back();
  EXPECT_EQ(PictureOf("RightPillow"), "rooms/story1/right_pillow_2_1");
}

}  // namespace
}  // namespace nestwell
